# The Windows build (cmake -DCMAKE_TOOLCHAIN_FILE=tools/windows/mingw-w64.cmake
# -DSHIONAGI_WINDOWS_SYSROOT=...): the game on the same SDL kit, with
# Windows' own files where the system differs (platform/windows/), linked
# statically against the libraries tools/windows/build-sysroot.sh builds from
# Debian's sources: one GUI exe that needs only the system's DLLs. The
# run-time folder is the desktop's, plus the face the game carries where
# Windows has no Meiryo; `shionagi_zip` packs it for players.

set(SHIONAGI_WINDOWS_SYSROOT "" CACHE PATH "Prefix of the libraries built for Windows")
set(sysroot ${SHIONAGI_WINDOWS_SYSROOT})
if(NOT EXISTS ${sysroot}/lib/libSDL2.a OR NOT EXISTS ${sysroot}/lib/libepoxy.a)
  message(FATAL_ERROR "No SDL2 for Windows under '${sysroot}' (tools/windows/build-sysroot.sh)")
endif()

# UTF-16 Win32 calls throughout; SDL's own main() left to the game's.
add_compile_definitions(UNICODE _UNICODE NOMINMAX SDL_MAIN_HANDLED)
# GCC 12 warns of overlapping copies inside std::string's own code when it
# optimises (its bug 105329), which warnings as errors would make fatal.
add_compile_options(-Wno-error=restrict)
set(win ${CMAKE_SOURCE_DIR}/platform/windows)
# Windows' own files (platform/*_windows.cpp) are in shionagi_platform
# already; what they call:
target_link_libraries(shionagi_platform PUBLIC shell32 ole32 psapi)

# By path: static archives, in the order they need each other.
set(lib ${sysroot}/lib)
add_library(shionagi_windows_libs INTERFACE)
target_include_directories(shionagi_windows_libs INTERFACE ${sysroot}/include
  ${sysroot}/include/SDL2 ${sysroot}/include/freetype2)
target_link_libraries(shionagi_windows_libs INTERFACE
  ${lib}/libSDL2_ttf.a ${lib}/libSDL2_mixer.a ${lib}/libharfbuzz.a ${lib}/libfreetype.a
  ${lib}/libpng16.a ${ZLIB_LIBRARIES} ${lib}/libepoxy.a ${lib}/libSDL2.a
  # What static SDL2 and libepoxy take from the system (their .pc files).
  opengl32 user32 gdi32 winmm imm32 ole32 oleaut32 version uuid advapi32 setupapi shell32
  dinput8)

file(GLOB_RECURSE SDL_SOURCES CONFIGURE_DEPENDS platform/sdl/*.cpp)
# The probes come with the tests (windows_tests.cmake); fontconfig, X11 and
# SDL's message box stay on Linux, Windows' own (*_windows.cpp) stand in.
list(FILTER SDL_SOURCES EXCLUDE REGEX
  "/(pixel_probe|kit_files|font_finder|font_finder_browser|display_loss|video_system_x11|question_box|sdl_kit_browser)\\.cpp$")
add_library(shionagi_sdl STATIC ${SDL_SOURCES})
target_link_libraries(shionagi_sdl PUBLIC shionagi_platform shionagi_windows_libs)

# The exe's icon, in the sizes Explorer and the task bar show, from the
# desktop's SVG.
enable_language(RC)
set(icon_dir ${CMAKE_BINARY_DIR}/icon)
set(icon_svg ${CMAKE_SOURCE_DIR}/assets/icon/org.shionagi.Shionagi.svg)
set(icon_pngs "")
foreach(size 16 24 32 48 64 256)
  list(APPEND icon_pngs ${icon_dir}/${size}.png)
  add_custom_command(OUTPUT ${icon_dir}/${size}.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
    COMMAND rsvg-convert -w ${size} -h ${size} -o ${icon_dir}/${size}.png ${icon_svg}
    DEPENDS ${icon_svg} VERBATIM)
endforeach()
add_custom_command(OUTPUT ${icon_dir}/shionagi.ico
  COMMAND convert ${icon_pngs} ${icon_dir}/shionagi.ico
  DEPENDS ${icon_pngs} COMMENT "Making the exe's icon" VERBATIM)
file(CONFIGURE OUTPUT ${icon_dir}/shionagi.rc CONTENT "1 ICON \"${icon_dir}/shionagi.ico\"\n")
set_source_files_properties(${icon_dir}/shionagi.rc PROPERTIES
  OBJECT_DEPENDS ${icon_dir}/shionagi.ico)

# Every library inside the exe, the C++ runtime and winpthreads too: the
# player unpacks a folder and runs it. -mwindows: the GUI subsystem, no
# console window of its own (stderr still reaches one the game is run from).
add_executable(shionagi app/main.cpp ${icon_dir}/shionagi.rc)
target_compile_definitions(shionagi PRIVATE SHIONAGI_RELATIVE_DATA_DIR="" SHIONAGI_DATA_DIR="")
target_link_libraries(shionagi PRIVATE shionagi_scenes shionagi_sdl)
target_link_options(shionagi PRIVATE -static -mwindows -s)
set_target_properties(shionagi PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${GAME_DIR})

add_subdirectory(assets)

# The carried face, cut as for the browser, with its licence.
set(font_dir ${CMAKE_BINARY_DIR}/fonts)
set(text_folders app menu battle story result scene game input)
set(font_text_sources "")
foreach(folder ${text_folders})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp
       ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  list(APPEND font_text_sources ${found})
endforeach()
add_custom_command(OUTPUT ${GAME_DIR}/fonts/NotoSansCJKjp-Regular.otf
  COMMAND bash ${CMAKE_SOURCE_DIR}/tools/web/subset-font.sh ${CMAKE_SOURCE_DIR} ${font_dir}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${GAME_DIR}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy ${font_dir}/NotoSansCJKjp-Regular.otf
          ${font_dir}/NotoSansCJKjp-Bold.otf ${font_dir}/LICENSE-NotoSansCJK.txt ${GAME_DIR}/fonts
  DEPENDS ${font_text_sources} ${CMAKE_SOURCE_DIR}/tools/web/subset-font.sh
  COMMENT "Cutting the carried font" VERBATIM)
add_custom_target(shionagi_font ALL DEPENDS ${GAME_DIR}/fonts/NotoSansCJKjp-Regular.otf)

# The zip players download: the exe, the run-time folders, the font and a
# short README, at its top level. The music goes as Ogg Vorbis, as to the
# browser (tools/web/encode-music.sh): the same files by name, decoded by the
# same mixer.
set(SHIONAGI_WINDOWS_ZIP_DIR ${CMAKE_BINARY_DIR} CACHE PATH "Where the zip goes")
set(zip ${SHIONAGI_WINDOWS_ZIP_DIR}/shionagi-${PROJECT_VERSION}-windows-x64.zip)
set(stage ${CMAKE_BINARY_DIR}/zip)
add_custom_target(shionagi_zip ALL
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:shionagi> ${win}/README.txt ${stage}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${GAME_DIR}/img ${stage}/img
  COMMAND bash ${CMAKE_SOURCE_DIR}/tools/web/encode-music.sh ${GAME_DIR}/music ${stage}/music
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${GAME_DIR}/ShaderFiles ${stage}/ShaderFiles
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${GAME_DIR}/fonts ${stage}/fonts
  COMMAND ${CMAKE_COMMAND} -E rm -f ${zip}
  COMMAND ${CMAKE_COMMAND} -E chdir ${stage} ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip
          shionagi.exe README.txt img music ShaderFiles fonts
  DEPENDS shionagi assets shionagi_font ${win}/README.txt
          ${CMAKE_SOURCE_DIR}/tools/web/encode-music.sh
  COMMENT "Packing ${zip}" VERBATIM)

if(SHIONAGI_BUILD_TESTS)
  enable_testing()
  include(${win}/windows_tests.cmake)
endif()
