# Installation, packaging and release hardening.
include(GNUInstallDirs)
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

set(lotto_packaging_dir "${CMAKE_CURRENT_LIST_DIR}")
set(lotto_packaging_out "${PROJECT_BINARY_DIR}/packaging")

# --- Version record --------------------------------------------------------------------------
include("${lotto_packaging_dir}/version_record.cmake")
# The .invalid domain never resolves: a placeholder until the project has an address of its own.
set(LOTTO_PACKAGE_CONTACT "Lotto 2.0 developers <lotto@lotto.invalid>"
    CACHE STRING "Maintainer of the package and of its changelog: name <address>")

# --- Release hardening -----------------------------------------------------------------------
# Release builds get what Debian's hardening-check looks for: PIE, full RELRO (relro and
# immediate binding), a stack protector and fortified libc calls; level 3 also checks buffers
# whose size is known only at run time. Stack clash and control flow protection are added where
# the compiler has them; the latter is marked in the binary only once the C library's start
# files carry the marking too, which Debian 12's and 13's do not. _FORTIFY_SOURCE needs optimisation,
# which debug and sanitizer builds do not have, so they are left as they are.
check_pie_supported(LANGUAGES CXX)
set(lotto_release_config "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
set(lotto_hardening_flags)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
    # Undefined first: a compiler that already defines it would otherwise warn about the redefinition.
    list(APPEND lotto_hardening_flags -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3)
    foreach(flag IN ITEMS -fstack-protector-strong -fstack-clash-protection -fcf-protection)
        string(MAKE_C_IDENTIFIER "lotto_has${flag}" flag_variable)
        check_cxx_compiler_flag(${flag} ${flag_variable})
        if(${flag_variable})
            list(APPEND lotto_hardening_flags ${flag})
        endif()
    endforeach()
    target_link_options(lotto PRIVATE "$<${lotto_release_config}:LINKER:-z,relro,-z,now>")
endif()
# The libraries are linked into lotto, so they are hardened with it; picture_file too, which
# writes part of it.
foreach(target IN ITEMS lotto_draw lotto_program lotto_qt lotto picture_file)
    set_property(TARGET ${target} PROPERTY POSITION_INDEPENDENT_CODE ON)
    target_compile_options(${target} PRIVATE "$<${lotto_release_config}:${lotto_hardening_flags}>")
endforeach()

# --- Installation ----------------------------------------------------------------------------
# Folders are made 0755 whatever the umask of whoever builds: a user's umask on Debian is 0002,
# and a package's folders must not be group-writable.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS lotto RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

if(UNIX AND NOT APPLE)
    # The desktop entry is named for the app id (CMakeLists.txt), which Qt gives the windows on
    # Wayland; on X11 its StartupWMClass names the class Qt gives them, "lotto".
    set(LOTTO_DEVELOPER_ID "org.example")
    # The .invalid domain never resolves: give the real address of docs/main-window.png once
    # the project publishes it, and of its home page; AppStream takes nothing but web
    # addresses there.
    set(LOTTO_SCREENSHOT_URL "https://lotto.invalid/docs/main-window.png"
        CACHE STRING "Web address of the screenshot named in the AppStream metainfo")
    set(LOTTO_HOMEPAGE_URL "https://lotto.invalid/"
        CACHE STRING "Web address of the project's home page, for the AppStream metainfo")

    configure_file("${lotto_packaging_dir}/metainfo.xml.in"
                   "${lotto_packaging_out}/${LOTTO_APP_ID}.metainfo.xml" @ONLY)
    configure_file("${lotto_packaging_dir}/lotto.desktop" "${lotto_packaging_out}/${LOTTO_APP_ID}.desktop" @ONLY)
    install(FILES "${lotto_packaging_out}/${LOTTO_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
    install(FILES "${lotto_packaging_out}/${LOTTO_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
    install(DIRECTORY "${PROJECT_SOURCE_DIR}/assets/icons/hicolor"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons" FILES_MATCHING PATTERN "lotto.png")
    install(FILES "${PROJECT_SOURCE_DIR}/assets/icon.svg"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps" RENAME lotto.svg)

    # Debian wants the changelog and the manual page compressed, without a name or timestamp
    # in the gzip header so that two builds give the same package. gzip writes next to its
    # input, hence the copies in the build tree.
    configure_file("${lotto_packaging_dir}/changelog.in" "${lotto_packaging_out}/changelog" @ONLY)
    configure_file("${lotto_packaging_dir}/lotto.1" "${lotto_packaging_out}/lotto.1" @ONLY)
    find_program(LOTTO_GZIP gzip REQUIRED)
    set(lotto_compressed)
    foreach(file IN ITEMS changelog lotto.1)
        add_custom_command(OUTPUT "${lotto_packaging_out}/${file}.gz"
            COMMAND "${LOTTO_GZIP}" -9nkf "${lotto_packaging_out}/${file}"
            DEPENDS "${lotto_packaging_out}/${file}" VERBATIM)
        list(APPEND lotto_compressed "${lotto_packaging_out}/${file}.gz")
    endforeach()
    add_custom_target(lotto_compressed_docs ALL DEPENDS ${lotto_compressed})
    # Debian's copyright file carries the licence's terms, from LICENSE, as a field: each line
    # indented by one space, a blank line written as " .".
    file(READ "${PROJECT_SOURCE_DIR}/LICENSE" lotto_license)
    string(FIND "${lotto_license}" "Permission is hereby granted" lotto_terms_start)
    string(SUBSTRING "${lotto_license}" ${lotto_terms_start} -1 lotto_license)
    string(STRIP "${lotto_license}" lotto_license)
    string(REPLACE "\n\n" "\n.\n" lotto_license "${lotto_license}")
    string(REPLACE "\n" "\n " LOTTO_LICENSE_TERMS " ${lotto_license}")
    configure_file("${lotto_packaging_dir}/copyright.in" "${lotto_packaging_out}/copyright" @ONLY)
    # Both are this package's own, in Debian's formats: a distribution that packages the program
    # writes its own, so a plain install leaves them out and only CPack takes them (below).
    install(FILES "${lotto_packaging_out}/copyright" "${lotto_packaging_out}/changelog.gz"
            DESTINATION "${CMAKE_INSTALL_DOCDIR}" COMPONENT deb EXCLUDE_FROM_ALL)
    install(FILES "${lotto_packaging_out}/lotto.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
endif()

# --- Debian package --------------------------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lotto)
set(CPACK_PACKAGE_VERSION "${LOTTO_DISPLAY_VERSION}")
set(CPACK_PACKAGE_VENDOR "${LOTTO_MAKER}")
set(CPACK_PACKAGE_CONTACT "${LOTTO_PACKAGE_CONTACT}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries come from the binary itself (dpkg-shlibdeps); what it loads only at run time is
# named here: the fonts its windows are drawn in and Qt's X11 platform plugin.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comic-neue, fonts-liberation2, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland") # native on Wayland desktops, XWayland without it
set(CPACK_PACKAGE_DESCRIPTION "Lotto 2.0 suggests numbers for lottery games in which six numbers from
1 to 53 are picked. Each of its six boxes has a draw button of its own,
and one button fills all six boxes at once.")
# One .deb of every component: what a plain install installs, and the deb component besides.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_SOURCE_GENERATOR "")
# The same bytes from every build of the same tree: CPack's times from the build's
# (cpack_settings.cmake), and nothing of whoever packs it (package_post_build.cmake).
include("${lotto_packaging_dir}/reproducible_packages.cmake")
include(CPack)
