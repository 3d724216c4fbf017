# The game's page: vellomir.js and vellomir.wasm, the data package vellomir.data (both asset roots
# and the font) and index.html, all in VELLOMIR_WEB_SITE.
set(VELLOMIR_WEB_ASSETS "" CACHE PATH "generated_assets of a desktop build (pictures and sounds)")
set(VELLOMIR_WEB_SITE "${PROJECT_BINARY_DIR}/site" CACHE PATH "Where the page is written")
set(VELLOMIR_WEB_FONT "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc" CACHE FILEPATH "The font (Debian's fonts-wqy-microhei)")
if(NOT EXISTS "${VELLOMIR_WEB_ASSETS}/assetgen.stamp")
  message(FATAL_ERROR "VELLOMIR_WEB_ASSETS must be the generated_assets folder of a desktop build: use scripts/web")
endif()

add_executable(vellomir ${CMAKE_CURRENT_SOURCE_DIR}/main_web.cpp)
target_link_libraries(vellomir PRIVATE vellomir_game vellomir_backend_web)
set_target_properties(vellomir PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${VELLOMIR_WEB_SITE})
target_link_options(vellomir PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sTOTAL_STACK=1MB -sENVIRONMENT=web
  "-sEXPORTED_RUNTIME_METHODS=[FS]"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${VELLOMIR_WEB_ASSETS}@/generated_assets"
  "SHELL:--preload-file ${VELLOMIR_WEB_FONT}@/fonts/wqy-microhei.ttc"
  "SHELL:--exclude-file *.stamp")
# Assets changed after the last link are packed again.
file(GLOB_RECURSE packed_assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
set_property(TARGET vellomir APPEND PROPERTY LINK_DEPENDS ${packed_assets} ${VELLOMIR_WEB_ASSETS}/assetgen.stamp)

add_custom_command(TARGET vellomir POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/engine/backend/web/page/index.html
    ${VELLOMIR_WEB_SITE}/index.html)
