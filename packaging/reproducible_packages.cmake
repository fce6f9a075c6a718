# What every package of a build is made with, so that the same tree packs the same bytes: the
# build's time and the settings cpack reads before it packs (cpack_settings.cmake), and what it
# does once it has packed (package_post_build.cmake).
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/cpack_settings.cmake")
set(CPACK_LOTTO_SOURCE_DATE_EPOCH "${LOTTO_SOURCE_DATE_EPOCH}")
set(CPACK_POST_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/package_post_build.cmake")
set(CPACK_LOTTO_PYTHON3 "${LOTTO_PYTHON3}")
set(CPACK_LOTTO_PACKAGE_OWNERS "${CMAKE_CURRENT_LIST_DIR}/package_owners.py")
