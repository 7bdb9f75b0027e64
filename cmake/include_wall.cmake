# The include wall: what a room's include folders cannot stop. Program code may
# not climb out of a room with "../", and each system's headers stay in the one
# room that wraps them:
#   <jpeglib.h> and libjpeg's other headers  only in codec/
#   the Windows API's headers                only in platform/win32/
#   Qt's headers                             only in platform/qt/
#   "platform/backend.h"                     only in platform/
# Included by the top CMakeLists.txt, it checks at configure time and adds a
# target that checks again before every build; run as a script
# (cmake -DSOURCE_DIR=... -DSTAMP=... -P include_wall.cmake) it checks and
# touches STAMP.

set(KORVANTH_WALL_ROOMS app engine scripts ui platform codec)

function(korvanth_wall_sources source_dir out)
  set(patterns "")
  # Outside script mode a file added or removed makes the next build configure anew.
  set(watch "")
  if(NOT CMAKE_SCRIPT_MODE_FILE)
    set(watch CONFIGURE_DEPENDS)
  endif()
  foreach(room ${KORVANTH_WALL_ROOMS})
    foreach(ext h hpp c cpp cpp.in h.in)
      list(APPEND patterns ${source_dir}/${room}/*.${ext})
    endforeach()
  endforeach()
  file(GLOB_RECURSE files ${watch} ${patterns})
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# One line per wrong include: the file, the include, and why it is refused.
function(korvanth_wall_check source_dir out)
  korvanth_wall_sources(${source_dir} files)
  set(found "")
  foreach(file ${files})
    file(RELATIVE_PATH rel ${source_dir} ${file})
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
      if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([\"<])([^\">]*)[\">]")
        continue()
      endif()
      set(quoted ${CMAKE_MATCH_1})
      set(path ${CMAKE_MATCH_2})
      string(TOLOWER "${path}" lower)
      set(why "")
      if(path MATCHES "(^|/)\\.\\.(/|$)")
        set(why "climbs out of its room; include by the room's name instead")
      elseif(lower MATCHES "^(jpeglib|jerror|jconfig|jmorecfg|turbojpeg)\\.h$" AND NOT rel MATCHES "^codec/")
        set(why "libjpeg is read by codec/ only")
      elseif(lower MATCHES "^(windows|windef|winbase|winuser|wingdi|winnls|winerror|commctrl|commdlg|windowsx|uxtheme|oleacc|objbase|ole2|oleauto|shellapi|shlobj|shlwapi|shellscalingapi|dwmapi|richedit|versionhelpers|wtsapi32|imm)\\.h$"
             AND NOT rel MATCHES "^platform/win32/")
        set(why "the Windows API is seen by platform/win32/ only")
      elseif(quoted STREQUAL "<" AND path MATCHES "^(Q[A-Za-z0-9_]+|Qt[A-Za-z0-9]+/.*|q[a-z0-9_]+\\.h)$"
             AND NOT rel MATCHES "^platform/qt/")
        set(why "Qt is seen by platform/qt/ only")
      elseif(path MATCHES "(^|/)platform/backend\\.h$" AND NOT rel MATCHES "^platform/")
        set(why "the backend contract is included by platform sources only")
      endif()
      if(why)
        string(STRIP "${line}" shown)
        list(APPEND found "${rel}: ${shown}: ${why}")
      endif()
    endforeach()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

function(korvanth_wall_report source_dir)
  korvanth_wall_check(${source_dir} found)
  if(found)
    list(JOIN found "\n  " text)
    message(FATAL_ERROR "Includes through the wall between the rooms:\n  ${text}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  korvanth_wall_report(${SOURCE_DIR})
  file(TOUCH ${STAMP})
  return()
endif()

korvanth_wall_report(${CMAKE_CURRENT_SOURCE_DIR})
korvanth_wall_sources(${CMAKE_CURRENT_SOURCE_DIR} korvanth_wall_files)
set(korvanth_wall_stamp ${CMAKE_CURRENT_BINARY_DIR}/include_wall.stamp)
add_custom_command(OUTPUT ${korvanth_wall_stamp}
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR} -DSTAMP=${korvanth_wall_stamp}
          -P ${CMAKE_CURRENT_LIST_DIR}/include_wall.cmake
  DEPENDS ${korvanth_wall_files} ${CMAKE_CURRENT_LIST_DIR}/include_wall.cmake
  COMMENT "Checking the include wall"
  VERBATIM)
add_custom_target(korvanth_include_wall DEPENDS ${korvanth_wall_stamp})

# Every library of the program waits for the wall, so a wrong include fails
# the build before anything compiles.
function(korvanth_behind_wall)
  foreach(target ${ARGN})
    add_dependencies(${target} korvanth_include_wall)
  endforeach()
endfunction()
