# Pins GoogleTest's release VERSION in googletest.cmake beside this file, by
# its two pin lines and no other byte, only where the tag's archive (what
# configure downloads) holds GoogleTest VERSION's sources and the release's
# asset is the same bytes. Otherwise it changes nothing, says why and fails.
# After a pin it prints the command that tests on it from the address it
# checked. It runs wherever CMake runs, from any folder, and leaves no file
# in the tree: the downloads go to a folder of its own in the system's
# temporary folder, removed before it ends.
#
#   cmake -D VERSION=X.Y.Z -P cmake/bump-googletest.cmake
#
# -D FORGE=URL names a mirror of GoogleTest's forge, laid out as it is.
cmake_minimum_required(VERSION 3.22)

set(usage "cmake -D VERSION=X.Y.Z -P ${CMAKE_CURRENT_LIST_FILE}")
if(NOT DEFINED VERSION)
    message(FATAL_ERROR "Not pinned: VERSION is not given. Name the release, before -P:\n"
        "  ${usage}")
endif()
if(NOT VERSION MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
    message(FATAL_ERROR "Not pinned: VERSION is \"${VERSION}\", and a release is named "
        "X.Y.Z, as 1.18.0:\n  ${usage}")
endif()
set(mirror "${FORGE}")
if(NOT DEFINED FORGE)
    set(FORGE https://github.com/google/googletest)
endif()
if(NOT FORGE MATCHES "^[A-Za-z][A-Za-z0-9+.-]+://")
    message(FATAL_ERROR "Not pinned: FORGE is \"${FORGE}\", and has to be an address, "
        "as https://github.com/google/googletest")
endif()
string(REGEX REPLACE "/+$" "" FORGE "${FORGE}")

# Both lines there once, before anything is downloaded.
set(route "${CMAKE_CURRENT_LIST_DIR}/googletest.cmake")
file(READ "${route}" text)
foreach(name gtest_version gtest_sha256)
    string(REGEX MATCHALL "\nset\\(${name} [^)\r\n]*\\)" lines "${text}")
    list(LENGTH lines count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "Not pinned: ${route} has ${count} lines set(${name} …), "
            "not one.")
    endif()
    string(REGEX MATCH "\nset\\(${name} ([^)\r\n]*)\\)" line "${text}")
    set(pinned_${name} "${CMAKE_MATCH_1}")
endforeach()

# The first there of TMPDIR, TEMP, TMP and /tmp; foreach's own variable
# does not outlive the loop.
set(temporary "")
foreach(folder "$ENV{TMPDIR}" "$ENV{TEMP}" "$ENV{TMP}" /tmp)
    file(TO_CMAKE_PATH "${folder}" folder)
    if(temporary STREQUAL "" AND IS_DIRECTORY "${folder}")
        set(temporary "${folder}")
    endif()
endforeach()
if(temporary STREQUAL "")
    message(FATAL_ERROR "Not pinned: there is no temporary folder (TMPDIR, TEMP, TMP or /tmp) "
        "for the downloads.")
endif()
string(RANDOM LENGTH 12 name)
set(downloads "${temporary}/googletest-bump-${name}")
file(MAKE_DIRECTORY "${downloads}")

include(${CMAKE_CURRENT_LIST_DIR}/download.cmake)
set(tag "${FORGE}/archive/refs/tags/v${VERSION}.tar.gz")
set(asset "${FORGE}/releases/download/v${VERSION}/googletest-${VERSION}.tar.gz")
set(tag_is "the tag's archive")
set(asset_is "the release's asset")
set(top "googletest-${VERSION}/CMakeLists.txt")
foreach(url tag asset)
    set(archive "${downloads}/${url}.tar.gz")
    # Generous, as configure's own download.
    download("${${url}}" "${archive}" 300)
    if(NOT code EQUAL 0)
        file(REMOVE_RECURSE "${downloads}")
        if(answer)
            set(fact "the answer was ${answer}")
        endif()
        if(fact)
            set(reason "${fact} (${reason})")
        endif()
        message(FATAL_ERROR "Not pinned: could not download ${${url}_is}, ${${url}}: "
            "${reason}.")
    endif()
    # A network that answers every address with one page would give two
    # files alike: the tag's has to be the release's sources. Its asset is
    # held to the same bytes below.
    if(url STREQUAL "tag")
        execute_process(COMMAND "${CMAKE_COMMAND}" -E tar tf "${archive}" "${top}"
            RESULT_VARIABLE listed OUTPUT_QUIET ERROR_VARIABLE said TIMEOUT 60)
        if(NOT listed EQUAL 0)
            file(REMOVE_RECURSE "${downloads}")
            string(REGEX MATCH "[^\n]*" said "${said}")
            string(REGEX REPLACE ".*: " "" said "${said}")
            message(FATAL_ERROR "Not pinned: what came from ${tag}, ${came} bytes, holds no "
                "${top}, so it is not GoogleTest ${VERSION}'s sources (cmake -E tar: "
                "${said}).")
        endif()
    endif()
    file(SHA256 "${archive}" ${url}_sha256)
endforeach()
file(REMOVE_RECURSE "${downloads}")
if(NOT tag_sha256 STREQUAL asset_sha256)
    message(FATAL_ERROR "Not pinned: the tag's archive and the release's asset differ.\n"
        "  ${tag_sha256}  ${tag}\n  ${asset_sha256}  ${asset}")
endif()

set(alike "its tag's archive and its release's asset alike")
if(VERSION STREQUAL pinned_gtest_version AND tag_sha256 STREQUAL pinned_gtest_sha256)
    message(STATUS "Already pinned: GoogleTest ${VERSION} in ${route}, SHA-256 ${tag_sha256}, "
        "${alike}. Nothing changed.")
    return()
endif()

# Windows' CMake reads a file's CR LF as LF and writes LF as CR LF, and
# CMake elsewhere keeps both as they are: so the line ends are told, taken
# out, and written back in the file's own style, the same everywhere.
file(SIZE "${route}" size)
string(LENGTH "${text}" length)
set(style LF)
if(text MATCHES "\r\n" OR size GREATER length)
    set(style CRLF)
endif()
string(REPLACE "\r\n" "\n" text "${text}")
string(REGEX REPLACE "\nset\\(gtest_version [^)\n]*\\)" "\nset(gtest_version ${VERSION})"
    text "${text}")
string(REGEX REPLACE "\nset\\(gtest_sha256 [^)\n]*\\)" "\nset(gtest_sha256 ${tag_sha256})"
    text "${text}")
# file(CONFIGURE) writes in a newline style of one's choice; it would also
# replace @NAME@ and rewrite a cmakedefine line, so both are put back as they
# are.
string(REPLACE "@" "@at@" text "${text}")
string(REPLACE "cmakedefine" "@cmakedefine@" text "${text}")
set(at "@")
set(cmakedefine cmakedefine)
file(CONFIGURE OUTPUT "${route}" CONTENT "${text}" @ONLY NEWLINE_STYLE ${style})

# From the address checked here: a mirror's, where one was given.
set(given "")
if(NOT mirror STREQUAL "")
    set(given " -DRACIONALIS_GTEST_URL=${tag}")
endif()
message(STATUS "Pinned GoogleTest ${VERSION} in ${route}, in place of "
    "${pinned_gtest_version}: SHA-256 ${tag_sha256}, ${alike}. Now test on it, GoogleTest "
    "hidden, from the top of the tree:\n"
    "  cmake -E rm -rf build/bump && cmake --preset test -B build/bump "
    "-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON${given} && cmake --build build/bump && "
    "ctest --test-dir build/bump --output-on-failure")
