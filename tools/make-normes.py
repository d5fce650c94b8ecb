#!/usr/bin/env python3
"""Draws the pages of the refrigerants module's booklet viewer from data/texts/normes.txt.

The pages are written in the course book's syntax and laid out by its tool (make-course.py), in two
kinds, by size:
- a page of the page frame (any size but the window's): drawn as a course page;
- a page the size of the viewer's window (795 x 548 pixels): the window's background, of which the
  page frame hides the left part; its heading goes in the band along the top, the rest in a card in
  the column right of the frame, under the page buttons.
Each is rendered to its named JPG with rsvg-convert and ImageMagick, as the course pages.

Usage: tools/make-normes.py OUTPUT_FOLDER WORK_FOLDER [--svg-only]
"""
import importlib.util
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

HERE = Path(__file__).resolve().parent
_spec = importlib.util.spec_from_file_location("make_course", HERE / "make-course.py")
course = importlib.util.module_from_spec(_spec)
sys.path.insert(0, str(HERE))
_spec.loader.exec_module(course)

SOURCE = HERE.parent / "data/texts/normes.txt"
WINDOW = (795, 548)  # the viewer's window, 11920 x 8220 twips
FRAME_RIGHT = 623  # the page frame's right edge: at 10 twips, 620 pixels and its border
CARD = (FRAME_RIGHT + 6, 244, WINDOW[0] - FRAME_RIGHT - 12, 296)  # x, y, w, h: below the page buttons
GREY = "#e0e0e0"  # the window's own colour, RGB(224, 224, 224)


def card_svg(name, lines, w, h):
    """The card's text in the course's layout, in a smaller type to suit the narrow column."""
    saved = {k: getattr(course, k) for k in ("MARGIN", "BODY", "HEAD", "LINE")}
    course.MARGIN, course.BODY, course.HEAD, course.LINE = 9, 13, 15, 17
    try:
        return course.page_svg({"name": name + " (fiche)", "size": (w, h), "lines": lines})
    finally:
        for k, v in saved.items():
            setattr(course, k, v)


def background_svg(page):
    W, H = page["size"]
    title = next((s.strip()[2:] for s in page["lines"] if s.strip().startswith("# ")), None)
    if title is None:
        sys.exit(f"make-normes: {page['name']} has no heading for its band")
    rest = [s for s in page["lines"] if not s.strip().startswith("# ")]
    x, y, w, h = CARD
    card = card_svg(page["name"], rest, w, h).replace("<svg ", f"<svg x='{x}' y='{y}' ", 1)
    band = course.t(12, 19, title, 15, course.NAVY, True)
    return (f"<svg xmlns='http://www.w3.org/2000/svg' width='{W}' height='{H}' viewBox='0 0 {W} {H}'>"
            f"<rect x='0' y='0' width='{W}' height='{H}' fill='{GREY}'/>"
            f"<rect x='0' y='24' width='{W}' height='3' fill='{course.RED}'/>{band}{card}</svg>\n")


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    if len(args) != 2:
        sys.exit(__doc__)
    out, work = Path(args[0]), Path(args[1])
    out.mkdir(parents=True, exist_ok=True)
    work.mkdir(parents=True, exist_ok=True)
    jobs = []
    for page in course.parse(SOURCE):
        if not page["name"].upper().endswith(".JPG"):
            sys.exit(f"make-normes: {page['name']}: pages are .JPG")
        svg = background_svg(page) if tuple(page["size"]) == WINDOW else course.page_svg(page)
        src = work / (Path(page["name"]).stem + ".svg")
        src.write_text(svg, encoding="utf-8")
        jobs.append((src, *page["size"]))
    if "--svg-only" in sys.argv:
        return
    for old in work.glob("*.png"):
        old.unlink()
    with ThreadPoolExecutor(max_workers=3) as pool:
        for f in [pool.submit(course.render, *j) for j in jobs]:
            f.result()
    subprocess.run(["mogrify", "-path", str(out), "-format", "JPG", "-background", "white", "-alpha", "remove",
                    "-alpha", "off", "-quality", "88", *sorted(str(p) for p in work.glob("*.png"))], check=True)


if __name__ == "__main__":
    main()
