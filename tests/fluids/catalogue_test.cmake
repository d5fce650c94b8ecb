# The catalogue of fluids as the build reads it (fluids/catalogue.cmake): a whole row becomes
# its C++ initialiser and its files the generator's outputs; a line that is not a whole row, a header
# that is not the reader's, a fluid twice (the first row's too), a number that is none ("1.2.3"), a
# mixture without its critical point or a second table serving the others stops the configuration
# with its line, never drops a fluid or a column unseen, nor leaves a mistake to the compiler.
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

set(_header "name model coefficients tc pc exercise exercise125 box plain plain125 table line unit hp bp tk")
set(_r134a "R134a Equation R134a - - DiagR134a.JPG DiagR134a_125.BMP 7600x5800+border DiagR134aD.JPG DiagR134aD_125.JPG sat134a.kor dew gauge 6.688 1.0 30")
set(_r427a "R427A Mixture R427A 85.5 44.0 R427A.BMP R427A_125.BMP 12170x7100 - - sat427.kor* bubble absolute 9 2 40")

# A catalogue, and a text its reading must show (a regular expression).
set(_cases
  "whole rows|# the fluids\n${_header}\n${_r134a}\n\n${_r427a}\n|rows=    {.name = \"R134a\", .model = Model::Equation, .coefficients = \"R134a\", .critical = {}, .exercise = {.file = \"DiagR134a.JPG\", .file125 = \"DiagR134a_125.BMP\"}, .box = {.width = 7600, .height = 5800, .bordered = true}, .plain = {.file = \"DiagR134aD.JPG\", .file125 = \"DiagR134aD_125.JPG\"}, .table = {.file = \"sat134a.kor\", .dew = true, .gauge = true, .servesOthers = false, .start = {.hp = 6.688, .bp = 1.0, .tk = 30}}},\n    {.name = \"R427A\", .model = Model::Mixture, .coefficients = \"R427A\", .critical = {.celsius = 85.5, .bar = 44.0}, .exercise = {.file = \"R427A.BMP\", .file125 = \"R427A_125.BMP\"}, .box = {.width = 12170, .height = 7100, .bordered = false}, .plain = {}, .table = {.file = \"sat427.kor\", .dew = false, .gauge = false, .servesOthers = true, .start = {.hp = 9, .bp = 2, .tk = 40}}},\ncharts=DiagR134a.JPG,DiagR134a_125.BMP,DiagR134aD.JPG,DiagR134aD_125.JPG,R427A.BMP,R427A_125.BMP\ntables=sat134a.kor,sat427.kor\n"
  "a row on two lines|${_header}\nR134a Equation R134a - - DiagR134a.JPG DiagR134a_125.BMP 7600x5800+border\n  DiagR134aD.JPG DiagR134aD_125.JPG sat134a.kor dew gauge 6.688 1.0 30\n|:2: 8 columns, 16 expected"
  "a row of one column too many|${_header}\n${_r427a} 7\n|:2: 17 columns, 16 expected"
  "a column added in the table only|${_header} glide\n${_r427a} 7\n|:1: header \"name model coefficients tc pc exercise exercise125 box plain plain125 table line unit hp bp tk glide\", the reader expects \"name model coefficients tc pc exercise exercise125 box plain plain125 table line unit hp bp tk\""
  "rows without their header|${_r427a}\n|:1: header \"R427A Mixture"
  "a fluid twice|${_header}\n${_r427a}\n${_r134a}\n${_r134a}\n|:4 \\(R134a\\): R134a again, already the row of line 3"
  "the first fluid twice|${_header}\n${_r427a}\n${_r134a}\n${_r427a}\n|:4 \\(R427A\\): R427A again, already the row of line 2"
  "two tables serving the others|${_header}\n${_r427a}\nR404A Equation R404A - - - - - - - sat404a.kor* dew gauge 13.13 3.4 30\n|:3 \\(R404A\\): a second table serving the fluids without one, after line 2's"
  "no table serving the others|${_header}\n${_r134a}\n|no table serves the fluids without one"
  "an unknown model|${_header}\nR22 Equasion R22 - - - - - DiagR22.JPG DiagR22_125.JPG - - - - - -\n|:2 \\(R22\\): model Equasion"
  "a chart without its 12-twip picture|${_header}\nR22 Equation R22 - - - - - DiagR22.JPG - - - - - - -\n|:2 \\(R22\\): a chart without its picture at 12 twips"
  "an exercise chart without its box|${_header}\nR410A Equation R410A - - DiagR410A.JPG DiagR410A_125.JPG - - - - - - - - -\n|:2 \\(R410A\\): an exercise chart without its box"
  "a box without its height|${_header}\nR410A Equation R410A - - DiagR410A.JPG DiagR410A_125.JPG 11987 - - - - - - - -\n|:2 \\(R410A\\): box 11987"
  "a table without its gauges|${_header}\nR22 Equation R22 - - - - - - - sat22.kor dew gauge - - -\n|:2 \\(R22\\): a table needs its line"
  "a gauge of two points|${_header}\nR22 Equation R22 - - - - - - - sat22.kor* dew gauge 1.2.3 2.5 30\n|:2 \\(R22\\): hp 1.2.3, a number expected"
  "a mixture without its critical point|${_header}\nR427A Mixture R427A - - R427A.BMP R427A_125.BMP 12170x7100 - - - - - - - -\n|:2 \\(R427A\\): tc -, a number expected"
  "a critical point beside an equation|${_header}\nR22 Equation R22 96.1 49.9 - - - - - - - - - - -\n|:2 \\(R22\\): a critical point for a Equation model"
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
