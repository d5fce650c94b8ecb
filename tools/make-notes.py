#!/usr/bin/env python3
"""Builds the notes file cuaderno.kor from its UTF-8 source, data/texts/cuaderno.txt.

The notes windows of the installation module print fixed slices of fixed-length records, one slice
per line (r:s/n = n characters of record r from character s, counted from 1). The source holds the
pages as they read, one page line per source line, each tagged with its slice:

    # a comment                       ignored
    —                                 an empty line of the page (the window only moves down)
    1:14/93|text                      the line printed from slice 1:14/93
    4*6:364/81|text                   the window prints four blanks before the slice
    4:95/18-|text                     the window adds a hyphen: the text must fill the slice

The lines must come in the order the windows print them; the tool knows that order (PAGES below)
and refuses a source that differs from it. Each line goes into its record at its slice's start,
padded with blanks to the slice's length; characters that no slice covers are blanks. Three slices
begin on the last character of the slice before them: the tool checks that both lines agree on
that character. A line longer than its slice, a character outside Windows-1252, or (when Liberation
Sans Bold is installed) a line that would run into a picture or the button band stops the tool.

Usage: tools/make-notes.py            write data/program/cuaderno.kor
       tools/make-notes.py --check    only verify that the committed file is up to date
       tools/make-notes.py --preview  print the pages as the windows lay them out
"""
import re
import sys
from pathlib import Path

import fontwidth
import output

TOP = Path(__file__).resolve().parent.parent
SOURCE = TOP / "data/texts/cuaderno.txt"
OUTPUT = TOP / "data/program/cuaderno.kor"
RECORD = 1000
RECORDS = 9

DRIER, GLASS = "PaluDéshydrateur2", "CF_Voyant2"

# The pages as the two windows print them: "—" an empty line, "r:s/n" a slice, "k*r:s/n" a slice
# after k blanks, "r:s/n-" a slice followed by a hyphen.
PAGES = [
    (DRIER, 1, "1:1/12 — 1:14/93 1:107/21 — — 1:129/89 1:218/88 1:306/82 — — 1:388/90 1:479/89 "
               "1:569/13 — — 1:583/88 1:672/91 1:764/90 — — 2:1/92 2:94/88 2:183/92 2:275/54"),
    (DRIER, 2, "2:329/88 2:420/82 — 2:502/87 2:589/90 — 2:680/92 2:773/92 2:865/89 — 3:1/83 3:84/86 "
               "3:170/81 3:251/35"),
    (DRIER, 3, "3:286/32 3:319/86 3:405/89 3:495/86 — 3:581/36 3:617/88 3:705/90 3:795/90 — 4:1/19 "
               "4:20/18 4:38/19 4:57/19 4:76/19 4:95/18- 4:113/18 4:131/16 4:147/20 4:166/12 4:178/8"),
    (DRIER, 4, "4:187/68 — 4:255/99 4:354/88 4:442/90 4:532/83 4:615/56 — 4:672/89 4:761/39 — — "
               "4:800/90 4*4:894/70 — 5:1/89 5:91/89 5:180/84 — 5:265/90 5:355/90 5:446/54"),
    (DRIER, 5, "5:500/86 5:586/85 5:671/85 5:756/22 — 5:779/40 6:1/87 6:88/86 6:174/34 6:209/60 — "
               "3*6:269/95 4*6:364/81"),
    (DRIER, 6, "— — 4*6:444/90 4*6:534/86 4*6:621/36 — 3*6:657/89 4*6:746/88 4*6:834/46 — "
               "3*6:880/85 4*6:964/70"),
    (DRIER, 7, "— 7:1/36 7:37/90 7:127/91 7:219/33 — 7:252/83 7:336/81 7:418/45 7:463/43 7:506/12 — "
               "7:519/41 7:560/47 7:608/46 7:654/43 7:697/39 7:736/45 7:781/35"),
    (GLASS, 1, "— 8:1/50 8:51/49 8:100/16 — 8:117/46 8:164/47 8:211/47 8:259/11 — 8:271/45 8:316/31 — "
               "8:348/48 8:396/46 8:442/46 8:488/25 — 8:513/51 8:565/52 8:618/33 — — — — — "
               "8:651/53 8:705/54 8:760/47"),
    (GLASS, 2, "— 8:807/31 8:839/29 8:868/31 8:900/30 8:930/29 — 9:1/32 9:34/27 9:61/27 9:88/27 "
               "9:115/29 9:145/9 — 9:154/26 9:180/27 9:207/30 9:237/20"),
]

# Where each line starts and how far right it may reach, in twips. The drier's pages print at
# x = 180 in 10-point bold (its title at 3180 in 14 points), page 7 and the sight glass at print
# columns; a line must stop short of the button band, or of the picture it stands beside.
DRIER_RIGHT, GLASS_RIGHT = 9600, 9700
BESIDE_NITROGEN = {"4:1/19", "4:20/18", "4:38/19", "4:57/19", "4:76/19", "4:95/18", "4:113/18",
                   "4:131/16", "4:147/20", "4:166/12", "4:178/8"}  # azote.jpg at left 2170
BESIDE_DRIER4 = {"7:418/45", "7:463/43", "7:506/12", "7:519/41", "7:560/47", "7:608/46", "7:654/43",
                 "7:697/39", "7:736/45", "7:781/35"}  # Déshy4.gif at left 5040
BESIDE_GLASS2 = {"8:651/53", "8:705/54", "8:760/47"}  # Voyant2.jpg at left 6600
MARGIN = 80

TOKEN = re.compile(r"^(?:(\d+)\*)?(\d+):(\d+)/(\d+)(-?)$")


class Slice:
    def __init__(self, token):
        m = TOKEN.match(token)
        if not m:
            raise ValueError(f"bad slice {token!r}")
        self.token = token
        self.blanks = int(m.group(1) or 0)
        self.record, self.start, self.length = int(m.group(2)), int(m.group(3)), int(m.group(4))
        self.hyphen = m.group(5) == "-"
        self.name = f"{self.record}:{self.start}/{self.length}"
        # A slice that runs past the end of its record ends with the record.
        self.width = min(self.length, RECORD + 1 - self.start)


def fail(message):
    sys.exit(f"make-notes: {message}")


def layout():
    """Every page line in printing order: (window, page, token or "—")."""
    return [(w, p, t) for w, p, seq in PAGES for t in seq.split()]


def check_table():
    """The slice table must keep the properties the windows rely on; a typo here would shift text."""
    slices = [Slice(t) for _, _, t in layout() if t != "—"]
    if len(slices) != 131 or len({s.name for s in slices}) != 131:
        fail("the page table must hold 131 distinct slices")
    skips, overlaps, used = {}, [], {}
    for r in range(1, RECORDS + 1):
        mine = sorted((s for s in slices if s.record == r), key=lambda s: s.start)
        if mine[0].start != 1:
            fail(f"record {r} does not start at character 1")
        for a, b in zip(mine, mine[1:]):
            gap = b.start - (a.start + a.length)
            if gap > 0:
                skips[b.name] = gap
            elif gap == -1:
                overlaps.append(b.name)
            elif gap < -1:
                fail(f"{a.name} and {b.name} overlap by more than one character")
        used[r] = mine[-1].start + mine[-1].width - 1
    singles = sum(1 for g in skips.values() if g == 1)
    others = {k: g for k, g in skips.items() if g != 1}
    if singles != 39 or others != {"2:420/82": 3, "4:894/70": 4}:
        fail(f"unexpected skips: {singles} single, others {others}")
    if overlaps != ["4:166/12", "6:444/90", "6:964/70"]:
        fail(f"unexpected overlaps {overlaps}")
    if list(used.values()) != [853, 953, 884, 963, 818, 1000, 815, 958, 256]:
        fail(f"unexpected last characters used {used}")


def read_source(path):
    """The source's page lines: a list of (token or "—", text, source line number)."""
    lines = []
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not raw.strip() or raw.startswith("#"):
            continue
        if raw.strip() == "—":
            lines.append(("—", "", number))
            continue
        if "|" not in raw:
            fail(f"{path.name}:{number}: expected 'r:s/n|text', '—' or '# comment'")
        token, text = raw.split("|", 1)
        lines.append((token.strip(), text, number))
    return lines


def build(source_lines, font):
    expected = layout()
    got = [t for t, _, _ in source_lines]
    want = [t for _, _, t in expected]
    if got != want:
        for i, (g, w) in enumerate(zip(got, want)):
            if g != w:
                fail(f"{SOURCE.name}:{source_lines[i][2]}: found {g!r} where the pages print {w!r}")
        fail(f"the source has {len(got)} page lines, the pages print {len(want)}")

    records = [[None] * RECORD for _ in range(RECORDS)]
    owner = [[None] * RECORD for _ in range(RECORDS)]
    for (window, page, token), (_, text, number) in zip(expected, source_lines):
        if token == "—":
            continue
        where = f"{SOURCE.name}:{number} ({window} page {page}, {token})"
        s = Slice(token)
        if problem := output.windows_text_problem(text, "control character in the line"):
            fail(f"{where}: {problem}")
        if len(text) > s.width:
            fail(f"{where}: {len(text)} characters, the slice holds {s.width}")
        if s.hyphen and (len(text) != s.width or not text[-1].isalpha()):
            fail(f"{where}: a hyphenated line must fill its slice and end inside a word")
        if font:
            check_width(window, page, s, text, font, where)
        padded = text.ljust(s.width)
        rec = records[s.record - 1]
        for i, c in enumerate(padded):
            at = s.start - 1 + i
            if rec[at] is not None and rec[at] != c:
                fail(f"{where}: character {at + 1} of record {s.record} is {c!r} here but "
                     f"{rec[at]!r} in {owner[s.record - 1][at]}; overlapping lines must agree")
            rec[at] = c
            owner[s.record - 1][at] = token
    return b"".join("".join(c if c is not None else " " for c in rec).encode("cp1252") for rec in records)


def check_width(window, page, s, text, font, where):
    shown = " " * s.blanks + text + ("-" if s.hyphen else "")
    if window == DRIER and page == 1 and s.name == "1:1/12":
        x, points = 3180, 14
    elif window == DRIER and page < 7:
        x, points = 180, 10
    elif window == DRIER:
        x, points = 2 * font.average(10), 10  # print column 3
    else:
        column = 4 if s.name in BESIDE_GLASS2 else (38 if page == 1 else 55)
        x, points = (column - 1) * font.average(9.75), 9.75
    right = DRIER_RIGHT if window == DRIER else GLASS_RIGHT
    if s.name in BESIDE_NITROGEN:
        right = 2170
    elif s.name in BESIDE_DRIER4:
        right = 5040
    elif s.name in BESIDE_GLASS2:
        right = 6600
    end = x + font.width(shown, points)
    if end > right - MARGIN:
        fail(f"{where}: the line ends at x {end:.0f} twips, past {right - MARGIN}")


def preview(source_lines):
    current = None
    for (window, page, token), (_, text, _) in zip(layout(), source_lines):
        if (window, page) != current:
            current = (window, page)
            print(f"\n===== {window}, page {page} =====")
        if token == "—":
            print()
            continue
        s = Slice(token)
        print(" " * s.blanks + text + ("-" if s.hyphen else ""))


def main():
    check_table()
    source_lines = read_source(SOURCE)
    font = fontwidth.load()
    if font is None:
        print("make-notes: Liberation Sans Bold not found, line widths not checked", file=sys.stderr)
    data = build(source_lines, font)
    assert len(data) == RECORD * RECORDS
    if "--preview" in sys.argv:
        preview(source_lines)
    else:
        output.write_or_check("make-notes", OUTPUT, data)


if __name__ == "__main__":
    main()
