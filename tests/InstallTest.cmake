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
    share/man/man6/furrow.6.gz share/doc/furrow/copyright share/doc/furrow/changelog.gz
    share/applications/${app_id}.desktop share/icons/hicolor/scalable/apps/${app_id}.svg
    share/metainfo/${app_id}.metainfo.xml)
  if(NOT EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "the install lacks ${file}")
  endif()
endforeach()
# The scenes only tests use stay out, and so do the fonts: the system's are found at run time.
foreach(file share/furrow/scenes/RenderTest.json share/furrow/scenes/DrivingRange.json share/furrow/fonts)
  if(EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "the install holds ${file}, which a player does not need")
  endif()
endforeach()

# A PNG icon of each size the desktops look up; a PNG's width and height are the big-endian
# words at bytes 16 and 20.
foreach(size 16 32 48 64 128 256 512)
  set(icon "${prefix}/share/icons/hicolor/${size}x${size}/apps/${app_id}.png")
  if(NOT EXISTS "${icon}")
    message(FATAL_ERROR "the install lacks the ${size} px icon ${icon}")
  endif()
  file(READ "${icon}" head LIMIT 24 HEX)
  math(EXPR want_hex "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${want_hex}" 2 -1 want_hex)
  string(LENGTH "${want_hex}" digits)
  math(EXPR pad "8 - ${digits}")
  string(REPEAT "0" ${pad} zeros)
  if(NOT head MATCHES "^89504e470d0a1a0a" OR NOT head MATCHES "${zeros}${want_hex}${zeros}${want_hex}$")
    message(FATAL_ERROR "${icon} is not a ${size} x ${size} PNG: ${head}")
  endif()
endforeach()

# The manual page reads cleanly and names every option and exit status that --help names.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80
                        man --warnings -E UTF-8 -l -Tutf8 -Z "${prefix}/share/man/man6/furrow.6.gz"
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE warnings)
if(NOT status EQUAL 0 OR warnings)
  message(FATAL_ERROR "the manual page does not read cleanly:\n${warnings}")
endif()
execute_process(COMMAND gzip -dc "${prefix}/share/man/man6/furrow.6.gz" OUTPUT_VARIABLE page)
string(REPLACE "\\-" "-" page "${page}")
run(WHAT "furrow --help" DIR "${WORK}" COMMAND "${prefix}/bin/furrow" --help)
string(REGEX MATCHALL "--[a-z][a-z-]*" options "${out}")
list(REMOVE_DUPLICATES options)
foreach(option ${options})
  if(NOT page MATCHES "\\.B[IR]? ${option}[ \n]")
    message(FATAL_ERROR "the manual page does not describe ${option}, which --help lists")
  endif()
endforeach()
string(REGEX MATCH "Exit status:.*" statuses "${out}")
string(REGEX MATCHALL "[0-9]+ [a-z]" statuses "${statuses}")
string(REGEX MATCH "\\.SH EXIT STATUS.*" exits "${page}")
string(REGEX REPLACE "\n\\.SH .*" "" exits "${exits}")
foreach(status ${statuses})
  string(REGEX REPLACE " .*" "" status "${status}")
  if(NOT exits MATCHES "\\.TP\n\\.B ${status}\n")
    message(FATAL_ERROR "the manual page's EXIT STATUS does not give ${status}, which --help names:\n${exits}")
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
# system's fonts, found with the data folders pointing nowhere.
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

# On an X display, the window carries the class the menu entry names (whatever the binary is
# called) and the game's icon, so the desktop ties the two together.
if(NOT DEFINED ENV{DISPLAY})
  message(FATAL_ERROR "the window's class and icon are checked on an X display: scripts/test starts one (Xvfb)")
endif()
file(STRINGS "${prefix}/share/applications/${app_id}.desktop" wm_class REGEX "^StartupWMClass=")
string(REPLACE "StartupWMClass=" "" wm_class "${wm_class}")
file(COPY_FILE "${prefix}/bin/furrow" "${prefix}/bin/renamed")
file(WRITE "${WORK}/window.furrow" "seconds 3\n")
# The game ends by itself after its three seconds; its window is found by its process.
execute_process(
  COMMAND ${env} ALSOFT_DRIVERS=null sh -c [[
    "$0" --scene "Main Menu" --size 320x200 --log "$1" --script "$2" & game=$!
    for try in $(seq 100); do
      id=$(xdotool search --pid "$game" --name '^Furrow$' 2>/dev/null | head -n 1)
      [ -n "$id" ] && break
      sleep 0.1
    done
    [ -n "$id" ] && xprop -id "$id" WM_CLASS _NET_WM_ICON | head -n 2
    wait "$game"]] "${prefix}/bin/renamed" "${WORK}/class.txt" "${WORK}/window.furrow"
  WORKING_DIRECTORY "${elsewhere}" OUTPUT_VARIABLE window ERROR_VARIABLE err TIMEOUT 120)
file(REMOVE "${prefix}/bin/renamed")
if(NOT window MATCHES "WM_CLASS\\(STRING\\) = \"${wm_class}\", \"${wm_class}\"" OR NOT window MATCHES "Icon \\(64 x 64\\)")
  message(FATAL_ERROR "the window's class is not the menu entry's StartupWMClass (${wm_class}), or it has no icon:\n${window}\n${err}")
endif()

run(WHAT "desktop-file-validate" DIR "${WORK}" COMMAND desktop-file-validate "${prefix}/share/applications/${app_id}.desktop")
run(WHAT "appstreamcli validate" DIR "${WORK}" COMMAND appstreamcli validate --pedantic --no-net "${prefix}/share/metainfo/${app_id}.metainfo.xml")
if(NOT out MATCHES "Validation was successful" OR out MATCHES "\n[EWIP]: ")
  message(FATAL_ERROR "appstreamcli validate --pedantic has something to say:\n${out}")
endif()
file(READ "${prefix}/share/metainfo/${app_id}.metainfo.xml" metainfo)
if(NOT metainfo MATCHES "<project_license>MIT</project_license>")
  message(FATAL_ERROR "the metainfo does not give the game's licence (MIT)")
endif()
message("installed, played from elsewhere and validated: ${prefix}")
