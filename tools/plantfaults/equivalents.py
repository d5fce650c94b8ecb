"""The slips argued equivalent (tools/plant-faults-equivalents.txt, whose form HEADER gives): each
block argues one slip of one line, named by its file, its text and the lines around it, so that a
twin of the same text elsewhere is planted, not set apart unread; a block that argues no line of the
tree is told at the run's start. A block without before: or after: (the form the file had first)
argues the line of its text where the file holds one line of that text, and is told at the start
with the command that gives it the lines around (--convert-equivalents)."""
import io
import os
import re
import sys
from dataclasses import dataclass, field

from .change import normalised
from .slips import plan_file, plan_python

EQUIVALENTS = "tools/plant-faults-equivalents.txt"
HEADER = """# Slips that tools/plant-faults.py plants but that cannot change what the suite does, each with why.
# The run sets them apart and does not count them. One block a slip, blocks apart by a blank line:
#   file:   the file, from the root of the tree
#   before: the nearest line above that is not blank, trimmed (more before: lines, the nearest last,
#           where one does not tell the line from another of the same text; empty at the file's start)
#   line:   the line as written, trimmed
#   after:  the nearest line below that is not blank, trimmed (more after: lines, the nearest first)
#   slip:   the slip as the run's report writes it
#   why:    the argument, on as many lines as it needs (lines after the first indented)
# A block argues the one line its text and the lines around it name: a line of the same text
# elsewhere is planted. A block that names no line of the tree is told at the run's start.
"""


@dataclass
class Block:
    file: str
    line: str  # normalised, as every text of the block
    slip: str
    why: str
    before: list = None  # the lines above, the nearest last; None with after in the first form
    after: list = None  # the lines below, the nearest first
    at: int = 0  # where the block starts in the equivalents file
    written: list = field(default_factory=list)  # the argument's lines as written, why: included

    def old_form(self):
        return self.before is None and self.after is None


def read(path):
    """The blocks of an equivalents file, in order."""
    found = []
    if not os.path.exists(path):
        return found
    block, last, start = {}, None, 0

    def close():
        if block:
            missing = {"file", "line", "slip", "why"} - set(block)
            if missing:
                sys.exit("%s:%d: a block lacks %s" % (path, start, ", ".join(sorted(missing))))
            found.append(Block(block["file"], normalised(block["line"]), normalised(block["slip"]),
                               " ".join(w.strip() for w in block["why"]).strip(),
                               block.get("before"), block.get("after"), start, block["written"]))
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
            m = re.match(r"(file|before|line|after|slip|why):\s?(.*)$", line)
            if not block:
                start = number
            if m:
                last, value = m.group(1), m.group(2)
                if last in ("before", "after"):
                    block.setdefault(last, []).append(normalised(value))
                elif last in block:
                    sys.exit("%s:%d: a second %s: in one block" % (path, number, last))
                elif last == "why":
                    block["why"], block["written"] = [value], [line]
                else:
                    block[last] = value.strip()
            elif last == "why" and line.startswith(" "):
                block["why"].append(line)
                block["written"].append(line)
            else:
                sys.exit("%s:%d: expected file:, before:, line:, after:, slip: or why:" % (path, number))
    close()
    for b in found:
        if not b.old_form():
            b.before, b.after = b.before or [], b.after or []
    return found


def around(lines, number, above, below):
    """The `above` lines that are not blank before line `number` (from 1; the nearest last, "" past
    the file's start) and the `below` after it (the nearest first, "" past its end)."""
    up = [l for l in lines[:number - 1] if l][-above:] if above else []
    down = [l for l in lines[number:] if l][:below]
    return [""] * (above - len(up)) + up, down + [""] * (below - len(down))


def places(block, lines):
    """The numbers of the lines of a file (normalised) that a block names."""
    found = []
    for number, text in enumerate(lines, 1):
        if text != block.line:
            continue
        if not block.old_form() and around(lines, number, len(block.before), len(block.after)) != \
                (block.before, block.after):
            continue
        found.append(number)
    return found


def file_lines(files, path):
    """A file of the snapshot as normalised lines, None where the tree holds no such file."""
    if path not in files:
        return None
    return [normalised(l) for l in files[path][0].decode("utf-8", "replace").splitlines()]


def slips_of_lines(files, path, numbers):
    """The labels of the slips each of a file's lines takes."""
    text = files[path][0].decode("utf-8", "replace")
    planner = plan_python if path.endswith(".py") else plan_file
    taken = {}
    for s in planner(path, text, set(numbers)):
        taken.setdefault(s.line, set()).add(s.slip)
    return taken


def judge(blocks, files):
    """Each block's line in the tree: returns ({(file, line number, slip): why} for the blocks that
    name one line taking their slip, [(block, what is wrong)] for the others, and the blocks of
    the first form among the former)."""
    argued, wrong, old = {}, [], []
    named = {}
    by_file = {}
    for b in blocks:
        by_file.setdefault(b.file, []).append(b)
    for path, of_file in by_file.items():
        lines = file_lines(files, path)
        if lines is None:
            wrong += [(b, "no such file") for b in of_file]
            continue
        found = {id(b): places(b, lines) for b in of_file}
        taken = slips_of_lines(files, path, {n for ns in found.values() if len(ns) == 1 for n in ns})
        for b in of_file:
            at = found[id(b)]
            if not at:
                wrong.append((b, "its line is found nowhere"))
            elif len(at) > 1:
                wrong.append((b, "its text is that of %d lines (%s): name the line by the lines around it" %
                              (len(at), ", ".join(map(str, at)))))
            elif b.slip not in taken.get(at[0], set()):
                wrong.append((b, "line %d takes no such slip" % at[0]))
            else:
                key = (b.file, at[0], b.slip)
                if key in named:
                    wrong.append((b, "line %d's slip is argued at line %d of the file already" % (at[0], named[key])))
                    continue
                named[key] = b.at
                argued[key] = b.why
                if b.old_form():
                    old.append(b)
    return argued, wrong, old


def tell(wrong, old, out):
    """What the run says at its start of the blocks that set nothing apart, and of the first form."""
    if wrong:
        out.write("Equivalents that set apart no slip of the tree (%d), in %s:\n" % (len(wrong), EQUIVALENTS))
        for b, what in wrong:
            out.write("  line %d: %s: %s    | %s\n      (%s)\n" % (b.at, b.file, b.slip, b.line, what))
    if old:
        out.write("Equivalents without the lines around theirs (%d), in %s: "
                  "python3 tools/plant-faults.py --convert-equivalents gives them those\n" % (len(old), EQUIVALENTS))


def context_for(lines, number, others):
    """The fewest lines around line `number` that tell it from the lines of the same text at
    `others`, one each side at the least."""
    for reach in range(1, len(lines) + 1):
        mine = around(lines, number, reach, reach)
        if all(around(lines, n, reach, reach) != mine for n in others):
            return mine
    return around(lines, number, len(lines), len(lines))


def write_block(out, b, before, after):
    out.write("file:   %s\n" % b.file)
    for text in before:
        out.write("before: %s\n" % text if text else "before:\n")
    out.write("line:   %s\n" % b.line)
    for text in after:
        out.write("after:  %s\n" % text if text else "after:\n")
    out.write("slip:   %s\n" % b.slip)
    for written in b.written:
        out.write(written + "\n")


def convert(path, files, out):
    """Writes the equivalents file anew, each block of the first form given the lines around its
    line, and says what it did on `out`. A block of the first form whose text is that of several
    lines argued each of them: it becomes a block for each, and is named, to be read again. A
    block that names no line of the tree, or whose line takes no such slip, is left out."""
    blocks = read(path)
    _, wrong, old = judge(blocks, files)
    several = {}
    for b, _ in wrong:
        if b.old_form():
            lines = file_lines(files, b.file)
            at = places(b, lines) if lines is not None else []
            taken = slips_of_lines(files, b.file, at) if len(at) > 1 else {}
            if len(at) > 1 and all(b.slip in taken.get(n, set()) for n in at):
                several[id(b)] = at
    dropped = [(b, what) for b, what in wrong if id(b) not in several]
    with open(path, encoding="utf-8") as f:
        comments = [l for l in f.read().split("\n\n", 1)[0].splitlines() if l.startswith("#")]
    # The file's own opening words are kept once they tell this form.
    text = [HEADER if not any("before:" in c for c in comments) else "\n".join(comments) + "\n"]
    for b in blocks:
        if any(b is d for d, _ in dropped):
            continue
        if not b.old_form():
            numbers, lines = [None], None
        else:
            lines = file_lines(files, b.file)
            numbers = several.get(id(b)) or places(b, lines)
        for number in numbers:
            part = io.StringIO()
            if number is None:
                write_block(part, b, b.before, b.after)
            else:
                others = [n for n, l in enumerate(lines, 1) if l == b.line and n != number]
                write_block(part, b, *context_for(lines, number, others))
            text.append(part.getvalue())
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(text))
    out.write("%s: %d blocks given the lines around theirs, %d left out\n" %
              (EQUIVALENTS, len(old) + len(several), len(dropped)))
    for b in blocks:
        if id(b) in several:
            out.write("  one block for each of lines %s, to read again: %s: %s    | %s\n" %
                      (", ".join(map(str, several[id(b)])), b.file, b.slip, b.line))
    for b, what in dropped:
        out.write("  left out: %s: %s    | %s\n      (%s)\n" % (b.file, b.slip, b.line, what))
