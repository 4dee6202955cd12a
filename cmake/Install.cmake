# What `cmake --install` puts where, and the .deb that CPack makes of it (cpack -G DEB).
#   bin/furrow (games/furrow in the .deb, as Debian keeps its games)
#   share/furrow/scenes/ (with prefabs/; the scenes only tests use are left out)
#   share/man/man6/furrow.6.gz, share/doc/furrow/ (copyright, changelog.gz)
#   share/applications/, share/icons/hicolor/{scalable,16x16,...,512x512}/apps/, share/metainfo/
# The binary finds share/furrow from its own folder, so the install may be moved (DESTDIR,
# another prefix). Its text is drawn with the system's DejaVu fonts (fonts-dejavu-core), which
# it finds at run time: they are not copied.

set(FURROW_APP_ID com.furrow.farming)
# Build trees configured while a placeholder address stood here keep it in their cache.
if(FURROW_HOMEPAGE STREQUAL "https://furrow.example.org/")
  unset(FURROW_HOMEPAGE CACHE)
  unset(FURROW_SCREENSHOTS_URL CACHE)
endif()
set(FURROW_HOMEPAGE "" CACHE STRING "The game's web site, for the AppStream metadata and the package (none: left out)")
set(FURROW_SCREENSHOTS_URL "" CACHE STRING
    "Where the pictures of docs/screenshots/ are published, for the AppStream metadata (none: FURROW_HOMEPAGE/screenshots)")
set(FURROW_ICON_SIZES 16 32 48 64 128 256 512)

# The package's changelog names the version it describes; a release bumps both together.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/debian/changelog changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^furrow \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/debian/changelog begins \"${changelog_top}\": its first entry must be for ${PROJECT_VERSION}")
endif()

# Manual page and changelog, compressed as Debian ships them (-n: no time stamp, so the
# bytes depend on the text alone).
configure_file(${PROJECT_SOURCE_DIR}/packaging/furrow.6.in ${PROJECT_BINARY_DIR}/furrow.6 @ONLY)
function(furrow_gzip source output)
  add_custom_command(OUTPUT ${output} COMMAND gzip -9nc ${source} > ${output} DEPENDS ${source} VERBATIM)
endfunction()
furrow_gzip(${PROJECT_BINARY_DIR}/furrow.6 ${PROJECT_BINARY_DIR}/furrow.6.gz)
furrow_gzip(${PROJECT_SOURCE_DIR}/packaging/debian/changelog ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_target(furrow_docs ALL DEPENDS ${PROJECT_BINARY_DIR}/furrow.6.gz ${PROJECT_BINARY_DIR}/changelog.gz)

# The AppStream metadata points at a web site and its screenshots only where there is one.
file(READ ${PROJECT_SOURCE_DIR}/packaging/${FURROW_APP_ID}.metainfo.xml.in metainfo)
if(FURROW_HOMEPAGE)
  string(REGEX REPLACE "[ ]*<!--/?web[^>]*-->\n" "" metainfo "${metainfo}")
  if(NOT FURROW_SCREENSHOTS_URL)
    set(FURROW_SCREENSHOTS_URL "${FURROW_HOMEPAGE}screenshots")
  endif()
else()
  string(REGEX REPLACE "[ ]*<!--web[^>]*-->\n.*<!--/web-->\n" "" metainfo "${metainfo}")
endif()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${FURROW_APP_ID}.metainfo.xml CONTENT "${metainfo}" @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${FURROW_APP_ID}.metainfo.xml.in
             ${PROJECT_SOURCE_DIR}/packaging/debian/changelog)

install(TARGETS furrow RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/scenes/ DESTINATION ${CMAKE_INSTALL_DATADIR}/furrow/scenes FILES_MATCHING PATTERN "*.json"
        PATTERN "RenderTest.json" EXCLUDE PATTERN "DrivingRange.json" EXCLUDE)
install(FILES ${PROJECT_BINARY_DIR}/furrow.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/copyright ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${FURROW_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${FURROW_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size ${FURROW_ICON_SIZES})
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${FURROW_APP_ID}.png)
endforeach()
install(FILES ${PROJECT_BINARY_DIR}/${FURROW_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_PACKAGE_NAME furrow)
set(CPACK_PACKAGE_VENDOR "Furrow Games")
set(CPACK_PACKAGE_CONTACT "Furrow Games <games@furrow.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D farming game: drive tractors, work the fields, sell the crop")
# Lines of at most 80 characters, as Debian's description fields want them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Buy tractors with in-game cash, pick an open level and drive through the farm"
    "to do its work in order: through the gate and past the way-points, hitch the"
    "implement, work the wheat field with the machine switched on, load the crop at"
    "the silo or sell it at the market, all against a clock shown as a fuel bar."
    "Twenty-one levels with a cultivator, a seed drill, a sprayer, a water tanker"
    "and a trolley, and a combine harvester on three of them; keyboard, mouse and"
    "gamepad controls.")
if(FURROW_HOMEPAGE)
  set(CPACK_PACKAGE_HOMEPAGE_URL "${FURROW_HOMEPAGE}")
endif()
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the binary links, as dpkg-shlibdeps finds them (SDL2, libepoxy, OpenAL, SQLite,
# Bullet, the C++ runtime); libepoxy opens OpenGL only at run time, and the fonts are read at
# run time too, so those two are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
# Once the files are staged: the binary moves to games/, where Debian keeps its games.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebianGamesDir.cmake)
include(CPack)
