# Tests that need what a plain build does not (Xvfb, valgrind, lintian, wine, GoogleTest, ...).
# Where it is not installed, the test runs nothing and is reported as skipped, saying what is
# missing; scripts/test installs every package the tests use (debian-packages.txt), so that its
# run skips none.

# The packages that scripts/install-packages installs from the npm registry as
# tests/web/package-lock.json pins them: axe-core and the linters for the web tests, SPDX's
# licence list and expression parser for the release's.
set(LOTTO_NPM "${PROJECT_SOURCE_DIR}/build/npm" CACHE PATH "The folder of the tests' npm packages")

# lotto_skipped_test(NAME name WHY text): a test reported as skipped, for the reason given.
function(lotto_skipped_test)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;WHY" "")
    add_test(NAME ${arg_NAME} COMMAND "${CMAKE_COMMAND}" -E echo
        "skipped: ${arg_WHY}; scripts/install-packages installs it")
    # The echo always succeeds: the skip is recognised by what it says.
    set_tests_properties(${arg_NAME} PROPERTIES SKIP_REGULAR_EXPRESSION "^skipped: ")
endfunction()

# lotto_add_test(NAME name NEEDS program... COMMAND command...): add_test, where every program
# it needs is installed; a skipped test otherwise.
function(lotto_add_test)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME" "NEEDS;COMMAND")
    set(missing)
    foreach(program IN LISTS arg_NEEDS)
        string(MAKE_C_IDENTIFIER "LOTTO_PROGRAM_${program}" found)
        find_program(${found} "${program}")
        if(NOT ${found})
            list(APPEND missing "${program}")
        endif()
    endforeach()
    if(missing)
        list(JOIN missing ", " names)
        lotto_skipped_test(NAME ${arg_NAME} WHY "it needs ${names}, which is not installed")
    else()
        add_test(NAME ${arg_NAME} COMMAND ${arg_COMMAND})
    endif()
endfunction()
