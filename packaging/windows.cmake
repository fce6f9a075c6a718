# The Windows release: lotto.exe with a short read-me, the licence, copyright line and all, and the
# notices of the others' software linked into it, in a zip, lotto-VERSION-windows-x86_64.zip, and in
# an installer, lotto-VERSION-windows-x86_64.msi (cpack in the build folder makes both).
include("${CMAKE_CURRENT_LIST_DIR}/version_record.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/notices.cmake")

# Text files as Windows' own editors expect them, with CR LF line ends.
set(lotto_packaging_out "${PROJECT_BINARY_DIR}/packaging")
configure_file("${CMAKE_CURRENT_LIST_DIR}/windows-readme.txt.in" "${lotto_packaging_out}/README.txt"
    @ONLY NEWLINE_STYLE CRLF)
configure_file("${PROJECT_SOURCE_DIR}/LICENSE" "${lotto_packaging_out}/LICENSE.txt" @ONLY NEWLINE_STYLE CRLF)

# NOTICES.txt: mingw-w64's runtime and winpthreads, which lotto.exe has linked in, with their
# notices from the copyright files of Debian's packages (notices.py, third_party.tsv).
lotto_notices(lotto.exe "${lotto_packaging_out}/NOTICES.txt" CRLF)
add_custom_target(lotto_notices ALL DEPENDS "${lotto_packaging_out}/NOTICES.txt")

install(TARGETS lotto RUNTIME DESTINATION .)
install(FILES "${lotto_packaging_out}/README.txt" "${lotto_packaging_out}/LICENSE.txt" "${lotto_packaging_out}/NOTICES.txt"
    DESTINATION .)

set(CPACK_GENERATOR ZIP External)
set(CPACK_PACKAGE_NAME lotto)
set(CPACK_PACKAGE_VERSION "${LOTTO_DISPLAY_VERSION}")
set(CPACK_PACKAGE_VENDOR "${LOTTO_MAKER}")
set(CPACK_PACKAGE_FILE_NAME "lotto-${LOTTO_DISPLAY_VERSION}-windows-x86_64")
# The files at the top of the zip: Windows' "Extract all" makes the folder, named for the zip.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_SOURCE_GENERATOR "")
# The same bytes from every build of the same tree: CPack's and wixl's times from the build's
# (cpack_settings.cmake), and nothing of whoever packs it (package_post_build.cmake).
include("${CMAKE_CURRENT_LIST_DIR}/reproducible_packages.cmake")

# The installer: CPack's External generator installs the same files into a folder of its own
# and runs msi.cmake, which has wixl make the .msi from lotto.wxs. It also writes a description
# of the package as JSON beside it, which is not shipped.
set(CPACK_EXTERNAL_ENABLE_STAGING ON)
set(CPACK_EXTERNAL_PACKAGE_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/msi.cmake")
set(CPACK_LOTTO_WXS "${CMAKE_CURRENT_LIST_DIR}/lotto.wxs")
# The code every version of Lotto 2.0 carries, for ever: how an installer finds the one it
# replaces. Each version's product code is derived from it (msi.cmake).
set(CPACK_LOTTO_UPGRADE_CODE 914FE2B7-5419-458F-8DD6-DF4742C17420)
set(CPACK_LOTTO_MSI_SUMMARY "${CMAKE_CURRENT_LIST_DIR}/msi_summary.py")
find_program(LOTTO_WIXL wixl)
set(CPACK_LOTTO_WIXL "${LOTTO_WIXL}")
# The icon lotto.exe carries, made by the build in frontends/win32/.
get_directory_property(CPACK_LOTTO_ICON DIRECTORY "${PROJECT_SOURCE_DIR}/frontends/win32" DEFINITION lotto_icon)
include(CPack)
