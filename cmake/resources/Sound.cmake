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
endblock()
