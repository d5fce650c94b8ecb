"""The running and the judging: the tests as CTest runs them, and each slip planted, built, tried
on the tests that reach its line and judged caught, survived or unsettled."""
import contextlib
import json
import os
import random
import re
import signal
import subprocess
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass

from .copies import TEMPORARY, Gate, Worker, write_newer
from .slips import plant


def side_by_side(items, run, alone, workers):
    """run(item) for each item, side by side as CTest runs tests, those `alone` says run alone after
    the others; returns item -> what run gave."""
    together = [i for i in items if not alone(i)]
    with ThreadPoolExecutor(max(1, workers)) as pool:
        results = dict(zip(together, pool.map(run, together)))
    results.update({i: run(i) for i in items if alone(i)})
    return results



def ctest_tests(worker):
    """The CTest tests whose command is a program of a copy's build, each with what it needs."""
    done = worker.run(["ctest", "--test-dir", worker.build, "--show-only=json-v1"])
    listed = json.loads(done.stdout.decode())
    tests = []
    for t in listed.get("tests", []):
        command = t.get("command") or []
        if not command or not os.path.normpath(command[0]).startswith(worker.build + os.sep):
            continue
        props = {p["name"]: p["value"] for p in t.get("properties", [])}
        tests.append(Test(t["name"], command, props, worker))
    return tests


@dataclass
class Test:
    name: str
    command: list
    props: dict
    worker: Worker
    seconds: float = 0.0  # as long as it took on the unchanged code, or at its first pass
    output: str = ""  # what it printed when last run

    def program(self):
        return os.path.normpath(self.command[0])

    def cases(self):
        """The GoogleTest cases the test runs by name (its command a program and a filter of
        names), or None."""
        if len(self.command) != 2 or not self.command[1].startswith("--gtest_filter="):
            return None
        names = self.command[1][len("--gtest_filter="):]
        return None if not names or re.search(r"[-*?]", names) else names.split(":")

    def together(self):
        """What tests must share to run in one process: program and every property but a
        timeout (None for a test that cannot)."""
        if self.cases() is None or {"PASS_REGULAR_EXPRESSION", "WILL_FAIL"} & set(self.props):
            return None
        return self.program(), json.dumps({k: v for k, v in self.props.items() if k != "TIMEOUT" and
                                           not k.startswith("_")}, sort_keys=True)

    def serial(self):
        """Whether CTest runs the test with nothing beside it."""
        return str(self.props.get("RUN_SERIAL", "")).upper() in ("1", "ON", "YES", "Y", "TRUE")

    def passes(self, limit, env=None, wrap=()):
        """Runs the test as CTest would, its command after `wrap`; returns (passed, why not)."""
        with self.worker.gate.alone() if self.serial() else self.worker.gate.shared():
            return self.run_once(limit, env, wrap)

    def run_once(self, limit, env, wrap):
        env = dict(env or os.environ)
        if self.worker.unshare:
            # Temporary files beside the build, in the copy's mount: a hard link from the system's
            # temporary folder into the build crosses mounts there, where the tests expect it to work.
            env["TMPDIR"] = os.path.join(self.worker.build, TEMPORARY)
            os.makedirs(self.worker.actual(env["TMPDIR"]), exist_ok=True)
        for pair in self.props.get("ENVIRONMENT", []):
            name, _, value = pair.partition("=")
            env[name] = value
        own = self.props.get("TIMEOUT")
        if own:
            limit = min(limit, float(own)) if limit else float(own)
        cwd = self.props.get("WORKING_DIRECTORY") or os.path.dirname(self.program())
        started = time.monotonic()
        process = subprocess.Popen(self.worker.command([*wrap, *self.command], cwd), cwd=self.worker.actual(cwd), env=env,
                                   stdout=subprocess.PIPE, stderr=subprocess.STDOUT, start_new_session=True)
        try:
            output, _ = process.communicate(timeout=limit)
        except subprocess.TimeoutExpired:
            with contextlib.suppress(ProcessLookupError):
                os.killpg(process.pid, signal.SIGKILL)
            process.communicate()
            return False, "timed out after %.0f s" % limit
        finally:
            with contextlib.suppress(ProcessLookupError):
                os.killpg(process.pid, signal.SIGKILL)  # what the test left running
        took = time.monotonic() - started
        text = self.output = output.decode(errors="replace")
        passed = process.returncode == 0
        if self.props.get("PASS_REGULAR_EXPRESSION"):
            passed = any(re.search(p, text) for p in self.props["PASS_REGULAR_EXPRESSION"])
        if any(re.search(p, text) for p in self.props.get("FAIL_REGULAR_EXPRESSION", [])):
            passed = False
        if self.props.get("WILL_FAIL"):
            passed = not passed
        if passed and not self.seconds:
            self.seconds = took
        if passed:
            return True, ""
        # A test ended by a signal it did not raise itself (a kill from outside) is worth a look.
        return False, "ended by signal %d" % -process.returncode if process.returncode < 0 else "failed"


# A slip's build (its compile, links and the generators it runs again) that takes longer is stopped
# and the slip left unsettled: a generator a slip sends round for ever would hold its copy for good.
BUILD_LIMIT = 420


def build_failed(slip, output):
    """What a build that failed under a slip makes of it: an object's compile, a slip that does not
    compile; a link, or a generator of the build, that fails: no test told it."""
    failed = re.findall(r"^FAILED: (.*)$", output, re.M)
    if failed and all(re.search(r"\.(o|obj)(\s|$)", f) for f in failed):
        slip.outcome, slip.note = "unbuilt", "does not compile"
    else:
        slip.outcome = "unsettled"
        slip.note = ("the build failed: " + "; ".join(failed))[:200] if failed else "the build failed"


def failure(output, why):
    """What a failed run showed, to tell whether a second run failed the same way: the GoogleTest
    cases that failed and the places of their failed assertions (not the values, which a test may
    draw), or, from a test of another kind, how it ended and its last line, figures left out."""
    cases = sorted(set(re.findall(r"^\[  FAILED  \] (\S+)", output, re.M)))
    places = sorted(set(re.findall(r"^(\S+:\d+): Failure$", output, re.M)))
    if cases or places:
        return why, cases, places
    lines = [line for line in output.splitlines() if line.strip()]
    return why, re.sub(r"\d+", "#", lines[-1]) if lines else ""


def chance(once, differently):
    """The note of the tests that failed by chance under a slip."""
    notes = ["failed once, then passed: " + ", ".join(once)] if once else []
    notes += ["failed twice, differently: " + ", ".join(differently)] if differently else []
    return "; ".join(notes)


def unsettling(why):
    """Whether a test's failure tells nothing of a slip for sure: a test stopped at its time limit
    (beside another copy's build, say) or ended by a signal."""
    return why.startswith(("timed out", "ended by signal"))


class Run:
    def __init__(self, args, files, slips, root):
        self.args = args
        self.files = files
        self.slips = slips
        self.root = root
        self.lock = threading.Lock()
        self.queue = []
        self.killers = {}  # file -> {test name: slips it caught}
        self.durations = {}  # test name -> seconds at a pass
        self.started = time.monotonic()
        self.done = 0
        self.tests = {}  # test name -> Test, of worker 0 (names are the same in every worker)
        self.unsure = set()  # tests that failed on the unchanged code: they catch nothing
        self.stopping = False  # asked to stop (an interrupt, SIGTERM): no slip more, then the report
        self.coverage = None  # which tests reach which line, when there is a map
        self.gate = Gate()  # the copies' builds and tests, and those CTest runs alone

    def say(self, text):
        with self.lock:
            print("[%5.0f s] %s" % (time.monotonic() - self.started, text), flush=True)

    def order(self, slip, tests):
        """The tests to run on a slip, the likeliest to catch it first."""
        killers = self.killers.get(slip.file, {})
        parts = set(re.split(r"[/._]", slip.file))

        def rank(t):
            folder = t.name.split(":")[0]
            return (-killers.get(t.name, 0), folder not in parts, self.durations.get(t.name, 1.0), t.name)

        return sorted((t for t in tests if t.name not in self.unsure), key=rank)

    def try_slip(self, worker, slip, tests, jobs, everything):
        """Plants one slip in a worker's copy, builds, runs its tests and puts the file back."""
        started = time.monotonic()
        path = os.path.join(worker.real, slip.file)
        with open(path, "rb") as f:
            original = f.read()
        text = original.decode("utf-8")
        mutated = plant(text, slip)
        worker.planted = (slip.file, original)
        reach = self.coverage.reach(slip) if self.coverage else None
        # The build's data are made with every slip: one an earlier slip changed is made again.
        data_targets = worker.data_targets
        if reach is not None:
            tests = [t for t in tests if t.name in reach[0]]
        try:
            write_newer(path, mutated.encode("utf-8"))
            if reach is not None and not tests and not reach[1]:
                self.compile_only(worker, slip, jobs)
                return
            programs = sorted({t.program() for t in tests})
            since = time.time_ns() - 1_000_000_000  # the file system's clock may lag a little
            began = time.monotonic()
            built, rebuilt, output = worker.ninja(programs + data_targets, jobs, limit=BUILD_LIMIT)
            if built and (reach is None or reach[1]):
                # A line the build's generators run: what they write is made again.
                built, remade, output = worker.remake(rebuilt, jobs, limit=BUILD_LIMIT)
                rebuilt |= remade
            slip.building = time.monotonic() - began
            if not built:
                build_failed(slip, output)
                return
            # A program is touched when it, or anything it is made of or loads, was made again.
            relinked = {p for p, made_of in worker.inputs(programs).items() if p in rebuilt or made_of & rebuilt}
            generated = bool(rebuilt & set(data_targets))
            chosen = [t for t in tests if t.program() in relinked]
            changed, moved = worker.data_changed(since) if generated else ([], [])
            if changed or moved:
                readers = self.coverage.readers(changed, moved) if self.coverage else None
                more = [t for t in everything if (readers is None or t.name in readers) and t not in chosen]
                # A program compiled from a changed file (a table the generators write into the
                # code, which no test opens) is made again with it.
                objects = worker.compiled_from(changed)
                if objects:
                    others = sorted({t.program() for t in everything} - relinked)
                    compiled = {p for p, made_of in worker.inputs(others).items() if made_of & objects}
                    more += [t for t in everything if t.program() in compiled and t not in chosen and t not in more]
                # Programs this slip did not relink may hold an earlier slip of the batch.
                built, _, output = worker.ninja(sorted({t.program() for t in more} - relinked), jobs,
                                                limit=BUILD_LIMIT)
                if not built:
                    build_failed(slip, output)
                    return
                chosen += more
                slip.note = "the build's generated data changed"
            if not chosen and generated and not (changed or moved) and worker.generators_only(slip.file):
                # The slip can change nothing but what the generators write, and that came out
                # byte for byte as the unchanged code wrote it.
                slip.outcome = "equivalent"
                slip.note = "the build's generators alone hold it, and what they write came out the same"
                return
            if not chosen:
                slip.outcome = "survived"
                slip.note = "no test opens the data it changed" if changed or moved else \
                    "the build's outputs came out the same" if generated else "no test program uses this code"
                return
            self.judge(slip, chosen)
        finally:
            worker.restore()
            slip.seconds = time.monotonic() - started

    def judge(self, slip, chosen):
        """Tries a built slip on the tests chosen, the likeliest first, and says what became of it."""
        ran, once, differently = 0, [], []
        for batch in self.batches(slip, self.order(slip, chosen)):
            t, why = self.failing(batch)
            ran += len(batch)
            slip.tried += [b.name for b in batch]
            if t is None:
                continue
            # A catch is a failure the test repeats, alone and the same: one that passes the second
            # time, or fails otherwise, failed by chance (beside another copy's build, or a test
            # that fails at random), and the slip goes on to the others.
            first = failure(t.output, why)
            again, why_again = t.passes(self.limit([t]))
            if again:
                once.append(t.name)
                continue
            if unsettling(why) or unsettling(why_again):
                slip.outcome = "unsettled"
                slip.note = "%s %s" % (t.name, why if unsettling(why) else why_again)
                return
            if failure(t.output, why_again) != first:
                differently.append(t.name)
                continue
            slip.outcome, slip.caught_by = "caught", t.name
            slip.note = chance(once, differently)
            with self.lock:
                k = self.killers.setdefault(slip.file, {})
                k[t.name] = k.get(t.name, 0) + 1
            return
        slip.outcome = "survived"
        names = sorted({os.path.basename(t.program()) for t in chosen})
        slip.note = "%d tests of %s" % (ran, ", ".join(names) if len(names) <= 4 else "%d test programs" % len(names))
        if once or differently:
            slip.note += "; " + chance(once, differently)

    def limit(self, tests):
        """How long a process running these tests may take: five times what they took on the
        unchanged code, 20 s at least; 300 s before that is known."""
        if self.args.timeout:
            return self.args.timeout
        if any(t.name not in self.durations for t in tests):
            return 300.0
        return max(20.0, 5 * sum(self.durations[t.name] for t in tests))

    def batches(self, slip, ordered):
        """The tests in the order given, in runs: one that caught a slip of the file before runs
        alone; the others of its program that can, in one process with it, whose start (a good
        part of a short test's time) is paid once."""
        killers = self.killers.get(slip.file, {})
        left = list(ordered)
        while left:
            first = left.pop(0)
            key = first.together()
            if key is None or killers.get(first.name):
                yield [first]
                continue
            batch = [first] + [t for t in left if t.together() == key]
            left = [t for t in left if t not in batch]
            yield batch

    def failing(self, batch):
        """Runs a run of tests; returns the one that fails, as CTest runs it alone, and why, or
        (None, "") when every one passes."""
        if len(batch) == 1:
            t = batch[0]
            passed, why = t.passes(self.limit(batch))
            if passed:
                with self.lock:
                    self.durations.setdefault(t.name, t.seconds)
                return None, ""
            return t, why
        first = batch[0]
        together = Test("+".join(t.name for t in batch),
                        [first.command[0], "--gtest_fail_fast",
                         "--gtest_filter=" + ":".join(c for t in batch for c in t.cases())],
                        {k: v for k, v in first.props.items() if k != "TIMEOUT"}, first.worker)
        if together.passes(self.limit(batch))[0]:
            return None, ""
        # A failure counts once the test that holds the failing case fails alone, as CTest runs
        # it; else (a crash, a time out, cases that fail only together) each is run alone.
        failed = set(re.findall(r"^\[  FAILED  \] (\S+)", together.output, re.M))
        suspects = [t for t in batch if failed & set(t.cases())]
        for t in suspects + [t for t in batch if t not in suspects]:
            passed, why = t.passes(self.limit([t]))
            if not passed:
                return t, why
        return None, ""

    def compile_only(self, worker, slip, jobs):
        """A slip no test reaches: its object compiled, to tell a survivor from code that does not
        build, and no test run."""
        objects = [os.path.join(worker.build, o) for o in self.coverage.objects.get(slip.file, [])[:1]]
        built, _, _ = worker.ninja(objects, jobs) if objects else (True, set(), "")
        if built:
            slip.outcome, slip.note = "survived", "reached by no test"
        else:
            slip.outcome, slip.note = "unbuilt", "does not compile"

    def late(self):
        return self.stopping or (self.args.minutes is not None and
                                 time.monotonic() - self.started > 60 * self.args.minutes)

    def work(self, worker, jobs):
        tests = ctest_tests(worker)
        while True:
            with self.lock:
                if not self.queue or self.late():
                    return
                batch = self.queue.pop(0)
            # The copy made whole again before a new file, so that what the last one relinked is
            # not taken for what this one's slips relink.
            worker.ninja(sorted({t.program() for t in tests}) + worker.data_targets, jobs)
            for slip in batch:
                if self.late():
                    return
                live = [t for t in tests if t.name not in self.unsure]
                self.try_slip(worker, slip, live, jobs, live)
                with self.lock:
                    self.done += 1
                    done = self.done
                self.say("%d/%d %s:%d %s: %s%s%s" % (done, self.total, slip.file, slip.line, slip.slip, slip.outcome,
                                                     " by " + slip.caught_by if slip.caught_by else "",
                                                     " (%s)" % slip.note if slip.outcome in ("caught", "unsettled") and
                                                     slip.note else ""))

    def plan(self, workers):
        """Queues the slips in batches of one file, a few a worker at the least and eight at the
        most, so that the workers end together."""
        planted = [s for s in self.slips if s.outcome == "planned"]
        self.total = len(planted)
        by_file = {}
        for s in planted:
            by_file.setdefault(s.file, []).append(s)
        size = min(8, max(1, -(-len(planted) // (workers * 3))))
        for file_slips in by_file.values():
            for i in range(0, len(file_slips), size):
                self.queue.append(file_slips[i:i + size])
        # In an order drawn with the seed, so that a run cut short by --minutes tried a fair sample.
        random.Random(self.args.seed).shuffle(self.queue)
        if self.args.minutes is None and self.coverage:
            # Else the dearest first: a header's slips compile every object that includes it, a
            # generator's run it again, and one started last kept the run going long after the
            # other workers had ended.
            self.queue.sort(key=lambda batch: -sum(self.cost(s) for s in batch))

    def cost(self, slip):
        """What a slip's build costs, roughly: the objects it compiles, four times over where the
        build's generators run it."""
        reach = self.coverage.reach(slip)
        return max(1, len(self.coverage.objects.get(slip.file, []))) * (4 if reach is None or reach[1] else 1)

    def execute(self, workers, jobs):
        self.plan(len(workers))
        threads = [threading.Thread(target=self.work, args=(w, jobs)) for w in workers]
        for t in threads:
            t.start()
        for t in threads:
            # In short waits: the kernel may hand a SIGTERM to a worker's thread, and Python runs
            # its handler only once the main thread wakes.
            while t.is_alive():
                t.join(0.2)
        self.check_killers(workers[0], jobs)

    def check_killers(self, worker, jobs):
        """Each test that caught a slip, run on the unchanged code: a test that fails there caught
        nothing, and its slips are tried again without it."""
        worker.ninja(sorted({t.program() for t in ctest_tests(worker)}) + worker.data_targets, jobs)
        again = self.set_aside({t.name: t for t in ctest_tests(worker)})
        if not again:
            return
        self.queue = [[s] for s in again]
        self.done, self.total = 0, len(again)
        self.work(worker, jobs)

    def set_aside(self, tests):
        """Runs each test that caught slips on the unchanged code, twice for each of its catches (as
        often as it failed under them; ten times at most): a test that fails at random would fail
        twice alike under a slip now and then, and is told by a failure here. Sets aside each test
        that fails, and gives back the slips it caught, made ready to be tried again."""
        caught = {}
        for s in self.slips:
            if s.outcome == "caught" and s.caught_by in tests:
                caught[s.caught_by] = caught.get(s.caught_by, 0) + 1

        def steady(name):
            # One run after another: a test's runs at once could share its temporary files.
            return all(tests[name].passes(self.args.timeout or 600)[0] for _ in range(min(10, 2 * caught[name])))

        names = sorted(caught)
        passed = side_by_side(names, steady, lambda n: tests[n].serial(), os.cpu_count() or 2)
        unsure = {n for n in names if not passed[n]}
        if not unsure:
            return []
        self.say("failing on the unchanged code, set aside: " + ", ".join(sorted(unsure)))
        self.unsure |= unsure
        again = [s for s in self.slips if s.outcome == "caught" and s.caught_by in unsure]
        for s in again:
            s.outcome, s.caught_by, s.tried = "planned", "", []
        return again
