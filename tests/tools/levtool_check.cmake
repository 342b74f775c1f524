# levtool check finds the tile sets where the game finds them, takes --data before or after the
# file, and counts its warnings in words. Called with -DLEVTOOL=... -DBIN=<programs' folder>
# -DWORK=<scratch folder>.

# Runs levtool check with the arguments; it must exit with `expected` and print `says`.
function(checked expected says)
  execute_process(COMMAND ${LEVTOOL} check ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err
                  TIMEOUT 60)
  if(NOT code STREQUAL "${expected}")
    message(FATAL_ERROR "levtool check ${ARGN}\nexited \"${code}\", expected ${expected}\n${out}${err}")
  endif()
  string(FIND "${out}" "${says}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "levtool check ${ARGN}\nprinted \"${out}${err}\", expected it to say \"${says}\"")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
# A player's own copy, in a folder without any tile set: they are found beside levtool.
file(COPY ${BIN}/quillmoor.lev DESTINATION ${WORK})
checked(0 "levels, 0 warnings" ${WORK}/quillmoor.lev)
checked(0 "levels, 0 warnings" --data ${BIN} ${WORK}/quillmoor.lev)
checked(0 "levels, 0 warnings" ${WORK}/quillmoor.lev --data ${BIN})
# A folder given is the only one looked in.
checked(1 "there is no such file in ${WORK}/" --data ${WORK} ${WORK}/quillmoor.lev)

# One level without an exit: one warning, said so.
file(WRITE ${WORK}/one.txt "quillmoor-levels-text 1\nlevel 1\ntileSetFile \"computer.dxg\"\nlevelName \"No way out\"\n"
     "startX 60\nstartY 60\nwidth 3\nheight 2\ngrid\n15 12 16\n16 16 15\nend\n")
execute_process(COMMAND ${LEVTOOL} build ${WORK}/one.txt ${WORK}/one.lev RESULT_VARIABLE built)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "levtool build failed")
endif()
checked(1 "one.lev: 1 level, 1 warning\n" ${WORK}/one.lev)
file(REMOVE_RECURSE ${WORK})
