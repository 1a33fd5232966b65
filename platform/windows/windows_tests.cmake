# The unit and scene tests that need no window, built as Windows programs and
# run by ctest under Wine (the toolchain's CMAKE_CROSSCOMPILING_EMULATOR):
# the scenes on the recording backend, and Windows' own file code. The
# tests that open windows are the real exe's, under Wine in Xvfb
# (tests/windows/wine_play.sh).
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
include(GoogleTest)

file(GLOB RECORDING_SOURCES CONFIGURE_DEPENDS platform/recording/*.cpp)
add_library(shionagi_recording STATIC ${RECORDING_SOURCES})
target_link_libraries(shionagi_recording PUBLIC shionagi_platform)

# The replay tool, to time and picture the same scripted frames as on Linux.
add_library(shionagi_sdl_probes STATIC platform/sdl/pixel_probe.cpp platform/sdl/kit_files.cpp)
target_link_libraries(shionagi_sdl_probes PUBLIC shionagi_sdl ${sysroot}/lib/libSDL2_image.a)
file(GLOB REPLAY_SOURCES CONFIGURE_DEPENDS tools/replay/*.cpp)
add_executable(shionagi-replay ${REPLAY_SOURCES})
target_link_libraries(shionagi-replay PRIVATE shionagi_scenes shionagi_recording shionagi_sdl_probes)
target_link_options(shionagi-replay PRIVATE -static)
set_target_properties(shionagi-replay PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${GAME_DIR})

set(t ${CMAKE_SOURCE_DIR}/tests)
file(GLOB SUPPORT_SOURCES CONFIGURE_DEPENDS ${t}/support/*.cpp)
add_library(shionagi_test_support STATIC ${SUPPORT_SOURCES})
target_link_libraries(shionagi_test_support PUBLIC shionagi_scenes shionagi_recording gtest)
target_include_directories(shionagi_test_support PUBLIC ${t})

file(GLOB WINDOWS_TEST_SOURCES CONFIGURE_DEPENDS
  ${t}/battle/*_test.cpp ${t}/framework/*_test.cpp ${t}/menu/*_test.cpp ${t}/story/*_test.cpp
  ${t}/result/*_test.cpp ${t}/windows/*_test.cpp)
list(APPEND WINDOWS_TEST_SOURCES
  ${t}/playthrough/chord_test.cpp ${t}/playthrough/dropped_draws_test.cpp
  ${t}/playthrough/playthrough_test.cpp ${t}/platform/changed_area_test.cpp
  ${t}/platform/file_headers_test.cpp ${t}/platform/handle_kinds_test.cpp
  ${t}/platform/random_draw_test.cpp)
list(FILTER WINDOWS_TEST_SOURCES EXCLUDE REGEX "/text_fit_test\\.cpp$")  # SDL's fonts in a window
add_executable(shionagi_tests ${WINDOWS_TEST_SOURCES})
target_link_libraries(shionagi_tests PRIVATE shionagi_test_support shionagi_sdl gtest_main)
target_link_options(shionagi_tests PRIVATE -static)
add_dependencies(shionagi_tests assets)
target_compile_definitions(shionagi_tests PRIVATE SHIONAGI_TESTS_DIR="${t}")
gtest_discover_tests(shionagi_tests WORKING_DIRECTORY ${GAME_DIR}
  DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
  PROPERTIES ENVIRONMENT "SHIONAGI_GAME_DIR=${GAME_DIR}")
