# The program folder's shipped data, copied by the build (into build/program) and by the install.
#
# The record files are what the trainees' and the manager's runs write: the hand-over record with
# the manager's password, the group files, the quizzes and the results. What the suite ships of them
# are seeds: each is copied only where the folder lacks it, so that a rebuild or an upgrade keeps a
# week of results. Every other file is refreshed where it differs.
#
# Included, it gives PROGRAM_RECORDS and copy_program_data(); run as a script,
#   cmake -DFROM=<shipped data> -DTO=<program folder> -P programfolder.cmake
# it copies FROM into TO.

set(PROGRAM_RECORDS pilote.kor Groupes QCM Résultats)

# Copies FROM into TO. With SEEDS_ONLY, only the missing record files are copied.
function(copy_program_data from to)
  cmake_parse_arguments(PARSE_ARGV 2 arg "SEEDS_ONLY" "" "")
  file(MAKE_DIRECTORY "${to}")
  foreach(record IN LISTS PROGRAM_RECORDS)
    if(IS_DIRECTORY "${from}/${record}" OR NOT EXISTS "${from}/${record}")
      file(MAKE_DIRECTORY "${to}/${record}")
    endif()
  endforeach()
  file(GLOB_RECURSE shipped LIST_DIRECTORIES false RELATIVE "${from}" "${from}/*")
  foreach(name IN LISTS shipped)
    string(REGEX MATCH "^[^/]+" top "${name}")
    get_filename_component(folder "${to}/${name}" DIRECTORY)
    list(FIND PROGRAM_RECORDS "${top}" record) # not IN_LIST: a script runs without the project's policies
    if(record GREATER -1)
      if(NOT EXISTS "${to}/${name}")
        file(COPY "${from}/${name}" DESTINATION "${folder}")
      endif()
    elseif(NOT arg_SEEDS_ONLY)
      # file(COPY) skips a file whose size and time already match.
      file(COPY "${from}/${name}" DESTINATION "${folder}")
    endif()
  endforeach()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT DEFINED FROM OR NOT DEFINED TO)
    message(FATAL_ERROR "usage: cmake -DFROM=<shipped data> -DTO=<program folder> -P ${CMAKE_CURRENT_LIST_FILE}")
  endif()
  copy_program_data("${FROM}" "${TO}")
endif()
