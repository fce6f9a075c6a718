# The version record, the same in every build. LOTTO_DISPLAY_VERSION ("1.00", from the top-level
# CMakeLists.txt) is what the .deb, the Qt application version and lotto.exe's resources show.
string(REPLACE "." "," LOTTO_VERSION_COMMAS "${PROJECT_VERSION}")

# The maker and notice the main window shows in its bottom line.
set(LOTTO_MAKER "Quillfeather Softworks")
set(LOTTO_COPYRIGHT "(c) 2003 ${LOTTO_MAKER} - free to share")

# lotto.exe's version resource. The Linux build makes it too, so that its tests can compile it
# with a cross resource compiler.
configure_file("${CMAKE_CURRENT_LIST_DIR}/lotto.rc.in" "${PROJECT_BINARY_DIR}/packaging/lotto.rc" @ONLY)
