# The art packed at build time, under packed-assets/ beside the game (the
# game finds it there as it finds assets/; nothing of it is committed):
# every atlas folder's pages and index, and the single pictures of
# Atlas/Texture rasterised ahead. Each folder is one step, rerun only when
# one of its sources (or the packer) changes.
set(_art_sources
  ${PROJECT_SOURCE_DIR}/tools/atlas-pack/main.cpp
  ${PROJECT_SOURCE_DIR}/src/engine/resource/AtlasPacker.cpp
  ${PROJECT_SOURCE_DIR}/src/engine/resource/AtlasPageIndex.cpp
  ${PROJECT_SOURCE_DIR}/src/engine/resource/AtlasPageWriter.cpp
  ${PROJECT_SOURCE_DIR}/src/engine/resource/AtlasSources.cpp
  ${PROJECT_SOURCE_DIR}/src/engine/resource/PictureFile.cpp
  ${PROJECT_SOURCE_DIR}/src/engine/resource/PackedPicture.cpp)
add_executable(atlas_pack ${_art_sources})
target_include_directories(atlas_pack PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(atlas_pack PRIVATE project_options nlohmann_json::nlohmann_json PkgConfig::SDL2 PkgConfig::LZ4)

set(PACKED_ASSETS_DIR ${PROJECT_BINARY_DIR}/packed-assets)
set(_assets ${PROJECT_SOURCE_DIR}/assets)
# Sanitizer builds: the image libraries keep allocations to exit.
set(_pack ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:atlas_pack>)
set(_art_outputs "")

file(GLOB _atlas_dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${_assets}/Atlas/Common/* ${_assets}/Atlas/Event/*/*)
foreach(dir ${_atlas_dirs})
  if(NOT IS_DIRECTORY ${dir})
    continue()
  endif()
  file(RELATIVE_PATH rel ${_assets} ${dir})
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${dir}/*.svg ${dir}/*.png ${dir}/atlas.json)
  add_custom_command(OUTPUT ${PACKED_ASSETS_DIR}/${rel}/index.json
    COMMAND ${_pack} atlas ${dir} ${PACKED_ASSETS_DIR}/${rel}
    DEPENDS atlas_pack ${_sources}
    COMMENT "Packing the atlas ${rel}" VERBATIM)
  list(APPEND _art_outputs ${PACKED_ASSETS_DIR}/${rel}/index.json)
endforeach()

file(GLOB _picture_dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${_assets}/Atlas/Texture/*)
foreach(dir ${_picture_dirs})
  if(NOT IS_DIRECTORY ${dir})
    continue()
  endif()
  file(RELATIVE_PATH rel ${_assets} ${dir})
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${dir}/*.svg)
  add_custom_command(OUTPUT ${PACKED_ASSETS_DIR}/${rel}/.done
    COMMAND ${_pack} pictures ${dir} ${PACKED_ASSETS_DIR}/${rel}
    DEPENDS atlas_pack ${_sources}
    COMMENT "Rasterising the pictures of ${rel}" VERBATIM)
  list(APPEND _art_outputs ${PACKED_ASSETS_DIR}/${rel}/.done)
endforeach()

add_custom_target(art_pages ALL DEPENDS ${_art_outputs})
