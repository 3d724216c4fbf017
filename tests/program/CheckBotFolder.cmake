# A bot session started without --data-dir must play in a fresh folder of its own, say so in one
# line, and leave the player's folder ($XDG_DATA_HOME/vellomir) and the temporary folder as they were.
# Arguments: PROGRAM, WORK (a scratch folder of this test).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home ${WORK}/tmp)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${WORK}/home TMPDIR=${WORK}/tmp
    ${PROGRAM} --headless --autoplay --frames 120 --log-level info
  RESULT_VARIABLE status ERROR_VARIABLE log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the bot session ended with status ${status}:\n${log}")
endif()
string(REGEX MATCHALL "Bot: playing in a fresh folder, ${WORK}/tmp/vellomir-bot-[A-Za-z0-9]+" said "${log}")
list(LENGTH said lines)
if(NOT lines EQUAL 1)
  message(FATAL_ERROR "expected one line naming the bot's fresh folder, got:\n${log}")
endif()
file(GLOB_RECURSE touched ${WORK}/home/* ${WORK}/tmp/*)
if(touched)
  message(FATAL_ERROR "the bot session left files behind: ${touched}")
endif()
