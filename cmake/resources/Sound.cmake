# Music and sound effects: one Ogg file to a source, gathered into the bundles "bgm" and "se".

# Runs `pack command` on every source in assets/`folder`, and lists the Ogg files in `result`.
function(pack_audio command folder result)
    file(GLOB sources CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/assets/${folder}/*.abc ${PROJECT_SOURCE_DIR}/assets/${folder}/*.sound)
    set(files)
    foreach(source ${sources})
        cmake_path(GET source STEM name)
        set(file ${PACKED}/${folder}/${name}.ogg)
        pack_step(TOOL sound OUTPUT ${file} ARGS ${command} ${source} ${file} DEPENDS ${source})
        list(APPEND files ${file})
    endforeach()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

block()
    pack_audio(sound sounds effects)
    pack_bundle(se ${effects})

    pack_audio(music music tracks)
    pack_bundle(bgm ${tracks})

    # The title plays its track before any bundle is open.
    set(title OMB2_Title-1TD_Loop.ogg)
    add_custom_command(OUTPUT ${RESOURCES}/Sound/BGM/${title}
        COMMAND install -D -m 644 ${PACKED}/music/${title} ${RESOURCES}/Sound/BGM/${title}
        DEPENDS ${PACKED}/music/${title} COMMENT "Copying ${title}" VERBATIM)
    set_property(GLOBAL APPEND PROPERTY RESOURCE_FILES ${RESOURCES}/Sound/BGM/${title})

    set(table ${PROJECT_SOURCE_DIR}/content/tables/bgmmaster.txt)
    pack_step(TOOL sound OUTPUT ${PACKED}/loops-checked
        ARGS check-loops ${table} ${PACKED}/music ${PACKED}/loops-checked DEPENDS ${table} ${tracks})
endblock()
