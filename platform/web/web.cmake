# The browser build (emcmake cmake -DSHIONAGI_WEB_SYSROOT=...): the game on
# the same SDL kit, linked against SDL2 and its companions built for the
# browser from Debian's sources (tools/web/build-sysroot.sh), as a static
# site in SHIONAGI_WEB_SITE_DIR: index.html, shionagi.js, shionagi.wasm and
# shionagi.data (pictures, sounds, shader and font, unpacked at / before the
# game starts).

set(SHIONAGI_WEB_SYSROOT "" CACHE PATH "Prefix of the libraries built for the browser")
if(NOT EXISTS ${SHIONAGI_WEB_SYSROOT}/lib/libSDL2.a)
  message(FATAL_ERROR "No SDL2 for the browser under '${SHIONAGI_WEB_SYSROOT}' (tools/web/build-sysroot.sh)")
endif()
set(SHIONAGI_WEB_SITE_DIR ${CMAKE_BINARY_DIR}/site CACHE PATH "Where the static site goes")
set(SITE_DIR ${SHIONAGI_WEB_SITE_DIR})

# By path: a -lSDL2_mixer would ask Emscripten for its own (downloaded) port.
set(lib ${SHIONAGI_WEB_SYSROOT}/lib)
add_library(shionagi_web_libs INTERFACE)
target_include_directories(shionagi_web_libs INTERFACE
  ${SHIONAGI_WEB_SYSROOT}/include/SDL2 ${SHIONAGI_WEB_SYSROOT}/include/freetype2)
target_link_libraries(shionagi_web_libs INTERFACE
  ${lib}/libSDL2_ttf.a ${lib}/libSDL2_mixer.a ${lib}/libharfbuzz.a ${lib}/libfreetype.a ${lib}/libpng16.a
  ${lib}/libz.a ${lib}/libSDL2.a)

file(GLOB_RECURSE SDL_SOURCES CONFIGURE_DEPENDS platform/sdl/*.cpp)
# Test probes, fontconfig and X11 stay on the desktop.
list(FILTER SDL_SOURCES EXCLUDE REGEX "/(pixel_probe|kit_files|font_finder|display_loss|video_system_x11|[a-z_]+_windows)\\.cpp$")
add_library(shionagi_sdl STATIC ${SDL_SOURCES})
target_link_libraries(shionagi_sdl PUBLIC shionagi_platform shionagi_web_libs)

add_executable(shionagi app/main.cpp)
target_compile_definitions(shionagi PRIVATE SHIONAGI_RELATIVE_DATA_DIR="" SHIONAGI_DATA_DIR="")
target_link_libraries(shionagi PRIVATE shionagi_scenes shionagi_sdl)
set_target_properties(shionagi PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SITE_DIR} SUFFIX .js)

# The run-time folder as the desktop build makes it, then the browser's
# changes to it (tools/web/web-data.sh: the music as Ogg Vorbis, the font added).
add_subdirectory(assets)
set(WEB_DATA ${CMAKE_BINARY_DIR}/web-data)
# Made again whenever a source of the run-time folder changes (the assets
# target alone says nothing of what it made), or a text the font is cut to.
set(text_folders app menu battle story result scene game input)
list(TRANSFORM text_folders PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE text_globs)
list(TRANSFORM text_globs APPEND /*.cpp OUTPUT_VARIABLE cpp_globs)
list(TRANSFORM text_globs APPEND /*.h OUTPUT_VARIABLE h_globs)
file(GLOB_RECURSE WEB_DATA_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/* ${cpp_globs}
     ${h_globs})
add_custom_command(OUTPUT ${WEB_DATA}/.done
  COMMAND bash ${CMAKE_SOURCE_DIR}/tools/web/web-data.sh ${CMAKE_SOURCE_DIR} ${GAME_DIR} ${WEB_DATA}
  COMMAND ${CMAKE_COMMAND} -E touch ${WEB_DATA}/.done
  DEPENDS assets ${WEB_DATA_SOURCES} ${CMAKE_SOURCE_DIR}/tools/web/web-data.sh
          ${CMAKE_SOURCE_DIR}/tools/web/subset-font.sh ${CMAKE_SOURCE_DIR}/tools/web/encode-music.sh
          ${CMAKE_SOURCE_DIR}/tools/web/check-encoded-music.py
  COMMENT "Preparing the browser's data" VERBATIM)
add_custom_target(shionagi_web_data DEPENDS ${WEB_DATA}/.done)
add_dependencies(shionagi shionagi_web_data)
# The page is copied after the link (below): a change to it links again.
set_target_properties(shionagi PROPERTIES LINK_DEPENDS
  "${WEB_DATA}/.done;${CMAKE_SOURCE_DIR}/platform/web/store.js;${CMAKE_SOURCE_DIR}/platform/web/index.html")

target_link_options(shionagi PRIVATE
  -sUSE_SDL=0 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=134217728 -sENVIRONMENT=web -sINVOKE_RUN=0
  # FS for the tests, which break a kept file on purpose.
  "-sEXPORTED_RUNTIME_METHODS=['callMain','FS']"
  -lidbfs.js --pre-js ${CMAKE_SOURCE_DIR}/platform/web/store.js
  # SDL2's audio needs two JavaScript helpers that only Emscripten's own
  # SDL2 port would ask for, and store.js sets the environment (ENV). In a
  # file: make and the shell both take $.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/platform/web/library_funcs.json
  --preload-file ${WEB_DATA}/root@/)

# The page and what it shows before the game runs, then the last touches
# to the whole site (tools/web/finish-site.mjs). Made again when the game
# is linked or a file of the page changes, without linking again.
set(PAGE_SOURCES index.html loader.js sw.js manifest.webmanifest)
list(TRANSFORM PAGE_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/platform/web/)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/site-finished.stamp
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/platform/web/index.html ${SITE_DIR}/index.html
  COMMAND ${CMAKE_COMMAND} -E copy ${WEB_DATA}/favicon.png ${WEB_DATA}/icon-192.png ${WEB_DATA}/icon-512.png
          ${CMAKE_SOURCE_DIR}/platform/web/manifest.webmanifest ${SITE_DIR}/
  COMMAND ${CMAKE_COMMAND} -E copy ${WEB_DATA}/LICENSE-NotoSansCJK.txt ${SITE_DIR}/LICENSE-NotoSansCJK.txt
  COMMAND node ${CMAKE_SOURCE_DIR}/tools/web/finish-site.mjs ${CMAKE_SOURCE_DIR} ${SITE_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/site-finished.stamp
  DEPENDS shionagi ${WEB_DATA}/.done ${PAGE_SOURCES} ${CMAKE_SOURCE_DIR}/tools/web/finish-site.mjs
  COMMENT "Finishing the browser's site" VERBATIM)
add_custom_target(shionagi_site ALL DEPENDS ${CMAKE_BINARY_DIR}/site-finished.stamp)
