#!/usr/bin/env python3
"""The planted-fault run's parts, each on a small case of its own: which outputs a build remade and
a build that does not end, how a slip's tests are batched and judged, the equivalents file's
blocks, and the slips planned on lines of the kinds the suite is written in. The whole run on a
checkout of its own is in plant_faults_test.py."""
import contextlib
import os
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
from plant_faults_test import sh, write  # noqa: E402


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
    """What a slip's tests make of it: a catch is a failure its test repeats, the same, when run
    alone a second time, and a test that caught slips passes on the unchanged code; a test that
    fails once and then passes, or fails otherwise the second time, caught nothing, and the slip
    goes on to the others; a test stopped at its time limit or ended by a signal leaves the slip
    unsettled, neither caught nor survived. Here on stand-ins that fail, fail once, fail otherwise
    each time, fail at random, fail only under the slip, hang, or are killed."""

    STAND_IN = """#!/usr/bin/env python3
import os, random, signal, sys, time
runs = os.path.join(os.environ["RUNS"], os.environ["MODE"])
ran = int(open(runs).read()) if os.path.exists(runs) else 0
open(runs, "w").write(str(ran + 1))
mode = os.environ["MODE"]
if mode == "hangs":
    time.sleep(60)
if mode == "killed":
    os.kill(os.getpid(), signal.SIGKILL)
if mode == "differs":
    print("[  FAILED  ] Case.Number%d (1 ms)" % ran)
    sys.exit(1)
if mode == "random":
    # Half the time, the same assertion, with a value of its own; drawn from its run's number, so
    # that the fixture runs alike each time (a draw in which it fails twice running under three of
    # its eight slips, then passes once).
    value = random.Random(ran + 6).random()
    if value < 0.5:
        print("flaky.cpp:7: Failure\\nExpected: value >= 0.5, actual: %f\\n[  FAILED  ] Flaky.Case (%d ms)" %
              (value, ran))
        sys.exit(1)
if mode == "slipped" and os.path.exists(os.path.join(os.environ["RUNS"], "planted")):
    print("[  FAILED  ] Steady.Case (1 ms)")
    sys.exit(1)
sys.exit(1 if mode == "fails" or (mode == "once" and ran == 0) else 0)
"""

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)
        self.program = os.path.join(self.tmp.name, "stand-in")
        write(self.tmp.name, "stand-in", self.STAND_IN)
        os.chmod(self.program, 0o755)

    def stand_ins(self, *modes):
        """A run, one stand-in test of each mode, and the folder of their runs' counts."""
        runs = tempfile.mkdtemp(dir=self.tmp.name)
        copy = Batching.Copy()
        tests = [running.Test("judge:" + m, [self.program], {"ENVIRONMENT": ["MODE=" + m, "RUNS=" + runs],
                                                              "WORKING_DIRECTORY": self.tmp.name}, copy)
                 for m in modes]
        args = type("Args", (), {"timeout": 1.0, "minutes": None, "seed": 1})()
        run = running.Run(args, {}, [], self.tmp.name)
        run.durations = {t.name: rank for rank, t in enumerate(tests)}  # tried in the order given
        return run, tests, runs

    def judged(self, *modes):
        """The outcome of a slip tried on one stand-in of each mode, in that order, and how often
        each ran."""
        run, tests, runs = self.stand_ins(*modes)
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
            # Failed twice, but not alike: no catch either.
            (("differs", "fails"),
             ("caught", "judge:fails", "failed twice, differently: judge:differs", {"differs": 2, "fails": 2})),
            (("hangs", "fails"), ("unsettled", "", "judge:hangs timed out after 1 s", {"hangs": 2})),
            (("killed",), ("unsettled", "", "judge:killed ended by signal 9", {"killed": 2})),
            (("passes",), ("survived", "", "1 tests of stand-in", {"passes": 1})),
        ]:
            with self.subTest(modes=modes):
                self.assertEqual(self.judged(*modes), expected)

    def test_a_test_that_fails_at_random_is_credited_with_no_slip(self):
        # Eight slips that only a test failing half the time reaches, a ninth that a steady test
        # catches. Run twice under a slip, the random test fails alike now and then: its catches
        # are given back once it fails on the unchanged code, the steady test's stand.
        run, (flaky, steady), runs = self.stand_ins("random", "slipped")
        planted = os.path.join(runs, "planted")
        run.slips = [slips.Slip("x.cpp", n, "", "0 -> 1", []) for n in range(1, 10)]
        open(planted, "w").close()
        for slip in run.slips[:8]:
            run.judge(slip, [flaky])
        run.judge(run.slips[8], [steady])
        os.remove(planted)
        self.assertGreater(sum(s.caught_by == flaky.name for s in run.slips), 0)  # else the fixture shows nothing
        again = run.set_aside({t.name: t for t in (flaky, steady)})
        self.assertEqual(sum(s.caught_by == flaky.name for s in run.slips), 0)
        self.assertEqual(run.unsure, {flaky.name})
        self.assertTrue(again and all(s.outcome == "planned" for s in again))
        self.assertEqual((run.slips[8].outcome, run.slips[8].caught_by), ("caught", steady.name))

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
