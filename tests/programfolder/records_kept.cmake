# A rebuild and an upgrade keep what the trainees' runs wrote (the hand-over record, a group file, a
# quiz, a result file), bring back a shipped record that was removed, and refresh the shipped data.
#   cmake -DSOURCE_DIR=... -DBINARY_DIR=... -DPROGRAM_DIR=... -DSCRATCH=<empty folder> -P records_kept.cmake
# The build's own program folder is changed for a moment and put back as it was at the end: ctest
# runs this test alone (RUN_SERIAL), so that no other test copies the folder meanwhile.

set(shipped "${SOURCE_DIR}/data/program")
set(failures)

function(expect_same what actual expected)
  if(NOT EXISTS "${actual}")
    set(failures "${failures}\n  ${what}: ${actual} is missing" PARENT_SCOPE)
    return()
  endif()
  file(SHA256 "${actual}" a)
  file(SHA256 "${expected}" e)
  if(NOT a STREQUAL e)
    set(failures "${failures}\n  ${what}: ${actual} differs from ${expected}" PARENT_SCOPE)
  endif()
endfunction()

# What a week of use leaves in a program folder: records changed and written, a seed removed, and a
# shipped text altered by hand. WHO tells whose records they are, so that the installed folder's
# differ from the build folder's; WHEN is their date.
function(use_folder folder who when)
  file(WRITE "${folder}/pilote.kor" "${who}: hand-over record with the manager's password")
  file(APPEND "${folder}/Groupes/DEMO.KM4" "${who}: a trainee's results")
  file(WRITE "${folder}/QCM/QCM1.kor" "${who}: the manager's own quiz")
  file(WRITE "${folder}/Résultats/KEPT-TEST.kor" "${who}: a series' answers")
  file(REMOVE "${folder}/Groupes/GROUPE2.KM4")
  file(WRITE "${folder}/presec.txt" "altered")
  foreach(name pilote.kor Groupes/DEMO.KM4 QCM/QCM1.kor Résultats/KEPT-TEST.kor)
    configure_file("${folder}/${name}" "${SCRATCH}/used/${name}" COPYONLY)
  endforeach()
  execute_process(COMMAND touch -d ${when} pilote.kor Groupes/DEMO.KM4 QCM/QCM1.kor
                          Résultats/KEPT-TEST.kor presec.txt WORKING_DIRECTORY "${folder}")
endfunction()

function(expect_kept what folder)
  foreach(name pilote.kor Groupes/DEMO.KM4 QCM/QCM1.kor Résultats/KEPT-TEST.kor)
    expect_same("${what} keeps ${name}" "${folder}/${name}" "${SCRATCH}/used/${name}")
  endforeach()
  expect_same("${what} brings back the removed seed" "${folder}/Groupes/GROUPE2.KM4"
              "${shipped}/Groupes/GROUPE2.KM4")
  expect_same("${what} refreshes the shipped text" "${folder}/presec.txt" "${shipped}/presec.txt")
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    set(failures "${failures}\n  ${ARGN} failed (${rc}):\n${out}" PARENT_SCOPE)
  endif()
endfunction()

# The build's records as they are now, put back at the end whatever happens.
set(saved pilote.kor Groupes/DEMO.KM4 Groupes/GROUPE2.KM4 QCM/QCM1.kor presec.txt)
file(REMOVE_RECURSE "${SCRATCH}")
foreach(name IN LISTS saved)
  if(EXISTS "${PROGRAM_DIR}/${name}")
    configure_file("${PROGRAM_DIR}/${name}" "${SCRATCH}/saved/${name}" COPYONLY)
  endif()
endforeach()

# A rebuild of the program folder, whose records were written long before it, as a week of use is.
use_folder("${PROGRAM_DIR}" "the build folder's user" 2001-01-01)
run(${CMAKE_COMMAND} --build "${BINARY_DIR}" --target program_data)
expect_kept("the build" "${PROGRAM_DIR}")

# A first install ships the seeds, not the build folder's records, then an upgrade over it.
set(prefix "${SCRATCH}/installed")
run(${CMAKE_COMMAND} --install "${BINARY_DIR}" --prefix "${prefix}")
foreach(name pilote.kor Groupes/DEMO.KM4 Groupes/GROUPE1.KM4 QCM/QCM1.kor)
  expect_same("a first install ships ${name}" "${prefix}/${name}" "${shipped}/${name}")
endforeach()
if(NOT IS_DIRECTORY "${prefix}/Résultats" OR NOT EXISTS "${prefix}/KORMILAN5")
  string(APPEND failures "\n  a first install lacks Résultats/ or KORMILAN5")
endif()
# The installed records differ from the build folder's, and are dated after and then before them:
# an install skips a file whose date and size match its source's, so records alike in both folders
# would hide an upgrade that copies the build folder's records over the user's.
foreach(when 2011-06-01 1999-06-01)
  use_folder("${prefix}" "the installed suite's user" ${when})
  run(${CMAKE_COMMAND} --install "${BINARY_DIR}" --prefix "${prefix}")
  expect_kept("an upgrade over records dated ${when}" "${prefix}")
endforeach()

# Put the build's records back.
file(REMOVE "${PROGRAM_DIR}/Résultats/KEPT-TEST.kor")
foreach(name IN LISTS saved)
  if(EXISTS "${SCRATCH}/saved/${name}")
    file(COPY_FILE "${SCRATCH}/saved/${name}" "${PROGRAM_DIR}/${name}")
  else()
    file(REMOVE "${PROGRAM_DIR}/${name}")
  endif()
endforeach()
file(REMOVE_RECURSE "${SCRATCH}")

if(failures)
  message(FATAL_ERROR "records not kept:${failures}")
endif()
