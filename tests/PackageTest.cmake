# Makes the .deb and checks what it holds and what it depends on:
# cmake -DBUILD=<build tree> -DWORK=<folder for the package> -P PackageTest.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND cpack -G DEB --config "${BUILD}/CPackConfig.cmake" -B "${WORK}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 600)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack failed (${status}):\n${out}\n${err}")
endif()
file(GLOB deb "${WORK}/furrow_*.deb")
list(LENGTH deb count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one furrow_*.deb in ${WORK}, got: ${deb}")
endif()

execute_process(COMMAND dpkg-deb --contents "${deb}" OUTPUT_VARIABLE listing RESULT_VARIABLE status)
set(app_id com.furrow.farming)
foreach(file
    ./usr/bin/furrow ./usr/share/furrow/scenes/Splash.json ./usr/share/furrow/scenes/Level21.json
    "./usr/share/furrow/scenes/Main Menu.json" ./usr/share/furrow/scenes/prefabs/Tractor1.json
    ./usr/share/furrow/fonts/DejaVuSans.ttf ./usr/share/furrow/fonts/DejaVuSans-Bold.ttf
    ./usr/share/applications/${app_id}.desktop ./usr/share/icons/hicolor/scalable/apps/${app_id}.svg
    ./usr/share/metainfo/${app_id}.metainfo.xml)
  string(FIND "${listing}" " ${file}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package lacks ${file}:\n${listing}")
  endif()
endforeach()
foreach(stray "/include/" "/lib/" "furrow_tests" "bench_" "/tests/")
  string(FIND "${listing}" "${stray}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the package holds what a player does not need (${stray}):\n${listing}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb --field "${deb}" Depends OUTPUT_VARIABLE depends)
foreach(package libsdl2-2.0-0 libepoxy0 libopenal1 libsqlite3-0 libbullet libstdc++6 libc6 libgl1)
  string(FIND "${depends}" "${package}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package does not depend on ${package}: ${depends}")
  endif()
endforeach()
foreach(dev "-dev" "libgtest" "libbenchmark")
  string(FIND "${depends}" "${dev}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the package depends on a build-time package (${dev}): ${depends}")
  endif()
endforeach()
message("${deb}\nDepends: ${depends}${listing}")
