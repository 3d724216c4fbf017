# The web build's libraries (Emscripten). scripts/web fetches Debian's source packages of SDL2,
# mbed TLS and SQLite and makes the SQLite amalgamation; they are compiled here. Header-only ones
# (GLM, nlohmann-json, stb) come from their Debian packages through a folder of links,
# VELLOMIR_WEB_HEADERS, so that the desktop's /usr/include never reaches the compiler.
set(VELLOMIR_WEB_SDL2_SOURCE "" CACHE PATH "Debian's libsdl2 source, unpacked")
set(VELLOMIR_WEB_MBEDTLS_SOURCE "" CACHE PATH "Debian's mbedtls source, unpacked")
set(VELLOMIR_WEB_SQLITE "" CACHE PATH "Folder of the SQLite amalgamation (sqlite3.c, sqlite3.h)")
set(VELLOMIR_WEB_HEADERS "" CACHE PATH "Folder with links to the glm, nlohmann and stb header folders")
foreach(required VELLOMIR_WEB_SDL2_SOURCE VELLOMIR_WEB_MBEDTLS_SOURCE VELLOMIR_WEB_SQLITE VELLOMIR_WEB_HEADERS)
  if(NOT IS_DIRECTORY "${${required}}")
    message(FATAL_ERROR "${required} is not set to a folder: build the web version with scripts/web")
  endif()
endforeach()

# Exceptions are off by default in Emscripten; the game uses them. <coroutine> comes from our shim.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
include_directories(SYSTEM ${PROJECT_SOURCE_DIR}/cmake/web/include)

add_library(web_headers INTERFACE)
target_include_directories(web_headers SYSTEM INTERFACE ${VELLOMIR_WEB_HEADERS})
add_library(glm::glm ALIAS web_headers)
add_library(nlohmann_json::nlohmann_json ALIAS web_headers)
add_library(stb::stb ALIAS web_headers)

include(${CMAKE_CURRENT_LIST_DIR}/web/Sdl2.cmake)
add_library(SDL2::SDL2 ALIAS web_sdl2)
include(${CMAKE_CURRENT_LIST_DIR}/web/MbedTls.cmake)
add_library(MbedTLS::mbedcrypto ALIAS web_mbedcrypto)

# One thread, no extensions to load: the settings store needs nothing more of SQLite.
add_library(web_sqlite STATIC ${VELLOMIR_WEB_SQLITE}/sqlite3.c)
target_include_directories(web_sqlite SYSTEM PUBLIC ${VELLOMIR_WEB_SQLITE})
target_compile_definitions(web_sqlite PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION SQLITE_DQS=0)
target_compile_options(web_sqlite PRIVATE -w)
add_library(SQLite::SQLite3 ALIAS web_sqlite)

# Emscripten's OpenAL over Web Audio.
add_library(web_openal INTERFACE)
target_link_options(web_openal INTERFACE -lopenal)
add_library(OpenAL::OpenAL ALIAS web_openal)
