# Turns content/ and assets/ into the resources folder beside the game, one build step to a source
# file, so that the build tool runs them side by side and repeats only what changed.
set(RESOURCES ${PROJECT_BINARY_DIR}/resources)
set(PACKED ${PROJECT_BINARY_DIR}/packed)  # what is made on the way and does not ship

# pack_step(OUTPUT files... ARGS arguments of pack... DEPENDS sources... TOOL folder of tools/pack)
# The step runs again when its sources change, or the code of its own part of the tool.
function(pack_step)
    cmake_parse_arguments(STEP "" "TOOL" "OUTPUT;ARGS;DEPENDS" ${ARGN})
    file(GLOB code ${PROJECT_SOURCE_DIR}/tools/pack/${STEP_TOOL}/*)
    list(GET STEP_OUTPUT 0 first)
    cmake_path(GET first FILENAME name)
    add_custom_command(OUTPUT ${STEP_OUTPUT} COMMAND $<TARGET_FILE:pack> ${STEP_ARGS}
        DEPENDS ${STEP_DEPENDS} ${code} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Packing ${name}" VERBATIM)
    set_property(GLOBAL APPEND PROPERTY RESOURCE_FILES ${STEP_OUTPUT})
endfunction()

# Ships every file below `folder` as it stands, under `destination` in the resources.
function(copy_resources folder destination)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*)
    foreach(file ${files})
        cmake_path(SET copy NORMALIZE ${RESOURCES}/${destination}/${file})
        add_custom_command(OUTPUT ${copy} COMMAND install -D -m 644 ${folder}/${file} ${copy}
            DEPENDS ${folder}/${file} COMMENT "Copying ${file}" VERBATIM)
        set_property(GLOBAL APPEND PROPERTY RESOURCE_FILES ${copy})
    endforeach()
endfunction()

# Ships the files as the asset bundle `name`, in which each is found by its name without extension.
set(BUNDLE_FOLDER ${RESOURCES}/Qelvarat/Android)
function(pack_bundle name)
    set(bundle ${BUNDLE_FOLDER}/${name})
    pack_step(OUTPUT ${bundle} ARGS bundle ${bundle} ${ARGN} DEPENDS ${ARGN} TOOL bundle)
    set_property(GLOBAL APPEND PROPERTY BUNDLES ${bundle})
endfunction()

file(GLOB kinds CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/resources/*.cmake)
foreach(kind ${kinds})
    include(${kind})
endforeach()

get_property(bundles GLOBAL PROPERTY BUNDLES)
if(bundles)
    pack_step(OUTPUT ${BUNDLE_FOLDER}/Android ${BUNDLE_FOLDER}/crc.dat
        ARGS bundle-index ${BUNDLE_FOLDER}/Android ${bundles} DEPENDS ${bundles} TOOL bundle)
endif()

# The game checks at start that every XML file that it ships is there and whole: it reads their paths, one a
# line in sorted order, from this list.
get_property(xml_files GLOBAL PROPERTY RESOURCE_FILES)
list(FILTER xml_files INCLUDE REGEX "\\.xml$")
set(xml_paths "")
foreach(file ${xml_files})
    cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${RESOURCES} OUTPUT_VARIABLE path)
    list(APPEND xml_paths ${path})
endforeach()
list(SORT xml_paths)
list(REMOVE_DUPLICATES xml_paths)
list(JOIN xml_paths "\n" xml_list)
file(GENERATE OUTPUT ${RESOURCES}/XmlFiles.list CONTENT "${xml_list}\n")

get_property(resource_files GLOBAL PROPERTY RESOURCE_FILES)
add_custom_command(OUTPUT ${PACKED}/templates.checked
    COMMAND check-templates assets/templates COMMAND touch ${PACKED}/templates.checked
    DEPENDS check-templates ${resource_files} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Checking templates" VERBATIM)
add_custom_target(resources ALL DEPENDS ${PACKED}/templates.checked)
