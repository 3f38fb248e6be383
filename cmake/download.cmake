# download(URL FILE SECONDS): URL into FILE, given up after 20 s without data
# or SECONDS in all. Sets in the caller curl's `code` (0 where it came), its
# `reason` and the seconds it `took`. Where it failed, also what a second
# request of a few seconds showed: the server's last `answer` after any
# redirect, as "404 Not Found"; and where the connection was refused, who
# `refused` it, as "127.0.0.1 port 1" or "the proxy that https_proxy names,
# 127.0.0.1 port 1,". The first request keeps no log: on a redirect loop it
# grows by megabytes a second. FILE keeps whatever came; the caller removes
# it.
# Included by googletest.cmake and bump-googletest.cmake.
set(download_quiet 20)
function(download url file seconds)
    string(TIMESTAMP start "%s")
    file(DOWNLOAD "${url}" "${file}" STATUS status INACTIVITY_TIMEOUT ${download_quiet}
        TIMEOUT ${seconds})
    string(TIMESTAMP end "%s")
    math(EXPR took "${end} - ${start}")
    list(GET status 0 code)
    list(GET status 1 reason)
    # CMake 4 adds advice to turn certificate checks off: never passed on.
    string(REGEX REPLACE "[. ]*If this is due to https.*" "" reason "${reason}")
    string(REPLACE "\"" "" reason "${reason}")
    set(answer "")
    set(refused "")
    if(NOT code EQUAL 0)
        file(DOWNLOAD "${url}" "${file}.answers" LOG log INACTIVITY_TIMEOUT 3 TIMEOUT 3)
        file(REMOVE "${file}.answers")
        string(FIND "${log}" "\nHTTP/" at REVERSE)
        if(at GREATER -1)
            string(SUBSTRING "${log}" ${at} 100 answer)
            string(REGEX MATCH "^\nHTTP/[0-9.]+ ([0-9][0-9][0-9][^\r\n]*)" answer "${answer}")
            set(answer "${CMAKE_MATCH_1}")
        endif()
        # As curl 7.80 to 8 write it, "from …" in the newer. Only a failed
        # connection's log, which is short, is searched so.
        if(code EQUAL 7)
            set(line "connect to ([^ \n]+) port ([0-9]+)[^\n]* failed: Connection refused")
            if(log MATCHES "${line}")
                set(refused "${CMAKE_MATCH_1} port ${CMAKE_MATCH_2}")
                if(log MATCHES "Uses proxy env variable ([A-Za-z_]+) ==")
                    set(refused "the proxy that ${CMAKE_MATCH_1} names, ${refused},")
                endif()
            endif()
        endif()
    endif()
    foreach(name code reason took answer refused)
        set(${name} "${${name}}" PARENT_SCOPE)
    endforeach()
endfunction()
