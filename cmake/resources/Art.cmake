set(art ${PROJECT_SOURCE_DIR}/assets/art)
file(GLOB_RECURSE sheets CONFIGURE_DEPENDS RELATIVE ${art} ${art}/*.svg)
list(REMOVE_ITEM sheets palette.svg)

set(sprite_lists)
foreach(sheet ${sheets})
    cmake_path(REMOVE_EXTENSION sheet OUTPUT_VARIABLE name)
    set(outputs ${RESOURCES}/Atlases/${name}.qoi ${PACKED}/art/${name}.sprites)
    pack_step(TOOL art OUTPUT ${outputs} DEPENDS ${art}/${sheet} ${art}/palette.svg
        ARGS sheet assets/art/${sheet} assets/art/palette.svg Atlases/${name} ${outputs})
    list(APPEND sprite_lists ${PACKED}/art/${name}.sprites)
endforeach()
pack_step(TOOL art OUTPUT ${RESOURCES}/Atlases/index DEPENDS ${sprite_lists}
    ARGS index ${RESOURCES}/Atlases/index ${sprite_lists})

copy_resources(${PROJECT_SOURCE_DIR}/assets/templates .)
copy_resources(${PROJECT_SOURCE_DIR}/assets/files .)
