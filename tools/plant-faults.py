#!/usr/bin/env python3
"""Plants a developer's slips, one at a time, in the lines a change touched, and lists those that
leave every test green. Whoever changes the suite runs it before calling the change done, and pins
each slip it lists with a test, or argues it equivalent in tools/plant-faults-equivalents.txt.

Usage (from the checkout of the change; it is read, never written):
  python3 tools/plant-faults.py [--base REV] [--jobs N] [--max-slips N --seed S] [--dry-run]
                                [--minutes M] [--json FILE] [--timeout S] [--cache-dir DIR] [--clean]
                                [--seen-at DIR]
  python3 tools/plant-faults.py --convert-equivalents

  --base REV    the change is everything between REV and the checkout as it stands, committed or
                not, new files included (default: the merge-base of HEAD with main)
  --jobs N      parallel workers, each with its own copy of the tree and its own build (default:
                half the processors)
  --max-slips N plant a sample of N of the planned slips, drawn with --seed (default 1)
  --minutes M   start no slip after M minutes; the slips left are reported untried, not counted
                (an interrupt or SIGTERM does the same at once; a second one ends the run)
  --dry-run     list the slips it would plant, and the equivalents it would set apart, and stop
  --json FILE   also write the whole outcome, slip by slip, as JSON
  --timeout S   a test process taking longer than this is stopped, and the slip left unsettled
                (default: five times what it took on the unchanged code, 20 s at least, 300 s
                before it was seen)
  --cache-dir   where the copies and their builds are kept between runs (default
                ~/.cache/plant-faults/<checkout>-<hash>); --clean removes them and stops
  --seen-at DIR the path at which every copy is built and tested, each in a mount namespace of its
                own (default /tmp/plant-faults-tree); the folder of another build of the tree
                (the main checkout) lets the compiler cache serve that build's objects, whose
                tests name their folder. Nothing is written there: the namespace shows the copy.
  --convert-equivalents  gives each block of the equivalents file written without the lines
                around its line (the file's first form) those lines, leaves out the blocks that
                set apart no slip of the tree, and says which; the one command that writes into
                the checkout

The slips, in C++ outside tests/, bench/ and fuzz/ (and the forms layer's test drivers), and in the
Python scripts the build runs (none in the CMake files, the data the build reads, the shell scripts
or the scripts run by hand): a comparison's bound moved (< and <=, > and >=), == and != swapped,
&& and || (and, or) swapped, + and - swapped, a number changed (the last digit) or true and false
swapped, an expression statement dropped, an if's condition inverted or its branch dropped.
Comments, preprocessor lines and imports, strings and logging are left alone.

Which tests a slip is tried on comes from a coverage map, made once per change and kept in the
cache folder: the unchanged code built with gcc's line counters in the objects of the touched files
(and of those that include a touched header), every test run once with counters of its own (and,
under strace where it is installed, a record of the files it opens). A slip is tried on the tests
that executed its line (a line of no code, a table's row: those that ran the file's code beyond
what every program holding it runs as it loads, or else those whose program holds it; a header of
constants alone, of which no line is counted: every program that includes it), and builds
only their programs, the suite's libraries built shared so that a slip in one relinks it alone; a
slip no test reaches has its object compiled and is counted a survivor "reached
by no test". Where the build's generators run the line (or for a Python generator), the build's
data are made again: unchanged, no test can see the slip (and where the generators alone hold the
line, no program can either: the slip is set apart as equivalent); changed, it is tried on the tests that
opened or linked a changed file (or, for a file written anew or no more, its folder; every test
without that record). Tests run from the most likely to catch the slip (those that caught another
slip of the file, those of the folder, the fastest), those of one program in one process of it
(a test that caught a slip of the file before runs alone), and the first catch ends the slip: a
catch is a test that fails alone, as CTest runs it, and fails again the same way (the same cases,
at the same assertions) when run alone a second time (one that passes the second time, or fails
otherwise, failed by chance, and the slip goes on to the other tests); at the end each test that
caught slips runs on the unchanged code twice for each of its catches (ten times at most), and one
that fails there, as a test that fails at random does, caught nothing: its slips are tried again
without it. A
test stopped at its time limit or ended by a signal, or a build that fails other than in an
object's compile (a link, a generator of the build) or does not end within seven minutes,
leaves the slip unsettled: reported apart,
neither caught nor survived. The tests CTest runs alone (RUN_SERIAL) run with no build or test of
another copy beside them. A slip that does not compile is not counted. The figure is slips caught
over slips caught or survived, those argued equivalent set apart. Without gcov, every test of the
programs a slip touches.

The equivalents file holds a block a slip (file:, before:, line:, after:, slip:, why:): the slip as
the report writes it, of the one line of the file that its text (trimmed) and the lines around it
name, so that a moved line still matches and a line of the same text elsewhere is planted. A block
that names no line of the tree, or whose line takes no such slip, is told at the run's start.

Its parts, by job, are in tools/plantfaults/; its tests in tests/plantfaults/.

Needs Python 3, git, CMake, ninja, gcov and unshare (util-linux); where no mount namespace can be had,
each copy is built at its own path, and its first build compiles the tests anew.
"""
import argparse
import fcntl
import hashlib
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # the checkout is read, never written
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from plantfaults import equivalents  # noqa: E402
from plantfaults.change import git, snapshot, touched_lines  # noqa: E402
from plantfaults.copies import SEEN_AT, TEMPORARY, Worker, namespace  # noqa: E402
from plantfaults.coverage import Coverage  # noqa: E402
from plantfaults.report import report  # noqa: E402
from plantfaults.running import Run  # noqa: E402
from plantfaults.slips import plan_file, plan_python  # noqa: E402


def main():
    # --help gives the whole manual: what the usage line and the options leave out follows them.
    first, _, rest = __doc__.partition("\n\n")
    parser = argparse.ArgumentParser(description=first, epilog=rest.partition("\n\n")[2],
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--base")
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    parser.add_argument("--max-slips", type=int)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--dry-run", action="store_true")
    parser.add_argument("--minutes", type=float)
    parser.add_argument("--json")
    parser.add_argument("--timeout", type=float)
    parser.add_argument("--cache-dir")
    parser.add_argument("--seen-at", default=SEEN_AT)
    parser.add_argument("--clean", action="store_true")
    parser.add_argument("--convert-equivalents", action="store_true")
    parser.add_argument("--repo", default=".", help="the checkout (default: the one around the current folder)")
    args = parser.parse_args()

    repo = git(args.repo, "rev-parse", "--show-toplevel").strip()
    root = args.cache_dir or os.path.join(os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"),
                                          "plant-faults")
    root = os.path.abspath(os.path.join(root, "%s-%s" % (os.path.basename(repo),
                                                         hashlib.sha1(repo.encode()).hexdigest()[:8])))
    if os.path.commonpath([root, repo]) == repo:
        sys.exit("the cache folder %s lies inside the checkout, which is never written" % root)
    args.seen_at = os.path.abspath(args.seen_at)
    if args.seen_at == repo or not os.path.isdir(os.path.dirname(args.seen_at)):
        sys.exit("--seen-at: %s is the checkout, or lies in no folder" % args.seen_at)
    if args.clean:
        shutil.rmtree(root, ignore_errors=True)
        print("removed", root)
        return 0

    if args.convert_equivalents:
        equivalents.convert(os.path.join(repo, equivalents.EQUIVALENTS), snapshot(repo), sys.stdout)
        return 0

    if args.base:
        base = git(repo, "rev-parse", "--verify", args.base + "^{commit}").strip()
    else:
        try:
            base = git(repo, "merge-base", "HEAD", "main").strip()
        except subprocess.CalledProcessError:
            sys.exit("no branch main to take the merge-base with: give --base REV")
    started = time.monotonic()
    files = snapshot(repo)
    touched = touched_lines(repo, base, files)
    slips = []
    for path in sorted(touched):
        planner = plan_python if path.endswith(".py") else plan_file
        slips += planner(path, files[path][0].decode("utf-8", "replace"), touched[path])
    argued, wrong, old = equivalents.judge(equivalents.read(os.path.join(repo, equivalents.EQUIVALENTS)), files)
    equivalents.tell(wrong, old, sys.stdout)
    for s in slips:
        why = argued.get((s.file, s.line, s.slip))
        if why is not None:
            s.outcome, s.note = "equivalent", why
    live = [s for s in slips if s.outcome == "planned"]
    if args.max_slips is not None and len(live) > args.max_slips:
        keep = set(id(s) for s in random.Random(args.seed).sample(live, args.max_slips))
        slips = [s for s in slips if s.outcome != "planned" or id(s) in keep]
        print("A sample of %d of the %d slips planned (seed %d)" % (args.max_slips, len(live), args.seed))

    if args.dry_run:
        for s in slips:
            mark = "  equivalent: " + s.note if s.outcome == "equivalent" else ""
            print("%s:%d: %s    | %s%s" % (s.file, s.line, s.slip, s.text, mark))
        print("%d slips to plant, %d argued equivalent, in %d lines of %d files" %
              (sum(s.outcome == "planned" for s in slips), sum(s.outcome == "equivalent" for s in slips),
               sum(len(v) for v in touched.values()), len(touched)))
        return 0

    os.makedirs(root, exist_ok=True)
    with open(os.path.join(root, "lock"), "w") as lock:
        try:
            fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
        except BlockingIOError:
            sys.exit("another run of this checkout holds %s" % root)
        cpus = os.cpu_count() or 2
        unshare = namespace(root, args.seen_at)
        run = Run(args, files, slips, root)
        workers = [Worker("w%d" % i, root, unshare, args.seen_at, run.gate) for i in range(max(1, args.jobs))]
        # Every worker's build may use every processor: most slips compile one file, and a slip in a
        # header, or in a generator's code, would otherwise rebuild its many outputs one at a time
        # while the other workers run tests.
        jobs = cpus
        if any(s.outcome == "planned" for s in slips):
            if shutil.which("gcov"):
                # Nothing else runs while the map is made, nor while the copies are first built:
                # every processor serves them.
                run.coverage = Coverage.make(root, unshare, args.seen_at, files, touched, cpus, cpus, run.say)
                run.durations.update({t: s for t, s in run.coverage.seconds.items() if t not in run.coverage.failed})
            # Every copy made the snapshot before the first is built, so that its sources are older
            # than that build: seen at one path, each other copy takes that build as it stands.
            for w in workers:
                w.sync(files)
            for w in workers:
                if w is workers[0] or not unshare:
                    w.configure()
                    run.say("building the unchanged code in %s" % w.real)
                    built, _, output = w.ninja([], cpus)
                    if not built:
                        sys.exit("the unchanged code does not build in %s:\n%s" % (w.real, output[-3000:]))
                else:
                    shutil.rmtree(os.path.join(w.real, "build"), ignore_errors=True)
                    # Not the tests' temporary files: a test stopped at its time limit leaves its
                    # own there (a named pipe, which no copy can take).
                    shutil.copytree(os.path.join(workers[0].real, "build"), os.path.join(w.real, "build"), symlinks=True,
                                    ignore=lambda folder, names: [TEMPORARY] if TEMPORARY in names else [])
                w.remember_data()
                w.data_targets = w.generated()

            def stop(number, frame):
                run.say("stopping after the slips under way; the rest are not tried")
                run.stopping = True
                signal.signal(number, signal.SIG_DFL)  # a second one ends the run at once

            signal.signal(signal.SIGINT, stop)
            signal.signal(signal.SIGTERM, stop)
            try:
                run.execute(workers, jobs)
            finally:
                for w in workers:
                    w.restore()
        result = report(args, base, touched, slips, time.monotonic() - started, sys.stdout, wrong)
    if args.json:
        with open(args.json, "w", encoding="utf-8") as f:
            json.dump(result, f, indent=1, ensure_ascii=False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
