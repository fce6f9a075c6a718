# Run by cpack once it has made the .deb (CPACK_POST_BUILD_SCRIPTS): its members' modes fixed.
execute_process(COMMAND "${CPACK_LOTTO_PYTHON3}" "${CPACK_LOTTO_DEB_MEMBERS}" ${CPACK_PACKAGE_FILES}
    COMMAND_ERROR_IS_FATAL ANY)
