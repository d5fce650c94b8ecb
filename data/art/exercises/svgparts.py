"""The drawing primitives of the exercises' pictures: design twips to pixels, SVG pieces, and the
list of pictures the manifest names."""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "Liberation Sans, Arial, sans-serif"
PICTURES = []  # (source, destination, width, height, flag)


def px(twips):
    """Design twips to the whole pixel the window places a control at."""
    return int(math.floor(twips / 15 + 0.5))


def svg(w, h, body, bg=None):
    back = f'<rect width="{w}" height="{h}" fill="{bg}"/>' if bg else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">{back}{body}</svg>\n')


def text(x, y, s, size=10, fill="#000", weight="bold", anchor="start", extra=""):
    s = s.replace("&", "&amp;").replace("<", "&lt;")
    return (f'<text x="{x}" y="{y}" font-family="{FONT}" font-size="{size}" font-weight="{weight}" '
            f'fill="{fill}" text-anchor="{anchor}" {extra}>{s}</text>')


def line(x1, y1, x2, y2, stroke="#000", w=1, extra=""):
    return f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{stroke}" stroke-width="{w}" {extra}/>'


def rect(x, y, w, h, fill="none", stroke="#000", sw=1, extra=""):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{fill}" stroke="{stroke}" '
            f'stroke-width="{sw}" {extra}/>')


def arrow(x1, y1, x2, y2, color, w=2, head=5):
    a = math.atan2(y2 - y1, x2 - x1)
    hx1 = x2 - head * math.cos(a - 0.45)
    hy1 = y2 - head * math.sin(a - 0.45)
    hx2 = x2 - head * math.cos(a + 0.45)
    hy2 = y2 - head * math.sin(a + 0.45)
    return (line(x1, y1, x2, y2, color, w) +
            f'<polygon points="{x2},{y2} {hx1:.1f},{hy1:.1f} {hx2:.1f},{hy2:.1f}" fill="{color}"/>')


def add(source, dest, w, h, body, flag=""):
    with open(os.path.join(HERE, source), "w", encoding="utf-8") as f:
        f.write(body)
    PICTURES.append((source, dest, w, h, flag))
