# The version record, the same in every build. LOTTO_DISPLAY_VERSION ("1.00", from the top-level
# CMakeLists.txt) is what the .deb, the Qt application version and lotto.exe's resources show.
string(REPLACE "." "," LOTTO_VERSION_COMMAS "${PROJECT_VERSION}")

# The maker, and the year the main window's bottom line gives; the licence is in LICENSE.
set(LOTTO_MAKER "Quillfeather Softworks")
set(LOTTO_COPYRIGHT_YEARS 2003)
set(LOTTO_COPYRIGHT "Copyright (c) ${LOTTO_COPYRIGHT_YEARS} ${LOTTO_MAKER}")

# lotto.exe's version resource. The Linux build makes it too, so that its tests can compile it
# with a cross resource compiler.
configure_file("${CMAKE_CURRENT_LIST_DIR}/lotto.rc.in" "${PROJECT_BINARY_DIR}/packaging/lotto.rc" @ONLY)
