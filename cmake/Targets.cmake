# What every target shares: the include roots, fmt and one precompiled header.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
target_link_libraries(common INTERFACE fmt::fmt)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(precompiled PRIVATE common)
target_precompile_headers(precompiled PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)

# The rooms above the data share a larger one.
add_library(precompiled-game OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(precompiled-game PRIVATE common)
target_precompile_headers(precompiled-game PRIVATE ${PROJECT_SOURCE_DIR}/cmake/PrecompiledGame.h)
set(above_the_data shell battle questboard menus flow app pilot-lib)

# A static library of every source below `folder`, less a main.cpp and a backend/ sub-folder.
function(add_source_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "^${folder}/(main\\.cpp|backend/)")
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PUBLIC common ${ARGN})
    if(name IN_LIST above_the_data)
        target_precompile_headers(${name} REUSE_FROM precompiled-game)
    else()
        target_precompile_headers(${name} REUSE_FROM precompiled)
    endif()
    # A library that links a threaded one is compiled with -pthread, and the header must match.
    target_compile_options(${name} PRIVATE -pthread)
    set_target_properties(${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
endfunction()
target_compile_options(precompiled PRIVATE -pthread)
target_compile_options(precompiled-game PRIVATE -pthread)

function(add_room name)
    add_source_library(${name} src/${name} ${ARGN})
endfunction()

# A program of `folder`/main.cpp over a library `name`-lib of the folder's other sources.
function(add_tool name folder)
    add_source_library(${name}-lib ${folder} ${ARGN})
    add_executable(${name} ${folder}/main.cpp)
    target_link_libraries(${name} PRIVATE ${name}-lib)
endfunction()
