# Runs the client with the login-to-town script on a fresh data folder against the local servers
# and checks that the run reached the town state.
file(REMOVE_RECURSE ${DATA})
execute_process(COMMAND ${CLIENT} --data ${DATA} --script ${SCRIPT}
  INPUT_FILE /dev/null OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 80)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "client exited with ${rc}\n${out}\n${err}")
endif()
foreach(expected "UI Root/TownScreen/Title")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the dump lacks '${expected}':\n${out}\n${err}")
  endif()
endforeach()
