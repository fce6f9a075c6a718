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
# One product for each version: the same version, the same product code.
string(UUID product_code NAMESPACE "${CPACK_LOTTO_UPGRADE_CODE}" NAME "${CPACK_PACKAGE_VERSION}" TYPE SHA1 UPPER)
# The cabinet keeps each file's time: the build's (cpack_settings.cmake).
file(GLOB_RECURSE staged "${CPACK_TEMPORARY_DIRECTORY}/*")
execute_process(COMMAND touch --no-dereference --date=@$ENV{SOURCE_DATE_EPOCH} ${staged} COMMAND_ERROR_IS_FATAL ANY)
execute_process(
    COMMAND "${CPACK_LOTTO_WIXL}" --arch x64 --output "${msi}"
            --define "Version=${CPACK_PACKAGE_VERSION}" --define "Maker=${CPACK_PACKAGE_VENDOR}" --define "Icon=${icon}"
            --define "ProductCode=${product_code}" --define "UpgradeCode=${CPACK_LOTTO_UPGRADE_CODE}"
            --define "Description=${CPACK_PACKAGE_DESCRIPTION_SUMMARY}"
            "${CPACK_LOTTO_WXS}"
    WORKING_DIRECTORY "${CPACK_TEMPORARY_DIRECTORY}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output
)
if(NOT status EQUAL 0 OR NOT EXISTS "${msi}")
    message(FATAL_ERROR "wixl could not make ${msi}:\n${output}")
endif()
# wixl writes a random package code and the time it ran into the summary: both are written again,
# the code derived from the package's contents.
execute_process(COMMAND "${CPACK_LOTTO_PYTHON3}" "${CPACK_LOTTO_MSI_SUMMARY}" "${msi}" "$ENV{SOURCE_DATE_EPOCH}" "${CPACK_LOTTO_UPGRADE_CODE}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "could not write the summary of ${msi}:\n${output}")
endif()
set(CPACK_EXTERNAL_BUILT_PACKAGES "${msi}")
