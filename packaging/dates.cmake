# The two dates of a build:
# - LOTTO_RELEASE_DATE (CMakeLists.txt), the day this version was released, which the changelog,
#   the manual page and the metainfo give; here also as LOTTO_RELEASE_DATE_RFC2822, the changelog's
#   form of it.
# - LOTTO_SOURCE_DATE_EPOCH, the time every released file carries (the times in the packages and in
#   the installer's summary): SOURCE_DATE_EPOCH when it is set, else the time of the last commit,
#   else noon of the release day. So the same commit builds the same bytes wherever and whenever it
#   is built. A commit configures the build again, so that the time follows it.

# lotto_days_from_civil(OUT YYYY-MM-DD): days from 1970-01-01 to that day (H. Hinnant's algorithm).
function(lotto_days_from_civil out date)
    string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" valid "${date}")
    if(NOT valid)
        message(FATAL_ERROR "A date is written YYYY-MM-DD; \"${date}\" is not")
    endif()
    math(EXPR year "${CMAKE_MATCH_1}")
    math(EXPR month "1${CMAKE_MATCH_2} - 100")
    math(EXPR day "1${CMAKE_MATCH_3} - 100")
    if(month LESS_EQUAL 2)
        math(EXPR year "${year} - 1")
    endif()
    math(EXPR era "${year} / 400")
    math(EXPR year_of_era "${year} - ${era} * 400")
    math(EXPR shifted_month "(${month} + 9) % 12")
    math(EXPR day_of_year "(153 * ${shifted_month} + 2) / 5 + ${day} - 1")
    math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
    math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
    set(${out} ${days} PARENT_SCOPE)
endfunction()

lotto_days_from_civil(lotto_release_days "${LOTTO_RELEASE_DATE}")
# The changelog's form: "Fri, 18 Dec 2026 12:00:00 +0000".
set(lotto_weekdays Thu Fri Sat Sun Mon Tue Wed) # 1970-01-01 was a Thursday
set(lotto_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
math(EXPR lotto_weekday "${lotto_release_days} % 7")
list(GET lotto_weekdays ${lotto_weekday} lotto_weekday)
string(SUBSTRING "${LOTTO_RELEASE_DATE}" 5 2 lotto_month)
math(EXPR lotto_month "1${lotto_month} - 101")
list(GET lotto_months ${lotto_month} lotto_month)
string(SUBSTRING "${LOTTO_RELEASE_DATE}" 0 4 lotto_year)
string(SUBSTRING "${LOTTO_RELEASE_DATE}" 8 2 lotto_day)
set(LOTTO_RELEASE_DATE_RFC2822 "${lotto_weekday}, ${lotto_day} ${lotto_month} ${lotto_year} 12:00:00 +0000")

if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(LOTTO_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
    if(NOT LOTTO_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
        message(FATAL_ERROR "SOURCE_DATE_EPOCH is seconds since 1970; \"${LOTTO_SOURCE_DATE_EPOCH}\" is not")
    endif()
else()
    find_program(LOTTO_GIT git)
    set(lotto_commit_time "")
    if(LOTTO_GIT)
        execute_process(COMMAND "${LOTTO_GIT}" -C "${PROJECT_SOURCE_DIR}" log -1 --format=%ct
            OUTPUT_VARIABLE lotto_commit_time OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE lotto_git_status)
        # Every move of HEAD, a commit among them, is written to its log.
        execute_process(COMMAND "${LOTTO_GIT}" -C "${PROJECT_SOURCE_DIR}" rev-parse --absolute-git-dir
            OUTPUT_VARIABLE lotto_git_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(lotto_git_status EQUAL 0 AND EXISTS "${lotto_git_dir}/logs/HEAD")
            set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${lotto_git_dir}/logs/HEAD")
        endif()
    endif()
    if(lotto_commit_time MATCHES "^[0-9]+$")
        set(LOTTO_SOURCE_DATE_EPOCH "${lotto_commit_time}")
    else()
        math(EXPR LOTTO_SOURCE_DATE_EPOCH "${lotto_release_days} * 86400 + 12 * 3600")
    endif()
endif()
