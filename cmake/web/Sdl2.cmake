# SDL2 for the web, compiled from Debian's source package (VELLOMIR_WEB_SDL2_SOURCE) with the
# static configuration SDL ships for Emscripten (include/SDL_config_emscripten.h): the core, the
# Emscripten video, audio, joystick, power, file system, locale and URL drivers, the software and
# OpenGL ES 2 (WebGL) renderers; no threads. SDL's own configure step is not needed for this.
set(sdl_parts
  "" atomic audio audio/dummy audio/disk audio/emscripten cpuinfo dynapi events file filesystem/emscripten
  haptic haptic/dummy hidapi joystick joystick/emscripten libm loadso/dlopen locale locale/emscripten misc
  misc/emscripten power power/emscripten render render/software render/opengles2 sensor sensor/dummy stdlib
  thread thread/generic timer timer/unix video video/yuv2rgb video/emscripten)
set(sdl_sources)
foreach(part IN LISTS sdl_parts)
  file(GLOB part_sources ${VELLOMIR_WEB_SDL2_SOURCE}/src/${part}/*.c)
  list(APPEND sdl_sources ${part_sources})
endforeach()
add_library(web_sdl2 STATIC ${sdl_sources})
target_include_directories(web_sdl2 SYSTEM PUBLIC ${VELLOMIR_WEB_SDL2_SOURCE}/include)
target_include_directories(web_sdl2 PRIVATE ${VELLOMIR_WEB_SDL2_SOURCE}/src)
target_compile_options(web_sdl2 PRIVATE -w)
