#!/usr/bin/env python3
"""Writes bypas.svg: the part of the installation picture that the compressor's picture covers once
the gauges are mounted, with the two charging hoses run from the gauges to the compressor's service
valves. The crop is the installation drawing itself, so that the picture lies seamlessly over it.

Placement (pixels of the installation picture, 15 twips a pixel, scale 707 / 711): the compressor's
hot spot moves to (40, 152); the gauge labels stand at (29, 192) for the low pressure and (161, 207)
and (161, 223) for the high pressure and the condensing temperature, just under their gauges."""
import pathlib
import re

here = pathlib.Path(__file__).resolve().parent
source = (here.parent / "installation" / "installation.svg").read_text(encoding="utf-8")

X, Y, W, H = 40, 152, 166, 292


def hose(d, colour):
    return (f'<path d="{d}" fill="none" stroke="#1b1b1b" stroke-width="5.2" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="3.6" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="1" '
            f'stroke-linecap="round" transform="translate(-0.8,-0.8)"/>')


def coupler(x, y):
    return (f'<rect x="{x - 4}" y="{y - 6}" width="8" height="9" rx="1.5" fill="url(#brass)" '
            f'stroke="#5b4710" stroke-width="0.7"/>'
            f'<rect x="{x - 3}" y="{y + 3}" width="6" height="3" fill="#8a6b1c"/>')


extra = "\n".join([
    '<g id="mounted-gauges">',
    # low pressure: from the blue gauge (47, 172), under its label, to the suction valve (62, 360)
    hose("M 47 210 C 47 260, 44 300, 48 328 S 60 338, 62 352", "#2f6fd0"),
    coupler(62, 352),
    # high pressure: from the red gauge (185, 187), under its labels, to the discharge valve (152, 357)
    hose("M 186 242 C 188 280, 196 310, 178 330 S 156 334, 156 349", "#d0302f"),
    coupler(156, 349),
    '</g>',
])

out = re.sub(r'<svg [^>]*>',
             f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" '
             f'viewBox="{X} {Y} {W} {H}" shape-rendering="geometricPrecision">', source, count=1)
out = out.replace("</svg>", extra + "\n</svg>")
(here / "bypas.svg").write_text(out, encoding="utf-8")
