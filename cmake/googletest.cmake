# Where the tests' GoogleTest comes from, first found first taken:
# - the installed one, whatever its version
#   (-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON hides it);
# - a folder of its sources given as FETCHCONTENT_SOURCE_DIR_GOOGLETEST, the
#   way without a network;
# - the release pinned below, downloaded once per build folder from
#   GoogleTest's own address or from RACIONALIS_GTEST_URL (an address, or the
#   path of an archive), and checked against its SHA-256 before anything in
#   it is built.
# Where none can be had, configure stops, says what happened as far as it is
# known, and ends with the ways out, each a whole command that pastes as
# printed and, for the tests, runs them. Every wait ends: a download after
# 20 s where nothing came or 20 s without data once part came, or
# RACIONALIS_GTEST_TIMEOUT in all (download.cmake); a second configure of the
# same build folder once the first is done here. Nothing kept grows with
# how long a server talks.
# Included by tests/CMakeLists.txt; gives GTest::gtest and GTest::gtest_main.
find_package(GTest QUIET)
if(GTest_FOUND)
    message(STATUS "GoogleTest: the installed one")
    return()
endif()

# A bump changes these two lines alone.
set(gtest_version 1.18.0)
set(gtest_sha256 6e3191c1455468b3fc35a417fb565c1c5071aee1b7e7f85e30cf48a98d37d8b5)

# Empty stands for GoogleTest's own address of the version above, so that a
# build folder's cache never keeps an old release's address past a bump. A
# value without a scheme is a path, such as of an archive downloaded by hand.
set(RACIONALIS_GTEST_URL "" CACHE STRING
    "Where GoogleTest's release archive comes from where none is installed (empty: its own address; or a path)")
# Generous, so that a slow but steady link passes; it ends a redirect loop,
# which CMake 3.22's curl follows without a limit, and an answer without end.
set(RACIONALIS_GTEST_TIMEOUT 300 CACHE STRING "The seconds GoogleTest's download may take in all")

# The ways out of a stop, each a whole command on a line of its own that
# pastes as printed and, for the tests, runs them; indented lines are printed
# as they stand. A folder is offered only where it is there: Debian's and
# Ubuntu's googletest package puts GoogleTest's sources in it.
set(then_test "&& cmake --build --preset test && ctest --preset test")
set(next "Instead, one of these:")
set(way_app "  the program alone:\n    cmake --preset app && cmake --build --preset app\n")
set(way_folder "")
set(debian_sources /usr/src/googletest)
if(EXISTS "${debian_sources}/CMakeLists.txt"
   AND EXISTS "${debian_sources}/googletest/include/gtest/gtest.h")
    string(CONCAT way_folder "  the tests on GoogleTest's sources in ${debian_sources}:\n"
        "    cmake --preset test -DFETCHCONTENT_SOURCE_DIR_GOOGLETEST=${debian_sources} "
        "${then_test}\n")
endif()
set(way_installed "  the tests on GoogleTest installed: the README's install line for your system")

# Anything but a whole number of seconds up to a day leaves the download
# without a bound (curl reads abc or -5 as none) or stops in CMake's own words.
# 030 and +30 are 30, as written.
set(bound "")
if(RACIONALIS_GTEST_TIMEOUT MATCHES "^[+]?0*([1-9][0-9]?[0-9]?[0-9]?[0-9]?)$")
    set(bound ${CMAKE_MATCH_1})
endif()
if(NOT bound OR bound GREATER 86400)
    message(FATAL_ERROR "RACIONALIS_GTEST_TIMEOUT is \"${RACIONALIS_GTEST_TIMEOUT}\", and the "
        "seconds GoogleTest's download may take in all have to be a whole number from 1 to "
        "86400. ${next}\n  the tests with the download's usual bound, 300 s:\n"
        "    cmake --preset test -DRACIONALIS_GTEST_TIMEOUT=300 ${then_test}\n"
        "${way_app}${way_folder}${way_installed}")
endif()

# A build folder made before that rule may still hold an older release's own
# address, which would be refused on every run. A mirror or a file of one's
# own is kept as given. The route line says so where it downloads.
string(REGEX MATCH "[0-9]+\\.[0-9]+\\.[0-9]+" cached_version "${RACIONALIS_GTEST_URL}")
set(aside "")
if(RACIONALIS_GTEST_URL MATCHES "^https?://github\\.com/google/googletest/" AND cached_version
   AND NOT cached_version VERSION_EQUAL gtest_version)
    set(aside ", not from release ${cached_version}'s cached one,")
    set_property(CACHE RACIONALIS_GTEST_URL PROPERTY VALUE "")
endif()
set(way_own "")
if(NOT RACIONALIS_GTEST_URL STREQUAL "")
    string(CONCAT way_own "  the tests on GoogleTest's own address instead of that one:\n"
        "    cmake --preset test -DRACIONALIS_GTEST_URL= ${then_test}\n")
endif()
set(gtest_url "${RACIONALIS_GTEST_URL}")
if(gtest_url STREQUAL "")
    set(gtest_url "https://github.com/google/googletest/archive/refs/tags/v${gtest_version}.tar.gz")
endif()
# A scheme is matched as curl matches it, whatever its case; a value without
# one (a drive letter is no scheme) is a path.
string(REGEX MATCH "^[A-Za-z][A-Za-z0-9+.-]+:" scheme "${gtest_url}")
string(TOLOWER "${scheme}" scheme)
# The version in the name, so that after a bump the old archive is not taken.
set(gtest_archive "${CMAKE_CURRENT_BINARY_DIR}/googletest-${gtest_version}.tar.gz")
include(${CMAKE_CURRENT_LIST_DIR}/download.cmake)

# One configure of a build folder at a time from here on: a second one (an
# IDE's, started while a terminal's downloads) waits and then takes the
# first's archive, instead of reading it half-written. GUARD FILE holds the
# lock until the folder that includes this file is configured (CMake 3.22 to
# 4.3), or the process ends.
set(lock "${CMAKE_CURRENT_BINARY_DIR}/googletest.lock")
file(LOCK "${lock}" GUARD FILE TIMEOUT 0 RESULT_VARIABLE busy)
if(busy)
    message(STATUS "GoogleTest: another configure of this build folder is getting it; waiting")
    math(EXPR wait "${bound} + 120")
    file(LOCK "${lock}" GUARD FILE TIMEOUT ${wait} RESULT_VARIABLE busy)
    if(busy)
        message(FATAL_ERROR "Another configure of this build folder held ${lock} for "
            "${wait} s (${busy}). End it, then run the same command again.")
    endif()
endif()

if(FETCHCONTENT_SOURCE_DIR_GOOGLETEST)
    # Left to FetchContent, a wrong folder stops in its own words, and stays
    # in the cache for every later run with nothing printed to undo it.
    set(folder "${FETCHCONTENT_SOURCE_DIR_GOOGLETEST}")
    if(NOT EXISTS "${folder}/CMakeLists.txt"
       OR NOT EXISTS "${folder}/googletest/include/gtest/gtest.h")
        message(FATAL_ERROR "FETCHCONTENT_SOURCE_DIR_GOOGLETEST names ${folder}, which holds "
            "no GoogleTest sources (no CMakeLists.txt and googletest/include/gtest/gtest.h "
            "in it). ${next}\n"
            "  the tests on GoogleTest's release, downloaded as without that folder:\n"
            "    cmake --preset test -DFETCHCONTENT_SOURCE_DIR_GOOGLETEST= ${then_test}\n"
            "${way_folder}${way_app}${way_installed}")
    endif()
    message(STATUS "GoogleTest: none installed, so the sources in ${folder} are built, "
        "whatever version they are")
elseif(EXISTS "${gtest_archive}")
    # Whatever RACIONALIS_GTEST_URL says now, this archive is the one taken.
    message(STATUS "GoogleTest: none installed, so release ${gtest_version} is built from "
        "${gtest_archive}, downloaded before and checked against its SHA-256")
else()
    if(scheme STREQUAL "")
        # Relative to the top of the tree, where `cmake --preset` runs.
        get_filename_component(path "${gtest_url}" ABSOLUTE BASE_DIR "${PROJECT_SOURCE_DIR}")
        if(NOT EXISTS "${path}" OR IS_DIRECTORY "${path}")
            message(FATAL_ERROR "RACIONALIS_GTEST_URL names ${path}, where there is no file. "
                "${next}\n${way_app}${way_folder}${way_own}${way_installed}")
        endif()
        # As a file:// address, with what curl would read otherwise escaped;
        # a Windows path begins with its drive letter.
        string(REPLACE "%" "%25" path "${path}")
        string(REPLACE "#" "%23" path "${path}")
        string(REPLACE "?" "%3F" path "${path}")
        if(NOT path MATCHES "^/")
            set(path "/${path}")
        endif()
        set(gtest_url "file://${path}")
    endif()
    message(STATUS "GoogleTest: none installed, so release ${gtest_version} is downloaded "
        "from ${gtest_url}${aside} and checked against its SHA-256")
    # Once, and given up where nothing comes for a while: left to
    # FetchContent, a download without a network is retried for a minute and
    # a half and ends in a hundred lines of errors.
    download("${gtest_url}" "${gtest_archive}.part" ${bound})
    set(got "")
    if(code EQUAL 0)
        file(SHA256 "${gtest_archive}.part" got)
    endif()
    if(NOT got STREQUAL gtest_sha256)
        # Nothing of a refused download is kept, so every run asks again.
        file(REMOVE "${gtest_archive}.part")
        # curl's codes for a certificate that does not hold.
        set(certificate 51 60)
        set(from "Could not download ${gtest_url}")
        set(way_longer "")
        set(sign_in "sign in with a web browser, then run the same command again")
        if(code EQUAL 0)
            set(maybe "another release's archive or one cut short")
            # A file, by address or by path, came through no network.
            if(NOT scheme MATCHES "^(file:)?$")
                set(maybe "a network's sign-in page (${sign_in}), ${maybe}")
            endif()
            string(CONCAT what "What came from ${gtest_url} is not GoogleTest ${gtest_version}'s "
                "release archive: its SHA-256 is ${got}, the release's ${gtest_sha256}. It may "
                "be ${maybe}.")
        elseif(code EQUAL 22 AND answer MATCHES "^511")
            set(what "${from}: the network asks you to sign in (${answer}): ${sign_in}.")
        elseif(code EQUAL 22 AND answer MATCHES "^5")
            string(CONCAT what "${from}: the server, or a proxy on the way, answered with an "
                "error of its own (${answer}).")
        elseif(code EQUAL 22 AND answer MATCHES "^(404|410)" AND NOT RACIONALIS_GTEST_URL STREQUAL "")
            set(what "${from}: the server has no such address (${answer}), so check it.")
        elseif(code EQUAL 22)
            set(what "${from}: the server, or a proxy on the way, refused it (${answer}).")
        elseif(code IN_LIST certificate)
            string(CONCAT what "${from}: the certificate that came back does not hold for "
                "that address. A network's sign-in page or a proxy may stand in between: "
                "where the network asks for a sign-in, ${sign_in}.")
        elseif(answer MATCHES "^3")
            string(CONCAT what "${from}: the server sent it on from address to address, and "
                "no archive came (${reason}).")
        elseif(fact)
            set(what "${from}: ${fact} (${reason}).")
            if(code EQUAL 28 AND came GREATER 0 AND spent)
                # Only here can more time help.
                string(CONCAT what "${from}: ${fact}, the most a download may take here "
                    "(${reason}).")
                string(CONCAT way_longer "  the tests with an hour for the download:\n"
                    "    cmake --preset test -DRACIONALIS_GTEST_TIMEOUT=3600 ${then_test}\n")
            elseif(came GREATER 0)
                set(what "${what} The same command asks for all of it again.")
            endif()
        else()
            set(what "${from} (${reason}).")
        endif()
        # Where no connection was made or nothing came (no https, a name not
        # resolved, no network, silence), the archive downloaded another way,
        # on another machine say, is a way to the tests here, and on Windows
        # and macOS the one way. Relative to the top of the tree.
        set(way_archive "")
        if(came EQUAL 0 AND code MATCHES "^(1|5|6|7|28)$")
            string(CONCAT way_archive "  the tests on that archive, downloaded another way "
                "and put in ${PROJECT_SOURCE_DIR}:\n    cmake --preset test "
                "-DRACIONALIS_GTEST_URL=googletest-${gtest_version}.tar.gz ${then_test}\n")
        endif()
        message(FATAL_ERROR
            "${what} ${next}\n${way_longer}${way_app}${way_folder}${way_archive}${way_own}"
            "${way_installed}")
    endif()
    file(RENAME "${gtest_archive}.part" "${gtest_archive}")
endif()

include(FetchContent)
# CMake 3.24 and later: extracted files get the time of extraction, so a new
# archive rebuilds what depends on it. Older CMake has no choice.
if(POLICY CMP0135)
    cmake_policy(SET CMP0135 NEW)
endif()
FetchContent_Declare(googletest URL "${gtest_archive}" URL_HASH SHA256=${gtest_sha256})
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
# MSVC: the runtime that CMAKE_MSVC_RUNTIME_LIBRARY sets for every target, not
# GoogleTest's own choice, which rewrites the compiler flags.
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
FetchContent_MakeAvailable(googletest)
foreach(target gtest gtest_main)
    # Its sources are not ours to lint. Its own CMakeLists makes its headers
    # system headers, so our warnings stay off them.
    set_target_properties(${target} PROPERTIES CXX_CLANG_TIDY "")
    # Its own -WX would let a newer MSVC's warnings in its code break us; ours
    # keeps /WX.
    if(MSVC)
        target_compile_options(${target} PRIVATE /WX-)
    endif()
endforeach()
