# Runs the packing and levels tools as a person would: what they take apart and put back together
# must come back byte for byte, and a file that is not theirs must be refused with exit code 1.
# Called with -DDXGPACK=... -DLEVTOOL=... -DBIN=<programs' folder> -DWORK=<scratch folder>.

function(run expected)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL expected)
    message(FATAL_ERROR "${ARGN}\nexited ${code}, expected ${expected}\n${out}${err}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

foreach(package meniu quillmoor sounds)
  run(0 ${DXGPACK} extract ${BIN}/${package}.dxg ${WORK}/${package})
  run(0 ${DXGPACK} pack ${WORK}/${package} ${WORK}/${package}.dxg)
  run(0 ${CMAKE_COMMAND} -E compare_files ${BIN}/${package}.dxg ${WORK}/${package}.dxg)
endforeach()

run(0 ${LEVTOOL} dump ${BIN}/quillmoor.lev -o ${WORK}/levels.txt)
run(0 ${LEVTOOL} build ${WORK}/levels.txt ${WORK}/quillmoor.lev)
run(0 ${CMAKE_COMMAND} -E compare_files ${BIN}/quillmoor.lev ${WORK}/quillmoor.lev)

# Each tool refuses the other's files, and leaves no output behind.
run(1 ${DXGPACK} list ${BIN}/quillmoor.lev)
run(1 ${LEVTOOL} info ${BIN}/meniu.dxg)
run(1 ${DXGPACK} pack ${WORK}/levels.txt ${WORK}/refused.dxg)
if(EXISTS ${WORK}/refused.dxg)
  message(FATAL_ERROR "a refused pack left ${WORK}/refused.dxg behind")
endif()
file(REMOVE_RECURSE ${WORK})
