# cmake -DOBJDUMP=... -DPROGRAM=... -P self_contained.cmake
# Fails when PROGRAM loads a shared library that a user's machine may lack:
# on ELF any NEEDED entry at all; on Windows any DLL but the system's own,
# KERNEL32, msvcrt and the Universal C Runtime (ucrtbase and its
# api-ms-win-crt-* forwarders, part of Windows since 10, which MSYS2's UCRT64
# programs import even when linked statically). So a MinGW runtime DLL and the
# Visual C++ runtime (VCRUNTIME, MSVCP) fail it. OBJDUMP is an objdump that
# reads the program's target, or MSVC's dumpbin.
cmake_minimum_required(VERSION 3.22)
get_filename_component(tool ${OBJDUMP} NAME_WE)
string(TOLOWER ${tool} tool)
if(tool STREQUAL "dumpbin")
    set(command ${OBJDUMP} /nologo /dependents ${PROGRAM})
else()
    set(command ${OBJDUMP} -p ${PROGRAM})
endif()
execute_process(COMMAND ${command} OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${command} failed")
endif()
# A tool that cannot read the format prints no imports either.
if(NOT headers MATCHES "file format (elf[0-9]+-|pei?-)|File Type: EXECUTABLE IMAGE")
    message(FATAL_ERROR "${OBJDUMP} does not know the format of ${PROGRAM}")
endif()
# objdump names an ELF library as "NEEDED name" and a DLL as "DLL Name: name";
# dumpbin lists the DLLs alone, one an indented line.
string(REPLACE "\r" "" headers "${headers}")
string(REGEX MATCHALL "NEEDED +[^\n]+" foreign "${headers}")
string(REGEX MATCHALL "DLL Name: [^\n]+|\n +[^ \n]+\\.[Dd][Ll][Ll]" dlls "${headers}")
foreach(dll IN LISTS dlls)
    string(REPLACE "DLL Name:" "" dll "${dll}")
    string(STRIP "${dll}" dll)
    string(TOLOWER ${dll} name)
    if(NOT name MATCHES "^(kernel32|msvcrt|ucrtbase|api-ms-win-crt-[a-z0-9-]+)\\.dll$")
        list(APPEND foreign ${dll})
    endif()
endforeach()
if(foreign)
    list(JOIN foreign "\n" foreign)
    message(FATAL_ERROR "${PROGRAM} needs shared libraries:\n${foreign}")
endif()
message(STATUS "${PROGRAM} loads no shared library but the system's")
