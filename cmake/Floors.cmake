# One library for each folder of floors.txt, named like it (engine/core is engine_core), which finds its own sources.

file(STRINGS ${PROJECT_SOURCE_DIR}/floors.txt FLOORS REGEX "^[a-z]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS floors.txt)

function(find_sources folder result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# The checked build has some forty programs, each holding every floor below it under the sanitizers: as shared
# libraries the floors are on disk once (about 1 GB in all, against 7 GB linked into each program).
set(FLOOR_KIND OBJECT)
if(TARNOWVALE_CHECKED)
    set(FLOOR_KIND SHARED)
endif()

function(add_floors)
    foreach(floor IN LISTS FLOORS)
        string(REPLACE "/" "_" name ${floor})
        find_sources(${floor} sources)
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
        if(sources)
            # Object libraries are linked whole, and shared ones are loaded whole, which keeps the classes that only
            # content names.
            add_library(${name} ${FLOOR_KIND} ${sources})
            target_compile_options(${name} PRIVATE ${PRECOMPILED})
            use_packages(${name} ${${name}_PACKAGES})
        endif()
    endforeach()
endfunction()

# Links `target` with the floor `top` and every floor below it.
function(link_floors target top)
    foreach(floor IN LISTS FLOORS)
        string(REPLACE "/" "_" name ${floor})
        if(TARGET ${name})
            target_link_libraries(${target} PRIVATE ${name})
        endif()
        if(floor STREQUAL top)
            break()
        endif()
    endforeach()
endfunction()

function(add_program name)
    add_executable(${name} ${ARGN})
    target_compile_options(${name} PRIVATE ${PRECOMPILED})
endfunction()
