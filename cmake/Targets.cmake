# Where the baked content lies. The programs find it from their own place, in the build tree and once installed.
set(VIVLETS_BAKED_DIR ${PROJECT_BINARY_DIR}/share/vivlets)

add_custom_target(layer-check COMMAND ${PROJECT_SOURCE_DIR}/cmake/check-layers ${PROJECT_SOURCE_DIR} VERBATIM)

set(VIVLETS_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <boost/describe/enum.hpp> <boost/describe/enumerators.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(vivlets_configure target)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_definitions(${target} PUBLIC GLM_FORCE_CTOR_INIT)
    target_precompile_headers(${target} PRIVATE ${VIVLETS_COMMON_HEADERS})
    target_link_libraries(${target} PUBLIC fmt::fmt Threads::Threads)
    add_dependencies(${target} layer-check)
endfunction()

# A library of every source file below `folder` except a Main.cpp.
function(vivlets_library target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    add_library(${target} STATIC ${sources})
    vivlets_configure(${target})
endfunction()

# A program of one source file and the libraries that follow it.
function(vivlets_program target source)
    add_executable(${target} ${source})
    target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()
