cmake_minimum_required(VERSION 3.25)
# Replays one driver script in a fresh work folder and compares what it prints with the
# expected text. In the script and the expected text, @WORK@ stands for the work folder,
# @DATA@ for the data folder and @SRC@ for the folder of the scripts (their fixtures).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(READ ${SCRIPT} script_text)
string(REPLACE "@WORK@" "${WORK}" script_text "${script_text}")
string(REPLACE "@DATA@" "${DATA}" script_text "${script_text}")
string(REPLACE "@SRC@" "${SRC}" script_text "${script_text}")
file(WRITE ${WORK}/script.vdrv "${script_text}")
set(extra_args "")
if(EXISTS ${SCRIPT}.args)
  file(READ ${SCRIPT}.args extra_args)
  string(STRIP "${extra_args}" extra_args)
  string(REPLACE "@WORK@" "${WORK}" extra_args "${extra_args}")
  string(REPLACE "@SRC@" "${SRC}" extra_args "${extra_args}")
  separate_arguments(extra_args)
endif()
set(command ${DRIVER} --data ${DATA} --settings ${WORK}/settings.txt ${extra_args} ${WORK}/script.vdrv)
# NAME.vdrv.fsize: the driver runs under that file-size limit (ulimit -f, in the shell's blocks).
if(EXISTS ${SCRIPT}.fsize)
  file(READ ${SCRIPT}.fsize blocks)
  string(STRIP "${blocks}" blocks)
  set(command sh -c "ulimit -f ${blocks} && exec \"$@\"" sh ${command})
endif()
execute_process(
  COMMAND ${command}
  WORKING_DIRECTORY ${WORK}
  OUTPUT_VARIABLE actual
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
file(READ ${EXPECTED} expected)
string(REPLACE "@WORK@" "${WORK}" expected "${expected}")
string(REPLACE "@DATA@" "${DATA}" expected "${expected}")
string(REPLACE "@SRC@" "${SRC}" expected "${expected}")
set(expected_status 0)
if(EXISTS ${EXPECTED}.status)
  file(READ ${EXPECTED}.status expected_status)
  string(STRIP "${expected_status}" expected_status)
endif()
if(NOT "${status}" STREQUAL "${expected_status}")
  message(FATAL_ERROR "driver exited with ${status} (expected ${expected_status}):\n${errors}\n${actual}")
endif()
if(NOT "${actual}" STREQUAL "${expected}")
  file(WRITE ${WORK}/actual.out "${actual}")
  message(FATAL_ERROR "output differs from ${EXPECTED}:\n--- expected\n${expected}--- actual\n${actual}--- stderr\n${errors}")
endif()
