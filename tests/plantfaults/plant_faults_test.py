#!/usr/bin/env python3
"""The planted-fault run (tools/plant-faults.py) on a checkout of its own: a tiny C++ library whose
change holds a slip its test catches, one it does not, one argued equivalent, and lines that are
no place for a slip, built shared as the suite's libraries are under the run and loaded by two test
programs that are not linked again when it changes, of which only one runs most of it, so that each
slip is seen tried on the tests that execute its line alone; and the slips it plans on lines of
the kinds the suite is written in."""
import contextlib
import json
import os
import signal
import subprocess
import sys
import tempfile
import threading
import time
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")
TOOL = os.path.join(TOOLS, "plant-faults.py")
sys.dont_write_bytecode = True  # nothing written into the checkout
sys.path.insert(0, TOOLS)
from plantfaults import copies, running, slips  # noqa: E402

CMAKE = """cmake_minimum_required(VERSION 3.20)
project(fixture CXX)
add_library(calc calc.cpp limit.cpp table.cpp scale.cpp)
add_executable(calc_test tests/calc_test.cpp)
target_link_libraries(calc_test calc)
add_executable(other_test tests/other_test.cpp)
target_link_libraries(other_test calc)
set_target_properties(calc_test other_test PROPERTIES LINK_DEPENDS_NO_SHARED ON)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/table.txt ${CMAKE_BINARY_DIR}/table.txt.note
  COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/gen.py ${CMAKE_BINARY_DIR}/table.txt DEPENDS tools/gen.py)
add_custom_target(table ALL DEPENDS ${CMAKE_BINARY_DIR}/table.txt)
add_executable(scale tools/scale.cpp)
target_link_libraries(scale calc)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/scale.txt ${CMAKE_BINARY_DIR}/scale.inc
  COMMAND scale ${CMAKE_BINARY_DIR}/scale.txt DEPENDS scale)
add_custom_target(scaled ALL DEPENDS ${CMAKE_BINARY_DIR}/scale.txt)
add_library(scaledcode scaled.cpp ${CMAKE_BINARY_DIR}/scale.inc)
target_include_directories(scaledcode PRIVATE ${CMAKE_BINARY_DIR})
target_link_libraries(calc_test scaledcode)
enable_testing()
add_test(NAME calc:Clamp COMMAND calc_test ${CMAKE_BINARY_DIR}/table.txt ${CMAKE_BINARY_DIR})
add_test(NAME other:Nothing COMMAND other_test ${CMAKE_BINARY_DIR})
"""
HEADER = "int clamp(int v, int hi);\nint twice(int v);\nint limit();\n"
# Reached by the test only through the objects that include it.
HALF = "inline int half(int v) { return v / 2; }\n"
CALC_BEFORE = '#include "calc.h"\n\nint clamp(int v, int hi) { return v < hi ? v : hi; }\n'
CALC_AFTER = """#include "calc.h"
#include <cstdio>

// Values above the bound are brought down to it.
static int calls;

int clamp(int v, int hi) {
    if (v > hi)
        return hi;
    std::fprintf(stderr, "clamp %d\\n", v);
    calls++;
    return v;
}
"""
# Left uncommitted in the checkout, as a change in progress is.
TWICE = "\nint twice(int v) { return v + v; }\n"
LIMIT = '#include "calc.h"\n\nint limit() { return 10; }\n'  # a new file, not yet added
# A table's row is no line of code: it is tried on the tests that ran some of its file's code past
# what every program holding it runs as it loads.
TABLE = """#include <cstdlib>

static const int kSteps[] = {1, 2};
static const char* const kHome = [] { return std::getenv("HOME"); }();

int step(int i) { return kHome ? kSteps[i] : kSteps[i]; }
#include "rows.h"
int rows() { return kRows; }
"""
# A header of constants alone, of which gcc counts no line: tried on whoever includes it.
ROWS = "inline constexpr int kRows = 8;\n"
# A line of the library that only a generator of the build runs: under the run no program is
# relinked for it, so the run itself has the generator write its file again.
SCALE_BEFORE = "int scale() { return 1; }\n"
SCALE_AFTER = "int scale() { return 3 | 0; }\n"  # its 0 is no business of the scale's
SCALE_GENERATOR = """#include <fstream>
int scale();
int main(int, char** argv) { std::ofstream(argv[1]) << scale(); }
"""
# The generator's own code, which no other program holds: a slip there that leaves what it writes
# as it was can change nothing at all. What it writes into the code (a table no test opens, compiled
# into a library that calc_test loads) reaches the test through the program made again with it.
SCALE_GENERATOR_AFTER = SCALE_GENERATOR.replace("<< scale();", "<< (scale() | 0);") + \
    'struct Inc { Inc() { std::ofstream("scale.inc") << "constexpr int kScaled = " << scale() + 4 << ";"; } } inc;\n'
SCALED = '#include "scale.inc"\nint compiledScale() { return kScaled; }\n'
# Reads the generator's table through a hard link of its own, as the suite's tests copy the
# program folder, and its scale through the build folder's descriptor, as a program that opens the
# folder once and its files by name within it.
TEST = """#include "../calc.h"
#include <fcntl.h>
#include <unistd.h>
#include <fstream>
#include <cstdlib>
#include <string>
int step(int i);
int rows();
int compiledScale();
int main(int, char** argv) {
    int n = 0;
    char scaled = 0;
    const std::string linked = std::string(getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp") + "/table.link";
    unlink(linked.c_str());
    std::ifstream(link(argv[1], linked.c_str()) == 0 ? linked : std::string(argv[1])) >> n;
    unlink(linked.c_str());
    const int build = open(argv[2], O_RDONLY | O_DIRECTORY);
    if (read(openat(build, "scale.txt", O_RDONLY), &scaled, 1) == 1) scaled -= '0';
    // Left as the suite's tests leave, past the exit-time handlers.
    std::_Exit(n == 14 && scaled == 3 && clamp(5, 3) == 3 && clamp(2, 3) == 2 && twice(2) == 4 && half(8) == 4 && step(1) == 2 && rows() == 8 && compiledScale() == 7 ? 0 : 1);
}
"""
# Links the library and runs twice() alone: clamp()'s lines are no business of its, and it holds
# step() without running it. It lists the build folder, reading none of the files there.
OTHER_TEST = """#include "../calc.h"
#include <dirent.h>
int step(int i);
int (*volatile held)(int) = step;
int main(int, char** argv) {
    DIR* build = opendir(argv[1]);
    while (readdir(build)) {}
    closedir(build);
    return twice(1) == 2 ? 0 : 1;
}
"""
# A generator the build runs, whose table the test reads: a slip there reaches the test through
# the data, not through a program the build relinks.
GEN_BEFORE = "import sys\n\nopen(sys.argv[1], 'w').write('0')\n"
GEN_AFTER = """import sys

ROWS = 7
UNUSED = 3  # nothing reads it
NOTE = 5  # written where no test looks


def main():
    print("writing", sys.argv[1], file=sys.stderr)
    open(sys.argv[1], "w").write(str(ROWS * 2))
    open(sys.argv[1] + ".note", "w").write(str(NOTE))


main()
"""
EQUIVALENTS = """# the fixture's equivalents
file: calc.cpp
before: int clamp(int v, int hi) {
line: if (v > hi)
after: return hi;
slip: '>' -> '>='
why: at v == hi both branches
  give hi.
"""


def sh(cwd, *command):
    return subprocess.run(command, cwd=cwd, check=True, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          text=True).stdout


def write(folder, name, text):
    path = os.path.join(folder, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def state(repo):
    """Everything of the checkout a run could change: its files, index, refs and worktrees."""
    files = {}
    for top, _, names in os.walk(repo):
        for name in names:
            path = os.path.join(top, name)
            with open(path, "rb") as f:
                files[os.path.relpath(path, repo)] = (f.read(), os.stat(path).st_mtime_ns)
    return files


class PlantFaults(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.repo = os.path.join(cls.tmp.name, "checkout")
        cls.cache = os.path.join(cls.tmp.name, "cache")
        os.makedirs(cls.repo)
        sh(cls.repo, "git", "init", "-q", "-b", "main")
        sh(cls.repo, "git", "config", "user.email", "fixture@example.org")
        sh(cls.repo, "git", "config", "user.name", "Fixture")
        for name, text in (("CMakeLists.txt", CMAKE), ("calc.h", HEADER), ("calc.cpp", CALC_BEFORE),
                           ("tests/calc_test.cpp", TEST), ("tests/other_test.cpp", "int main() { return 0; }\n"),
                           ("tools/gen.py", GEN_BEFORE), ("scale.cpp", SCALE_BEFORE),
                           ("tools/scale.cpp", SCALE_GENERATOR), ("scaled.cpp", SCALED)):
            write(cls.repo, name, text)
        write(cls.repo, ".gitignore", "/build/\n")
        sh(cls.repo, "git", "add", ".")
        sh(cls.repo, "git", "commit", "-q", "-m", "base")
        sh(cls.repo, "git", "checkout", "-q", "-b", "change")
        write(cls.repo, "calc.cpp", CALC_AFTER)
        write(cls.repo, "calc.h", HEADER + HALF)
        write(cls.repo, "tests/other_test.cpp", OTHER_TEST)
        write(cls.repo, "table.cpp", TABLE)
        write(cls.repo, "rows.h", ROWS)
        write(cls.repo, "tools/plant-faults-equivalents.txt", EQUIVALENTS)
        write(cls.repo, "tools/gen.py", GEN_AFTER)
        write(cls.repo, "scale.cpp", SCALE_AFTER)
        write(cls.repo, "tools/scale.cpp", SCALE_GENERATOR_AFTER)
        sh(cls.repo, "git", "add", ".")
        sh(cls.repo, "git", "commit", "-q", "-m", "change")
        write(cls.repo, "calc.cpp", CALC_AFTER + TWICE)
        write(cls.repo, "limit.cpp", LIMIT)
        cls.before = state(cls.repo)
        # The fixture's objects kept out of the machine's compiler cache.
        cls.env = dict(os.environ, CCACHE_DISABLE="1")
        cls.report = os.path.join(cls.tmp.name, "report.json")
        cls.run_output = cls.tool("--jobs", "2", "--json", cls.report)
        with open(cls.report) as f:
            cls.result = json.load(f)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    @classmethod
    def tool(cls, *args):
        done = subprocess.run([sys.executable, TOOL, "--cache-dir", cls.cache, *args], cwd=cls.repo,
                              env=cls.env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if done.returncode:
            raise AssertionError("plant-faults failed:\n" + done.stdout)
        return done.stdout

    def outcomes(self):
        return sorted((s["file"], s["line"], s["slip"], s["outcome"], s["caught_by"])
                      for s in self.result["slips"])

    def test_dry_run_lists_the_slips_of_the_touched_lines_committed_or_not(self):
        listed = self.tool("--dry-run").splitlines()
        self.assertEqual(listed[:-1], [
            "calc.cpp:8: '>' -> '>='    | if (v > hi)  equivalent: at v == hi both branches give hi.",
            "calc.cpp:8: if condition inverted    | if (v > hi)",
            "calc.cpp:8: if branch dropped    | if (v > hi)",
            "calc.cpp:11: statement dropped    | calls++;",
            "calc.cpp:15: '+' -> '-'    | int twice(int v) { return v + v; }",
            "calc.h:4: 2 -> 3    | inline int half(int v) { return v / 2; }",
            "limit.cpp:3: 10 -> 11    | int limit() { return 10; }",
            "rows.h:1: 8 -> 9    | inline constexpr int kRows = 8;",
            "scale.cpp:1: 3 -> 4    | int scale() { return 3 | 0; }",
            "scale.cpp:1: 0 -> 1    | int scale() { return 3 | 0; }",
            "table.cpp:3: 1 -> 2    | static const int kSteps[] = {1, 2};",
            "table.cpp:3: 2 -> 3    | static const int kSteps[] = {1, 2};",
            "tools/gen.py:3: 7 -> 8    | ROWS = 7",
            "tools/gen.py:4: 3 -> 4    | UNUSED = 3  # nothing reads it",
            "tools/gen.py:5: 5 -> 6    | NOTE = 5  # written where no test looks",
            "tools/gen.py:10: 1 -> 2    | open(sys.argv[1], \"w\").write(str(ROWS * 2))",
            "tools/gen.py:10: 2 -> 3    | open(sys.argv[1], \"w\").write(str(ROWS * 2))",
            "tools/gen.py:10: statement dropped    | open(sys.argv[1], \"w\").write(str(ROWS * 2))",
            "tools/gen.py:11: 1 -> 2    | open(sys.argv[1] + \".note\", \"w\").write(str(NOTE))",
            "tools/gen.py:11: statement dropped    | open(sys.argv[1] + \".note\", \"w\").write(str(NOTE))",
            "tools/scale.cpp:3: 1 -> 2    | int main(int, char** argv) { std::ofstream(argv[1]) << (scale() | 0); }",
            "tools/scale.cpp:3: 0 -> 1    | int main(int, char** argv) { std::ofstream(argv[1]) << (scale() | 0); }",
            "tools/scale.cpp:4: 4 -> 5    | struct Inc { Inc() { std::ofstream(\"scale.inc\") << \"constexpr int kScaled = \" << "
            "scale() + 4 << \";\"; } } inc;",
        ])
        self.assertEqual(listed[-1], "22 slips to plant, 1 argued equivalent, in 41 lines of 8 files")

    def test_each_slip_is_caught_survives_or_stands_apart_as_equivalent(self):
        self.assertEqual(self.outcomes(), [
            ("calc.cpp", 8, "'>' -> '>='", "equivalent", ""),
            ("calc.cpp", 8, "if branch dropped", "caught", "calc:Clamp"),
            ("calc.cpp", 8, "if condition inverted", "caught", "calc:Clamp"),
            ("calc.cpp", 11, "statement dropped", "survived", ""),
            ("calc.cpp", 15, "'+' -> '-'", "caught", "calc:Clamp"),
            ("calc.h", 4, "2 -> 3", "caught", "calc:Clamp"),
            ("limit.cpp", 3, "10 -> 11", "survived", ""),
            ("rows.h", 1, "8 -> 9", "caught", "calc:Clamp"),
            ("scale.cpp", 1, "0 -> 1", "survived", ""),
            ("scale.cpp", 1, "3 -> 4", "caught", "calc:Clamp"),
            ("table.cpp", 3, "1 -> 2", "survived", ""),
            ("table.cpp", 3, "2 -> 3", "caught", "calc:Clamp"),
            ("tools/gen.py", 3, "7 -> 8", "caught", "calc:Clamp"),
            ("tools/gen.py", 4, "3 -> 4", "equivalent", ""),
            ("tools/gen.py", 5, "5 -> 6", "survived", ""),
            ("tools/gen.py", 10, "1 -> 2", "unsettled", ""),
            ("tools/gen.py", 10, "2 -> 3", "caught", "calc:Clamp"),
            ("tools/gen.py", 10, "statement dropped", "caught", "calc:Clamp"),
            ("tools/gen.py", 11, "1 -> 2", "unsettled", ""),
            ("tools/gen.py", 11, "statement dropped", "survived", ""),
            ("tools/scale.cpp", 3, "0 -> 1", "equivalent", ""),
            ("tools/scale.cpp", 3, "1 -> 2", "caught", "calc:Clamp"),
            ("tools/scale.cpp", 4, "4 -> 5", "caught", "calc:Clamp"),
        ])
        self.assertEqual((self.result["caught"], self.result["planted"], self.result["percent"]), (12, 18, 66.7))
        self.assertEqual(self.result["unsettled"], 2)

    def test_each_slip_is_tried_on_the_tests_that_execute_its_line_alone(self):
        # Both test programs link the library; only calc_test runs clamp(), only through the
        # header's inline code does it reach half(), no program holds limit(), only calc_test
        # runs step() that reads the table, and only calc_test opens the generator's table (and
        # scale, by the folder's descriptor), not its note: listing their folder, other_test reads
        # neither, but it sees a note no longer written.
        tried = {(s["file"], s["line"], s["slip"]): (s["outcome"], s["note"], sorted(s["tests"]))
                 for s in self.result["slips"]}
        for slip, expected in [
            (("calc.cpp", 8, "if condition inverted"), ("caught", "", ["calc:Clamp"])),
            (("calc.cpp", 11, "statement dropped"), ("survived", "1 tests of calc_test", ["calc:Clamp"])),
            (("calc.h", 4, "2 -> 3"), ("caught", "", ["calc:Clamp"])),
            (("limit.cpp", 3, "10 -> 11"), ("survived", "reached by no test", [])),
            (("scale.cpp", 1, "3 -> 4"), ("caught", "", ["calc:Clamp"])),
            (("table.cpp", 3, "1 -> 2"), ("survived", "1 tests of calc_test", ["calc:Clamp"])),
            (("tools/gen.py", 3, "7 -> 8"), ("caught", "", ["calc:Clamp"])),
            (("tools/gen.py", 5, "5 -> 6"), ("survived", "no test opens the data it changed", [])),
            # What the generators wrote came out the same: the library that only the scale's
            # generator runs is held by the test programs too, the generator's own code by none.
            (("scale.cpp", 1, "0 -> 1"), ("survived", "the build's outputs came out the same", [])),
            (("tools/scale.cpp", 3, "0 -> 1"),
             ("equivalent", "the build's generators alone hold it, and what they write came out the same", [])),
            # What the scale's generator writes into the code no test opens: the program compiled
            # from it is made again and tried.
            (("tools/scale.cpp", 4, "4 -> 5"), ("caught", "", ["calc:Clamp"])),
            (("tools/gen.py", 11, "statement dropped"),
             ("survived", "2 tests of calc_test, other_test", ["calc:Clamp", "other:Nothing"])),
        ]:
            with self.subTest(slip=slip):
                self.assertEqual(tried[slip], expected)
        # The header of constants that no counter holds is tried on the programs that load the
        # library including it, the likeliest first: calc_test, which reads it, catches it.
        outcome, note, tests = tried[("rows.h", 1, "8 -> 9")]
        self.assertEqual((outcome, note), ("caught", ""))
        self.assertIn("calc:Clamp", tests)
        self.assertLessEqual(set(tests), {"calc:Clamp", "other:Nothing"})

    def test_the_plain_report_names_the_survivor_and_gives_the_figure(self):
        self.assertIn("Slips that left every test green (6):\n"
                      "  calc.cpp:11: statement dropped    | calls++;\n"
                      "      (1 tests of calc_test)\n"
                      "  limit.cpp:3: 10 -> 11    | int limit() { return 10; }\n"
                      "      (reached by no test)\n"
                      "  scale.cpp:1: 0 -> 1    | int scale() { return 3 | 0; }\n"
                      "      (the build's outputs came out the same)\n"
                      "  table.cpp:3: 1 -> 2    | static const int kSteps[] = {1, 2};\n"
                      "      (1 tests of calc_test)\n"
                      "  tools/gen.py:5: 5 -> 6    | NOTE = 5  # written where no test looks\n"
                      "      (no test opens the data it changed)\n", self.run_output)
        self.assertIn("calc.cpp:8: '>' -> '>='    | if (v > hi)\n"
                      "      why: at v == hi both branches give hi.", self.run_output)
        self.assertIn("tools/gen.py:4: 3 -> 4    | UNUSED = 3  # nothing reads it\n"
                      "      why: the build's generators alone hold it, and what they write came out the same",
                      self.run_output)
        # A generator the slip breaks fails the build past any object's compile: no test told it.
        self.assertIn("Slips left unsettled, neither caught nor survived, not counted (2):\n"
                      "  tools/gen.py:10: 1 -> 2    | open(sys.argv[1], \"w\").write(str(ROWS * 2))\n"
                      "      (the build failed: ", self.run_output)
        self.assertIn("Caught 12 of 18 slips planted (66.7 %), 3 equivalent, 2 unsettled, 0 not compiling",
                      self.run_output)

    def test_the_checkout_is_left_as_it_was_and_the_copies_whole(self):
        self.assertEqual(state(self.repo), self.before)
        self.assertEqual(sh(self.repo, "git", "worktree", "list").count("\n"), 1)
        for worker in ("w0", "w1"):
            copy = os.path.join(self.cache, os.listdir(self.cache)[0], worker)
            for name in ("calc.cpp", "limit.cpp"):
                with open(os.path.join(copy, name)) as f, open(os.path.join(self.repo, name)) as g:
                    self.assertEqual(f.read(), g.read(), worker + "/" + name)

    def test_slips_past_the_time_given_are_not_tried_nor_counted(self):
        # A test stopped at its time limit left its temporary files in the first copy's build,
        # a named pipe among them, which the other copy takes as it stands.
        left = os.path.join(self.cache, os.listdir(self.cache)[0], "w0", "build", copies.TEMPORARY, "stopped")
        os.makedirs(left, exist_ok=True)
        if not os.path.exists(os.path.join(left, "signal")):
            os.mkfifo(os.path.join(left, "signal"))
        said = self.tool("--minutes", "0", "--jobs", "2")
        self.assertNotIn(" 1/22 ", said)
        self.assertIn("Slips not tried in the time given, not counted: 22\n", said)
        self.assertIn("Caught 0 of 0 slips planted", said)

    def test_asked_to_stop_it_ends_the_slips_under_way_and_reports(self):
        run = subprocess.Popen([sys.executable, TOOL, "--cache-dir", self.cache, "--jobs", "1"], cwd=self.repo,
                               env=self.env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        said = []
        with run.stdout:
            for line in run.stdout:
                said.append(line)
                if " 1/22 " in line:
                    run.send_signal(signal.SIGTERM)
        self.assertEqual(run.wait(), 0, "".join(said))
        said = "".join(said)
        self.assertIn("stopping after the slips under way", said)
        self.assertNotIn(" 3/22 ", said)
        self.assertRegex(said, r"Slips not tried in the time given, not counted: (20|21)\n")
        self.assertEqual(state(self.repo), self.before)
        copy = os.path.join(self.cache, os.listdir(self.cache)[0], "w0")
        for name in ("calc.cpp", "limit.cpp", "tools/gen.py"):
            with open(os.path.join(copy, name)) as f, open(os.path.join(self.repo, name)) as g:
                self.assertEqual(f.read(), g.read(), name)

    def test_a_sample_is_the_same_for_a_seed(self):
        first = self.tool("--dry-run", "--max-slips", "2", "--seed", "7")
        self.assertEqual(first, self.tool("--dry-run", "--max-slips", "2", "--seed", "7"))
        self.assertIn("A sample of 2 of the 22 slips planned (seed 7)", first)
        self.assertTrue(first.rstrip().endswith("2 slips to plant, 1 argued equivalent, in 41 lines of 8 files"))


class Building(unittest.TestCase):
    def test_a_target_rebuilt_is_known_though_ninja_compacts_its_log(self):
        # ninja rewrites a log grown long with repeated rows as it starts a build: what it then
        # appends no longer starts where the log ended before. What was made on the way to the
        # target asked for (a library a test program loads) is known all the same.
        with tempfile.TemporaryDirectory() as root:
            worker = copies.Worker("w", root, None, root)
            write(worker.build, "build.ninja",
                  "rule cp\n  command = cp $in $out\nbuild mid: cp in\nbuild out: cp mid\nbuild other: cp other.in\n")
            write(worker.build, "in", "1")
            write(worker.build, "other.in", "1")
            sh(worker.build, "ninja")
            log = os.path.join(worker.build, ".ninja_log")
            with open(log) as f:
                row = f.read().splitlines()[1]
            with open(log, "a") as f:
                f.write((row + "\n") * 400)
            os.utime(os.path.join(worker.build, "in"), ns=(time.time_ns() + 10**9,) * 2)
            built, rebuilt, _ = worker.ninja([os.path.join(worker.build, "out")], 1)
            self.assertTrue(built)
            self.assertEqual(rebuilt, {os.path.join(worker.build, "mid"), os.path.join(worker.build, "out")})
            with open(log) as f:
                self.assertLess(len(f.read().splitlines()), 10, "the log was not compacted")


    def test_a_build_that_does_not_end_is_stopped_with_what_it_started(self):
        # A generator a slip sends round for ever, talking all the while: the build is stopped at
        # its limit, the generator with it, and fails as a step of the build that is no compile.
        with tempfile.TemporaryDirectory() as root:
            worker = copies.Worker("w", root, None, root)
            write(worker.build, "build.ninja",
                  "rule talk\n  command = sh -c 'echo $$$$ > pid; while :; do echo again; sleep 0.01; done'\n"
                  "build data: talk\n")
            started = time.monotonic()
            built, _, output = worker.ninja([os.path.join(worker.build, "data")], 1, limit=2)
            self.assertFalse(built)
            self.assertLess(time.monotonic() - started, 30)
            self.assertIn("FAILED: (not ended in 2 s)", output)
            slip = slips.Slip("gen.py", 1, "x", "y", [])
            running.build_failed(slip, output)
            self.assertEqual(slip.outcome, "unsettled")
            with open(os.path.join(worker.build, "pid")) as f:
                pid = int(f.read())
            for _ in range(100):
                if not os.path.exists("/proc/%d" % pid):
                    break
                time.sleep(0.05)
            self.assertFalse(os.path.exists("/proc/%d" % pid), "the generator goes on")


class Batching(unittest.TestCase):
    """A slip's tests of one program run in one process of it, a test that caught a slip of the
    file before alone and first, and a failure counts only once its test fails alone, as CTest
    runs it: here on a stand-in for a GoogleTest program that fails the cases it is told to."""

    CASES = """#!/usr/bin/env python3
import os, sys
names = [a.split("=", 1)[1] for a in sys.argv[1:] if a.startswith("--gtest_filter=")]
names = names[0].split(":") if names else ["Plain.Run"]
failing = os.environ.get("FAILING", "").split(",")
for i, name in enumerate(names):
    # Pair.Two fails after Pair.One in the same process: the two share a state they should not.
    if name in failing or (name == "Pair.Two" and "Pair.One" in names[:i]):
        print("[  FAILED  ] " + name + " (1 ms)")
        sys.exit(1)
    print("[       OK ] " + name + " (1 ms)")
with open(os.environ["LOG"], "a") as log:
    log.write(" ".join(names) + "\\n")
"""

    class Copy:
        unshare = None
        gate = copies.Gate()

        def command(self, command, cwd):
            return command

        def actual(self, path):
            return path

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)
        program = os.path.join(self.tmp.name, "cases")
        write(self.tmp.name, "cases", self.CASES)
        os.chmod(program, 0o755)
        self.log = os.path.join(self.tmp.name, "log")
        copy = self.Copy()

        def test(name, *filters, props=None):
            command = [program] + (["--gtest_filter=" + ":".join(filters)] if filters else [])
            return running.Test(name, command, dict(props or {}, WORKING_DIRECTORY=self.tmp.name), copy)

        self.a = test("pair:Pair[1/2]", "Pair.One", "Pair.Three")
        self.b = test("pair:Pair[2/2]", "Pair.Two")
        self.c = test("pair:Alone", "Pair.Four", props={"PASS_REGULAR_EXPRESSION": ["OK"]})
        self.plain = test("plain:Run")
        args = type("Args", (), {"timeout": None, "minutes": None, "seed": 1})()
        self.run_ = running.Run(args, {}, [], self.tmp.name)
        self.slip = slips.Slip("x.cpp", 1, "", "0 -> 1", [])

    def failing(self, tests, failing=""):
        """The test found failing and the processes started, by what each ran."""
        os.environ.update(FAILING=failing, LOG=self.log)
        found = None
        for batch in self.run_.batches(self.slip, tests):
            found, _ = self.run_.failing(batch)
            if found:
                break
        with open(self.log) if os.path.exists(self.log) else contextlib.nullcontext(None) as log:
            ran = log.read().splitlines() if log else []
        os.remove(self.log) if os.path.exists(self.log) else None
        return found.name if found else None, ran

    def test_runs_and_what_they_find(self):
        a, b, c, plain = self.a, self.b, self.c, self.plain
        for order, failing, killers, expected in [
            # Nothing fails: one process for the program's tests that can share one, one for each other.
            ([a, plain, c], "", {}, (None, ["Pair.One Pair.Three", "Plain.Run", "Pair.Four"])),
            # The failing case's test, found in the process of all, then seen failing alone.
            ([a, plain, b], "Pair.Three", {}, ("pair:Pair[1/2]", [])),
            # Pair.Two fails only after Pair.One in one process: alone, each passes.
            ([a, b], "", {}, (None, ["Pair.Two", "Pair.One Pair.Three"])),
            # A test that caught a slip of the file runs alone and first.
            ([b, a], "", {"pair:Pair[2/2]": 1}, (None, ["Pair.Two", "Pair.One Pair.Three"])),
        ]:
            with self.subTest(order=[t.name for t in order], failing=failing):
                self.run_.killers = {"x.cpp": killers}
                self.assertEqual(self.failing(order, failing), expected)

    def test_the_dearest_batches_start_first(self):
        # A header compiled by three objects, a file the build's generator runs, a plain file.
        coverage = type("Map", (), {})()
        coverage.objects = {"h.h": ["a.o", "b.o", "c.o"], "g.cpp": ["g.o"], "x.cpp": ["x.o"]}
        coverage.reach = lambda slip: (set(), slip.file == "g.cpp")
        self.run_.coverage = coverage
        self.run_.slips = [slips.Slip(f, n, "", "0 -> 1", [])
                           for f, k in (("x.cpp", 3), ("h.h", 2), ("g.cpp", 1)) for n in range(k)]
        self.run_.plan(1)
        self.assertEqual([[s.file for s in batch] for batch in self.run_.queue],
                         [["h.h", "h.h"], ["g.cpp"], ["x.cpp", "x.cpp"], ["x.cpp"]])


class Judging(unittest.TestCase):
    """What a slip's tests make of it: a catch is a failure its test repeats when run alone a second
    time; a test that fails once and then passes caught nothing, and the slip goes on to the
    others; a test stopped at its time limit or ended by a signal leaves the slip unsettled, neither
    caught nor survived. Here on stand-ins that fail, fail once, hang, or are killed."""

    STAND_IN = """#!/usr/bin/env python3
import os, signal, sys, time
runs = os.path.join(os.environ["RUNS"], os.environ["MODE"])
ran = int(open(runs).read()) if os.path.exists(runs) else 0
open(runs, "w").write(str(ran + 1))
mode = os.environ["MODE"]
if mode == "hangs":
    time.sleep(60)
if mode == "killed":
    os.kill(os.getpid(), signal.SIGKILL)
sys.exit(1 if mode == "fails" or (mode == "once" and ran == 0) else 0)
"""

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)
        self.program = os.path.join(self.tmp.name, "stand-in")
        write(self.tmp.name, "stand-in", self.STAND_IN)
        os.chmod(self.program, 0o755)

    def judged(self, *modes):
        """The outcome of a slip tried on one stand-in of each mode, in that order, and how often
        each ran."""
        runs = tempfile.mkdtemp(dir=self.tmp.name)
        copy = Batching.Copy()
        tests = [running.Test("judge:" + m, [self.program], {"ENVIRONMENT": ["MODE=" + m, "RUNS=" + runs],
                                                              "WORKING_DIRECTORY": self.tmp.name}, copy)
                 for m in modes]
        args = type("Args", (), {"timeout": 1.0, "minutes": None, "seed": 1})()
        run = running.Run(args, {}, [], self.tmp.name)
        run.durations = {t.name: rank for rank, t in enumerate(tests)}  # tried in the order given
        slip = slips.Slip("x.cpp", 1, "", "0 -> 1", [])
        run.judge(slip, tests)
        counts = {}
        for m in modes:
            with contextlib.suppress(FileNotFoundError), open(os.path.join(runs, m)) as f:
                counts[m] = int(f.read())
        return slip.outcome, slip.caught_by, slip.note, counts

    def test_what_each_kind_of_failure_makes_of_a_slip(self):
        for modes, expected in [
            # A steady failure, seen twice alone.
            (("fails",), ("caught", "judge:fails", "", {"fails": 2})),
            # Failed once by chance: no catch, and nothing else caught it.
            (("once",), ("survived", "", "1 tests of stand-in; failed once, then passed: judge:once", {"once": 2})),
            # The slip goes on to the next test, which catches it.
            (("once", "fails"),
             ("caught", "judge:fails", "failed once, then passed: judge:once", {"once": 2, "fails": 2})),
            (("hangs", "fails"), ("unsettled", "", "judge:hangs timed out after 1 s", {"hangs": 2})),
            (("killed",), ("unsettled", "", "judge:killed ended by signal 9", {"killed": 2})),
            (("passes",), ("survived", "", "1 tests of stand-in", {"passes": 1})),
        ]:
            with self.subTest(modes=modes):
                self.assertEqual(self.judged(*modes), expected)

    def test_a_test_run_alone_waits_for_the_builds_under_way(self):
        # The window-manager tests start their own X server: beside another copy's build they
        # timed out. CTest runs them alone, and so does the run, a build of any copy included.
        copy = Batching.Copy()
        copy.gate = copies.Gate()
        log = os.path.join(self.tmp.name, "order")
        serial = running.Test("wm:Alone", ["sh", "-c", "echo test >> " + log],
                              {"RUN_SERIAL": True, "WORKING_DIRECTORY": self.tmp.name}, copy)
        build_in, build_may_end = threading.Event(), threading.Event()

        def build():
            with copy.gate.shared():
                with open(log, "a") as f:
                    f.write("build in\n")
                build_in.set()
                build_may_end.wait()
                with open(log, "a") as f:
                    f.write("build out\n")

        builder = threading.Thread(target=build)
        builder.start()
        build_in.wait()
        tester = threading.Thread(target=serial.passes, args=(10,))
        tester.start()
        with copy.gate.turn:
            copy.gate.turn.wait_for(lambda: copy.gate.waiting == 1, timeout=10)
        build_may_end.set()
        builder.join()
        tester.join()
        with open(log) as f:
            self.assertEqual(f.read(), "build in\nbuild out\ntest\n")


class Equivalents(unittest.TestCase):
    """The equivalents file: a block argues the one line that its text and the lines around it
    name, so that a twin of the same text elsewhere is planted; a block that names no line of the
    tree, or a line that takes no such slip, is told at the run's start; a block of the first form
    (no lines around) still argues a line whose text is the file's only one of it, and the tool
    gives it its context."""

    CODE = """static int calls;

int clamp(int v, int hi) {
    calls++;
    if (v > hi)
        return hi;
    return v;
}

int cap(int v, int hi) {
    calls++;
    if (v > hi)
        return hi - 1;
    return v;
}
"""
    BLOCKS = """# the fixture's equivalents
file: a.cpp
before: calls++;
line: if (v > hi)
after: return hi;
slip: '>' -> '>='
why: at v == hi both branches
  give hi.

file: a.cpp
line: calls++;
slip: statement dropped
why: nobody reads calls.

file: a.cpp
line: return v * 2;
slip: '*' -> '/'
why: a line since rewritten.

file: a.cpp
before: if (v > hi)
line: return hi - 1;
after: return v;
slip: 2 -> 3
why: a slip the line does not take.

file: gone.cpp
line: int gone = 1;
slip: 1 -> 2
why: a file since removed.

file: a.cpp
line: return hi - 1;
slip: 1 -> 2
why: the first form, on the file's only line of that text.
"""

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)
        self.repo = os.path.join(self.tmp.name, "checkout")
        os.makedirs(self.repo)
        sh(self.repo, "git", "init", "-q", "-b", "main")
        sh(self.repo, "git", "config", "user.email", "fixture@example.org")
        sh(self.repo, "git", "config", "user.name", "Fixture")
        write(self.repo, "a.cpp", "")
        sh(self.repo, "git", "add", ".")
        sh(self.repo, "git", "commit", "-q", "-m", "base")
        sh(self.repo, "git", "checkout", "-q", "-b", "change")
        write(self.repo, "a.cpp", self.CODE)
        write(self.repo, "tools/plant-faults-equivalents.txt", self.BLOCKS)

    def tool(self, *args):
        return sh(self.repo, sys.executable, TOOL, "--cache-dir", os.path.join(self.tmp.name, "cache"), *args)

    def test_a_block_argues_its_line_alone_and_the_blocks_that_argue_none_are_told(self):
        said = self.tool("--dry-run")
        listed = said.splitlines()
        for line in [
            "a.cpp:4: statement dropped    | calls++;",
            "a.cpp:5: '>' -> '>='    | if (v > hi)  equivalent: at v == hi both branches give hi.",
            # The twin of the line argued, in the other function, is planted.
            "a.cpp:12: '>' -> '>='    | if (v > hi)",
            "a.cpp:11: statement dropped    | calls++;",
            "a.cpp:13: 1 -> 2    | return hi - 1;  equivalent: the first form, on the file's only line of that text.",
        ]:
            with self.subTest(line=line):
                self.assertIn(line, listed)
        self.assertEqual(said.split("a.cpp:4:")[0],
                         "Equivalents that set apart no slip of the tree (4), in tools/plant-faults-equivalents.txt:\n"
                         "  line 10: a.cpp: statement dropped    | calls++;\n"
                         "      (its text is that of 2 lines (4, 11): name the line by the lines around it)\n"
                         "  line 15: a.cpp: '*' -> '/'    | return v * 2;\n"
                         "      (its line is found nowhere)\n"
                         "  line 20: a.cpp: 2 -> 3    | return hi - 1;\n"
                         "      (line 13 takes no such slip)\n"
                         "  line 27: gone.cpp: 1 -> 2    | int gone = 1;\n"
                         "      (no such file)\n"
                         "Equivalents without the lines around theirs (1), in tools/plant-faults-equivalents.txt: "
                         "python3 tools/plant-faults.py --convert-equivalents gives them those\n")

    def test_the_first_form_is_given_its_context_and_the_blocks_that_argue_nothing_left_out(self):
        said = self.tool("--convert-equivalents")
        self.assertIn("2 blocks given the lines around theirs, 3 left out", said)
        self.assertIn("one block for each of lines 4, 11, to read again: a.cpp: statement dropped    | calls++;", said)
        with open(os.path.join(self.repo, "tools/plant-faults-equivalents.txt")) as f:
            converted = f.read()
        self.assertIn("file:   a.cpp\n"
                      "before: int clamp(int v, int hi) {\n"
                      "line:   calls++;\n"
                      "after:  if (v > hi)\n"
                      "slip:   statement dropped\n"
                      "why: nobody reads calls.\n", converted)
        self.assertIn("file:   a.cpp\n"
                      "before: if (v > hi)\n"
                      "line:   return hi - 1;\n"
                      "after:  return v;\n"
                      "slip:   1 -> 2\n"
                      "why: the first form, on the file's only line of that text.\n", converted)
        self.assertIn("why: at v == hi both branches\n  give hi.\n", converted)
        self.assertNotIn("return v * 2", converted)
        self.assertNotIn("gone.cpp", converted)
        said = self.tool("--dry-run")
        # Nothing left to tell at the start.
        self.assertTrue(said.startswith("a.cpp:4: statement dropped    | calls++;  equivalent: nobody reads calls.\n"),
                        said)
        self.assertIn("a.cpp:12: '>' -> '>='    | if (v > hi)\n", said)


class Planning(unittest.TestCase):
    """Which slips a touched line gets: only slips of code, never of a type, a stream or a text."""

    def slips(self, code):
        lines = set(range(1, code.count("\n") + 2))
        return [(s.line, s.slip) for s in slips.plan_file("f.cpp", code, lines)]

    def test_lines_and_their_slips(self):
        cases = [
            ("std::vector<int> v;\n", []),
            ("template <typename T> T f();\n", []),
            ("out << a >> b;\n", []),
            ('label = tr("Pression") + unit;\n', []),
            ("// if (a < b) return 1;\n", []),
            ('qWarning() << "x" << 2;\n', []),
            ("#define LIMIT 3\n", []),
            ('const char* t = "a < b, 3";\n', []),
            ("int R410A = f(x);\n", []),
            ("bool ok = a <= b && c != 2.5;\n",
             [(1, "'<=' -> '<'"), (1, "'&&' -> '||'"), (1, "'!=' -> '=='"), (1, "2.5 -> 2.6")]),
            ("double x = 1e-6 + 0x0F * 9.9;\n", [(1, "'+' -> '-'"), (1, "1e-6 -> 2e-6"),
                                                 (1, "0x0F -> 0x10"), (1, "9.9 -> 9.8")]),
            ("int a = b - 1 - 1;\n", [(1, "'-' -> '+' (#1)"), (1, "'-' -> '+' (#2)"),
                                      (1, "1 -> 2 (#1)"), (1, "1 -> 2 (#2)")]),
            ("void f() {\n    g(1);\n    x = y;\n    Type z(2);\n    return;\n}\n",
             [(2, "1 -> 2"), (2, "statement dropped"), (3, "statement dropped"), (4, "2 -> 3")]),
            ("virtual void answer() = 0;\n", []),
            ("if (auto* hooks = testHooks()) hooks->answer();\n", []),
            ("if (Form* m = main(); m && m->Visible()) {\n",
             [(1, "'&&' -> '||'"), (1, "if condition inverted"), (1, "if branch dropped")]),
            ("struct S {\n    S(int);\n    int n = 0;\n};\n", [(3, "0 -> 1")]),
            ("void f() {\n    int a = g(b,\n          c);\n}\n", []),
            ("void f() {\n    if (a &&\n        b)\n        done = true;\n}\n",
             [(2, "'&&' -> '||'"), (2, "if condition inverted"), (2, "if branch dropped"),
              (4, "true -> false"), (4, "statement dropped")]),
        ]
        for code, expected in cases:
            with self.subTest(code=code):
                self.assertEqual(self.slips(code), expected)

    def test_a_planted_slip_changes_only_its_place(self):
        code = "void f() {\n    if (a > b)\n        g(c);\n}\n"
        planted = {s.slip: slips.plant(code, s) for s in slips.plan_file("f.cpp", code, {2, 3})}
        self.assertEqual(planted, {
            "'>' -> '>='": "void f() {\n    if (a >= b)\n        g(c);\n}\n",
            "if condition inverted": "void f() {\n    if (!(a > b))\n        g(c);\n}\n",
            "if branch dropped": "void f() {\n    if (false)\n        g(c);\n}\n",
            "statement dropped": "void f() {\n    if (a > b)\n        {}\n}\n",
        })
        code = "if (Form* m = main(); m && v) {\n"
        planted = {s.slip: slips.plant(code, s) for s in slips.plan_file("f.cpp", code, {1})}
        self.assertEqual(planted["if condition inverted"], "if (Form* m = main(); !(m && v)) {\n")


if __name__ == "__main__":
    unittest.main()
