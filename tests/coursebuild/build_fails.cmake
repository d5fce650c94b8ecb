# Builds TARGET in the build tree BINARY_DIR and passes only when the build fails with MESSAGE in its
# output: a generator that printed its refusal and went on would let the build succeed.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY_DIR} --target ${TARGET}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(FIND "${output}" "${MESSAGE}" at)
if(result EQUAL 0)
  message(FATAL_ERROR "the build of ${TARGET} went on past the refusal:\n${output}")
elseif(at EQUAL -1)
  message(FATAL_ERROR "the build of ${TARGET} failed without the message \"${MESSAGE}\":\n${output}")
endif()
message(STATUS "the build of ${TARGET} stopped: ${MESSAGE}")
