# The tables, texts, story and boards refer to one another, so one step compiles them all: to plain CSV in
# WebData/, and scrambled for the bundle "master".
option(OMBRISEL_CHECK_ASSETS "Fail when the content names a sprite, template or sound that is missing" ON)

block()
    set(content ${PROJECT_SOURCE_DIR}/content)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${content}/*.txt)

    set(names textmaster figuremaster spellmaster abilitymaster battleobjectmaster enemymaster equipmaster
        stageshapemaster sugorokupanelmaster rankupmaster charactermaster chaptermaster questmaster itemmaster
        panelthememaster shopmaster cutscenemaster bgmmaster achievementmaster eventmaster)
    file(GLOB boards CONFIGURE_DEPENDS RELATIVE ${content}/boards ${content}/boards/[0-9]*.txt)
    foreach(board ${boards})
        string(REGEX REPLACE "^[0-9]*([0-9][0-9][0-9][0-9])[^0-9].*" "\\1" id "000${board}")
        list(APPEND names QuestMap${id} Quest${id})
    endforeach()

    list(TRANSFORM names REPLACE ".+" "${RESOURCES}/WebData/\\0.csv" OUTPUT_VARIABLE plain)
    list(TRANSFORM names PREPEND ${PACKED}/master/ OUTPUT_VARIABLE scrambled)
    set(arguments content content ${RESOURCES}/WebData ${PACKED}/master)
    if(OMBRISEL_CHECK_ASSETS)
        list(APPEND arguments assets)
    endif()
    pack_step(TOOL content OUTPUT ${plain} ${scrambled} ARGS ${arguments} DEPENDS ${sources})
    pack_bundle(master ${scrambled})
endblock()
