#!/usr/bin/env python3
"""The planted-fault run (tools/plant-faults.py) on a checkout of its own: a tiny C++ library whose
change holds a slip its test catches, one it does not, one argued equivalent, and lines that are
no place for a slip, built shared as the suite's libraries are under the run and loaded by two test
programs that are not linked again when it changes, of which only one runs most of it, so that each
slip is seen tried on the tests that execute its line alone. Its parts, each on a case of its own,
are in plant_faults_parts_test.py."""
import json
import os
import signal
import subprocess
import sys
import tempfile
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")
TOOL = os.path.join(TOOLS, "plant-faults.py")
sys.dont_write_bytecode = True  # nothing written into the checkout
sys.path.insert(0, TOOLS)
from plantfaults import copies  # noqa: E402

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


if __name__ == "__main__":
    unittest.main()
