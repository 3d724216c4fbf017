# Project-wide compile settings: warnings on, sanitizers on request.
add_compile_options(-Wall -Wextra)
# Floating point as written, never fused into multiply-adds where a target has them, so a seed plays
# the same game on every machine and in the browser (with engine/core/math for the functions).
add_compile_options(-ffp-contract=off)
# GCC 12 reports false -Wrestrict warnings inside std::string at -O2 and above (GCC bug 105329).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12 AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict)
endif()
if(VELLOMIR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# vellomir_module(<target> <dir>...): a static library of every .cpp under the given folders.
# Globbing keeps one folder a module: adding a file to a folder needs no CMake edit.
function(vellomir_module target)
  set(sources)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# vellomir_test_code(<target>): sources that only drive tests (not the code they test) compile at -O0
# when VELLOMIR_TEST_CODE_O0 is on; the option after the build type's -O wins.
function(vellomir_test_code target)
  if(VELLOMIR_TEST_CODE_O0)
    target_compile_options(${target} PRIVATE -O0)
  endif()
endfunction()
