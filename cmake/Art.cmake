# Bakes assets/art into atlases (target `art`) and into the Sprite enum with its table.

pkg_check_modules(ART_LIBRARIES REQUIRED IMPORTED_TARGET librsvg-2.0 libwebp muparser pugixml stb)

file(GLOB bake_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/bake/art/*.cpp)
add_executable(bake-art ${bake_sources})
target_link_libraries(bake-art PRIVATE murk_warnings PkgConfig::ART_LIBRARIES nlohmann_json::nlohmann_json
                                       Threads::Threads)
target_compile_options(bake-art PRIVATE -O1 -g0)

set(art_folder ${PROJECT_SOURCE_DIR}/assets/art)
file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS ${art_folder}/*.svg)

# The names come first and fast, so that the game compiles while the pictures render.
add_custom_command(
    OUTPUT ${MURK_GENERATED_DIR}/catalog/sprite.hpp ${MURK_GENERATED_DIR}/catalog/sprite_table.cpp
    COMMAND bake-art names ${art_folder} ${MURK_GENERATED_DIR}/catalog
    DEPENDS bake-art ${art_sources}
    COMMENT "Naming the sprites")

add_custom_command(
    OUTPUT ${MURK_DATA_DIR}/art/index.json
    COMMAND bake-art atlases ${art_folder} ${PROJECT_BINARY_DIR}/art-cache ${MURK_DATA_DIR}/art
    DEPENDS bake-art ${art_sources}
    COMMENT "Baking the atlases")

find_file(MURK_TYPEFACE LeagueSpartan-ExtraBold.otf PATHS /usr/share/fonts/opentype/league-spartan REQUIRED)
configure_file(${MURK_TYPEFACE} ${MURK_DATA_DIR}/typeface.otf COPYONLY)

add_custom_target(art ALL DEPENDS ${MURK_DATA_DIR}/art/index.json)
