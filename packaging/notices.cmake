# lotto_notices(PROGRAM OUTPUT [CRLF]): OUTPUT made at build time with the notices of the others'
# software that PROGRAM holds (notices.py), again whenever a copyright file it reads changes.
function(lotto_notices program output)
    file(STRINGS "${PROJECT_SOURCE_DIR}/packaging/third_party.tsv" rows REGEX "^${program}\t")
    set(copyright_files)
    foreach(row IN LISTS rows)
        string(REPLACE "\t" ";" row "${row}")
        list(GET row 2 package)
        list(APPEND copyright_files "/usr/share/doc/${package}/copyright")
    endforeach()
    set(crlf "")
    if(ARGV2 STREQUAL "CRLF")
        set(crlf --crlf)
    endif()
    add_custom_command(OUTPUT "${output}"
        COMMAND "${LOTTO_PYTHON3}" "${PROJECT_SOURCE_DIR}/packaging/notices.py" ${program} "${output}" ${crlf}
        DEPENDS "${PROJECT_SOURCE_DIR}/packaging/notices.py" "${PROJECT_SOURCE_DIR}/packaging/third_party.tsv"
                ${copyright_files}
        COMMENT "Writing the notices of what ${program} holds"
        VERBATIM)
endfunction()
