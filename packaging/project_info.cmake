# Who makes Quillmoor, under which licence, where it lives on the web, and which build this is:
# the texts --version, the editor's About box, the AppStream metadata and the Debian package share.

set(QM_WEBSITE "https://quillmoor.org" CACHE STRING
    "The project's web site: the home page, and where the AppStream screenshots are published")
set(QM_DEVELOPERS "The Quillmoor developers")
set(QM_CONTACT "developers@quillmoor.org" CACHE STRING "The developers' mail address")
set(QM_LICENCE "GPL-3.0-or-later")
set(QM_COPYRIGHT_YEARS "2026")
# The day the version in project() was released.
set(QM_RELEASE_DATE "2026-12-14")

# The commit the build is made from: git's word while configuring inside a clone; in a tree made
# by `git archive`, the one written into commit.txt (export-subst); else "unknown".
set(QM_BUILD_COMMIT unknown)
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} rev-parse --show-toplevel
                  OUTPUT_VARIABLE top RESULT_VARIABLE top_status OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  # Only this tree's own repository counts, not one it happens to lie inside.
  if(top_status EQUAL 0 AND EXISTS "${top}" AND EXISTS "${PROJECT_SOURCE_DIR}")
    file(REAL_PATH "${top}" top)
    file(REAL_PATH "${PROJECT_SOURCE_DIR}" src)
    if(top STREQUAL src)
      execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} rev-parse --short=12 HEAD
                      OUTPUT_VARIABLE commit RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      if(status EQUAL 0 AND commit MATCHES "^[0-9a-f]+$")
        set(QM_BUILD_COMMIT ${commit})
      endif()
    endif()
  endif()
endif()
if(QM_BUILD_COMMIT STREQUAL "unknown")
  file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/commit.txt archived REGEX "^[0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f]+$")
  if(archived)
    string(SUBSTRING "${archived}" 0 12 QM_BUILD_COMMIT)
  endif()
endif()

# The day of the build; string(TIMESTAMP) takes SOURCE_DATE_EPOCH when it is set, so a
# reproducible build (as Debian's are) names the day of its last changelog entry.
string(TIMESTAMP QM_BUILD_DATE "%Y-%m-%d" UTC)
message(STATUS "Quillmoor ${PROJECT_VERSION}, commit ${QM_BUILD_COMMIT}, built ${QM_BUILD_DATE}")
