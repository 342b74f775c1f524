# The levels and packing tools never wait on what is not a regular file, and print what they
# quote of a file escaped. Called with -DDXGPACK=... -DLEVTOOL=... -DBIN=<programs' folder>
# -DWORK=<scratch folder>.

# Runs the command; it must exit 1 within a few seconds with `says` in its message.
function(refused says)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 10)
  if(NOT code STREQUAL "1")
    message(FATAL_ERROR "${ARGN}\nexited \"${code}\", expected 1 at once\n${out}${err}")
  endif()
  string(FIND "${err}" "${says}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${ARGN}\nsaid \"${err}\", expected it to say \"${says}\"")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/folder ${WORK}/pack)
execute_process(COMMAND mkfifo ${WORK}/pipe ${WORK}/pack/manifest.txt RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "mkfifo failed")
endif()

# A FIFO would make an ordinary open wait for a writer for ever.
refused("not a regular file" ${LEVTOOL} info ${WORK}/pipe)
refused("not a regular file" ${LEVTOOL} dump ${WORK}/pipe)
refused("not a regular file" ${LEVTOOL} build ${WORK}/pipe ${WORK}/out.lev)
refused("not a regular file" ${DXGPACK} list ${WORK}/pipe)
refused("not a regular file" ${DXGPACK} extract ${WORK}/pipe ${WORK}/out)
refused("not a regular file" ${DXGPACK} pack ${WORK}/pack ${WORK}/out.dxg)

# A folder is called one, not a read error.
refused("is a folder" ${LEVTOOL} info ${WORK}/folder)
refused("is a folder" ${DXGPACK} list ${WORK}/folder)
refused("is a folder" ${DXGPACK} extract ${WORK}/folder ${WORK}/out)

# A NUL and a raw byte in a quoted line are printed escaped, and the message goes on after them.
execute_process(COMMAND sh -c "printf 'quillmoor-levels-text 1\\nhead\\000erWord\\377 1\\n' > '${WORK}/nul.txt'")
refused("unknown line \"head\\x00erWord\\xFF\" (expected" ${LEVTOOL} build ${WORK}/nul.txt ${WORK}/out.lev)

foreach(out out.lev out.dxg out)
  if(EXISTS ${WORK}/${out})
    message(FATAL_ERROR "a refused command left ${WORK}/${out} behind")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
