# Runs the probe harness on its undefined-behaviour input: the run must stop with a finding. A
# build where the sanitizers recover would report the fault and carry on, and every fuzz target
# would then let undefined behaviour slip. Called with -DPROBE=<harness> -DWORK=<scratch folder>.
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/ub_input "UB!!")
execute_process(COMMAND ${PROBE} ${WORK}/ub_input RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(code EQUAL 0)
  message(FATAL_ERROR "undefined behaviour did not stop the fuzz harness:\n${err}")
endif()
string(FIND "${err}" "runtime error" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the fuzz harness stopped, but not on the undefined behaviour:\n${err}")
endif()
