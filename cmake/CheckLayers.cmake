# Fails when a source folder includes a header from a folder above it.
# Run as: cmake -DSOURCE_DIR=<top> -P CheckLayers.cmake
# The order, bottom to top, is the one README.md's "Layout" section explains.
set(layers platform records logread award sheet print elog calibration model cli desktop ui app)

set(violations "")
list(LENGTH layers count)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  list(GET layers ${i} folder)
  file(GLOB sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z]+)/.*" "\\1" target "${line}")
      list(FIND layers "${target}" j)
      if(j GREATER i OR j EQUAL -1)
        file(RELATIVE_PATH rel "${SOURCE_DIR}" "${source}")
        string(APPEND violations "  ${rel}: ${line}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "Includes from a folder above (order, bottom to top: ${layers}):\n${violations}")
endif()
message(STATUS "Every folder includes only from itself and folders below it.")
