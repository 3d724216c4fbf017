# Fails when a file of a game floor includes a game folder that is not on that floor or below it.
# Called by vellomir_game_floor with FLOOR, ALLOWED and FILES (comma lists), ROOT and STAMP.
string(REPLACE "," ";" allowed "${ALLOWED}")
string(REPLACE "," ";" files "${FILES}")
set(faults)
foreach(file IN LISTS files)
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"game/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"game/([^/\"]+)/[^\"]*\".*" "\\1" folder "${line}")
    list(FIND allowed "${folder}" found)
    if(found EQUAL -1)
      file(RELATIVE_PATH shown ${ROOT} ${file})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
      list(APPEND faults "  ${shown} includes ${header}")
    endif()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n" shownFaults)
  message(FATAL_ERROR "game floor ${FLOOR} includes a folder above it:\n${shownFaults}\n"
    "It may include only ${ALLOWED} (game/CMakeLists.txt lists the floors). Move the code it needs down to a "
    "lower floor, or have the upper floor hand it in (a view, a report interface, a callback).")
endif()
file(TOUCH ${STAMP})
