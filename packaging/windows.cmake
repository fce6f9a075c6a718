# The Windows release: lotto.exe with a short read-me and the licence, copyright line and all,
# in one zip, lotto-1.00-windows-x86_64.zip (cpack in the build folder makes it).
include("${CMAKE_CURRENT_LIST_DIR}/version_record.cmake")

# Text files as Windows' own editors expect them, with CR LF line ends.
set(lotto_packaging_out "${PROJECT_BINARY_DIR}/packaging")
configure_file("${CMAKE_CURRENT_LIST_DIR}/windows-readme.txt.in" "${lotto_packaging_out}/README.txt"
    @ONLY NEWLINE_STYLE CRLF)
configure_file("${PROJECT_SOURCE_DIR}/LICENSE" "${lotto_packaging_out}/LICENSE.txt" @ONLY NEWLINE_STYLE CRLF)

install(TARGETS lotto RUNTIME DESTINATION .)
install(FILES "${lotto_packaging_out}/README.txt" "${lotto_packaging_out}/LICENSE.txt" DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME lotto)
set(CPACK_PACKAGE_VERSION "${LOTTO_DISPLAY_VERSION}")
set(CPACK_PACKAGE_VENDOR "${LOTTO_MAKER}")
set(CPACK_PACKAGE_FILE_NAME "lotto-${LOTTO_DISPLAY_VERSION}-windows-x86_64")
# The files at the top of the zip: Windows' "Extract all" makes the folder, named for the zip.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
