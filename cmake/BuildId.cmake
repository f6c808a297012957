# Writes OUTPUT: a source that names this build by the commit it was made from ("-dirty" when the tree held changes
# not committed), so a balance run's results say which build made them. Run at every build; the file is rewritten
# only when the id changes, so an unchanged tree rebuilds nothing.
execute_process(
  COMMAND git -C "${SOURCE_DIR}" describe --always --dirty --abbrev=12
  OUTPUT_VARIABLE id
  OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE failed
  ERROR_QUIET)
if(failed OR id STREQUAL "")
  set(id "unknown")
endif()
set(text "// Written by cmake/BuildId.cmake.\n#include \"app/BuildId.h\"\n\nconst char* BuildId() { return \"${id}\"; }\n")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
