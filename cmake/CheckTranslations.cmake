# Fails when a text people read has no finished English translation, or the
# .ts file holds a text the sources no longer have. lupdate runs on a copy,
# so the file in the repository stays as it is.
# Run as: cmake -DLUPDATE=<lupdate> -DSOURCE_DIR=<top> -DFOLDERS=<a;b;...> -DLUPDATE_OPTIONS=<...>
#         -DWORK_DIR=<dir> -P CheckTranslations.cmake
# FOLDERS and LUPDATE_OPTIONS are the build's own, so the check reads what the build translates.
set(sources "")
foreach(folder IN LISTS FOLDERS)
  file(GLOB found "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  list(APPEND sources ${found})
endforeach()
file(MAKE_DIRECTORY "${WORK_DIR}")
file(GLOB ts_files "${SOURCE_DIR}/translations/*.ts")
if(NOT ts_files)
  message(FATAL_ERROR "No .ts file in ${SOURCE_DIR}/translations")
endif()
set(faults "")
foreach(ts IN LISTS ts_files)
  get_filename_component(name "${ts}" NAME)
  set(copy "${WORK_DIR}/${name}")
  file(COPY_FILE "${ts}" "${copy}")
  execute_process(COMMAND "${LUPDATE}" ${LUPDATE_OPTIONS} ${sources} -ts "${copy}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}:\n${output}")
  endif()
  file(READ "${copy}" text)
  # A semicolon would split the matches below (a CMake list).
  string(REPLACE ";" ":" text "${text}")
  # One message a match: its source and the state of its translation.
  string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*(<comment>[^<]*</comment>[ \t\r\n]*)?<translation type=\"(unfinished|vanished|obsolete)\"" bad "${text}")
  foreach(m IN LISTS bad)
    string(REGEX REPLACE "<source>([^<]*)</source>.*type=\"([a-z]+)\"" "\\2: \\1" m "${m}")
    string(APPEND faults "  ${name}: ${m}\n")
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Texts without a finished translation, or gone from the sources "
                      "(cmake --build <build> -t update_translations, then translate in Qt Linguist):\n${faults}")
endif()
message(STATUS "Every text has a finished translation.")
