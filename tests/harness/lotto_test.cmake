# lotto_test(NAME name COMMAND command... [what it needs] [LABELS label...] [TIMEOUT seconds]
#            [ENVIRONMENT var=value...] [PROPERTIES property value...]): the one way a test is added.
# What it needs:
#   NEEDS what...    programs it runs, looked for on the PATH, and files it reads, by full path
#   X_SERVER         it starts X servers of its own (tests/harness/x_server.sh) and drives and
#                    photographs windows there
#   WINE_DPI dpi     it runs in the wine session of that DPI (tests/harness/wine_session.sh),
#                    made once a run before the first of the session's tests, ended after the last
#   ALONE            with WINE_DPI: it shows windows, so that no other test runs in the session
#                    meanwhile; the sessions of other DPIs run beside it
#   BROWSER name     it drives chromium, firefox or webkit through tests/harness/browsers.py
# Where something it needs is missing, the test runs nothing and is reported as skipped, saying
# what is missing; scripts/install-packages installs all of it (debian-packages.txt), so that
# scripts/test skips nothing. In place of COMMAND:
#   GTEST target     each test of that GoogleTest program is a test, named name.Suite.Test; under
#                    wine the program is one test, wine.<target>, in the session of 96 dpi
#   SKIPPED why      a test reported as skipped, for that reason
# The first part of the name (web in web.site) is a label too. TIMEOUT is 300 s by default for a
# test in wine or a browser, which start whole programs, 120 s for any other.

set(LOTTO_HARNESS_DIR "${CMAKE_CURRENT_LIST_DIR}")

# The packages that scripts/install-packages installs from the npm registry as
# tests/web/package-lock.json pins them: axe-core and the linters for the web tests, SPDX's
# licence list and expression parser for the release's.
set(LOTTO_NPM "${PROJECT_SOURCE_DIR}/build/npm" CACHE PATH "The folder of the tests' npm packages")

# An X server of a test's own, and what drives and photographs windows on it.
set(lotto_x_server_needs Xvfb xdotool xwininfo xprop xrandr convert)
set(lotto_wine_needs wine wineserver ${lotto_x_server_needs})
# What each browser's driver needs (tests/harness/<browser>.py). MiniBrowser lives in WebKitGTK's
# own folder, not on the PATH: found there under the name that NEEDS looks it up by.
set(lotto_browser_needs_chromium chromium chromedriver)
set(lotto_browser_needs_firefox firefox-esr)
file(GLOB lotto_webkit_folders /usr/lib/*/webkit2gtk-4.1)
find_program(LOTTO_PROGRAM_MiniBrowser MiniBrowser PATHS ${lotto_webkit_folders} NO_DEFAULT_PATH)
set(lotto_browser_needs_webkit WebKitWebDriver MiniBrowser ${lotto_x_server_needs})

function(lotto_test)
    cmake_parse_arguments(PARSE_ARGV 0 arg "X_SERVER;ALONE" "NAME;WINE_DPI;BROWSER;GTEST;SKIPPED;TIMEOUT"
        "COMMAND;NEEDS;LABELS;ENVIRONMENT;PROPERTIES")
    string(REGEX MATCH "^[^.]+" group "${arg_NAME}")
    set(labels ${group} ${arg_LABELS})
    set(needs ${arg_NEEDS})
    set(environment ${arg_ENVIRONMENT})
    set(properties ${arg_PROPERTIES})
    set(timeout 120)
    set(command ${arg_COMMAND})

    if(arg_SKIPPED)
        add_test(NAME ${arg_NAME} COMMAND "${CMAKE_COMMAND}" -E echo
            "skipped: ${arg_SKIPPED}; scripts/install-packages installs it")
        # The echo always succeeds: the skip is recognised by what it says.
        set_tests_properties(${arg_NAME} PROPERTIES SKIP_REGULAR_EXPRESSION "^skipped: " LABELS "${labels}")
        return()
    endif()

    if(arg_GTEST AND WIN32)
        lotto_test(NAME wine.${arg_GTEST} WINE_DPI 96 COMMAND wine $<TARGET_FILE:${arg_GTEST}>)
        return()
    elseif(arg_GTEST)
        # A parameterised case is named by its suite's name generator alone (NO_PRETTY_VALUES):
        # else CMake adds the printed value to the name, or puts it in place of an unnamed case's
        # index.
        gtest_discover_tests(${arg_GTEST} TEST_PREFIX "${arg_NAME}." NO_PRETTY_VALUES
            PROPERTIES LABELS "${labels}" TIMEOUT ${timeout})
        return()
    endif()

    if(arg_BROWSER)
        list(APPEND needs ${lotto_browser_needs_${arg_BROWSER}})
        list(APPEND environment "LOTTO_BROWSER=${arg_BROWSER}" "PYTHONPATH=${LOTTO_HARNESS_DIR}"
            "LOTTO_MINIBROWSER=${LOTTO_PROGRAM_MiniBrowser}")
        set(timeout 300)
    endif()
    if(arg_X_SERVER)
        list(APPEND needs ${lotto_x_server_needs})
    endif()
    if(arg_WINE_DPI)
        set(session "${PROJECT_BINARY_DIR}/tests/wine-sessions/${arg_WINE_DPI}dpi")
        set(fixture wine_${arg_WINE_DPI}dpi)
        list(APPEND needs ${lotto_wine_needs})
        get_property(sessions GLOBAL PROPERTY lotto_wine_sessions)
        if(NOT arg_WINE_DPI IN_LIST sessions)
            set_property(GLOBAL APPEND PROPERTY lotto_wine_sessions ${arg_WINE_DPI})
            lotto_test(NAME wine.session_${arg_WINE_DPI}dpi.start NEEDS ${lotto_wine_needs} TIMEOUT 180
                COMMAND bash ${LOTTO_HARNESS_DIR}/wine_session.sh start ${session} ${arg_WINE_DPI} ${PROJECT_BINARY_DIR}/tools
                PROPERTIES FIXTURES_SETUP ${fixture})
            lotto_test(NAME wine.session_${arg_WINE_DPI}dpi.stop NEEDS ${lotto_wine_needs} TIMEOUT 60
                COMMAND bash ${LOTTO_HARNESS_DIR}/wine_session.sh stop ${session}
                PROPERTIES FIXTURES_CLEANUP ${fixture})
        endif()
        set(command bash ${LOTTO_HARNESS_DIR}/wine_session.sh run ${session} ${command})
        list(APPEND properties FIXTURES_REQUIRED ${fixture})
        if(arg_ALONE)
            list(APPEND properties RESOURCE_LOCK ${fixture})
        endif()
        set(timeout 300)
    endif()
    if(arg_TIMEOUT)
        set(timeout ${arg_TIMEOUT})
    endif()

    set(missing)
    foreach(need IN LISTS needs)
        if(IS_ABSOLUTE "${need}")
            if(NOT EXISTS "${need}")
                list(APPEND missing "${need}")
            endif()
            continue()
        endif()
        string(MAKE_C_IDENTIFIER "LOTTO_PROGRAM_${need}" found)
        find_program(${found} "${need}")
        if(NOT ${found})
            list(APPEND missing "${need}")
        endif()
    endforeach()
    if(missing)
        list(REMOVE_DUPLICATES missing)
        list(JOIN missing ", " names)
        lotto_test(NAME ${arg_NAME} LABELS ${arg_LABELS} SKIPPED "it needs ${names}, which is not installed")
        return()
    endif()

    add_test(NAME ${arg_NAME} COMMAND ${command})
    set_tests_properties(${arg_NAME} PROPERTIES LABELS "${labels}" TIMEOUT ${timeout} ${properties})
    if(environment)
        set_property(TEST ${arg_NAME} PROPERTY ENVIRONMENT ${environment})
    endif()
endfunction()
