# cmake -DSITE=<folder> -DVERSION=<1.00> -DTEMPLATE=<sw.js.in> -P make_worker.cmake: the site's
# worker, SITE/sw.js, for the files in SITE as they are: each with its SHA-256, and a cache named
# by VERSION and a digest of them all.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${SITE}" "${SITE}/*")
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(LOTTO_FILES "")
set(hashes "")
foreach(file IN LISTS files)
    file(SHA256 "${SITE}/${file}" hash)
    string(APPEND LOTTO_FILES "  ['${file}', '${hash}'],\n")
    string(APPEND hashes "${file} ${hash}\n")
endforeach()
string(SHA256 digest "${hashes}")
string(SUBSTRING "${digest}" 0 16 digest)
set(LOTTO_CACHE "lotto-${VERSION}-${digest}")
configure_file("${TEMPLATE}" "${SITE}/sw.js" @ONLY)
