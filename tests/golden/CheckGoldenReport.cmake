# One seeded bot session in a fresh data folder; its JSON report must equal the stored one byte for byte.
# Arguments: PROGRAM, SEED, RUNS, GOLDEN (the stored report), WORK (a scratch folder of this test).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(report ${WORK}/report.json)
execute_process(
  COMMAND ${PROGRAM} --headless --autoplay --runs ${RUNS} --seed ${SEED} --data-dir ${WORK}/data
    --report ${report} --log-level error
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the bot session (seed ${SEED}, ${RUNS} runs) ended with status ${status}")
endif()
file(READ ${GOLDEN} expected)
file(READ ${report} actual)
if(NOT expected STREQUAL actual)
  message(FATAL_ERROR "the seeded bot session played differently (seed ${SEED}, ${RUNS} runs).\n"
    "stored:  ${expected}"
    "now:     ${actual}"
    "If the change alters play on purpose, store the new report and say why in the commit message:\n"
    "  cp ${report} ${GOLDEN}")
endif()
