# The layers check on a planted tree of two rooms: it fails on the one include that points up, naming it, and lets
# includes down, sideways and in a circle inside a room pass.
#   cmake -DCHECK=<CheckLayers.cmake> -DWORK_DIR=<empty folder> -P PlantedTree.cmake
file(REMOVE_RECURSE ${WORK_DIR})
file(WRITE ${WORK_DIR}/layers.txt "# planted\nlow   the lower room\nhigh  the higher room\n")
file(WRITE ${WORK_DIR}/low/Up.h "#pragma once\n#include \"high/Down.h\"\n")
file(WRITE ${WORK_DIR}/low/Side.cpp "#include \"low/Up.h\"\n#include <string>\n")
file(WRITE ${WORK_DIR}/high/Down.h "#pragma once\n#include \"low/Side.h\"\n#include \"high/Circle.h\"\n")
file(WRITE ${WORK_DIR}/high/Circle.h "#pragma once\n#include \"high/Down.h\"\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK_DIR} -DLAYERS=${WORK_DIR}/layers.txt -P ${CHECK}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with an upward include:\n${output}")
endif()
if(NOT output MATCHES "1 includes point up" OR NOT output MATCHES "low/Up.h includes \"high/Down.h\" \\(low lies below high\\)")
  message(FATAL_ERROR "the check did not name exactly the upward include:\n${output}")
endif()
message(STATUS "the planted upward include is named")
