# Pins GoogleTest's release VERSION in googletest.cmake beside this file, by
# its two pin lines, only where the tag's archive (what configure downloads)
# and the release's asset both came and are the same bytes. Otherwise it
# changes nothing, says why and fails. It runs wherever CMake runs, from any
# folder, and leaves no file in the tree: the downloads go to a folder of its
# own in the system's temporary folder, removed before it ends.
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
foreach(url tag asset)
    # Generous, as configure's own download.
    download("${${url}}" "${downloads}/${url}.tar.gz" 300)
    if(NOT code EQUAL 0)
        file(REMOVE_RECURSE "${downloads}")
        if(answer)
            set(reason "${reason}: the server answered ${answer}")
        elseif(refused)
            set(reason "${reason}: ${refused} refused it")
        endif()
        message(FATAL_ERROR "Not pinned: could not download ${${url}_is}, ${${url}} "
            "(${reason}).")
    endif()
    file(SHA256 "${downloads}/${url}.tar.gz" ${url}_sha256)
endforeach()
file(REMOVE_RECURSE "${downloads}")
if(NOT tag_sha256 STREQUAL asset_sha256)
    message(FATAL_ERROR "Not pinned: the tag's archive and the release's asset differ.\n"
        "  ${tag_sha256}  ${tag}\n  ${asset_sha256}  ${asset}")
endif()

string(REGEX REPLACE "\nset\\(gtest_version [^)\r\n]*\\)" "\nset(gtest_version ${VERSION})"
    text "${text}")
string(REGEX REPLACE "\nset\\(gtest_sha256 [^)\r\n]*\\)" "\nset(gtest_sha256 ${tag_sha256})"
    text "${text}")
# file(READ) drops the carriage returns of a Windows checkout's line ends:
# where the file holds more bytes than were read, they go back.
file(SIZE "${route}" size)
string(LENGTH "${text}" length)
if(size GREATER length)
    string(REPLACE "\n" "\r\n" text "${text}")
endif()
file(WRITE "${route}" "${text}")
message(STATUS "Pinned GoogleTest ${VERSION} in ${route}: SHA-256 ${tag_sha256}, its tag's "
    "archive and its release's asset alike. Now test on it, as HACKING.md's bump recipe says.")
