# The Windows build's host tools (host/CMakeLists.txt), built as a project of their own with the
# build machine's compiler: nothing of the cross toolchain reaches it. A command that runs tool
# <name> finds it at LOTTO_HOST_<NAME> and depends on that file and on lotto_host_tools.
include(ExternalProject)

set(lotto_host_dir "${PROJECT_BINARY_DIR}/host")
set(lotto_host_tools picture_file icon_file send_wm_delete window_manager_stand_in clipboard startup_race)
set(lotto_host_paths)
foreach(tool IN LISTS lotto_host_tools)
    string(TOUPPER "${tool}" upper)
    set(LOTTO_HOST_${upper} "${lotto_host_dir}/${tool}")
    list(APPEND lotto_host_paths "${LOTTO_HOST_${upper}}")
endforeach()

ExternalProject_Add(lotto_host_tools
    SOURCE_DIR "${PROJECT_SOURCE_DIR}/host"
    BINARY_DIR "${lotto_host_dir}"
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON # its own build decides what is out of date
    BUILD_BYPRODUCTS ${lotto_host_paths}
)
