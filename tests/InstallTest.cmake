# Installs the build into a fresh prefix and plays the installed game from elsewhere:
# cmake -DBUILD=<build tree> -DWORK=<scratch folder> -P InstallTest.cmake
cmake_minimum_required(VERSION 3.25)
get_filename_component(source_dir "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
file(REMOVE_RECURSE "${WORK}")
set(prefix "${WORK}/prefix")
set(elsewhere "${WORK}/elsewhere")
file(MAKE_DIRECTORY "${elsewhere}")

function(run)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "WHAT;DIR" "COMMAND")
  execute_process(COMMAND ${arg_COMMAND} WORKING_DIRECTORY "${arg_DIR}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 600)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${arg_WHAT} failed (${status}):\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

run(WHAT "cmake --install" DIR "${WORK}" COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${prefix}" --strip)

set(app_id com.furrow.farming)
foreach(file
    bin/furrow
    share/furrow/scenes/Splash.json share/furrow/scenes/Level1.json share/furrow/scenes/Level21.json
    "share/furrow/scenes/Game Over.json" share/furrow/scenes/prefabs/Tractor1.json
    share/furrow/fonts/DejaVuSans.ttf share/furrow/fonts/DejaVuSans-Bold.ttf
    share/applications/${app_id}.desktop share/icons/hicolor/scalable/apps/${app_id}.svg
    share/metainfo/${app_id}.metainfo.xml)
  if(NOT EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "the install lacks ${file}")
  endif()
endforeach()

# The installed game knows nothing of the tree it was built from.
file(STRINGS "${prefix}/bin/furrow" source_paths REGEX "${source_dir}/")
if(source_paths)
  list(GET source_paths 0 first)
  message(FATAL_ERROR "the installed binary names the source tree: ${first}")
endif()

# Played from another folder, with no system data folders to fall back on: the data is found
# under the prefix. The autopilot plays level 1 through, so scenes and prefabs all load.
file(WRITE "${WORK}/play.furrow" "set int Level 1\nset int Vehicle 1\nscene Level1\nframes 2\nautopilot on\n"
           "until-scene \"Game Over\" 240\nframes 1\nexpect string GameOver == LevelComplete\nprint installed-game-played\n")
set(env ${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${WORK}/none XDG_DATA_HOME=${WORK}/home)
run(WHAT "the installed game" DIR "${elsewhere}"
    COMMAND ${env} "${prefix}/bin/furrow" --headless --log "${WORK}/log.txt" --script "${WORK}/play.furrow")
if(NOT out MATCHES "installed-game-played")
  message(FATAL_ERROR "the installed game did not play level 1 through:\n${out}")
endif()
if(NOT EXISTS "${WORK}/home/furrow/prefs.sqlite")
  message(FATAL_ERROR "the installed game kept no store in the player's data folder")
endif()

# In a window (SDL's off-screen one, so that no display is needed) the menu draws with the
# installed fonts.
file(WRITE "${WORK}/shot.furrow" "frames 3\nscreenshot ${WORK}/menu.png\n")
run(WHAT "the installed game in a window" DIR "${elsewhere}"
    COMMAND ${env} SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "${prefix}/bin/furrow" --scene "Main Menu" --size 640x360
            --log "${WORK}/window.txt" --script "${WORK}/shot.furrow")
if(NOT EXISTS "${WORK}/menu.png")
  message(FATAL_ERROR "the installed game drew no menu")
endif()

# --scenes still overrides the installed scenes.
file(WRITE "${WORK}/own/Own.json" "{\"objects\": [{\"name\": \"Only Here\"}]}")
file(WRITE "${WORK}/own.furrow" "frames 1\nexpect scene == Own\n")
run(WHAT "--scenes" DIR "${elsewhere}"
    COMMAND ${env} "${prefix}/bin/furrow" --headless --scenes "${WORK}/own" --scene Own --log "${WORK}/own.txt" --script "${WORK}/own.furrow")

# A moved install still finds its data beside it.
file(RENAME "${prefix}" "${WORK}/moved")
file(WRITE "${WORK}/moved.furrow" "frames 1\nexpect scene == Level3\nexpect int Level == 3\n")
run(WHAT "the moved install" DIR "${elsewhere}"
    COMMAND ${env} "${WORK}/moved/bin/furrow" --headless --scene Level3 --log "${WORK}/moved.txt" --script "${WORK}/moved.furrow")
file(RENAME "${WORK}/moved" "${prefix}")

# A binary without its data says where it looked, and how to go on.
file(COPY "${prefix}/bin/furrow" DESTINATION "${WORK}/alone")
execute_process(COMMAND ${env} "${WORK}/alone/furrow" --headless --prefs "${WORK}/alone.sqlite" WORKING_DIRECTORY "${elsewhere}"
                RESULT_VARIABLE status ERROR_VARIABLE err TIMEOUT 60)
if(NOT status EQUAL 2 OR NOT err MATCHES "^furrow: cannot find the game's scenes \\(looked in .*\\); give their folder with --scenes DIR\n$")
  message(FATAL_ERROR "a binary without data: status ${status}, ${err}")
endif()

run(WHAT "desktop-file-validate" DIR "${WORK}" COMMAND desktop-file-validate "${prefix}/share/applications/${app_id}.desktop")
run(WHAT "appstreamcli validate" DIR "${WORK}" COMMAND appstreamcli validate --no-net "${prefix}/share/metainfo/${app_id}.metainfo.xml")
message("installed, played from elsewhere and validated: ${prefix}")
