# Run by cpack once it has made a package (CPACK_POST_BUILD_SCRIPTS): what it wrote of whoever made
# it, the same for everyone (package_owners.py).
execute_process(COMMAND "${CPACK_LOTTO_PYTHON3}" "${CPACK_LOTTO_PACKAGE_OWNERS}" ${CPACK_PACKAGE_FILES}
    COMMAND_ERROR_IS_FATAL ANY)
