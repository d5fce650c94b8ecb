"""The change: the checkout as it stands, and the lines it wrote since its base."""
import difflib
import hashlib
import os
import re
import subprocess

CPP_SUFFIXES = (".cpp", ".h", ".hpp", ".cc", ".cxx")
# The tests' own code, the test drivers of the forms layer included, plants nothing.
NOT_PLANTED_IN = ("tests/", "bench/", "fuzz/", "forms/testing.")

def git(repo, *args, binary=False):
    # GIT_OPTIONAL_LOCKS=0: not even the index's stat cache of the checkout is refreshed.
    env = dict(os.environ, GIT_OPTIONAL_LOCKS="0")
    out = subprocess.run(["git", "-C", repo, *args], check=True, env=env,
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE).stdout
    return out if binary else out.decode()


def blob_id(data):
    return hashlib.sha1(b"blob %d\0" % len(data) + data).hexdigest()


def snapshot(repo):
    """The checkout as it stands: every tracked or new file not ignored, read once."""
    files = {}
    for path in git(repo, "ls-files", "-z", "--cached", "--others", "--exclude-standard").split("\0"):
        full = os.path.join(repo, path)
        if not path or path in files or os.path.islink(full) or not os.path.isfile(full):
            continue
        with open(full, "rb") as f:
            files[path] = (f.read(), os.stat(full).st_mode & 0o777)
    return files


def normalised(line):
    return " ".join(line.split())


def build_run_scripts(files):
    """The Python scripts the build runs: those its CMake files name."""
    cmake = b"\n".join(data for path, (data, _) in files.items() if not path.startswith(NOT_PLANTED_IN)
                       and (os.path.basename(path) == "CMakeLists.txt" or path.endswith(".cmake")))
    return {path for path in files if path.endswith(".py") and not path.startswith(NOT_PLANTED_IN)
            and re.search(rb"(^|[/\s\"$}])" + re.escape(os.path.basename(path).encode()) + rb"\b", cmake)}


def touched_lines(repo, base, files):
    """File -> the numbers (from 1) of its lines that the change wrote, whitespace aside."""
    in_base = {}
    for entry in git(repo, "ls-tree", "-r", "-z", base).split("\0"):
        if entry:
            meta, path = entry.split("\t", 1)
            in_base[path] = meta.split()[2]
    generators = build_run_scripts(files)
    touched = {}
    for path, (data, _) in files.items():
        if path.startswith(NOT_PLANTED_IN) or not (path.endswith(CPP_SUFFIXES) or path in generators):
            continue
        old_id = in_base.get(path)
        if old_id == blob_id(data):
            continue
        old = git(repo, "cat-file", "blob", old_id, binary=True) if old_id else b""
        a = [normalised(l) for l in old.decode("utf-8", "replace").splitlines()]
        b = [normalised(l) for l in data.decode("utf-8", "replace").splitlines()]
        lines = set()
        for tag, _, _, j1, j2 in difflib.SequenceMatcher(None, a, b, autojunk=False).get_opcodes():
            if tag in ("replace", "insert"):
                lines.update(range(j1 + 1, j2 + 1))
        if lines:
            touched[path] = lines
    return touched

