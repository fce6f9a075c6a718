# The tools of this folder, each built from <name>.cpp, by when they are built: for the build
# itself; for the tests and benchmarks (BUILD_TESTING); and for those, where the X11 libraries are
# there to build them with. Read by CMakeLists.txt here, and by host_tools.cmake.
set(lotto_build_tools png_to_qoi)
set(lotto_test_tools startup_race look_alikes)
set(lotto_x11_test_tools send_wm_delete window_manager_stand_in clipboard)
