# Writes the CTest tests of one test program: each GoogleTest suite run in shards of at most four
# cases, each shard one process (`--gtest_filter=Suite.A:Suite.B:...`). A process per case paid the
# program's start (its libraries mapped, Qt's application made: about 0.15 s of processor time, most
# of it in the kernel) 959 times, which was most of the whole run's system time; a process per suite
# left the few suites of long cases (the air-conditioning circuit's) to run one after the other while
# the other cores idled. Four cases a shard starts a third as many processes and keeps every core busy.
#
# Called after the test program is linked, with EXE (the program), PREFIX (its folder under tests/,
# which names its tests, since two programs may hold suites of one name) and OUT (the file to write).
# A suite of one shard is named "folder:Suite", the shards of a larger one "folder:Suite[1/3]"...
# PER_SHARD=1 gives back a process per case, to measure what the shards save (bench/README.md).
#
# A case that skips itself (GTEST_SKIP) fails its shard: a skipped case leaves its process passed, so
# a check that turns itself off (say, because a case run before it in the process did its work first)
# would go unseen. A case that needs a process of its own makes one (a death test of the
# "threadsafe" style runs the case again, alone, in a new process).
#
# A shard passes on GoogleTest's own word, its summary with no case failed, not on its status alone:
# a process that leaves with status 0 in the middle of a case (the program's end taken for a real one,
# which exits at once) ran none of what follows, and said nothing wrong.
if(NOT DEFINED PER_SHARD)
  set(PER_SHARD 4)
endif()
set(per_shard ${PER_SHARD})
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${EXE} --gtest_list_tests
                OUTPUT_VARIABLE listed ERROR_VARIABLE said RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${EXE} could not list its tests (${failed}):\n${said}${listed}")
endif()
string(REPLACE ";" "\\;" listed "${listed}")
string(REPLACE "\n" ";" lines "${listed}")

set(tests "")
function(write_suite suite cases)
  list(LENGTH cases count)
  if(count EQUAL 0)
    return()
  endif()
  math(EXPR shards "(${count} + ${per_shard} - 1) / ${per_shard}")
  math(EXPR last "${shards} - 1")
  foreach(shard RANGE ${last})
    math(EXPR first "${shard} * ${per_shard}")
    list(SUBLIST cases ${first} ${per_shard} mine)
    list(TRANSFORM mine PREPEND "${suite}.")
    string(JOIN ":" filter ${mine})
    set(name "${PREFIX}:${suite}")
    if(shards GREATER 1)
      math(EXPR number "${shard} + 1")
      string(APPEND name "[${number}/${shards}]")
    endif()
    string(APPEND tests "add_test([==[${name}]==] [==[${EXE}]==] [==[--gtest_filter=${filter}]==])\n"
           "set_tests_properties([==[${name}]==] PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen\n"
           "  PASS_REGULAR_EXPRESSION [==[\\[  PASSED  \\] ]==]\n"
           "  FAIL_REGULAR_EXPRESSION [==[\\[  SKIPPED \\];\\[  FAILED  \\]]==])\n")
  endforeach()
  set(tests "${tests}" PARENT_SCOPE)
endfunction()

# The list: an unindented "Suite." line (perhaps "  # TypeParam = ..." after it), then its cases,
# indented, each perhaps followed by "  # GetParam() = ...".
set(suite "")
set(cases "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( |$)")
    write_suite("${suite}" "${cases}")
    set(suite "${CMAKE_MATCH_1}")
    set(cases "")
  elseif(line MATCHES "^  ([^ ]+)")
    set(case "${CMAKE_MATCH_1}")
    if(NOT suite MATCHES "(^|/)DISABLED_" AND NOT case MATCHES "^DISABLED_")
      list(APPEND cases "${case}")
    endif()
  endif()
endforeach()
write_suite("${suite}" "${cases}")
file(WRITE "${OUT}" "${tests}")
