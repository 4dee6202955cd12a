# The desktop build's libraries: Debian's packages.
# Hardened as Debian builds its packages: checked buffer functions where the compiler can see
# the sizes, a stack protector, and relocations made read-only before the program starts
# (-z relro -z now). The sanitizers check all of that and more, and fortify gets in their way.
if(NOT FURROW_SANITIZE)
  add_compile_options(-fstack-protector-strong "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE>"
                      "$<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>")
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
find_package(nlohmann_json 3 REQUIRED)
find_package(glm REQUIRED)

furrow_dependency(furrow_sdl2 PkgConfig::SDL2)
furrow_dependency(furrow_gl PkgConfig::EPOXY)
furrow_dependency(furrow_openal PkgConfig::OPENAL)
furrow_dependency(furrow_sqlite PkgConfig::SQLITE3)
furrow_dependency(furrow_bullet ${BULLET_LINK_LIBRARIES})
target_include_directories(furrow_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
