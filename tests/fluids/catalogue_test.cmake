# The catalogue of fluids as the build reads it (fluids/catalogue.cmake): a whole row becomes
# its C++ initialiser and its files the generator's outputs; a line that is not a whole row stops
# the configuration with its line, never drops a fluid unseen.
# Run: cmake -DWORK=<scratch folder> -P catalogue_test.cmake
if(DEFINED CASE)
  # The child: reads one catalogue and prints what the build would take from it.
  include(${CMAKE_CURRENT_LIST_DIR}/../../fluids/catalogue.cmake)
  read_fluid_catalogue(${CASE} rows charts tables)
  list(JOIN charts "," charts)
  list(JOIN tables "," tables)
  message("rows=${rows}charts=${charts}\ntables=${tables}")
  return()
endif()

set(_header "# name model coefficients exercise exercise125 box plain plain125 table line unit hp bp tk")
set(_r134a "R134a Equation R134a DiagR134a.JPG DiagR134a_125.BMP 7600x5800+border DiagR134aD.JPG DiagR134aD_125.JPG sat134a.kor dew gauge 6.688 1.0 30")
set(_r427a "R427A Mixture R427A R427A.BMP R427A_125.BMP 12170x7100 - - sat427.kor* bubble absolute 9 2 40")

# A catalogue, and a text its reading must show (a regular expression).
set(_cases
  "whole rows|${_header}\n${_r134a}\n${_r427a}\n|rows=    {\"R134a\", Model::Equation, \"R134a\", {\"DiagR134a.JPG\", \"DiagR134a_125.BMP\"}, {7600, 5800, true}, {\"DiagR134aD.JPG\", \"DiagR134aD_125.JPG\"}, {\"sat134a.kor\", true, true, false, {6.688, 1.0, 30}}},\n    {\"R427A\", Model::Mixture, \"R427A\", {\"R427A.BMP\", \"R427A_125.BMP\"}, {12170, 7100, false}, {nullptr, nullptr}, {\"sat427.kor\", false, false, true, {9, 2, 40}}},\ncharts=DiagR134a.JPG,DiagR134a_125.BMP,DiagR134aD.JPG,DiagR134aD_125.JPG,R427A.BMP,R427A_125.BMP\ntables=sat134a.kor,sat427.kor\n"
  "a row on two lines|${_header}\nR134a Equation R134a DiagR134a.JPG DiagR134a_125.BMP 7600x5800+border\n  DiagR134aD.JPG DiagR134aD_125.JPG sat134a.kor dew gauge 6.688 1.0 30\n|:2: 6 columns, 14 expected"
  "an unknown model|${_header}\nR22 Equasion R22 - - - DiagR22.JPG DiagR22_125.JPG - - - - - -\n|:2 \\(R22\\): model Equasion"
  "a chart without its 12-twip picture|R22 Equation R22 - - - DiagR22.JPG - - - - - - -\n|:1 \\(R22\\): a chart without its picture at 12 twips"
  "an exercise chart without its box|R410A Equation R410A DiagR410A.JPG DiagR410A_125.JPG - - - - - - - - -\n|:1 \\(R410A\\): an exercise chart without its box"
  "a box without its height|R410A Equation R410A DiagR410A.JPG DiagR410A_125.JPG 11987 - - - - - - - -\n|:1 \\(R410A\\): box 11987"
  "a table without its gauges|R22 Equation R22 - - - - - sat22.kor dew gauge - - -\n|:1 \\(R22\\): a table needs its line"
)

set(_failures 0)
set(_n 0)
foreach(_case IN LISTS _cases)
  string(REPLACE "|" ";" _parts "${_case}")
  list(GET _parts 0 _name)
  list(GET _parts 1 _text)
  list(GET _parts 2 _expected)
  math(EXPR _n "${_n} + 1")
  set(_file ${WORK}/catalogue_case_${_n}.txt)
  file(WRITE ${_file} "${_text}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DCASE=${_file} -P ${CMAKE_CURRENT_LIST_FILE}
    OUTPUT_VARIABLE _out ERROR_VARIABLE _err RESULT_VARIABLE _rc)
  if(_expected MATCHES "^rows=")
    if(NOT _rc EQUAL 0 OR NOT _err STREQUAL "${_expected}")
      message(SEND_ERROR "${_name}: read as\n${_err}\nexpected\n${_expected}")
      math(EXPR _failures "${_failures} + 1")
    endif()
    continue()
  endif()
  string(REGEX REPLACE "[ \n]+" " " _err "${_err}") # CMake wraps its error messages
  if(_rc EQUAL 0 OR NOT _err MATCHES "${_expected}")
    message(SEND_ERROR "${_name}: not stopped as expected (${_expected}):\n${_err}")
    math(EXPR _failures "${_failures} + 1")
  endif()
endforeach()
if(_failures)
  message(FATAL_ERROR "${_failures} catalogue case(s) read wrongly")
endif()
