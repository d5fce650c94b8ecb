# The generator gives the same files to the byte whatever the build type: each of its builds at the
# other types' flags (thermo/CMakeLists.txt) writes every table, chart, label list and readings table
# into a scratch folder, and each must be the build's own, none missing, none more.
# Run: cmake -DGENERATORS=<exe>[,<exe>...] -DREFPROPS=<folder> -DPROGRAM=<program folder>
#            -DLABELS=<label lists' folder> -DWORK=<scratch folder> -P samebuild.cmake
cmake_minimum_required(VERSION 3.22)
string(REPLACE "," ";" _generators "${GENERATORS}")
foreach(_gen ${_generators})
  set(_failures 0)
  get_filename_component(_name ${_gen} NAME)
  set(_out ${WORK}/${_name})
  file(REMOVE_RECURSE ${_out})
  file(MAKE_DIRECTORY ${_out}/program ${_out}/labels)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${_gen} ${REFPROPS}
                          ${_out}/program ${_out}/labels
                  RESULT_VARIABLE _rc OUTPUT_QUIET ERROR_VARIABLE _err)
  if(NOT _rc EQUAL 0)
    message(SEND_ERROR "${_name} ended with ${_rc}: ${_err}")
    continue()
  endif()
  foreach(_side program labels)
    set(_theirs ${PROGRAM})
    if(_side STREQUAL "labels")
      set(_theirs ${LABELS})
    endif()
    file(GLOB_RECURSE _written RELATIVE ${_out}/${_side} ${_out}/${_side}/*)
    if(NOT _written)
      message(SEND_ERROR "${_name} wrote nothing into ${_side}")
    endif()
    foreach(_f ${_written})
      execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${_out}/${_side}/${_f} ${_theirs}/${_f}
                      RESULT_VARIABLE _differs)
      if(_differs)
        message(SEND_ERROR "${_name}: ${_f} differs from the build's")
        math(EXPR _failures "${_failures} + 1")
      endif()
    endforeach()
    # Every chart and label list the build writes is written again (its program folder holds more).
    if(_side STREQUAL "labels")
      file(GLOB _built RELATIVE ${LABELS} ${LABELS}/*)
      foreach(_f ${_built})
        if(NOT _f IN_LIST _written)
          message(SEND_ERROR "${_name} did not write ${_f}")
        endif()
      endforeach()
    endif()
  endforeach()
  message("${_name}: ${_failures} files differ")
endforeach()
