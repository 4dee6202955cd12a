# The browser build (scripts/web runs emcmake cmake): Debian's emscripten, with SDL2, Bullet,
# SQLite and GoogleTest built from Debian's sources into FURROW_WEB_DEPS; Debian's GLM,
# nlohmann/json and stb headers; OpenGL ES 3.0 (WebGL 2), OpenAL (Web Audio) and IndexedDB
# from emscripten itself.
set(FURROW_WEB_DEPS "" CACHE PATH "The libraries scripts/web built from Debian's sources for the browser")
if(NOT EXISTS ${FURROW_WEB_DEPS}/lib/libSDL2.a)
  message(FATAL_ERROR "FURROW_WEB_DEPS (\"${FURROW_WEB_DEPS}\") holds no libraries built for the browser: run scripts/web build")
endif()

# The game catches exceptions; emscripten keeps catches only in code built with exceptions on.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Debian's emscripten optimises its JavaScript with Debian's acorn, which node finds only here.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# Debian's header-only libraries, through a folder of links to them alone: the rest of
# /usr/include is the desktop's, not the browser's.
set(furrow_web_headers ${CMAKE_BINARY_DIR}/debian-headers)
file(MAKE_DIRECTORY ${furrow_web_headers})
foreach(header glm nlohmann stb)
  if(NOT EXISTS ${furrow_web_headers}/${header})
    file(CREATE_LINK /usr/include/${header} ${furrow_web_headers}/${header} SYMBOLIC)
  endif()
endforeach()
furrow_dependency(furrow_debian_headers)
target_include_directories(furrow_debian_headers SYSTEM INTERFACE ${furrow_web_headers})
add_library(nlohmann_json::nlohmann_json ALIAS furrow_debian_headers)
add_library(glm::glm ALIAS furrow_debian_headers)

set(deps ${FURROW_WEB_DEPS}/lib)
furrow_dependency(furrow_sdl2 ${deps}/libSDL2.a)
target_include_directories(furrow_sdl2 SYSTEM INTERFACE ${FURROW_WEB_DEPS}/include)
furrow_dependency(furrow_sqlite ${deps}/libsqlite3.a)
target_include_directories(furrow_sqlite SYSTEM INTERFACE ${FURROW_WEB_DEPS}/include)
furrow_dependency(furrow_bullet ${deps}/libBulletDynamics.a ${deps}/libBulletCollision.a ${deps}/libLinearMath.a)
target_include_directories(furrow_bullet SYSTEM INTERFACE ${FURROW_WEB_DEPS}/include/bullet)
furrow_dependency(furrow_gl)
target_link_options(furrow_gl INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
furrow_dependency(furrow_openal)
target_include_directories(furrow_openal SYSTEM INTERFACE ${EMSCRIPTEN_SYSROOT}/include/AL)
target_link_options(furrow_openal INTERFACE -lopenal)
furrow_dependency(furrow_gtest ${deps}/libgtest_main.a ${deps}/libgmock.a ${deps}/libgtest.a)
target_include_directories(furrow_gtest SYSTEM INTERFACE ${FURROW_WEB_DEPS}/include)

# The page: build-web/ holds index.html beside furrow.js, furrow.wasm and furrow.data, which
# carries the scenes and the fonts where the installed game has them (data folder, DejaVu).
function(furrow_web_page target)
  set_target_properties(${target} PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  set(fonts /usr/share/fonts/truetype/dejavu)
  set(page ${PROJECT_SOURCE_DIR}/app/web/page)
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB -lidbfs.js
    -sEXPORTED_RUNTIME_METHODS=ccall
    "SHELL:--pre-js ${page}/furrow.pre.js"
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/scenes@${CMAKE_INSTALL_FULL_DATADIR}/furrow/scenes"
    # The scenes only tests use, as the install leaves them out.
    "SHELL:--exclude-file *RenderTest.json" "SHELL:--exclude-file *DrivingRange.json"
    "SHELL:--preload-file ${fonts}/DejaVuSans.ttf@${fonts}/DejaVuSans.ttf"
    "SHELL:--preload-file ${fonts}/DejaVuSans-Bold.ttf@${fonts}/DejaVuSans-Bold.ttf")
  file(GLOB page_files CONFIGURE_DEPENDS ${page}/*)
  list(FILTER page_files EXCLUDE REGEX ".*\\.pre\\.js$")
  file(GLOB_RECURSE scenes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/scenes/*.json)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${page}/furrow.pre.js ${scenes})
  configure_file(${PROJECT_SOURCE_DIR}/packaging/icons/64.png ${CMAKE_BINARY_DIR}/icon.png COPYONLY)
  foreach(file ${page_files})
    get_filename_component(name ${file} NAME)
    configure_file(${file} ${CMAKE_BINARY_DIR}/${name} COPYONLY)
  endforeach()
endfunction()
