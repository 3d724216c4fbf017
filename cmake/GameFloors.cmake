# vellomir_game_floor(<name> [<floor>...])
# vellomir_game_floor(<name> FOLDERS <folder>... DEPENDS <floor>...)
# game_<name>: a static library of every .cpp under game/<name>/ (or the named folders), linking the
# given floors, which must be declared before it. Its sources may include the engine and the folders of
# the floors below it (transitively), never one above: the floor check (CheckGameFloor.cmake) runs
# before the library compiles and fails the build naming the file, the include and the floors allowed.
function(vellomir_game_floor name)
  cmake_parse_arguments(PARSE_ARGV 1 FLOOR "" "" "FOLDERS;DEPENDS")
  set(folders ${FLOOR_FOLDERS})
  set(depends ${FLOOR_DEPENDS} ${FLOOR_UNPARSED_ARGUMENTS})
  if(NOT folders)
    set(folders ${name})
  endif()

  set(allowed ${folders})
  foreach(dep IN LISTS depends)
    if(NOT TARGET game_${dep})
      message(FATAL_ERROR "game floor ${name} stands on ${dep}, which is not declared yet: declare floors bottom first")
    endif()
    get_property(below GLOBAL PROPERTY VELLOMIR_FLOOR_FOLDERS_${dep})
    list(APPEND allowed ${below})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_property(GLOBAL PROPERTY VELLOMIR_FLOOR_FOLDERS_${name} ${allowed})

  set(sources)
  set(files)
  foreach(folder IN LISTS folders)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
    list(APPEND sources ${found})
    list(APPEND files ${found} ${headers})
  endforeach()
  if(NOT sources)
    message(FATAL_ERROR "game floor ${name} has no sources in game/${folders}")
  endif()

  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/floors/${name}.checked)
  list(JOIN allowed "," allowedText)
  list(JOIN files "," filesText)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DFLOOR=${name} "-DALLOWED=${allowedText}" "-DFILES=${filesText}"
      -DROOT=${PROJECT_SOURCE_DIR} -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/CheckGameFloor.cmake
    DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/CheckGameFloor.cmake
    COMMENT "Checking that game floor ${name} includes only the floors below it"
    VERBATIM)
  add_custom_target(game_${name}_floor_check DEPENDS ${stamp})

  add_library(game_${name} STATIC ${sources})
  add_dependencies(game_${name} game_${name}_floor_check)
  target_include_directories(game_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(game_${name} PUBLIC vellomir_engine)
  foreach(dep IN LISTS depends)
    target_link_libraries(game_${name} PUBLIC game_${dep})
  endforeach()
endfunction()
