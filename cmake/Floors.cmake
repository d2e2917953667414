# One library for each folder of floors.txt, named like it (engine/core is engine_core), which finds its own sources.

file(STRINGS ${PROJECT_SOURCE_DIR}/floors.txt FLOORS REGEX "^[a-z]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS floors.txt)

function(find_sources folder result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(add_floors)
    foreach(floor IN LISTS FLOORS)
        string(REPLACE "/" "_" name ${floor})
        find_sources(${floor} sources)
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
        if(sources)
            # Object libraries are linked whole, which keeps the classes that only content names.
            add_library(${name} OBJECT ${sources})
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
