# cmake -DOBJDUMP=... -DPROGRAM=... -P self_contained.cmake
# Fails when PROGRAM loads a shared library that a user's machine may lack:
# on ELF any NEEDED entry at all, on Windows a MinGW runtime DLL (the system
# DLLs, KERNEL32 and msvcrt, are on every Windows machine).
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${OBJDUMP} -p ${PROGRAM} failed")
endif()
# An objdump that cannot read the format prints no imports either.
if(NOT headers MATCHES "file format (elf64|pei-x86-64)")
    message(FATAL_ERROR "${OBJDUMP} does not know the format of ${PROGRAM}")
endif()
string(REGEX MATCHALL "NEEDED +[^\n]+|DLL Name: lib[^\n]+" foreign "${headers}")
if(foreign)
    list(JOIN foreign "\n" foreign)
    message(FATAL_ERROR "${PROGRAM} needs shared libraries:\n${foreign}")
endif()
message(STATUS "${PROGRAM} loads no shared C++ or MinGW runtime")
