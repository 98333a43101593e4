# Nearly every source reads these, so they are compiled once.
set(GANNET_COMMON_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional>
    <map> <memory> <mutex> <optional> <span> <string> <thread> <unordered_map> <unordered_set>
    <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# gannet_layer(NAME FOLDERS folder... [ABOVE layer...] [USES library...])
#
# A layer is a static library of everything in its folders under src/. Its include path holds links
# to its own folders and to those of the layers below it, so an include that points upwards does
# not compile. The libraries it USES are hidden from the layers above.
function(gannet_layer name)
  cmake_parse_arguments(LAYER "" "" "FOLDERS;ABOVE;USES" ${ARGN})
  set(root ${CMAKE_BINARY_DIR}/layers/${name})
  set(sources)
  foreach(folder ${LAYER_FOLDERS})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/app/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  if(NOT sources)
    file(CONFIGURE OUTPUT ${root}.cpp CONTENT "")
    target_sources(${name} PRIVATE ${root}.cpp)
  endif()
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${LAYER_ABOVE} PRIVATE ${LAYER_USES})
  if(name STREQUAL "base")
    target_precompile_headers(base PRIVATE ${GANNET_COMMON_HEADERS})
  else()
    target_precompile_headers(${name} REUSE_FROM base)
  endif()
endfunction()

# gannet_embed(LAYER FUNCTION PATTERN)
#
# Compiles the text files under src/ that match PATTERN into the layer, which declares
# `std::span<const EmbeddedFile> FUNCTION();` in namespace gannet to read them.
function(gannet_embed layer function pattern)
  file(GLOB files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${pattern})
  set(output ${CMAKE_BINARY_DIR}/embedded/${function}.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DFUNCTION=${function} "-DFILES=${files}" -DOUTPUT=${output}
            -P ${CMAKE_SOURCE_DIR}/cmake/Embed.cmake
    DEPENDS ${files} ${CMAKE_SOURCE_DIR}/cmake/Embed.cmake
    VERBATIM)
  target_sources(${layer} PRIVATE ${output})
endfunction()
