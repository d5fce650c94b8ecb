#!/usr/bin/env python3
"""Plants a developer's slips, one at a time, in the lines a change touched, and lists those that
leave every test green. Whoever changes the suite runs it before calling the change done, and pins
each slip it lists with a test, or argues it equivalent in tools/plant-faults-equivalents.txt.

Usage (from the checkout of the change; it is read, never written):
  python3 tools/plant-faults.py [--base REV] [--jobs N] [--max-slips N --seed S] [--dry-run]
                                [--minutes M] [--json FILE] [--timeout S] [--cache-dir DIR] [--clean]
                                [--seen-at DIR]

  --base REV    the change is everything between REV and the checkout as it stands, committed or
                not, new files included (default: the merge-base of HEAD with main)
  --jobs N      parallel workers, each with its own copy of the tree and its own build (default:
                half the processors)
  --max-slips N plant a sample of N of the planned slips, drawn with --seed (default 1)
  --minutes M   start no slip after M minutes; the slips left are reported untried, not counted
                (an interrupt or SIGTERM does the same at once; a second one ends the run)
  --dry-run     list the slips it would plant, and the equivalents it would set apart, and stop
  --json FILE   also write the whole outcome, slip by slip, as JSON
  --timeout S   a test process taking longer than this is stopped and counts as catching the slip
                (default: five times what it took on the unchanged code, 20 s at least, 300 s
                before it was seen)
  --cache-dir   where the copies and their builds are kept between runs (default
                ~/.cache/plant-faults/<checkout>-<hash>); --clean removes them and stops
  --seen-at DIR the path at which every copy is built and tested, each in a mount namespace of its
                own (default /tmp/plant-faults-tree); the folder of another build of the tree
                (the main checkout) lets the compiler cache serve that build's objects, whose
                tests name their folder. Nothing is written there: the namespace shows the copy.

The slips, in C++ outside tests/, bench/ and fuzz/ (and the forms layer's test drivers), and in the
Python scripts the build runs: a comparison's bound moved (< and <=, > and >=), == and != swapped,
&& and || (and, or) swapped, + and - swapped, a number changed (the last digit) or true and false
swapped, an expression statement dropped, an if's condition inverted or its branch dropped.
Comments, preprocessor lines and imports, strings and logging are left alone.

Which tests a slip is tried on comes from a coverage map, made once per change and kept in the
cache folder: the unchanged code built with gcc's line counters in the objects of the touched files
(and of those that include a touched header), every test run once with counters of its own (and,
under strace where it is installed, a record of the files it opens). A slip is tried on the tests
that executed its line (a line of no code, a table's row: those that ran the file's code beyond
what every program holding it runs as it loads, or else those whose program holds it), and builds
only their programs, the suite's libraries built shared so that a slip in one relinks it alone; a
slip no test reaches has its object compiled and is counted a survivor "reached
by no test". Where the build's generators run the line (or for a Python generator), the build's
data are made again: unchanged, no test can see the slip (and where the generators alone hold the
line, no program can either: the slip is set apart as equivalent); changed, it is tried on the tests that
opened or linked a changed file (or, for a file written anew or no more, its folder; every test
without that record). Tests run from the most likely to catch the slip (those that caught another
slip of the file, those of the folder, the fastest), those of one program in one process of it
(a test that caught a slip of the file before runs alone), and the first failure ends the slip: a
failure counts once its test fails alone, as CTest runs it. A slip that does not compile is not counted; one that breaks a
generator of the build is caught by the build. The figure is slips caught over slips planted,
those argued equivalent set apart. Without gcov, every test of the programs a slip touches.

The equivalents file holds blocks of four lines (file:, line:, slip:, why:), a slip keyed by its
file, the text of its line (trimmed) and the slip as the report writes it, so that a moved line
still matches.

Needs Python 3, git, CMake, ninja, gcov and unshare (util-linux); where no mount namespace can be had,
each copy is built at its own path, and its first build compiles the tests anew.
"""
import argparse
import codecs
import contextlib
import difflib
import fcntl
import hashlib
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field

CPP_SUFFIXES = (".cpp", ".h", ".hpp", ".cc", ".cxx")
# The tests' own code, the test drivers of the forms layer included, plants nothing.
NOT_PLANTED_IN = ("tests/", "bench/", "fuzz/", "forms/testing.")
EQUIVALENTS = "tools/plant-faults-equivalents.txt"
LOGGING = re.compile(r"\b(qDebug|qInfo|qWarning|qCritical|qFatal|Q_ASSERT\w*|assert|static_assert|"
                     r"std::cerr|std::clog|fprintf\s*\(\s*stderr|perror)\b")
# Words that leave a line made of strings alone still a line of strings.
STRING_WRAPPERS = re.compile(r"\b(tr|QStringLiteral|QLatin1String|QLatin1Char|QString|fromUtf8|"
                             r"QByteArrayLiteral|u8|u|L|R)\b")
NOT_A_STATEMENT = {"return", "break", "continue", "goto", "throw", "co_return", "co_yield", "case",
                   "default", "using", "typedef", "delete", "else", "do", "namespace", "template",
                   "friend", "public", "private", "protected", "sizeof", "new", "static_assert",
                   "Q_OBJECT", "Q_PROPERTY", "Q_ENUM", "emit", "Q_EMIT"}


# --- the change -----------------------------------------------------------------------------------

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


# --- the slips ------------------------------------------------------------------------------------

@dataclass
class Slip:
    file: str
    line: int
    text: str  # the line as written, trimmed
    slip: str  # what was done, as the report and the equivalents file write it
    edits: list  # (start, end, replacement) in the file's text
    outcome: str = "planned"  # caught, survived, equivalent, unbuilt, or planned
    caught_by: str = ""
    note: str = ""
    seconds: float = 0.0
    building: float = 0.0  # of its seconds, those its builds took
    tried: list = field(default_factory=list)  # the tests run on it, in order

    def key(self):
        return (self.file, self.text, self.slip)


def masked(text, span_end):
    """For each character of a text, whether it is code: span_end(text, i) gives the end of the
    comment or string that starts at i, or None."""
    mask = [True] * len(text)
    i = 0
    while i < len(text):
        j = span_end(text, i)
        if j is None:
            i += 1
            continue
        mask[i:j] = [False] * (j - i)
        i = j
    return mask


def line_end(text, i):
    j = text.find("\n", i)
    return len(text) if j < 0 else j


def cpp_span_end(text, i):
    """The end of the C++ comment, string or character literal that starts at i, if one does."""
    c, n = text[i], len(text)
    if text.startswith("//", i):
        return line_end(text, i)
    if text.startswith("/*", i):
        j = text.find("*/", i + 2)
        return n if j < 0 else j + 2
    if text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
        k = text.find("(", i + 2)
        delim = text[i + 2:k]
        j = text.find(")" + delim + '"', k)
        return n if j < 0 else j + len(delim) + 2
    if c not in "\"'" or (c == "'" and i > 0 and text[i - 1].isalnum() and i + 1 < n and text[i + 1].isalnum()):
        return None  # code, or a digit separator (1'000)
    j = i + 1
    while j < n and text[j] != c and text[j] != "\n":
        j += 2 if text[j] == "\\" else 1
    return min(j + 1, n)


def code_mask(text):
    """For each character of a C++ text, whether it is code (not a comment, string or char)."""
    return masked(text, cpp_span_end)


def blocks(text, mask):
    """Offset of each code '{' -> whether the block it opens holds statements (a function's body or
    a statement's), as opposed to a class, namespace, enum or initialiser."""
    kinds = {}
    for i, c in enumerate(text):
        if c != "{" or not mask[i]:
            continue
        j = i - 1
        while j >= 0 and not (mask[j] and text[j] in ";{}"):
            j -= 1
        head = "".join(ch for k, ch in enumerate(text[j + 1:i], j + 1) if mask[k]).strip()
        declares = re.search(r"\b(class|struct|namespace|enum|union)\b", head) and "(" not in head
        kinds[i] = bool(head) and not declares and not re.search(r"(=|,|\(|return|\[\])$", head)
    return kinds


def enclosing_block(text, mask, offset):
    depth, j = 0, offset - 1
    while j >= 0:
        if mask[j]:
            if text[j] == "}":
                depth += 1
            elif text[j] == "{":
                if depth == 0:
                    return j
                depth -= 1
        j -= 1
    return None


def matching_paren(text, mask, open_at):
    depth = 0
    for j in range(open_at, len(text)):
        if not mask[j]:
            continue
        if text[j] == "(":
            depth += 1
        elif text[j] == ")":
            depth -= 1
            if depth == 0:
                return j
    return None


def changed_number(literal):
    """A number with its last digit changed: integers counted up by one, decimals and hex too."""
    m = re.fullmatch(r"(0[xX][0-9a-fA-F]+|[0-9.]+)([eE][+-]?\d+)?([fFuUlL]*)", literal)
    if not m:
        return None
    digits, exponent, suffix = m.group(1), m.group(2) or "", m.group(3)
    if digits.lower().startswith("0x"):
        width = len(digits) - 2
        return "0x%0*X" % (width, int(digits, 16) + 1) + exponent + suffix
    if "." not in digits:
        return str(int(digits) + 1) + exponent + suffix
    k = max(i for i, ch in enumerate(digits) if ch.isdigit())
    last = int(digits[k])
    return digits[:k] + str(last + 1 if last < 9 else 8) + digits[k + 1:] + exponent + suffix


SWAPS = {"<": "<=", "<=": "<", ">": ">=", ">=": ">", "==": "!=", "!=": "==", "&&": "||", "||": "&&",
         "+": "-", "-": "+", "+=": "-=", "-=": "+="}
OPERATOR = re.compile(r"(?<=\s)(<=|>=|==|!=|&&|\|\||\+=|-=|<|>|\+|-)(?=\s)")
NUMBER = re.compile(r"(?<![\w.])(0[xX][0-9a-fA-F]+|\d+\.\d*|\.\d+|\d+)([eE][+-]?\d+)?([fFuUlL]*)(?![\w.'])")
DECLARES = re.compile(r"(?:const\s+)?[A-Za-z_][\w:<>]*(?:\s*[*&]+\s*|\s+)\w+\s*=(?!=)")
PURE_VIRTUAL = re.compile(r"\)\s*(?:const\s*)?=\s*0\s*;")
STATEMENT = re.compile(r"(?:\+\+|--)?[A-Za-z_]\w*(?:::~?\w+)*(?:\(|\.|->|\[|\s*(?:[-+*/%|&^]|<<|>>)?=(?!=)|\+\+|--)")


def token_slips(path, number, line, a, code, has_string, operator, swaps, booleans, numbers=True):
    """The slips of one line's operators, numbers and truth values; a token met twice on the line
    is told apart by its rank (#1, #2...). `a` is the line's offset in the file."""
    found = []  # (what, token, start, end, replacement), offsets in the line
    for m in operator.finditer(code + " "):  # an operator may end the line
        op = m.group(1)
        if op in ("+", "-", "+=", "-=") and has_string:
            continue  # text put together, not arithmetic
        found.append(("'%s' -> '%s'" % (op, swaps[op]), op, m.start(), m.end(), swaps[op]))
    for m in NUMBER.finditer(code) if numbers else ():
        new = changed_number(m.group(0))
        if new:
            found.append(("%s -> %s" % (m.group(0), new), m.group(0), m.start(), m.end(), new))
    for m in re.finditer(r"\b(%s|%s)\b" % booleans, code):
        new = booleans[m.group(1) == booleans[0]]
        found.append(("%s -> %s" % (m.group(1), new), m.group(1), m.start(), m.end(), new))
    counts, seen, slips = {}, {}, []
    for what, token, *_ in found:
        counts[(what, token)] = counts.get((what, token), 0) + 1
    for what, token, s, e, new in found:
        seen[(what, token)] = seen.get((what, token), 0) + 1
        label = what if counts[(what, token)] == 1 else "%s (#%d)" % (what, seen[(what, token)])
        slips.append(Slip(path, number, line.strip(), label, [(a + s, a + e, new)]))
    return slips


def plan_file(path, text, lines):
    """The slips of one file's touched lines."""
    mask = code_mask(text)
    kinds = None
    starts = [0]
    for m in re.finditer("\n", text):
        starts.append(m.end())
    slips = []
    for number in sorted(lines):
        if number > len(starts):
            continue
        a = starts[number - 1]
        b = starts[number] - 1 if number < len(starts) else len(text)
        line = text[a:b]
        code = "".join(ch if mask[a + k] else " " for k, ch in enumerate(line))
        stripped = code.strip()
        if not stripped or stripped.startswith("#") or LOGGING.search(code):
            continue
        has_string = any(not mask[a + k] and line[k] in "\"'" for k in range(len(line)))
        if has_string and not re.search(r"\w", STRING_WRAPPERS.sub("", stripped)):
            continue
        slips += token_slips(path, number, line, a, code, has_string, OPERATOR, SWAPS, ("true", "false"),
                             numbers=not PURE_VIRTUAL.search(code))

        for m in re.finditer(r"\bif\s*(?:constexpr\s*)?\(", code):
            open_at = a + m.end() - 1
            close = matching_paren(text, mask, open_at)
            if close is None:
                continue
            # Of "if (init; condition)" the condition; a condition that declares is left alone.
            depth, start = 0, open_at + 1
            for k in range(open_at + 1, close):
                if mask[k] and text[k] in "([{":
                    depth += 1
                elif mask[k] and text[k] in ")]}":
                    depth -= 1
                elif mask[k] and text[k] == ";" and depth == 0:
                    start = k + 1
            while start < close and text[start].isspace():
                start += 1
            condition = text[start:close]
            if DECLARES.match(condition):
                continue
            open_at = start - 1
            slips.append(Slip(path, number, line.strip(), "if condition inverted",
                              [(open_at + 1, close, "!(%s)" % condition)]))
            slips.append(Slip(path, number, line.strip(), "if branch dropped",
                              [(open_at + 1, close, "false")]))

        first = len(code) - len(code.lstrip())
        if stripped.endswith(";") and "{" not in stripped and "}" not in stripped and \
                stripped.count("(") == stripped.count(")") and STATEMENT.match(stripped) and \
                re.match(r"[A-Za-z_+\-]\w*", stripped) and \
                re.match(r"(?:\+\+|--)?(\w+)", stripped).group(1) not in NOT_A_STATEMENT:
            if kinds is None:
                kinds = blocks(text, mask)
            inside = enclosing_block(text, mask, a + first)
            previous = "".join(ch for k, ch in enumerate(text[:a]) if mask[k]).rstrip()
            if inside is not None and kinds.get(inside) and \
                    (previous.endswith((";", "{", "}", ")", ":")) or re.search(r"\b(else|do)$", previous)):
                end = a + code.rstrip().rfind(";") + 1
                slips.append(Slip(path, number, line.strip(), "statement dropped", [(a + first, end, "{}")]))
    return slips


def python_span_end(text, i):
    """The end of the Python comment or string that starts at i, if one does."""
    c, n = text[i], len(text)
    if c == "#":
        return line_end(text, i)
    if c not in "\"'":
        return None
    quote = c * 3 if text.startswith(c * 3, i) else c
    j = i + len(quote)
    while j < n and not text.startswith(quote, j) and (len(quote) == 3 or text[j] != "\n"):
        j += 2 if text[j] == "\\" else 1
    return min(j + len(quote), n)


def python_mask(text):
    """For each character of a Python text, whether it is code (not a comment or a string)."""
    return masked(text, python_span_end)


PY_SKIPPED = re.compile(r"^(import|from|def|class|raise|assert|return\s*$|@|print\(.*file=sys\.stderr|"
                        r"sys\.exit\(|global|nonlocal)")
PY_OPERATOR = re.compile(r"(?<=\s)(<=|>=|==|!=|\+=|-=|<|>|\+|-|and|or)(?=\s)")
PY_SWAPS = dict(SWAPS, **{"and": "or", "or": "and"})


def plan_python(path, text, lines):
    """The slips of the touched lines of a generator the build runs."""
    mask = python_mask(text)
    starts = [0] + [m.end() for m in re.finditer("\n", text)]
    slips = []
    previous = ""
    for number in range(1, len(starts) + 1):
        a = starts[number - 1]
        b = starts[number] - 1 if number < len(starts) else len(text)
        line = text[a:b]
        code = "".join(ch if mask[a + k] else " " for k, ch in enumerate(line))
        stripped = code.strip()
        continued = previous.endswith(("(", "[", "{", ",", "\\", "+", "-", "and", "or")) or \
            previous.count("(") > previous.count(")")
        if stripped:
            previous = stripped if not continued else previous + " " + stripped
        if number not in lines or not stripped or PY_SKIPPED.match(stripped):
            continue
        has_string = any(not mask[a + k] and line[k] in "\"'" for k in range(len(line)))
        if has_string and not re.search(r"\w", re.sub(r"\b[rbfuRBFU]+\b", "", stripped)):
            continue
        slips += token_slips(path, number, line, a, code, has_string, PY_OPERATOR, PY_SWAPS, ("True", "False"))
        m = re.match(r"(\s*(?:el)?if\s+)(.*?)\s*:\s*$", code)
        if m and not continued:
            s, e = a + m.end(1), a + m.end(2)
            slips.append(Slip(path, number, line.strip(), "if condition inverted", [(s, e, "not (%s)" % text[s:e])]))
            slips.append(Slip(path, number, line.strip(), "if branch dropped", [(s, e, "False")]))
        first = len(code) - len(code.lstrip())
        if first and not continued and not stripped.endswith((":", ",", "(", "[", "{", "\\")) and \
                stripped.count("(") == stripped.count(")") and \
                re.match(r"[A-Za-z_][\w.]*(\(|\[|\s*(?:[-+*/%|&]|//)?=(?!=))", stripped) and \
                re.match(r"\w+", stripped).group(0) not in ("return", "yield", "pass", "break", "continue",
                                                           "del", "with", "for", "while", "else", "try",
                                                           "except", "finally", "elif", "if", "lambda"):
            slips.append(Slip(path, number, line.strip(), "statement dropped", [(a + first, a + len(code.rstrip()), "pass")]))
    return slips


def plant(text, slip):
    for start, end, new in sorted(slip.edits, reverse=True):
        text = text[:start] + new + text[end:]
    return text


def read_equivalents(path):
    """(file, line, slip) -> why, from the blocks of the equivalents file."""
    found = {}
    if not os.path.exists(path):
        return found
    block = {}
    last = None

    def close():
        if block:
            missing = {"file", "line", "slip", "why"} - set(block)
            if missing:
                sys.exit("%s: a block lacks %s: %s" % (path, ", ".join(sorted(missing)), block))
            found[(block["file"], block["line"], block["slip"])] = block["why"]
        block.clear()

    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if line.startswith("#"):
                continue
            if not line.strip():
                close()
                last = None
                continue
            m = re.match(r"(file|line|slip|why):\s?(.*)$", line)
            if m:
                last = m.group(1)
                block[last] = m.group(2).strip()
            elif last == "why" and line.startswith(" "):
                block["why"] += " " + line.strip()
            else:
                sys.exit("%s:%d: expected file:, line:, slip: or why:" % (path, number))
    close()
    return found


# --- the copies and their builds ------------------------------------------------------------------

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


def side_by_side(items, run, alone, workers):
    """run(item) for each item, side by side as CTest runs tests, those `alone` says run alone after
    the others; returns item -> what run gave."""
    together = [i for i in items if not alone(i)]
    with ThreadPoolExecutor(max(1, workers)) as pool:
        results = dict(zip(together, pool.map(run, together)))
    results.update({i: run(i) for i in items if alone(i)})
    return results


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

    def __init__(self, name, root, unshare, seen_at):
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

    def run(self, command, cwd=None, env=None):
        env = dict(env or os.environ)
        # Paths made relative to the copy, so that the copies share ccache's entries.
        env["CCACHE_BASEDIR"] = self.src
        env["CCACHE_NOHASHDIR"] = "1"
        # A session of its own: the terminal's interrupt stops the run between slips, not a build.
        return subprocess.run(self.command(command, cwd or self.src), env=env, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, start_new_session=True)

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

    def remake(self, rebuilt, jobs):
        """Makes again the generated data whose generator loads a library just rebuilt (no program
        is relinked for it, so ninja would keep the data the unchanged code wrote); returns what
        the build said, as ninja() does. The data stay stale until the next build."""
        outputs = [t for t, made_of in self.inputs(self.data_targets).items() if made_of & rebuilt]
        if not outputs:
            return True, set(), ""
        for output in outputs:
            with contextlib.suppress(FileNotFoundError):
                os.remove(self.actual(output))
        done = self.ninja(outputs, jobs)
        self.stale = set(outputs)
        return done

    def ninja(self, targets, jobs, env=None):
        """Builds, and says which outputs were rebuilt (from ninja's log) and what it printed."""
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
        done = self.run(["ninja", "-C", self.build, "-j", str(jobs), *targets], env=env)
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

    def tests(self):
        """The CTest tests whose command is a program of this build, each with what it needs."""
        done = self.run(["ctest", "--test-dir", self.build, "--show-only=json-v1"])
        listed = json.loads(done.stdout.decode())
        tests = []
        for t in listed.get("tests", []):
            command = t.get("command") or []
            if not command or not os.path.normpath(command[0]).startswith(self.build + os.sep):
                continue
            props = {p["name"]: p["value"] for p in t.get("properties", [])}
            tests.append(Test(t["name"], command, props, self))
        return tests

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

    def passes(self, limit, env=None, wrap=()):
        """Runs the test as CTest would, its command after `wrap`; returns (passed, why not)."""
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


# --- which tests reach which line -----------------------------------------------------------------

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
        self.linked = {f: set(v) for f, v in data["linked"].items()}  # file -> tests whose program holds it
        self.ran = {f: set(v) for f, v in data["ran"].items()}  # file -> tests that ran its code past its loading
        self.objects = data["objects"]  # file -> the objects that compile it, or include it
        self.seconds = data["seconds"]  # test -> seconds, on the unchanged code
        self.failed = set(data["failed"])  # tests that fail on the unchanged code
        self.reads = None if data["reads"] is None else {t: set(v) for t, v in data["reads"].items()}  # the build's files each opened

    def reach(self, slip):
        """The tests that execute a slip's line, and whether the build runs it; None where the
        map knows nothing of the file (the Python generators the build runs)."""
        if slip.file.endswith(".py"):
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
        code = sorted((p, blob_id(d)) for p, (d, _) in files.items() if not p.startswith("tools/plant-faults"))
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
        tests = cov.tests()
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

        side_by_side(range(len(tests)), one, lambda i: tests[i].props.get("RUN_SERIAL"), parallel)
        return seconds, failed, reads


# --- the run --------------------------------------------------------------------------------------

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
            built, rebuilt, output = worker.ninja(programs + data_targets, jobs)
            if built and (reach is None or reach[1]):
                # A line the build's generators run: what they write is made again.
                built, remade, output = worker.remake(rebuilt, jobs)
                rebuilt |= remade
            slip.building = time.monotonic() - began
            if not built:
                failed = re.findall(r"^FAILED: (.*)$", output, re.M)
                if failed and all(re.search(r"\.(o|obj)(\s|$)", f) for f in failed):
                    slip.outcome, slip.note = "unbuilt", "does not compile"
                else:
                    slip.outcome, slip.caught_by = "caught", "the build"
                    slip.note = "; ".join(failed)[:200]
                return
            # A program is touched when it, or anything it is made of or loads, was made again.
            relinked = {p for p, made_of in worker.inputs(programs).items() if p in rebuilt or made_of & rebuilt}
            generated = bool(rebuilt & set(data_targets))
            chosen = [t for t in tests if t.program() in relinked]
            changed, moved = worker.data_changed(since) if generated else ([], [])
            if changed or moved:
                readers = self.coverage.readers(changed, moved) if self.coverage else None
                more = [t for t in everything if (readers is None or t.name in readers) and t not in chosen]
                # Programs this slip did not relink may hold an earlier slip of the batch.
                worker.ninja(sorted({t.program() for t in more} - relinked), jobs)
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
            ran = 0
            for batch in self.batches(slip, self.order(slip, chosen)):
                t, why = self.failing(batch)
                ran += len(batch)
                slip.tried += [b.name for b in batch]
                if t is None:
                    continue
                slip.outcome, slip.caught_by = "caught", t.name
                slip.note = why if why != "failed" else ""
                with self.lock:
                    k = self.killers.setdefault(slip.file, {})
                    k[t.name] = k.get(t.name, 0) + 1
                return
            slip.outcome = "survived"
            names = sorted({os.path.basename(t.program()) for t in chosen})
            slip.note = "%d tests of %s" % (ran, ", ".join(names) if len(names) <= 4 else "%d test programs" % len(names))
        finally:
            worker.restore()
            slip.seconds = time.monotonic() - started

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
        tests = worker.tests()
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
                                                     " (%s)" % slip.note if slip.caught_by and slip.note else ""))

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
        """Each test that caught a slip, run once on the unchanged code: a test that fails there
        caught nothing, and its slips are tried again without it."""
        worker.ninja(sorted({t.program() for t in worker.tests()}) + worker.data_targets, jobs)
        tests = {t.name: t for t in worker.tests()}
        names = sorted({s.caught_by for s in self.slips if s.outcome == "caught" and s.caught_by in tests})
        passed = side_by_side(names, lambda n: tests[n].passes(self.args.timeout or 600)[0],
                              lambda n: tests[n].props.get("RUN_SERIAL"), os.cpu_count() or 2)
        unsure = {n for n in names if not passed[n]}
        if not unsure:
            return
        self.say("failing on the unchanged code, set aside: " + ", ".join(sorted(unsure)))
        self.unsure |= unsure
        again = [s for s in self.slips if s.outcome == "caught" and s.caught_by in unsure]
        for s in again:
            s.outcome, s.caught_by, s.tried = "planned", "", []
        self.queue = [[s] for s in again]
        self.done, self.total = 0, len(again)
        self.work(worker, jobs)


def report(args, base, touched, slips, seconds, out):
    counted = [s for s in slips if s.outcome in ("caught", "survived")]
    caught = [s for s in counted if s.outcome == "caught"]
    survived = [s for s in slips if s.outcome == "survived"]
    equivalent = [s for s in slips if s.outcome == "equivalent"]
    unbuilt = [s for s in slips if s.outcome == "unbuilt"]
    untried = [s for s in slips if s.outcome == "planned"]
    w = out.write
    w("Planted faults against %s: %d lines touched in %d files\n" %
      (base[:12], sum(len(v) for v in touched.values()), len(touched)))
    if survived:
        w("\nSlips that left every test green (%d):\n" % len(survived))
        for s in sorted(survived, key=lambda s: (s.file, s.line)):
            w("  %s:%d: %s    | %s\n" % (s.file, s.line, s.slip, s.text))
            if s.note:
                w("      (%s)\n" % s.note)
    if equivalent:
        w("\nSlips argued equivalent, not counted (%d):\n" % len(equivalent))
        for s in sorted(equivalent, key=lambda s: (s.file, s.line)):
            w("  %s:%d: %s    | %s\n      why: %s\n" % (s.file, s.line, s.slip, s.text, s.note))
    if unbuilt:
        w("\nSlips that do not compile, not counted: %d\n" % len(unbuilt))
    if untried:
        w("\nSlips not tried in the time given, not counted: %d\n" % len(untried))
    share = 100.0 * len(caught) / len(counted) if counted else 100.0
    w("\nCaught %d of %d slips planted (%.1f %%)" % (len(caught), len(counted), share))
    w(", %d equivalent, %d not compiling, in %.0f s\n" % (len(equivalent), len(unbuilt), seconds))
    return {"base": base, "lines_touched": sum(len(v) for v in touched.values()),
            "caught": len(caught), "planted": len(counted), "percent": round(share, 1),
            "equivalent": len(equivalent), "unbuilt": len(unbuilt), "untried": len(untried),
            "seconds": round(seconds, 1),
            "slips": [{"file": s.file, "line": s.line, "text": s.text, "slip": s.slip,
                       "outcome": s.outcome, "caught_by": s.caught_by, "note": s.note,
                       "seconds": round(s.seconds, 1), "building": round(s.building, 1), "tests": s.tried}
                      for s in slips]}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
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
    equivalents = read_equivalents(os.path.join(repo, EQUIVALENTS))
    for s in slips:
        if s.key() in equivalents:
            s.outcome, s.note = "equivalent", equivalents[s.key()]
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
        workers = [Worker("w%d" % i, root, unshare, args.seen_at) for i in range(max(1, args.jobs))]
        # Every worker's build may use every processor: most slips compile one file, and a slip in a
        # header, or in a generator's code, would otherwise rebuild its many outputs one at a time
        # while the other workers run tests.
        jobs = cpus
        run = Run(args, files, slips, root)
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
        result = report(args, base, touched, slips, time.monotonic() - started, sys.stdout)
    if args.json:
        with open(args.json, "w", encoding="utf-8") as f:
            json.dump(result, f, indent=1, ensure_ascii=False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
