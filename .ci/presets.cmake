# The presets gate: every visible build and test preset takes its configure
# preset's condition. Otherwise Visual Studio, VS Code and cmake
# --list-presets=all offer it on Windows and macOS, where its configure preset
# is hidden and it can only fail ("build/gcc is not a directory"). Both
# conditions are resolved as CMake resolves them through `inherits` (its own,
# else the first parent's, in order; an empty `inherits` is no parent), and a
# null one, which CMake takes for "always", is refused wherever it stands. As
# in CMake, a condition of true or false is a const condition, and none at all
# is always true.
#
#   cmake -P .ci/presets.cmake
#
# Shown to catch: a build preset without its configure preset's Linux
# condition, and a test preset whose condition is null; each turned this gate
# red when planted.
cmake_minimum_required(VERSION 3.22)
file(READ ${CMAKE_CURRENT_LIST_DIR}/../CMakePresets.json presets)

# indices(OUT KEY...): the indices of the JSON array at KEY..., none for an
# empty one, where foreach(RANGE -1) would run for 0 and then -1.
function(indices out)
    string(JSON count LENGTH "${presets}" ${ARGN})
    set(all)
    if(count GREATER 0)
        math(EXPR last "${count} - 1")
        foreach(i RANGE ${last})
            list(APPEND all ${i})
        endforeach()
    endif()
    set(${out} ${all} PARENT_SCOPE)
endfunction()

# index_of(KIND NAME OUT): where the preset NAME stands in the array KIND.
function(index_of kind name out)
    indices(all ${kind})
    foreach(i IN LISTS all)
        string(JSON this GET "${presets}" ${kind} ${i} name)
        if(this STREQUAL name)
            set(${out} ${i} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "CMakePresets.json: no preset ${name} in ${kind}")
endfunction()

# inherited(KIND NAME FIELD OUT): FIELD of the preset NAME as CMake takes it:
# its own, else the first found among its parents in the order of `inherits`,
# each parent's line searched before the next parent; empty where none has
# it. Every parent is visited, so that a null anywhere is found.
function(inherited kind name field out)
    index_of(${kind} ${name} i)
    set(value "")
    string(JSON type ERROR_VARIABLE missing TYPE "${presets}" ${kind} ${i} ${field})
    if(type STREQUAL "NULL")
        message(FATAL_ERROR "CMakePresets.json: ${kind} ${name} sets ${field} to null")
    elseif(type STREQUAL "BOOLEAN")
        # "condition": true is the same as a const condition; GET would give ON.
        string(JSON value GET "${presets}" ${kind} ${i} ${field})
        if(value)
            set(value [[{"type": "const", "value": true}]])
        else()
            set(value [[{"type": "const", "value": false}]])
        endif()
    elseif(missing STREQUAL "NOTFOUND")
        string(JSON value GET "${presets}" ${kind} ${i} ${field})
    endif()
    set(parents)
    string(JSON type ERROR_VARIABLE missing TYPE "${presets}" ${kind} ${i} inherits)
    if(type STREQUAL "STRING")
        string(JSON parents GET "${presets}" ${kind} ${i} inherits)
    elseif(type STREQUAL "ARRAY")
        indices(all ${kind} ${i} inherits)
        foreach(j IN LISTS all)
            string(JSON parent GET "${presets}" ${kind} ${i} inherits ${j})
            list(APPEND parents ${parent})
        endforeach()
    endif()
    foreach(parent IN LISTS parents)
        inherited(${kind} ${parent} ${field} from_parent)
        if(value STREQUAL "")
            set(value "${from_parent}")
        endif()
    endforeach()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

set(mismatched)
set(checked 0)
foreach(kind buildPresets testPresets)
    indices(all ${kind})
    foreach(i IN LISTS all)
        string(JSON name GET "${presets}" ${kind} ${i} name)
        string(JSON hidden ERROR_VARIABLE missing GET "${presets}" ${kind} ${i} hidden)
        if(hidden)
            continue()
        endif()
        inherited(${kind} ${name} configurePreset configure)
        if(configure STREQUAL "")
            message(FATAL_ERROR "CMakePresets.json: ${kind} ${name} names no configurePreset")
        endif()
        inherited(configurePresets ${configure} condition wanted)
        inherited(${kind} ${name} condition own)
        # No condition at all is the same as one that is always true.
        foreach(condition wanted own)
            if(${condition} STREQUAL "")
                set(${condition} [[{"type": "const", "value": true}]])
            endif()
        endforeach()
        string(JSON same EQUAL "${wanted}" "${own}")
        if(NOT same)
            list(APPEND mismatched "${kind} ${name} (configure preset ${configure})")
        endif()
        math(EXPR checked "${checked} + 1")
    endforeach()
endforeach()
if(mismatched)
    list(JOIN mismatched "\n  " mismatched)
    message(FATAL_ERROR "These presets do not take their configure preset's condition:\n"
        "  ${mismatched}")
endif()
message(STATUS "CMakePresets.json: ${checked} build and test presets take their configure "
    "preset's condition")
