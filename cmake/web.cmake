# The browser build (scripts/web.sh): the same libraries with the web backend, written to
# SKRUMBLE_WEB_OUT as index.html, skrumble.js and skrumble.wasm; web.sh adds the font, cut down
# to the characters the game draws. It uses no emscripten ports, so nothing is downloaded, and no
# TOML library: save files are read by the small reader (platform/small_toml.h).
# Built for size, since every kilobyte costs a phone's first visit; the tessellator and the drawing
# kit, where a frame spends its time, for speed (scripts/web-bench.sh measures both).
set(SKRUMBLE_WEB_OPT "-Oz" CACHE STRING "optimisation of the web build's code outside the tessellator and the drawing kit")
set(CMAKE_CXX_FLAGS_RELEASE "${SKRUMBLE_WEB_OPT} -DNDEBUG")
set(SKRUMBLE_WEB_OUT "${CMAKE_BINARY_DIR}/site" CACHE PATH "where the page, script and module go")

# Header-only libraries from the system, without the rest of /usr/include.
set(WEB_INCLUDE "${CMAKE_BINARY_DIR}/include")
file(MAKE_DIRECTORY "${WEB_INCLUDE}")
foreach(dir stb nlohmann)
  if(NOT EXISTS "${WEB_INCLUDE}/${dir}")
    file(CREATE_LINK "/usr/include/${dir}" "${WEB_INCLUDE}/${dir}" SYMBOLIC)
  endif()
endforeach()

set(WEB_SOURCES
  src/platform/toml_config_store.cpp
  src/platform/small_toml.cpp
  src/platform/web/web_toml.cpp
  src/platform/web/stb_glyphs.cpp
  src/platform/web/web_audio.cpp
  src/platform/web/web_canvas.cpp
  src/platform/web/web_config_store.cpp
  src/platform/web/web_device.cpp
  src/platform/web/web_host.cpp
  src/platform/web/web_net.cpp
  src/app/game_adapter.cpp
  src/app/game_start.cpp
  src/app/autopilot.cpp
  src/app/autopilot_caution.cpp
  src/app/autopilot_goals.cpp
  src/app/autopilot_modes.cpp
  src/app/autopilot_online.cpp
  src/app/autopilot_plan.cpp
  src/app/autopilot_powers.cpp
  src/app/autopilot_shop.cpp
  src/app/autopilot_trip.cpp
  src/app/frame_stats.cpp
  src/app/play_frames.cpp
  src/app/web_bench.cpp
  src/app/replay_files.cpp
  src/app/web_main.cpp
)
target_compile_options(skrumble_platform_core PRIVATE -O2)
set_source_files_properties(${CRUDE_SOURCES} PROPERTIES COMPILE_OPTIONS -O2)
add_executable(skrumble_web ${WEB_SOURCES})
target_include_directories(skrumble_web SYSTEM PRIVATE "${WEB_INCLUDE}")
target_include_directories(skrumble_sim SYSTEM PRIVATE "${WEB_INCLUDE}")
target_link_libraries(skrumble_web PRIVATE skrumble_view skrumble_platform_core)
set(WEB_PRE_JS "${CMAKE_SOURCE_DIR}/src/platform/web/pre.js")
target_link_options(skrumble_web PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web
  -sFETCH=1
  -sMIN_WEBGL_VERSION=1
  -sMAX_WEBGL_VERSION=2
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_skrumble_probe,_skrumble_back
  -lidbfs.js
  --pre-js "${WEB_PRE_JS}")
set_target_properties(skrumble_web PROPERTIES
  OUTPUT_NAME skrumble
  SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY "${SKRUMBLE_WEB_OUT}"
  LINK_DEPENDS "${WEB_PRE_JS}")
add_custom_command(TARGET skrumble_web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different
    "${CMAKE_SOURCE_DIR}/src/platform/web/index.html"
    "${CMAKE_SOURCE_DIR}/fonts/OFL.txt"
    "${SKRUMBLE_WEB_OUT}")
