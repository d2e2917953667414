# Compiler flags, ccache and the precompiled headers.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC below 13 frees a lambda's captures twice inside co_await. Use Clang 19.")
endif()

set(TARNOWVALE_CACHE "$ENV{XDG_CACHE_HOME}/tarnowvale")
if("$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(TARNOWVALE_CACHE "$ENV{HOME}/.cache/tarnowvale")
endif()

# No fused multiply-add: the rules' floats must come out the same on every machine.
set(COMMON_FLAGS -std=c++20 -pthread -ffp-contract=off -fno-color-diagnostics -Wall -Wextra -Wno-unused-parameter
    -Wno-missing-field-initializers -DGLM_FORCE_LEFT_HANDED -DGLM_FORCE_CTOR_INIT)
# The standard library's own stable_sort trips this warning under Clang.
list(APPEND COMMON_FLAGS -Wno-deprecated-declarations)
add_link_options(-fuse-ld=mold -pthread)
if(TARNOWVALE_FUZZ)
    # Every object reports its coverage; only the fuzzers themselves link the fuzzing engine.
    set(sanitizers -fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=all)
    list(APPEND COMMON_FLAGS -O1 -gline-tables-only -D_GLIBCXX_ASSERTIONS -fsanitize=fuzzer-no-link ${sanitizers})
    add_link_options(${sanitizers})
elseif(TARNOWVALE_CHECKED)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=all)
    if(TARNOWVALE_TSAN)
        # The threads' races in place of the memory faults: the two sanitizers don't go together.
        set(sanitizers -fsanitize=thread)
    endif()
    # Position-independent everywhere, so that one precompiled header serves the floors' shared libraries too.
    list(APPEND COMMON_FLAGS -O0 -gline-tables-only -fPIC -Werror -D_GLIBCXX_ASSERTIONS ${sanitizers})
    add_link_options(${sanitizers} -Wl,--no-as-needed)
else()
    list(APPEND COMMON_FLAGS -O2 -DNDEBUG)
endif()
add_compile_options(${COMMON_FLAGS})
include_directories(${PROJECT_SOURCE_DIR})
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# These settings let separate checkouts share their cache entries. The headers are hashed once the compiler is done,
# so ccache must keep its check that none was written since the compile began (include_file_mtime and _ctime stay
# strict): a merge or checkout meanwhile would store an object built from the old header under the new one's hash, a
# class whose layout differs between two libraries.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

# Precompiles `header` outside the checkout, once per flag set, and gives the flags that use it. A header precompiled
# inside a checkout would carry that checkout's paths into every cache entry.
function(precompile header result)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        return()
    endif()
    file(READ ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h text)
    file(READ ${header} more)
    string(APPEND text "${more}")
    string(SHA1 key "${text} ${COMMON_FLAGS} ${CMAKE_CXX_COMPILER_VERSION}")
    set(folder ${TARNOWVALE_CACHE}/precompiled/${key})
    file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
    set(flags -Xclang -include-pch -Xclang ${folder}/all.pch -Xclang -fno-pch-timestamp)

    # An update of a system header makes the compiler refuse the old file.
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${COMMON_FLAGS} ${flags} -fsyntax-only -x c++ /dev/null
                    RESULT_VARIABLE stale ERROR_QUIET)
    if(stale)
        file(WRITE ${folder}/all.h "${text}")
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${COMMON_FLAGS} -fpch-instantiate-templates
                                -Xclang -fno-pch-timestamp -x c++-header ${folder}/all.h -o ${folder}/all.pch
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()
    list(JOIN flags " " flags)
    set(${result} "SHELL:${flags}" PARENT_SCOPE)
endfunction()

precompile(${PROJECT_SOURCE_DIR}/cmake/Precompiled.h PRECOMPILED)
