# download(URL FILE SECONDS): URL into FILE, within SECONDS in all. curl's
# inactivity limit, 20 s without data, does not cover making the connection (a
# proxy's CONNECT and the TLS handshake are part of it), and CMake sets no
# connect timeout: so the first try has that limit as its bound in all, and
# only where part came does a second try have the rest of SECONDS. A slow link
# pays its first 20 s again.
# Sets in the caller curl's `code` (0 where it came) and `reason`, the bytes
# that `came`, whether SECONDS were `spent`, and where it failed, the `fact`
# that says what happened, where curl's code and log tell more than its
# words: as "127.0.0.1 port 1 refused the connection", "the name github.com
# could not be resolved" or "nothing came for 20 s on end through the proxy
# that https_proxy names, 127.0.0.1 port 8080". Where it
# failed, a second request of a few seconds shows curl's log, for that and
# for the server's last `answer` after any redirect, as "404 Not Found". The
# tries keep no log: on a redirect loop it grows by megabytes a second. FILE
# keeps whatever came; the caller removes it.
# Included by googletest.cmake and bump-googletest.cmake.
set(download_quiet 20)
# One try within `allowed` seconds: its `took`, `code` and the bytes that `came`.
macro(download_try)
    string(TIMESTAMP start "%s")
    file(DOWNLOAD "${url}" "${file}" STATUS status INACTIVITY_TIMEOUT ${download_quiet}
        TIMEOUT ${allowed})
    string(TIMESTAMP end "%s")
    math(EXPR took "${end} - ${start}")
    list(GET status 0 code)
    set(came 0)
    if(EXISTS "${file}")
        file(SIZE "${file}" came)
    endif()
endmacro()
function(download url file seconds)
    set(allowed ${download_quiet})
    if(seconds LESS allowed)
        set(allowed ${seconds})
    endif()
    download_try()
    math(EXPR rest "${seconds} - ${took}")
    if(code EQUAL 28 AND came GREATER 0 AND rest GREATER 0)
        set(allowed ${rest})
        download_try()
    endif()
    # A clock's seconds at least as many as the try was allowed: its bound
    # ran out, not the inactivity limit.
    set(spent FALSE)
    if(took GREATER_EQUAL allowed)
        set(spent TRUE)
    endif()
    list(GET status 1 reason)
    # CMake 4 adds advice to turn certificate checks off: never passed on.
    string(REGEX REPLACE "[. ]*If this is due to https.*" "" reason "${reason}")
    string(REPLACE "\"" "" reason "${reason}")
    set(answer "")
    set(fact "")
    if(NOT code EQUAL 0)
        file(DOWNLOAD "${url}" "${file}.answers" LOG log INACTIVITY_TIMEOUT 3 TIMEOUT 3)
        file(REMOVE "${file}.answers")
        string(FIND "${log}" "\nHTTP/" at REVERSE)
        if(at GREATER -1)
            string(SUBSTRING "${log}" ${at} 100 answer)
            string(REGEX MATCH "^\nHTTP/[0-9.]+ ([0-9][0-9][0-9][^\r\n]*)" answer "${answer}")
            set(answer "${CMAKE_MATCH_1}")
        endif()
        # Where the connection went, as curl 7.80 to 8 write it: a proxy by
        # the variable that names it and its host and port, never by its
        # value, which may hold a password.
        set(peer "")
        if(log MATCHES "Trying ([^\n]+):([0-9]+)\\.\\.\\.")
            set(peer "${CMAKE_MATCH_1} port ${CMAKE_MATCH_2}")
        endif()
        set(proxy "")
        if(log MATCHES "Uses proxy env variable ([A-Za-z_]+) ==")
            set(proxy "the proxy that ${CMAKE_MATCH_1} names")
        endif()
        # The connection, at a sentence's end and within one.
        set(through "")
        set(to "")
        if(proxy AND peer)
            set(through " through ${proxy}, ${peer}")
            set(to "${through},")
        elseif(proxy)
            set(through " through ${proxy}")
            set(to "${through}")
        elseif(peer)
            set(to " to ${peer}")
        endif()
        set(failed "connect to ([^ \n]+) port ([0-9]+)[^\n]* failed: Connection refused")
        if(code EQUAL 1 AND url MATCHES "^[Hh][Tt][Tt][Pp][Ss]:")
            set(fact "this CMake, ${CMAKE_COMMAND}, cannot download over https")
        elseif(code MATCHES "^(5|6)$" AND proxy AND log MATCHES "resolve proxy")
            set(fact "the name of ${proxy} could not be resolved")
        elseif(code EQUAL 6 AND url MATCHES "^[^:]+://([^/@]*@)?([^/:]+)")
            set(fact "the name ${CMAKE_MATCH_2} could not be resolved")
        elseif(code EQUAL 7 AND log MATCHES "${failed}")
            set(fact "${CMAKE_MATCH_1} port ${CMAKE_MATCH_2} refused the connection")
            if(proxy)
                string(CONCAT fact "${proxy}, ${CMAKE_MATCH_1} port ${CMAKE_MATCH_2}, refused the "
                    "connection")
            endif()
        elseif(code EQUAL 7 AND log MATCHES "connect fail for ([^:\n]+): ([^\n]+)")
            set(fact "no connection to ${CMAKE_MATCH_1} could be made: ${CMAKE_MATCH_2}")
            if(proxy)
                string(CONCAT fact "no connection to ${proxy}, ${CMAKE_MATCH_1}, could be made: "
                    "${CMAKE_MATCH_2}")
            endif()
        elseif(code EQUAL 28 AND came GREATER 0 AND spent)
            set(fact "it had not come in whole after ${seconds} s")
        elseif(code EQUAL 28 AND came GREATER 0)
            set(fact "${came} bytes came, then nothing for ${download_quiet} s on end${through}")
        elseif(code EQUAL 28)
            # Said as set: a clock's seconds may add one.
            set(quiet ${download_quiet})
            if(spent)
                set(quiet ${allowed})
            endif()
            set(fact "nothing came for ${quiet} s on end${through}")
        elseif(code MATCHES "^(18|52|55|56)$")
            set(ended closed)
            if(log MATCHES "reset by peer")
                set(ended reset)
            endif()
            set(fact "the connection${to} was ${ended}")
            if(came GREATER 0)
                set(fact "${fact} after ${came} bytes had come")
            endif()
        endif()
    endif()
    foreach(name code reason came spent answer fact)
        set(${name} "${${name}}" PARENT_SCOPE)
    endforeach()
endfunction()
