#!/usr/bin/env python3
"""Builds the high-pressure switch notes presec.txt from its UTF-8 source, data/texts/presec.txt.

The notes window prints the file in two overlapping stretches counted in bytes, line breaks
included: page 1 is characters 1 to 1800, page 2 characters 1630 to 3729 (1-based). So that both
pages read well the tool checks that:

- the file is Windows-1252 with CR LF line ends, between MIN_SIZE and 3729 bytes (nothing is cut);
- character 1630 starts a line, and a line ends at character 1800 (page 1 stops after a whole line);
- each page holds at most MAX_LINES lines, which is what fits between the window's top and its
  bottom frame line;
- no line reaches the button band (measured in Liberation Sans Bold 9.75 pt when installed);
- every line but the first starts with three blanks: the window prints them at its left edge,
  where its frame line would hide the first letter (the first line is printed at x = 160 instead);
- no tab, no trailing blank, no character outside Windows-1252.

Leading lines of the source that begin with "#" are comments.

Usage: tools/make-presec.py            write data/program/presec.txt
       tools/make-presec.py --check    only verify that the committed file is up to date
       tools/make-presec.py --report   show where each line falls
"""
import sys
from pathlib import Path

import fontwidth
import output

TOP = Path(__file__).resolve().parent.parent
SOURCE = TOP / "data/texts/presec.txt"
OUTPUT = TOP / "data/program/presec.txt"

PAGE1_END = 1800
PAGE2_START, PAGE2_END = 1630, 3729
MIN_SIZE = 3600
MAX_LINES = 29        # (7420 - 160) twips of room, 240 twips a line, one to spare
RIGHT_LIMIT = 9200    # twips; the button band starts near 9625
INDENT = "   "
POINTS = 9.75


def fail(message):
    sys.exit(f"make-presec: {message}")


def read_lines():
    lines = SOURCE.read_text(encoding="utf-8").split("\n")
    while lines and lines[0].startswith("#"):
        lines.pop(0)
    while lines and lines[-1] == "":
        lines.pop()
    return lines


def check_lines(lines, font):
    for number, line in enumerate(lines, 1):
        where = f"line {number} of the text"
        if problem := output.windows_text_problem(line, "tab or control character"):
            fail(f"{where}: {problem}")
        if line != line.rstrip(" "):
            fail(f"{where}: trailing blanks")
        if number > 1 and line and not line.startswith(INDENT):
            fail(f"{where}: must start with three blanks to clear the window's left frame line")
        if font:
            x = 160 if number == 1 else 0
            end = x + font.width(line, POINTS)
            if end > RIGHT_LIMIT:
                fail(f"{where}: ends at x {end:.0f} twips, past {RIGHT_LIMIT}")


def line_starts(data):
    """1-based character numbers at which the lines of the file begin."""
    return [1] + [i + 3 for i in range(len(data) - 1) if data[i : i + 2] == b"\r\n" and i + 2 < len(data)]


def check_pages(data):
    if not MIN_SIZE <= len(data) <= PAGE2_END:
        fail(f"{len(data)} bytes; the text must hold {MIN_SIZE} to {PAGE2_END} so that page 2 is full "
             f"and nothing is cut")
    starts = line_starts(data)
    if PAGE2_START not in starts:
        before = max(s for s in starts if s < PAGE2_START)
        after = min(s for s in starts if s > PAGE2_START)
        fail(f"character {PAGE2_START} must start a line; lines start at {before} and {after}")
    # Page 1 stops after a whole line: the break itself ends at 1800, or starts right after it.
    if not (data[PAGE1_END - 2 : PAGE1_END] == b"\r\n" or data[PAGE1_END : PAGE1_END + 2] == b"\r\n"):
        ends = [s - 1 for s in starts]
        near = min(ends, key=lambda e: abs(e - PAGE1_END))
        fail(f"a line must end at character {PAGE1_END}; the nearest line break ends at {near}")
    for page, (first, last) in enumerate(((1, PAGE1_END), (PAGE2_START, PAGE2_END)), 1):
        shown = data[first - 1 : last].rstrip(b"\r\n")
        count = shown.count(b"\r\n") + 1
        if count > MAX_LINES:
            fail(f"page {page} prints {count} lines, at most {MAX_LINES} fit")


def report(lines):
    position = 1
    for number, line in enumerate(lines, 1):
        size = len(line.encode("cp1252"))
        marks = []
        if position == PAGE2_START:
            marks.append("<- page 2 starts")
        if position <= PAGE1_END <= position + size + 1:
            marks.append("<- page 1 ends")
        print(f"{position:5d} {number:3d} {line} {' '.join(marks)}")
        position += size + 2
    print(f"{position - 1} bytes")


def main():
    lines = read_lines()
    if "--report" in sys.argv:
        report(lines)
        return
    font = fontwidth.load()
    if font is None:
        print("make-presec: Liberation Sans Bold not found, line widths not checked", file=sys.stderr)
    check_lines(lines, font)
    data = "".join(line + "\r\n" for line in lines).encode("cp1252")
    check_pages(data)
    output.write_or_check("make-presec", OUTPUT, data)


if __name__ == "__main__":
    main()
