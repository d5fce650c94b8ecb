# Run at build time (cmake -P) by the target layer_guard: fails the build when a file outside the
# layer includes the layer's internals (forms/detail/), or when program code (a program library's
# folder) includes a Qt Widgets header. Arguments: -DSOURCE_DIR=... -DSTAMP=...
cmake_minimum_required(VERSION 3.22)
set(_program_folders common thermo launcher installation sharedwindows basics refrigerants)
file(GLOB_RECURSE _files ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
list(FILTER _files EXCLUDE REGEX "^${SOURCE_DIR}/(forms|tests/forms|tests/layerguard|build[^/]*)/")
set(_faults "")
foreach(_file IN LISTS _files)
  file(STRINGS ${_file} _detail REGEX "#include [\"<]forms/detail/")
  if(_detail)
    string(APPEND _faults "\n  ${_file} includes the forms layer's internals (forms/detail/): "
      "reach widgets through the controls, or in tests through forms/testing.h")
  endif()
  file(RELATIVE_PATH _relative ${SOURCE_DIR} ${_file})
  string(REGEX MATCH "^[^/]+" _folder ${_relative})
  if(_folder IN_LIST _program_folders)
    file(STRINGS ${_file} _widgets REGEX "#include [\"<]QtWidgets/")
    if(_widgets)
      string(APPEND _faults "\n  ${_file} includes a Qt Widgets header: program code reaches widgets "
        "through the forms layer's controls")
    endif()
  endif()
endforeach()
if(_faults)
  message(FATAL_ERROR "The forms layer's guard:${_faults}")
endif()
file(TOUCH ${STAMP})
