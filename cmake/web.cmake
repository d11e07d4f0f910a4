# The browser build (scripts/web.sh): the same libraries with the web backend, written to
# SKRUMBLE_WEB_OUT as index.html, skrumble.js and skrumble.wasm; web.sh adds the font, cut down
# to the characters the game draws. It uses no emscripten ports, so nothing is downloaded, and no
# TOML library: save files are read by the small reader (platform/core/small_toml.h).
set(SKRUMBLE_WEB_OUT "${CMAKE_BINARY_DIR}/site" CACHE PATH "where the page, script and module go")

add_executable(skrumble_web "${PROJECT_SOURCE_DIR}/src/program/web_main.cpp")
target_link_libraries(skrumble_web PRIVATE skrumble_tools)
set(WEB_PRE_JS "${PROJECT_SOURCE_DIR}/src/platform/web/pre.js")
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
    "${PROJECT_SOURCE_DIR}/src/platform/web/index.html"
    "${PROJECT_SOURCE_DIR}/fonts/OFL.txt"
    "${SKRUMBLE_WEB_OUT}")
