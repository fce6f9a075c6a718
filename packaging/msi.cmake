# lotto-VERSION-windows-x86_64.msi from lotto.wxs, made by wixl. CPack runs this script (the
# External generator, packaging/windows.cmake) once it has installed the release's files into
# CPACK_TEMPORARY_DIRECTORY; the version and the maker are CPack's, so that "cpack -D
# CPACK_PACKAGE_VERSION=..." makes the same package at another version.
if(NOT CPACK_LOTTO_WIXL)
    message(FATAL_ERROR "wixl, which makes the .msi, was not found when the build was configured (Debian's wixl package)")
endif()
# wixl finds the files the .wxs names in the folder it runs in, and takes no absolute paths.
file(RELATIVE_PATH icon "${CPACK_TEMPORARY_DIRECTORY}" "${CPACK_LOTTO_ICON}")
set(msi "${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.msi")
execute_process(
    COMMAND "${CPACK_LOTTO_WIXL}" --arch x64 --output "${msi}"
            --define "Version=${CPACK_PACKAGE_VERSION}" --define "Maker=${CPACK_PACKAGE_VENDOR}" --define "Icon=${icon}"
            "${CPACK_LOTTO_WXS}"
    WORKING_DIRECTORY "${CPACK_TEMPORARY_DIRECTORY}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output
)
if(NOT status EQUAL 0 OR NOT EXISTS "${msi}")
    message(FATAL_ERROR "wixl could not make ${msi}:\n${output}")
endif()
set(CPACK_EXTERNAL_BUILT_PACKAGES "${msi}")
