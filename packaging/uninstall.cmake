# Removes what the last install of a build folder put (`make uninstall`): every file and link its
# install manifest lists, then the folders of Quillmoor's own that are left empty; nothing else.
# The manifest names the paths without DESTDIR; the DESTDIR of the environment is put before them,
# as the install did.
# Usage: [DESTDIR=...] cmake -DMANIFEST=BUILD/install_manifest.txt -DPREFIX=/usr/local -P uninstall.cmake
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} is missing (it is written by the install).")
endif()
file(STRINGS "${MANIFEST}" installed)
set(own_folders)
foreach(name ${installed})
  set(path "$ENV{DESTDIR}${name}")
  if(IS_SYMLINK "${path}" OR EXISTS "${path}")
    message(STATUS "Removing: ${path}")
    file(REMOVE "${path}")
  endif()
  # The folders only Quillmoor uses: its data and its documents.
  if(path MATCHES "^(.*/share/(doc/)?quillmoor)/[^/]+$")
    list(APPEND own_folders "${CMAKE_MATCH_1}")
  endif()
endforeach()
list(REMOVE_DUPLICATES own_folders)
foreach(folder ${own_folders})
  # rmdir leaves a folder that still holds anything.
  execute_process(COMMAND rmdir "${folder}" OUTPUT_QUIET ERROR_QUIET)
endforeach()
file(REMOVE "${MANIFEST}")
if(PREFIX)
  set(CMAKE_INSTALL_PREFIX "${PREFIX}")
  include(${CMAKE_CURRENT_LIST_DIR}/desktop_caches.cmake)
endif()
