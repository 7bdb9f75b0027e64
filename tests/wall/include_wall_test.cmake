cmake_minimum_required(VERSION 3.25)
# Each row: the file, the include it holds, and what the wall says: "" lets it
# through, any other text is part of the reason it must give.
set(rows
  "ui/Unit3.cpp|#include \"platform/backend.h\"|the backend contract"
  "codec/x.cpp|#include \"platform/backend.h\"|the backend contract"
  "app/main.cpp|  #  include \"platform/backend.h\"|the backend contract"
  "scripts/x.cpp|#include \"../engine/tutorial_state.h\"|climbs out"
  "ui/x.h|#include \"../platform/qt/native.h\"|climbs out"
  "platform/qt/x.cpp|#include \"../controls.h\"|climbs out"
  "engine/x.cpp|#include <jpeglib.h>|libjpeg"
  "ui/x.cpp|#include <turbojpeg.h>|libjpeg"
  "engine/x.cpp|#include <windows.h>|the Windows API"
  "platform/qt/x.cpp|#include <Windows.h>|the Windows API"
  "app/x.cpp|#include <commctrl.h>|the Windows API"
  "engine/x.cpp|#include <QString>|Qt is seen"
  "ui/x.cpp|#include <QtWidgets/QWidget>|Qt is seen"
  "platform/win32/x.cpp|#include <qglobal.h>|Qt is seen"
  "engine/x.h.in|#include <QObject>|Qt is seen"
  # Where each belongs, and what only looks like it.
  "codec/jpeg_picture.cpp|#include <jpeglib.h>|"
  "platform/win32/x.cpp|#include <windows.h>|"
  "platform/qt/x.cpp|#include <QWidget>|"
  "platform/qt/x.cpp|#include <xcb/xcb.h>|"
  "platform/qt/x.cpp|#include \"platform/backend.h\"|"
  "platform/controls.cpp|#include \"platform/backend.h\"|"
  "ui/x.cpp|#include \"engine/tutorial_state.h\"|"
  "ui/x.cpp|#include <queue>|"
  "engine/x.cpp|// #include <windows.h>|"
  "engine/x.cpp|#include \"engine/..x.h\"|"
)

set(failures "")
set(n 0)
foreach(row IN LISTS rows)
  math(EXPR n "${n} + 1")
  string(REPLACE "|" ";" parts "${row}")
  list(GET parts 0 file)
  list(GET parts 1 include)
  list(LENGTH parts count)
  set(expected "")
  if(count GREATER 2)
    list(GET parts 2 expected)
  endif()
  set(tree ${WORK}/${n})
  file(REMOVE_RECURSE ${tree})
  file(WRITE ${tree}/${file} "#pragma once\n${include}\nint x;\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -DSTAMP=${tree}.stamp -P ${WALL}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(expected STREQUAL "")
    if(NOT result EQUAL 0)
      list(APPEND failures "${file}: ${include}: refused, should pass:\n${out}")
    endif()
  elseif(result EQUAL 0)
    list(APPEND failures "${file}: ${include}: let through, should be refused (${expected})")
  elseif(NOT out MATCHES "${file}: [^\n]*: [^\n]*${expected}")
    list(APPEND failures "${file}: ${include}: refused without naming the file and '${expected}':\n${out}")
  endif()
endforeach()

# A refused file among good ones fails the whole tree, and the good ones are not named.
set(tree ${WORK}/mixed)
file(REMOVE_RECURSE ${tree})
file(WRITE ${tree}/engine/good.cpp "#include \"engine/steps.h\"\n")
file(WRITE ${tree}/scripts/bad.cpp "#include \"engine/steps.h\"\n#include \"../ui/Unit1.h\"\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -DSTAMP=${tree}.stamp -P ${WALL}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(result EQUAL 0 OR NOT out MATCHES "scripts/bad.cpp: #include \"../ui/Unit1.h\"" OR out MATCHES "good.cpp")
  list(APPEND failures "mixed tree: ${out}")
endif()
if(EXISTS ${tree}.stamp)
  list(APPEND failures "mixed tree: the stamp was touched though the wall refused")
endif()

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
