# Run by CPack once the install is staged, before the .deb is made of it: the binary moves from
# usr/bin to usr/games, where Debian keeps its games. It finds its data from its own folder
# (../share/furrow), which is the same from either.
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
if(NOT EXISTS "${staged}/bin/furrow")
  message(FATAL_ERROR "the staged package has no usr/bin/furrow to move (${staged})")
endif()
file(MAKE_DIRECTORY "${staged}/games")
file(RENAME "${staged}/bin/furrow" "${staged}/games/furrow")
file(GLOB left "${staged}/bin/*")
if(NOT left)
  file(REMOVE_RECURSE "${staged}/bin")
endif()
