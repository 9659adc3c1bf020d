# Fails when the program named by PROGRAM loads a Qt library when it starts
# (as ldd lists them): the runner's commands other than drawing must not.
execute_process(COMMAND ldd ${PROGRAM} OUTPUT_VARIABLE libs RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ldd failed on ${PROGRAM}")
endif()
string(REGEX MATCHALL "[^\n]*libQt[^\n]*" qt "${libs}")
if(qt)
  message(FATAL_ERROR "${PROGRAM} loads Qt:\n${qt}")
endif()
message(STATUS "no Qt library in ${PROGRAM}")
