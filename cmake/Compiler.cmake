if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Ombrisel2 needs clang 19 or later (g++ 12 miscompiles its coroutines). "
                        "Build with scripts/build.sh.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Single-precision formulas must give the same bits everywhere, so nothing is fused.
add_compile_options(-ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers)
# Debian 12's standard library trips this warning by itself, in every stable sort.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=lld -Wl,--as-needed)

option(OMBRISEL_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(OMBRISEL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

option(OMBRISEL_FUZZ "Instrument for libFuzzer, and offer the targets of tests/fuzz" OFF)
if(OMBRISEL_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # The settings that ccache needs to work with a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
