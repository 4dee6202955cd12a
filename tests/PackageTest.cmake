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
set(icons)
foreach(size 16 32 48 64 128 256 512)
  list(APPEND icons ./usr/share/icons/hicolor/${size}x${size}/apps/${app_id}.png)
endforeach()
# A game's binary in /usr/games, its manual page in section 6, and the copyright and changelog
# every Debian package carries.
foreach(file
    ./usr/games/furrow ./usr/share/furrow/scenes/Splash.json ./usr/share/furrow/scenes/Level21.json
    "./usr/share/furrow/scenes/Main Menu.json" ./usr/share/furrow/scenes/prefabs/Tractor1.json
    ./usr/share/man/man6/furrow.6.gz ./usr/share/doc/furrow/copyright ./usr/share/doc/furrow/changelog.gz
    ./usr/share/applications/${app_id}.desktop ./usr/share/icons/hicolor/scalable/apps/${app_id}.svg ${icons}
    ./usr/share/metainfo/${app_id}.metainfo.xml)
  string(FIND "${listing}" " ${file}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package lacks ${file}:\n${listing}")
  endif()
endforeach()
# The fonts come from fonts-dejavu-core, and the scenes only tests use stay out.
foreach(stray "/include/" "/lib/" "/usr/bin/" "furrow_tests" "bench_" "/tests/" "/fonts/" ".ttf" "RenderTest" "DrivingRange")
  string(FIND "${listing}" "${stray}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the package holds what a player does not need (${stray}):\n${listing}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb --field "${deb}" Depends OUTPUT_VARIABLE depends)
foreach(package libsdl2-2.0-0 libepoxy0 libopenal1 libsqlite3-0 libbullet libstdc++6 libc6 libgl1 fonts-dejavu-core)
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
# Without a web site of its own the package and its metadata point at none.
file(STRINGS "${BUILD}/CMakeCache.txt" homepage REGEX "^FURROW_HOMEPAGE:")
string(REGEX REPLACE "^[^=]*=" "" homepage "${homepage}")
execute_process(COMMAND dpkg-deb --field "${deb}" Homepage OUTPUT_VARIABLE field OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND dpkg-deb --fsys-tarfile "${deb}" COMMAND tar -xO ./usr/share/metainfo/${app_id}.metainfo.xml
                OUTPUT_VARIABLE metainfo)
if(homepage STREQUAL "" AND (field OR metainfo MATCHES "<url|<screenshot"))
  message(FATAL_ERROR "no FURROW_HOMEPAGE, yet the package names one (${field}) or the metadata has web links:\n${metainfo}")
endif()
if(NOT homepage STREQUAL "" AND NOT field STREQUAL homepage)
  message(FATAL_ERROR "the package's Homepage (${field}) is not FURROW_HOMEPAGE (${homepage})")
endif()

# Debian's own checker, at its most demanding, finds no error and no warning (its notes about
# the spelling of on-screen texts and the like are only information).
execute_process(COMMAND lintian --pedantic --display-info "${deb}" RESULT_VARIABLE status OUTPUT_VARIABLE lintian ERROR_VARIABLE lintian_err)
if(lintian MATCHES "(^|\n)[EW]: " OR NOT status EQUAL 0)
  message(FATAL_ERROR "lintian (status ${status}):\n${lintian}${lintian_err}")
endif()
message("${deb}\nDepends: ${depends}\nlintian --pedantic:\n${lintian}${listing}")
