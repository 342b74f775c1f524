# quillmoor-sim names the file and the level of a level that cannot start once, in the game's own
# words. Called with -DSIM=... -DLEVTOOL=... -DWORK=<scratch folder>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/abs.txt "quillmoor-levels-text 1
level 1
tileSetFile \"/abs.dxg\"
levelName \"Elsewhere\"
startX 60
startY 60
width 2
height 1
infotronsNeeded 0
grid
15 15
end
")
execute_process(COMMAND ${LEVTOOL} build ${WORK}/abs.txt ${WORK}/abs.lev RESULT_VARIABLE built ERROR_VARIABLE err)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "levtool build failed: ${err}")
endif()
execute_process(COMMAND ${SIM} ${WORK}/abs.lev 1 --no-draw RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err
                TIMEOUT 60)
if(NOT code STREQUAL "1")
  message(FATAL_ERROR "a level that cannot start exited \"${code}\", expected 1\n${out}${err}")
endif()
string(REGEX MATCHALL "level 1:" named "${err}")
list(LENGTH named times)
if(NOT times EQUAL 1 OR NOT err MATCHES "^quillmoor-sim: [^\n]*abs\\.lev: level 1: the tile set")
  message(FATAL_ERROR "expected the file and the level named once, in the game's words; said:\n${err}")
endif()
