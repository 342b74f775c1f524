# Brings the desktop's caches of a system up to date after an install or an uninstall straight
# onto it (no DESTDIR): the file types, the menu entries and the icon theme. A staged install or
# a package leaves this to the package manager. Included by the install script (prefix in
# CMAKE_INSTALL_PREFIX) and by uninstall.cmake.
if("$ENV{DESTDIR}" STREQUAL "")
  set(share "${CMAKE_INSTALL_PREFIX}/share")
  find_program(QM_UPDATE_MIME update-mime-database)
  find_program(QM_UPDATE_DESKTOP update-desktop-database)
  find_program(QM_UPDATE_ICONS gtk-update-icon-cache)
  if(QM_UPDATE_MIME AND IS_DIRECTORY "${share}/mime/packages")
    execute_process(COMMAND ${QM_UPDATE_MIME} "${share}/mime")
  endif()
  if(QM_UPDATE_DESKTOP AND IS_DIRECTORY "${share}/applications")
    execute_process(COMMAND ${QM_UPDATE_DESKTOP} -q "${share}/applications")
  endif()
  if(QM_UPDATE_ICONS AND EXISTS "${share}/icons/hicolor/index.theme")
    execute_process(COMMAND ${QM_UPDATE_ICONS} -q -t -f "${share}/icons/hicolor")
  endif()
endif()
