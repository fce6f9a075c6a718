# Read by cpack before it makes a package (CPACK_PROJECT_CONFIG_FILE): the time of the build
# (packaging/dates.cmake) as CPack's archives and wixl's cabinet take it, as SOURCE_DATE_EPOCH and
# through the files' own times, in UTC, since zip and cabinet keep a local time.
set(ENV{SOURCE_DATE_EPOCH} "${CPACK_LOTTO_SOURCE_DATE_EPOCH}")
set(ENV{TZ} UTC)
