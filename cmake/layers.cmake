# Which library may include which. Every header and source in a library's folder is read at
# configure time; an include of another library's header that the library may not use stops the
# configure, naming the file and the line. Editing any of those files runs the check again.
#
# A header's library is its path's first folder under src/ (platform/<backend> for the platform's
# libraries, server/ for the service's headers, which it includes by bare name).
set(SKRUMBLE_LAYERS base ports content sfx sim view replay platform/core platform/desktop
  platform/sdl platform/headless platform/web app tools program)

function(skrumble_may_include target)
  set(own "${ARGN}")
  set(faults "")
  file(GLOB_RECURSE files CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h"
    "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  # An edit to any of them configures again, so a new include is checked before it is built.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files})
  foreach(f IN LISTS files)
    file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]+\"[^\"]+\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE ".*\"([^\"]+)\".*" "\\1" header "${line}")
      if(header MATCHES "^platform/([a-z]+)/")
        set(layer "platform/${CMAKE_MATCH_1}")
      elseif(header MATCHES "^([a-z]+)/")
        set(layer "${CMAKE_MATCH_1}")
      else()
        continue()  # the folder's own header, by bare name
      endif()
      if(layer IN_LIST SKRUMBLE_LAYERS AND NOT layer IN_LIST own)
        file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${f}")
        string(APPEND faults "\n  ${rel} includes \"${header}\"")
      endif()
    endforeach()
  endforeach()
  if(faults)
    string(REPLACE ";" ", " uses "${own}")
    message(FATAL_ERROR "${target} may include only ${uses}:${faults}")
  endif()
endfunction()

# Everything under the game's start-up; the app and tools may use all of it.
set(SKRUMBLE_LAYERS_BELOW_APP base ports content sfx sim view replay platform/core platform/desktop
  platform/sdl platform/headless platform/web)
