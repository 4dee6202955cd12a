# Fails when game code can reach a step of the engine's frame: the engine object, the world
# that runs the components, the scenes' loading, the store's batch of writes, or any system of
# the frame loop (every one derives from EngineSystem). Game code gets narrow interfaces instead
# (SceneObjects, SceneRequests, SoundVolume, Preferences, PhysicsQueries, UiQueries), so none of
# these headers may reach a game source or header. The service table's own source is the one
# exception: it takes the table from the engine.
#   -DCXX=compiler -DINCLUDES=dir;dir -DSOURCE=source folder -DWORK=scratch folder
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/GameIncludes.cmake)
game_includes(files EXCEPT "/game/platform/[^/]*\\.cpp$")
set(frame_headers engine/core/Engine.h engine/core/EngineSystem.h engine/core/World.h engine/core/Scenes.h
                  engine/core/SceneLoader.h engine/store/PreferenceStore.h)
set(offending "")
foreach(f IN LISTS files)
  foreach(header IN LISTS frame_headers)
    if(f MATCHES "/${header}$")
      list(APPEND offending "${header}")
    endif()
  endforeach()
endforeach()
if(offending)
  list(REMOVE_DUPLICATES offending)
  list(JOIN offending "\n  " shown)
  message(FATAL_ERROR "game code can reach the engine's frame steps through:\n  ${shown}\n"
                      "give it a narrow interface in game/platform/GameServices.h instead")
endif()
