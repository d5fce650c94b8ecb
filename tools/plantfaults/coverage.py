"""The coverage map: which tests execute each touched line, and whether the build's generators do,
made once per change from a build of the unchanged code with gcc's line counters."""
import codecs
import contextlib
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import time

from .change import blob_id
from .copies import Worker
from .running import ctest_tests, side_by_side

# Put before the compiler by the coverage build: the objects it lists get gcc's line counters, built
# without optimisation so that every line of code keeps its own counter.
INSTRUMENT = """import os, sys
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "instrumented")) as f:
    listed = set(f.read().split("\\n"))
args = sys.argv[1:]
if "-c" in args and "-o" in args and args[args.index("-o") + 1] in listed:
    args += ["-O0", "--coverage"]
os.execvp(args[0], args)
"""
# Linked into every program of the coverage build: a program that leaves by _Exit (the tests' main
# does, to skip the libraries' exit-time destructors) writes its counters first.
DUMP_AT_EXIT = """extern void __gcov_dump(void);
extern void __real__Exit(int) __attribute__((noreturn));
extern void __real__exit(int) __attribute__((noreturn));
void __wrap__Exit(int status) { __gcov_dump(); __real__Exit(status); }
void __wrap__exit(int status) { __gcov_dump(); __real__exit(status); }
"""
# A call's file as strace -y writes it: the folder of a descriptor it is relative to, then the name
# (an empty name: the descriptor's own file).
NAMED = re.compile(r'^\d+\s+\w+\((?:(?:AT_FDCWD|\d+)<((?:[^>\\]|\\.)*)>, )?"((?:[^"\\]|\\.)*)"', re.M)


def unescaped(text):
    """A path as strace escapes it (octal or hexadecimal bytes, quotes), as the file system has it."""
    return codecs.escape_decode(text.encode("latin-1"))[0].decode("utf-8", errors="replace")


MAP_FORMAT = 4  # counted up when what the map holds changes

class Coverage:
    """Which tests execute each touched line, and whether the build's own generators do: from one
    build of the unchanged code whose touched files' objects (and those that include a touched
    header) count their lines, every test run once with counters of its own. It is kept in the
    cache folder and made again only when the code differs from what it was made of."""

    def __init__(self, data):
        self.lines = {}  # (file, line) -> the tests that executed it, "" for the build
        for key, tests in data["lines"].items():
            path, number = key.rsplit(":", 1)
            self.lines[(path, int(number))] = set(tests)
        self.executable = {(f, n) for f, n in data["executable"]}  # the lines that hold code
        self.code_files = {f for f, _ in self.executable}
        self.linked = {f: set(v) for f, v in data["linked"].items()}  # file -> tests whose program holds it
        self.ran = {f: set(v) for f, v in data["ran"].items()}  # file -> tests that ran its code past its loading
        self.objects = data["objects"]  # file -> the objects that compile it, or include it
        self.seconds = data["seconds"]  # test -> seconds, on the unchanged code
        self.failed = set(data["failed"])  # tests that fail on the unchanged code
        self.reads = None if data["reads"] is None else {t: set(v) for t, v in data["reads"].items()}  # the build's files each opened

    def reach(self, slip):
        """The tests that execute a slip's line, and whether the build runs it; None where the
        map knows nothing of the file (the Python generators the build runs, a header of data)."""
        if slip.file.endswith(".py"):
            return None
        if slip.file.endswith(".h") and slip.file not in self.linked and slip.file not in self.code_files:
            # A header no counter holds: constants and tables alone, of which gcc counts no line.
            # Whoever includes it may read them (the build's generators too): it is tried as a
            # file the map knows nothing of.
            return None
        if (slip.file, slip.line) in self.executable:
            tests = self.lines.get((slip.file, slip.line), set())
        else:
            # A line of no code (a table's row, a constant, a template never instantiated) is
            # read by the file's code: the tests that ran some of it, or else whoever holds it.
            tests = self.ran.get(slip.file) or self.linked.get(slip.file, set())
        return tests - {""}, "" in tests

    def readers(self, changed, moved):
        """The tests that opened one of the generated files given (a test that only lists their
        folder sees no file's content), or, for the files written anew or no more, their folder;
        None where what the tests open was not recorded."""
        if self.reads is None:
            return None
        return {t for t, opened in self.reads.items()
                if any(c in opened for c in changed) or any(m == o or m.startswith(o + "/") for m in moved for o in opened)}

    @staticmethod
    def make(root, unshare, seen_at, files, touched, jobs, parallel, say):
        """The map of the code as it stands: the one kept, or one made now."""
        # This tool and its equivalents are no part of the code the map is made of.
        code = sorted((p, blob_id(d)) for p, (d, _) in files.items()
                      if not p.startswith(("tools/plant-faults", "tools/plantfaults/")))
        key = hashlib.sha1(json.dumps([MAP_FORMAT, code, sorted((p, sorted(v)) for p, v in touched.items())]).encode()).hexdigest()
        saved = os.path.join(root, "coverage.json")
        if os.path.exists(saved):
            with open(saved) as f:
                data = json.load(f)
            if data.get("key") == key:
                return Coverage(data)
        started = time.monotonic()
        cov = Worker("coverage", root, unshare, seen_at)
        cov.sync(files)
        runs = os.path.join(root, "coverage-runs")
        objects = Coverage.build(cov, root, runs, touched, jobs, say)
        tests = ctest_tests(cov)
        say("coverage map: running %d tests once each" % len(tests))
        counts = {"": list(cov.counted(os.path.join(runs, "build"), touched))}  # test -> its counted lines
        seconds, failed, reads = Coverage.run_tests(cov, tests, runs, touched, parallel, counts)
        lines, executable, linked, executed = {}, set(), {}, {}
        for test, counted in counts.items():
            for path, number, count in counted:
                if number is None:
                    linked.setdefault(path, set()).add(test)
                    executed.setdefault(path, {}).setdefault(test, set()).update(count)
                    continue
                executable.add((path, number))
                if count:
                    lines.setdefault("%s:%d" % (path, number), set()).add(test)
        # The tests that ran a file's code beyond what every program holding it runs as it loads
        # (its tables' building): a slip in a table's rows can only be seen by those.
        ran = {}
        for path, by_test in executed.items():
            loading = set.intersection(*by_test.values())
            ran[path] = {t for t, numbers in by_test.items() if numbers - loading}
        data = {"key": key, "seconds_taken": round(time.monotonic() - started, 1),
                "lines": {k: sorted(v) for k, v in lines.items()}, "executable": sorted(executable),
                "linked": {k: sorted(v) for k, v in linked.items()}, "ran": {k: sorted(v) for k, v in ran.items()},
                "objects": objects,
                "seconds": seconds, "failed": sorted(failed), "reads": reads}
        with open(saved, "w") as f:
            json.dump(data, f)
        say("coverage map made in %.0f s" % data["seconds_taken"])
        return Coverage(data)

    @staticmethod
    def build(cov, root, runs, touched, jobs, say):
        """Builds the copy with counters in the objects of the touched files and in those that
        include a touched header; returns file -> those objects. What the build's generators
        execute is counted under runs/build."""
        tool, listing = os.path.join(root, "instrument.py"), os.path.join(root, "instrumented")
        with open(tool, "w") as f:
            f.write(INSTRUMENT)
        before = set()
        if os.path.exists(listing):
            with open(listing) as f:
                before = set(f.read().split("\n")) - {""}
        else:
            open(listing, "w").close()
        dump = os.path.join(root, "dumpatexit.o")
        done = subprocess.run(["cc", "-x", "c", "-c", "-O2", "-fPIC", "-o", dump, "-"], input=DUMP_AT_EXIT.encode(),
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        if done.returncode:
            sys.exit("cc failed on the coverage build's exit hook:\n" + done.stdout.decode(errors="replace"))
        # Static, as an ordinary build: the counters of a shared library would need their own runtime.
        cov.configure(launcher=[sys.executable, tool], link="--coverage -Wl,--wrap=_Exit,--wrap=_exit " + dump,
                      shared=False)
        say("coverage map: building the unchanged code in %s" % cov.real)
        built, _, output = cov.ninja([], jobs)
        if not built:
            sys.exit("the unchanged code does not build in %s:\n%s" % (cov.real, output[-3000:]))
        objects = cov.includers(touched)  # known once the objects' dependencies are
        instrumented = {o for objs in objects.values() for o in objs}
        with open(listing, "w") as f:
            f.write("\n".join(sorted(instrumented)) + "\n")
        for obj in instrumented | before:
            with contextlib.suppress(FileNotFoundError):
                os.remove(cov.actual(os.path.join(cov.build, obj)))
        shutil.rmtree(runs, ignore_errors=True)
        os.makedirs(runs)
        say("coverage map: counting the lines of %d objects" % len(instrumented))
        # The generators relinked with counters run again here.
        built, _, output = cov.ninja([], jobs, env=dict(os.environ, GCOV_PREFIX=os.path.join(runs, "build")))
        if not built:
            sys.exit("the unchanged code does not build with counters in %s:\n%s" % (cov.real, output[-3000:]))
        return objects

    @staticmethod
    def run_tests(cov, tests, runs, touched, parallel, counts):
        """Runs each test once, its counters apart, into counts; returns each test's seconds, the
        tests that failed, and the build's files each opened (None without strace)."""
        strace = shutil.which("strace")
        seconds, failed, reads = {}, [], {} if strace else None

        def one(number):
            t = tests[number]
            prefix = os.path.join(runs, str(number))
            # The files opened, with the folder an openat() is relative to (-y), and those linked: a
            # copy of the program folder made of hard links reads its files through the links. Not
            # the calls that only look at a file (stat, access): ten times as many, and as slow.
            wrap = ["strace", "--seccomp-bpf", "-f", "-qq", "-y", "-e", "trace=open,openat,link,linkat", "-o",
                    prefix + ".opened"] \
                if strace else []
            began = time.monotonic()
            passed, _ = t.passes(float(t.props.get("TIMEOUT") or 600), env=dict(os.environ, GCOV_PREFIX=prefix),
                                 wrap=wrap)
            seconds[t.name] = round(time.monotonic() - began, 2)
            if not passed:
                failed.append(t.name)
            if strace and os.path.exists(prefix + ".opened"):
                with open(prefix + ".opened", encoding="latin-1") as f:
                    cwd = t.props.get("WORKING_DIRECTORY") or os.path.dirname(t.program())
                    opened = {os.path.normpath(os.path.join(cwd, unescaped(folder), unescaped(name)))
                              for folder, name in NAMED.findall(f.read())}
                reads[t.name] = sorted(p for p in opened if p == cov.build or p.startswith(cov.build + os.sep))
            counts[t.name] = list(cov.counted(prefix, touched))
            shutil.rmtree(prefix, ignore_errors=True)

        side_by_side(range(len(tests)), one, lambda i: tests[i].serial(), parallel)
        return seconds, failed, reads


