# Installation and packaging.
#
# The program finds everything in its own folder (the folder of the executable):
# the help file, data/Work.Txt (written by another program of the family), Log/
# (the electronic log), PDF/ (printed pages when there is no printer) and the
# family's menu program zarozuv.exe (not ours, never installed).
#
# AWARD_INSTALL_LAYOUT
#   folder  (default) the install prefix is the program folder:
#           cmake --install build --prefix ~/VIZER
#           gives ~/VIZER/award-log-print, dizuroR4.html, data/, Log/, and
#           the licences (LICENSE.txt, LICENSE-<data>.md).
#   debian  the layout of the Debian package (tools/package.sh): the program
#           folder is /opt/award-log-print, its data/, Log/ and PDF/ are links
#           to /var/opt/award-log-print/..., where the package makes them
#           writable by the group "users"; /usr/bin/award-log-print links to the
#           executable (the program folder is found through the link).

set(AWARD_INSTALL_LAYOUT "folder" CACHE STRING "Install layout: folder or debian")
set_property(CACHE AWARD_INSTALL_LAYOUT PROPERTY STRINGS folder debian)

set(_help "${CMAKE_CURRENT_SOURCE_DIR}/help/dizuroR4.html")
# The data the program carries comes under licences of its own, shipped with it.
set(_data_licences "")
foreach(_set jarl-refs japan-map)
  if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/data/${_set}/LICENSE.md")
    list(APPEND _data_licences "${_set}")
  endif()
endforeach()

if(AWARD_INSTALL_LAYOUT STREQUAL "debian")
  set(_folder "opt/award-log-print")
  set(_var "var/opt/award-log-print")

  install(TARGETS award-log-print RUNTIME DESTINATION "${_folder}")
  install(FILES "${_help}" DESTINATION "${_folder}")

  # Links made in the build tree are installed as links.
  set(_links "${CMAKE_CURRENT_BINARY_DIR}/install-links")
  file(MAKE_DIRECTORY "${_links}/folder" "${_links}/bin")
  foreach(_dir data Log PDF)
    file(CREATE_LINK "/${_var}/${_dir}" "${_links}/folder/${_dir}" SYMBOLIC)
    install(FILES "${_links}/folder/${_dir}" DESTINATION "${_folder}")
    install(DIRECTORY DESTINATION "${_var}/${_dir}")
  endforeach()
  file(CREATE_LINK "/${_folder}/award-log-print" "${_links}/bin/award-log-print" SYMBOLIC)
  install(FILES "${_links}/bin/award-log-print" DESTINATION "usr/bin")
  install(FILES "${CMAKE_CURRENT_SOURCE_DIR}/README.md"
          DESTINATION "usr/share/doc/award-log-print")
  # The program's licence and its data's, in Debian's machine-readable form.
  install(FILES "${CMAKE_CURRENT_SOURCE_DIR}/tools/install/copyright"
          DESTINATION "usr/share/doc/award-log-print")
  # Started from the desktop or with a log file opened from a file manager,
  # the program runs on its own, outside the family.
  install(FILES "${CMAKE_CURRENT_SOURCE_DIR}/tools/install/award-log-print.desktop"
          DESTINATION "usr/share/applications")
  install(FILES "${CMAKE_CURRENT_SOURCE_DIR}/tools/install/award-log-print.svg"
          DESTINATION "usr/share/icons/hicolor/scalable/apps")
  install(FILES "${CMAKE_CURRENT_SOURCE_DIR}/tools/install/award-log-print-mime.xml"
          DESTINATION "usr/share/mime/packages" RENAME "award-log-print.xml")
  # What software centres show of it (AppStream).
  install(FILES "${CMAKE_CURRENT_SOURCE_DIR}/tools/install/io.github.award_log_print.AwardLogPrint.metainfo.xml"
          DESTINATION "usr/share/metainfo")

  set(CPACK_GENERATOR "DEB")
  set(CPACK_PACKAGING_INSTALL_PREFIX "/")
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # The Qt libraries are found from the executable (the X11 platform plugin
  # comes with libqt6gui6, the printer plugin with libqt6printsupport6); the
  # IPA fonts stand in for the Windows fonts the sheet is drawn with; Qt's own
  # Japanese makes the standard buttons and dialogs speak the window's language.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-mincho, fonts-ipafont-gothic, qt6-translations-l10n")
  set(CPACK_DEBIAN_PACKAGE_SECTION "hamradio")
  set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
  set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
  set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
      "${CMAKE_CURRENT_SOURCE_DIR}/tools/install/postinst")
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
elseif(AWARD_INSTALL_LAYOUT STREQUAL "folder")
  install(TARGETS award-log-print RUNTIME DESTINATION ".")
  install(FILES "${_help}" DESTINATION ".")
  # .txt: Windows opens it with a double click.
  install(FILES "${CMAKE_CURRENT_SOURCE_DIR}/LICENSE" DESTINATION "." RENAME "LICENSE.txt")
  foreach(_set ${_data_licences})
    install(FILES "${CMAKE_CURRENT_SOURCE_DIR}/data/${_set}/LICENSE.md"
            DESTINATION "." RENAME "LICENSE-${_set}.md")
  endforeach()
  # data/ stays empty: the work file is the user's, written by the family.
  install(DIRECTORY DESTINATION "data")
  install(DIRECTORY DESTINATION "Log")
  # A zip of the program folder on Windows, a tar file elsewhere.
  if(WIN32)
    set(CPACK_GENERATOR "ZIP")
  else()
    set(CPACK_GENERATOR "TGZ")
  endif()
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
else()
  message(FATAL_ERROR "AWARD_INSTALL_LAYOUT must be folder or debian, not ${AWARD_INSTALL_LAYOUT}")
endif()

set(CPACK_PACKAGE_NAME "award-log-print")
set(CPACK_PACKAGE_VENDOR "award-log-print")
set(CPACK_PACKAGE_CONTACT "award-log-print maintainers <award-log-print@localhost>")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Prints QSL-card lists onto the JARL A4 award log sheet")
set(CPACK_PACKAGE_DESCRIPTION
    "Prints an amateur-radio operator's QSL-card list onto the A4 award log sheet of the
Japan Amateur Radio League (List A with 40 or 80 stations a page, List B with 160),
or writes the same contacts as a tab-separated electronic log. Started by the
family's menu program with the path of the environment file.")
set(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_CURRENT_SOURCE_DIR}/LICENSE")
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/;/build.*/;/demo/")
include(CPack)
