"""The copies of the tree outside the checkout, each with its own build, where one slip at a time is
planted; and the turn that the tests CTest runs alone take among the copies' builds and tests."""
import contextlib
import hashlib
import json
import os
import re
import shutil
import signal
import subprocess
import threading
import time

def is_elf(path):
    try:
        with open(path, "rb") as f:
            return f.read(4) == b"\x7fELF"
    except OSError:
        return False


def file_hash(path):
    h = hashlib.sha1()
    with open(path, "rb") as f:
        for chunk in iter(lambda: f.read(1 << 20), b""):
            h.update(chunk)
    return h.hexdigest()


def write_newer(path, data):
    """Writes a file stamped with the precise time: the file system's coarse clock could give it
    the stamp of an output the last build wrote a moment before, which ninja would take for newer."""
    with open(path, "wb") as f:
        f.write(data)
    now = time.time_ns()
    os.utime(path, ns=(now, now))


class Gate:
    """What runs beside what among the copies: their builds and tests pass it side by side, a test
    CTest runs alone (RUN_SERIAL: those that start their own X server and window manager) passes it
    with nothing beside it, not another copy's build either, whose load made such a test time out.
    Once one of those waits, no new build or test passes before it."""

    def __init__(self):
        self.turn = threading.Condition()
        self.beside = 0  # builds and tests under way
        self.alone_now = False
        self.waiting = 0  # tests waiting to run alone

    @contextlib.contextmanager
    def shared(self):
        with self.turn:
            self.turn.wait_for(lambda: not self.alone_now and not self.waiting)
            self.beside += 1
        try:
            yield
        finally:
            with self.turn:
                self.beside -= 1
                self.turn.notify_all()

    @contextlib.contextmanager
    def alone(self):
        with self.turn:
            self.waiting += 1
            self.turn.notify_all()  # whoever watches the turn sees it waiting
            self.turn.wait_for(lambda: not self.alone_now and not self.beside)
            self.waiting -= 1
            self.alone_now = True
        try:
            yield
        finally:
            with self.turn:
                self.alone_now = False
                self.turn.notify_all()


# Every copy is built and tested as seen at one path, each in a mount namespace of its own, so that
# the paths the build writes into the programs (the tests' SOURCE_DIR...) are the same in every copy
# and every checkout, and the compiler cache serves one copy's objects to all the others.
SEEN_AT = "/tmp/plant-faults-tree"
TEMPORARY = "plant-faults-tmp"  # the tests' temporary folder, in the build


def namespace(probe, seen_at):
    """unshare's options that give a process a mount namespace, or None where none can be had."""
    if not shutil.which("unshare"):
        return None
    if seen_at == SEEN_AT:
        os.makedirs(SEEN_AT, exist_ok=True)
    for options in (["-m"], ["-r", "-m"]):
        done = subprocess.run(["unshare", *options, "sh", "-c", 'mount --bind "$0" "$1"', probe, seen_at],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if done.returncode == 0:
            return options
    return None


class Worker:
    """One copy of the tree with its own build, where one slip at a time is planted."""

    def __init__(self, name, root, unshare, seen_at, gate=None):
        self.real = os.path.join(root, name)  # the copy
        self.unshare = unshare
        self.src = seen_at if unshare else self.real  # the copy as its builds and tests see it
        self.build = os.path.join(self.src, "build")
        self.planted = None  # (path, original bytes) while a slip is in the copy
        self.data_targets = []  # what the build's own commands make, from generated()
        self.written_with = {}  # each of them -> all that its command writes
        self.data = {}  # the build's generated files, unchanged code: path -> (size, mtime, hash)
        self.stale = set()  # generated files last written by a generator that ran a slip
        self.made_of = {}  # program or generated file -> what ninja says it is made of, once asked
        self.feeds = {}  # source -> whether only the build's generators are made of it, once asked
        self.compiles = None  # file of the build -> the objects whose compile reads it, once asked
        self.gate = gate or Gate()  # shared with the other copies of a run

    def actual(self, seen):
        """The path in the copy of a path as the builds see it."""
        if seen == self.src or seen.startswith(self.src + os.sep):
            return self.real + seen[len(self.src):]
        return seen

    def command(self, command, cwd):
        if not self.unshare:
            return command
        return ["unshare", *self.unshare, "sh", "-c", 'mount --bind "$0" "$1" && cd "$2" && shift 2 && exec "$@"',
                self.real, self.src, cwd, *command]

    def sync(self, files):
        """Makes the copy the snapshot, rewriting only files that differ, so that ninja rebuilds
        only what the change touched since the last run."""
        os.makedirs(self.real, exist_ok=True)
        for path, (data, mode) in files.items():
            full = os.path.join(self.real, path)
            try:
                with open(full, "rb") as f:
                    same = f.read() == data
            except OSError:
                same = False
            if not same:
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "wb") as f:
                    f.write(data)
            if os.stat(full).st_mode & 0o777 != mode:
                os.chmod(full, mode)
        for top, dirs, names in os.walk(self.real):
            rel = os.path.relpath(top, self.real)
            if rel == ".":
                dirs[:] = [d for d in dirs if d != "build"]
            for name in names:
                path = os.path.normpath(os.path.join(rel, name))
                if path not in files:
                    os.remove(os.path.join(top, name))

    def run(self, command, cwd=None, env=None, limit=None):
        """Runs a command in the copy; one still running after `limit` seconds is stopped with all
        it started, and says so in the FAILED: line ninja gives a failed step."""
        env = dict(env or os.environ)
        # Paths made relative to the copy, so that the copies share ccache's entries.
        env["CCACHE_BASEDIR"] = self.src
        env["CCACHE_NOHASHDIR"] = "1"
        # A session of its own: the terminal's interrupt stops the run between slips, not a build.
        process = subprocess.Popen(self.command(command, cwd or self.src), env=env, stdout=subprocess.PIPE,
                                   stderr=subprocess.STDOUT, start_new_session=True)
        try:
            output, _ = process.communicate(timeout=limit)
        except subprocess.TimeoutExpired:
            # A generator a slip sent round for ever, whose messages ninja keeps, grows without end.
            with contextlib.suppress(ProcessLookupError):
                os.killpg(process.pid, signal.SIGKILL)
            output, _ = process.communicate()
            output += ("\nFAILED: (not ended in %d s)\n" % limit).encode()
        return subprocess.CompletedProcess(process.args, process.returncode, output)

    def configure(self, launcher=(), link="", shared=True):
        # The suite's libraries built shared, and no program relinked when one changes (it loads
        # the new one): a slip in a library relinks that library alone, where a static build
        # relinked every program that holds it. The build's generators, not relinked either, are
        # run again by the run itself where a slip may change what they write (remake()). The programs linked by lld (or gold) and
        # without their debugging sections, which GNU ld took most of a relink writing.
        linker = "lld" if shutil.which("ld.lld") else "gold"
        flags = ("-fuse-ld=%s -Wl,--strip-debug " % linker + link).strip()
        options = ["-DCMAKE_BUILD_TYPE=RelWithDebInfo", "-DCMAKE_EXE_LINKER_FLAGS=" + flags,
                   "-DCMAKE_SHARED_LINKER_FLAGS=" + flags, "-DBUILD_SHARED_LIBS=" + ("ON" if shared else "OFF")]
        if shared:
            # Objects without debugging information, which no slip's test reads: a slip's compile is
            # most of what its build costs.
            options += ["-DCMAKE_POSITION_INDEPENDENT_CODE=ON", "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG",
                        "-DCMAKE_LINK_DEPENDS_NO_SHARED=ON"]
        cache = os.path.join(self.real, "build", "CMakeCache.txt")
        if os.path.exists(cache):
            with open(cache, errors="replace") as f:
                text = f.read()
            if "CMAKE_CACHEFILE_DIR:INTERNAL=%s\n" % self.build not in text:
                shutil.rmtree(os.path.join(self.real, "build"))  # made where the copy was seen elsewhere
            elif all(re.search(r"^%s:\w+=%s$" % tuple(map(re.escape, o[2:].split("=", 1))), text, re.M)
                     for o in options[1:]):
                return
        command = ["cmake", "-S", self.src, "-B", self.build, "-G", "Ninja", *options]
        launcher = list(launcher) + (["ccache"] if shutil.which("ccache") else [])
        if launcher:
            command.append("-DCMAKE_CXX_COMPILER_LAUNCHER=" + ";".join(launcher))
        done = self.run(command)
        if done.returncode:
            raise SystemExit("cmake failed in %s:\n%s" % (self.real, done.stdout.decode(errors="replace")))

    def inputs(self, programs):
        """Each program -> every output of the build it is made of or loads (its objects, the
        libraries and the programs it depends on), as ninja knows them; kept once asked."""
        for program in programs:
            if program not in self.made_of:
                said = self.run(["ninja", "-C", self.build, "-t", "inputs", os.path.relpath(program, self.build)])
                self.made_of[program] = {os.path.normpath(os.path.join(self.build, row.strip()))
                                         for row in said.stdout.decode(errors="replace").splitlines() if row.strip()}
        return {p: self.made_of[p] for p in programs}

    def generators_only(self, source):
        """Whether the build takes `source` into no program but the generators of its data (a
        script they run, or code linked into them alone): what they write is then all that a slip
        there can change. Followed from the source through the objects, libraries and programs
        made of it; a source ninja does not know (a header) is taken as reaching further."""
        if source not in self.feeds:
            stops = set(self.data_targets) | {p for made_of in self.inputs(self.data_targets).values()
                                              for p in made_of if self.program_file(p)}
            todo, seen, only = [os.path.join(self.src, source)], set(), True
            while todo and only:
                said = self.run(["ninja", "-C", self.build, "-t", "query", todo.pop()])
                text = said.stdout.decode(errors="replace")
                if said.returncode or "  outputs:\n" not in text:
                    only = said.returncode == 0
                    continue
                for row in text.split("  outputs:\n", 1)[1].splitlines():
                    out = os.path.normpath(os.path.join(self.build, row.strip()))
                    if out in seen or out in stops:
                        continue
                    seen.add(out)
                    if self.program_file(out):
                        only = False
                    elif re.search(r"\.(o|obj|a|so)$", out):
                        todo.append(row.strip())  # as ninja names it
            self.feeds[source] = only
        return self.feeds[source]

    def program_file(self, path):
        """Whether the build's output is a program (an executable file, not a library)."""
        real = self.actual(path)
        return os.path.isfile(real) and os.access(real, os.X_OK) and not re.search(r"\.(so|a)$", path)

    def remake(self, rebuilt, jobs, limit=None):
        """Makes again the generated data whose generator loads a library just rebuilt (no program
        is relinked for it, so ninja would keep the data the unchanged code wrote); returns what
        the build said, as ninja() does. The data stay stale until the next build."""
        outputs = [t for t, made_of in self.inputs(self.data_targets).items() if made_of & rebuilt]
        if not outputs:
            return True, set(), ""
        for output in outputs:
            with contextlib.suppress(FileNotFoundError):
                os.remove(self.actual(output))
        done = self.ninja(outputs, jobs, limit=limit)
        self.stale = set(outputs)
        return done

    def ninja(self, targets, jobs, env=None, limit=None):
        """Builds, and says which outputs were rebuilt (from ninja's log) and what it printed; a
        build still going after `limit` seconds is stopped and failed."""
        targets = [os.path.relpath(t, self.build) for t in targets]
        # Data a generator wrote with a slip since taken out are made again from the code as it is.
        for output in sorted(self.stale):
            with contextlib.suppress(FileNotFoundError):
                os.remove(self.actual(output))
        self.stale = set()
        if self.data_targets:
            # What the build's commands will write again is removed first: a slip that makes a
            # generator write nothing must not leave the file of the unchanged code in place.
            said = self.run(["ninja", "-C", self.build, "-n", "-d", "explain", *targets]).stdout.decode(errors="replace")
            made = set(self.data_targets)
            for output in re.findall(r"^ninja explain: (?:(?:restat of )?output (\S+) older than|(\S+) is dirty$)",
                                     said, re.M):
                output = output[0] or output[1]
                full = os.path.normpath(os.path.join(self.build, output))
                # ninja names one output of a command: all it writes goes.
                for written in self.written_with.get(full, {full}) if full in made else ():
                    if os.path.isfile(self.actual(written)):
                        os.remove(self.actual(written))
        # ninja may compact its log as it starts, keeping each output's last row only: an output was
        # made again when its row is new or no longer the one it was (a command's row holds its
        # times in the build that ran it). The targets' own times say it too.
        rows = self.log_rows()
        before = {t: self.mtime(t) for t in targets}
        with self.gate.shared():
            done = self.run(["ninja", "-C", self.build, "-j", str(jobs), *targets], env=env, limit=limit)
        rebuilt = {os.path.normpath(os.path.join(self.build, t)) for t in targets if self.mtime(t) != before[t]}
        rebuilt |= {os.path.normpath(os.path.join(self.build, out)) for out, row in self.log_rows().items()
                    if rows.get(out) != row}
        return done.returncode == 0, rebuilt, done.stdout.decode(errors="replace")

    def log_rows(self):
        """Each output of ninja's log -> its last row there."""
        rows = {}
        with contextlib.suppress(FileNotFoundError), open(self.actual(os.path.join(self.build, ".ninja_log")), "rb") as f:
            for row in f.read().decode(errors="replace").splitlines():
                parts = row.split("\t")
                if len(parts) == 5:
                    rows[parts[3]] = row
        return rows

    def mtime(self, target):
        """A build output's time of change, None while it does not exist."""
        try:
            return os.stat(self.actual(os.path.join(self.build, target))).st_mtime_ns
        except FileNotFoundError:
            return None

    def data_files(self):
        """The build's generated data: every file but objects, libraries, programs and CMake's."""
        for top, dirs, names in os.walk(self.actual(self.build)):
            dirs[:] = [d for d in dirs if d not in ("CMakeFiles", "Testing", TEMPORARY) and not d.endswith("_autogen")]
            for name in names:
                if name.startswith(".ninja") or name.endswith((".o", ".a", ".cmake", ".stamp")):
                    continue
                yield os.path.join(top, name)

    def remember_data(self):
        """Takes the build's generated data as they are now for those of the unchanged code."""
        self.data = {}
        for full in self.data_files():
            if not is_elf(full):
                st = os.stat(full)
                self.data[full] = (st.st_size, st.st_mtime_ns, file_hash(full))

    def generated(self):
        """The outputs of the build's own commands that the default build makes (the data the
        generators write), built with the test programs for each slip; each command's outputs
        kept together in written_with."""
        graph = self.run(["ninja", "-C", self.build, "-t", "graph", "all"]).stdout.decode(errors="replace")
        labels, rules, by_command = {}, {}, {}
        for node, label, shape in re.findall(r'^"(\w+)" \[label="([^"]*)"(, shape=ellipse)?\]', graph, re.M):
            (rules if shape else labels)[node] = label
        for source, target, rule in re.findall(r'^"(\w+)" -> "(\w+)"(?: \[label=" (\w+)"\])?$', graph, re.M):
            if (rule or rules.get(source)) == "CUSTOM_COMMAND" and target in labels:
                full = os.path.join(self.build, labels[target])
                if "_autogen" not in full and "/.rcc/" not in full:
                    # A command of several outputs is a node of its own; one of one output, an edge.
                    by_command.setdefault(source if not rule else target, set()).add(full)
        self.written_with = {t: outputs for outputs in by_command.values() for t in outputs}
        return sorted(self.written_with)

    def data_changed(self, since):
        """The generated files (as the builds see them) that the build, since the time given (ns),
        wrote other than the unchanged code's, and those it wrote anew or left out: two lists. What
        the tests wrote into the build before is no part of it."""
        changed, moved = [], []
        for full in self.data_files():
            st = os.stat(full)
            if st.st_mtime_ns < since:
                continue
            old = self.data.get(full)
            if old is None:
                if not is_elf(full):
                    moved.append(full)
            elif (st.st_size, st.st_mtime_ns) != old[:2] and file_hash(full) != old[2]:
                changed.append(full)
        moved += [self.actual(t) for t in self.data_targets
                  if self.actual(t) in self.data and not os.path.exists(self.actual(t))]
        real = self.actual(self.build)
        seen = lambda files: [self.build + full[len(real):] for full in files]  # noqa: E731
        return seen(changed), seen(moved)

    def compiled_from(self, files):
        """The objects whose compile reads one of the given files of the build (a table that a
        generator writes into the code), as ninja's record of the objects' dependencies has it."""
        if self.compiles is None:
            said = self.run(["ninja", "-C", self.build, "-t", "deps"]).stdout.decode(errors="replace")
            self.compiles = {}
            for entry in re.split(r"\n(?=\S)", said):
                head, *deps = entry.strip().split("\n")
                if ": #deps" not in head:
                    continue
                obj = os.path.normpath(os.path.join(self.build, head.split(": #deps")[0]))
                for dep in deps:
                    full = os.path.normpath(os.path.join(self.build, dep.strip()))
                    if full.startswith(self.build + os.sep):
                        self.compiles.setdefault(full, set()).add(obj)
        return set().union(set(), *(self.compiles.get(f, set()) for f in files))

    def includers(self, touched):
        """Each touched C++ file -> the objects (as ninja names them) that compile it, or else
        those that include it."""
        said = self.run(["ninja", "-C", self.build, "-t", "deps"]).stdout.decode(errors="replace")
        found = {}
        for entry in re.split(r"\n(?=\S)", said):
            head, *deps = entry.strip().split("\n")
            if ": #deps" not in head:
                continue
            obj = head.split(": #deps")[0]
            for rank, dep in enumerate(deps):
                full = os.path.normpath(os.path.join(self.build, dep.strip()))
                rel = os.path.relpath(full, self.src)
                if rel in touched and not rel.endswith(".py"):
                    found.setdefault(rel, []).append((rank > 0, obj))
        return {rel: [obj for _, obj in sorted(objs)] for rel, objs in found.items()}

    def counted(self, run, touched):
        """(file, line, count) for each touched line that the counters written under a run's
        folder know, and (file, None, the lines of it that ran) for each touched file they hold."""
        gcdas = []
        for top, _, names in os.walk(run):
            for name in names:
                if name.endswith(".gcda"):
                    gcda = os.path.join(top, name)
                    gcno = self.actual(gcda[len(run):-len(".gcda")] + ".gcno")
                    with contextlib.suppress(FileExistsError):
                        os.symlink(gcno, gcda[:-len(".gcda")] + ".gcno")
                    gcdas.append(gcda)
        if not gcdas:
            return
        # Only the tree's own sources (-r keeps relative names, -s makes the tree's absolute ones
        # count as such): the system's headers were most of the output to read.
        said = subprocess.run(["gcov", "--json-format", "--stdout", "-r", "-s", self.src, *gcdas], cwd=run,
                              stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL).stdout.decode(errors="replace")
        for row in said.splitlines():
            if not row.startswith("{"):
                continue
            doc = json.loads(row)
            for entry in doc.get("files", []):
                full = os.path.normpath(os.path.join(doc.get("current_working_directory", ""), entry["file"]))
                rel = os.path.relpath(full, self.src)
                if rel not in touched:
                    continue
                yield rel, None, {line["line_number"] for line in entry.get("lines", []) if line["count"]}
                for line in entry.get("lines", []):
                    if line["line_number"] in touched[rel]:
                        yield rel, line["line_number"], line["count"]

    def restore(self):
        if self.planted:
            path, original = self.planted
            write_newer(os.path.join(self.real, path), original)
            self.planted = None


