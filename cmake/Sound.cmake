# Bakes assets/sound/ into ${MURK_DATA_DIR}/sound and generates the Sound enum and its table.

block()
    foreach(tool sox flite fluidsynth abc2midi)
        find_program(MURK_${tool} ${tool} REQUIRED)
    endforeach()

    cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH root)
    set(tools ${root}/tools/bake/sound)
    set(assets ${root}/assets/sound)
    set(work ${CMAKE_CURRENT_BINARY_DIR}/sound_rows)
    file(MAKE_DIRECTORY ${work} ${MURK_DATA_DIR}/sound)

    file(GLOB sheets CONFIGURE_DEPENDS ${assets}/*/*.sh)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sheets})

    set(names)
    foreach(sheet IN LISTS sheets)
        # A sheet may play the score that lies beside it under the same name.
        cmake_path(REPLACE_EXTENSION sheet .abc OUTPUT_VARIABLE score)
        if(NOT EXISTS ${score})
            set(score)
        endif()

        file(STRINGS ${sheet} lines REGEX "^sound ")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^sound +([^ ]+).*" "\\1" name "${line}")
            list(APPEND names ${name})
            set(file ${MURK_DATA_DIR}/sound/${name}.ogg)
            add_custom_command(
                OUTPUT ${file} ${work}/${name}
                COMMAND ${tools}/bake ${sheet} ${name} ${file} ${work}/${name}
                DEPENDS ${sheet} ${score} ${assets}/families.sh ${tools}/bake ${tools}/studio.sh
                COMMENT "Baking sound ${name}"
                VERBATIM)
        endforeach()
    endforeach()
    list(SORT names)

    # Written now, and only when it changes, so that compiling never waits for the bake.
    list(JOIN names ",\n    " enumerators)
    configure_file(${tools}/sound.hpp.in ${MURK_GENERATED_DIR}/catalog/sound.hpp @ONLY)

    set(table ${MURK_GENERATED_DIR}/catalog/sound_table.cpp)
    list(TRANSFORM names PREPEND ${work}/ OUTPUT_VARIABLE rows)
    add_custom_command(
        OUTPUT ${table}
        COMMAND ${tools}/table ${table} ${rows}
        DEPENDS ${tools}/table ${rows}
        COMMENT "Listing the sounds"
        VERBATIM)
    add_custom_target(sounds ALL DEPENDS ${table})
endblock()
