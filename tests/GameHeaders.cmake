# Fails when game code sees a third-party header other than GLM's: it reaches the engine's
# services only through the engine's own headers. Reads the list of files that every game
# source and header pulls in.
#   -DCXX=compiler -DINCLUDES=dir;dir -DSOURCE=source folder -DWORK=scratch folder
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/GameIncludes.cmake)
game_includes(files)
set(offending "")
foreach(f IN LISTS files)
  if(f MATCHES "/(nlohmann|SDL2|bullet|AL|GL|epoxy)/|sqlite3[^/]*\\.h$")
    list(APPEND offending "${f}")
  endif()
endforeach()
if(offending)
  list(JOIN offending "\n  " shown)
  message(FATAL_ERROR "game code sees third-party headers (only GLM is allowed):\n  ${shown}")
endif()
