# A Windows build's tools (CMakeLists.txt here), built as a project of their own with the build
# machine's compiler: nothing of the cross toolchain reaches it. A command runs tool <name> as
# ${LOTTO_TOOL_<NAME>} and depends on that file and on ${LOTTO_TOOLS_TARGET}.
include(ExternalProject)

set(lotto_tools_dir "${PROJECT_BINARY_DIR}/tools")
set(lotto_tool_paths)
include("${CMAKE_CURRENT_LIST_DIR}/tool_names.cmake")
foreach(tool IN LISTS lotto_build_tools lotto_test_tools lotto_x11_test_tools)
    string(TOUPPER "${tool}" upper)
    set(LOTTO_TOOL_${upper} "${lotto_tools_dir}/${tool}")
    list(APPEND lotto_tool_paths "${LOTTO_TOOL_${upper}}")
endforeach()
set(LOTTO_TOOLS_TARGET lotto_tools)

ExternalProject_Add(lotto_tools
    SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}"
    BINARY_DIR "${lotto_tools_dir}"
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=${CMAKE_COMPILE_WARNING_AS_ERROR}
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON # its own build decides what is out of date
    BUILD_BYPRODUCTS ${lotto_tool_paths}
)
