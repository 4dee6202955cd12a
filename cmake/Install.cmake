# What `cmake --install` puts where, and the .deb that CPack makes of it (cpack -G DEB).
#   bin/furrow
#   share/furrow/scenes/ (with prefabs/), share/furrow/fonts/ (the two DejaVu faces the UI uses)
#   share/applications/, share/icons/hicolor/scalable/apps/, share/metainfo/
# The binary finds share/furrow from its own folder, so the install may be moved (DESTDIR,
# another prefix).

set(FURROW_APP_ID com.furrow.farming)
set(FURROW_HOMEPAGE "https://furrow.example.org/" CACHE STRING "The game's web site, for the AppStream metadata")
set(FURROW_SCREENSHOTS_URL "${FURROW_HOMEPAGE}screenshots" CACHE STRING
    "Where the pictures of docs/screenshots/ are published, for the AppStream metadata")

find_file(FURROW_FONT_REGULAR DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED
          DOC "DejaVu Sans (fonts-dejavu-core), installed with the game")
find_file(FURROW_FONT_BOLD DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED
          DOC "DejaVu Sans Bold (fonts-dejavu-core), installed with the game")

install(TARGETS furrow RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/scenes/ DESTINATION ${CMAKE_INSTALL_DATADIR}/furrow/scenes FILES_MATCHING PATTERN "*.json")
find_file(FURROW_FONT_LICENSE copyright PATHS /usr/share/doc/fonts-dejavu-core NO_DEFAULT_PATH
          DOC "The DejaVu fonts' licence, installed beside them")
install(FILES ${FURROW_FONT_REGULAR} ${FURROW_FONT_BOLD} DESTINATION ${CMAKE_INSTALL_DATADIR}/furrow/fonts)
if(FURROW_FONT_LICENSE)
  install(FILES ${FURROW_FONT_LICENSE} DESTINATION ${CMAKE_INSTALL_DATADIR}/furrow/fonts RENAME LICENSE)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${FURROW_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${FURROW_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
configure_file(${PROJECT_SOURCE_DIR}/packaging/${FURROW_APP_ID}.metainfo.xml.in ${PROJECT_BINARY_DIR}/${FURROW_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${FURROW_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_PACKAGE_NAME furrow)
set(CPACK_PACKAGE_VENDOR "Furrow Games")
set(CPACK_PACKAGE_CONTACT "Furrow Games <games@furrow.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D farming game: drive tractors, work the fields, sell the crop")
string(CONCAT CPACK_PACKAGE_DESCRIPTION "Buy tractors with in-game cash, pick an open level and drive through the farm to do its work "
    "in order: gates and way-points, hitching an implement, working the wheat field, loading and selling the crop, "
    "against a clock shown as a fuel bar.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${FURROW_HOMEPAGE}")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the binary links, as dpkg-shlibdeps finds them (SDL2, libepoxy, OpenAL, SQLite,
# Bullet, the C++ runtime); libepoxy opens OpenGL only at run time, so that one is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
include(CPack)
