"""The control schematics of the exercises: the symbols the trainee drops, the compressor's
schematic, the solenoid valve's single pump-down schematic and the oil pressure switch's wiring,
the last two drawn from their circuit lists (cf_vem2.circuit, prhuilevb.circuit)."""
import os

from svgparts import HERE, add, line, px, rect, svg, text

# ---------------------------------------------------------------- control symbols (schematics)
INK = "#000000"


def vline(x, y1, y2, w=2):
    """A wire of `w` pixels whose left column is x (crisp on the pixel grid)."""
    return line(x + w / 2, y1, x + w / 2, y2, INK, w)


def hline(x1, x2, y, w=2):
    return line(x1, y + w / 2, x2, y + w / 2, INK, w)


def symbol(w, h, tx, kind, label="", side="right", actuator=None, opaque=None):
    """A contact drawn upright in a w x h tile whose terminals are at column tx, top and bottom rows.

    The tile is white (it hides the red cross it is dropped on) over its first `opaque` columns, all
    of them by default; past those it is transparent, so that a wire running beside it still shows.
    A tile of None draws no background at all (a part fixed on a drawing that is white already).
    """
    s = [] if opaque == 0 else [rect(0, 0, opaque or w, h, "#ffffff", "none", 0)]
    ya, yb = round(h * 0.3), round(h * 0.72)
    if kind in ("make", "break"):
        s.append(vline(tx, 0, ya))
        s.append(vline(tx, yb, h))
        cx = tx + 1
        if kind == "make":
            s.append(line(cx, yb, cx - 6, ya + 2, INK, 1.6))
        else:
            s.append(line(cx, ya, cx + 6, ya, INK, 1.6))
            s.append(line(cx, yb, cx + 6, ya - 2, INK, 1.6))
        mid = (ya + yb) / 2
        if actuator:
            d = 1 if side == "right" else -1
            x0 = cx + d * 3
            bw, bh = actuator
            # The link shortens where the tile is narrow, so that the box stays whole inside it.
            dash = max(3, min(8, (w - 1 - bw - x0) if d > 0 else (x0 - bw - 1)))
            s.append(line(x0, mid, x0 + d * dash, mid, INK, 1, 'stroke-dasharray="2,1.5"'))
            bx = x0 + d * dash if d > 0 else x0 - dash - bw
            s.append(rect(bx, mid - bh / 2, bw, bh, "#ffffff", INK, 1))
            s.append(text(bx + bw / 2, mid + 3, label, 7, INK, anchor="middle"))
        elif label:
            lx = tx + 9 if side == "right" else tx - 9
            anchor = "start" if side == "right" else "end"
            # "F2 95-96": the device above its terminals, so that the mark stays narrow.
            lines = label.split(" ")
            for i, part in enumerate(lines):
                s.append(text(lx, mid + 3 + (i - (len(lines) - 1) / 2) * 8, part, 7, INK, anchor=anchor))
    elif kind == "fuse":
        s.append(vline(tx, 0, h))
        s.append(rect(tx - 3, 4, 8, h - 8, "#ffffff", INK, 1.2))
        s.append(vline(tx, 4, h - 4, 1))
    elif kind == "wire":
        s.append(vline(tx, 0, h))
    return svg(w, h, "".join(s))


# The compressor's schematic: its wires' columns and the slots' pixel boxes at 15 twips a pixel.
COMP_X = 63     # the compressor branch
HEAT_X = 157    # the heater branch
COMP_SLOTS = [(610, 730, 660, 315), (640, 1200, 600, 315), (550, 1570, 870, 300), (550, 1930, 870, 330),
              (780, 2320, 660, 330), (2270, 830, 195, 360), (2280, 1330, 510, 315), (2310, 2070, 105, 285)]
# Each symbol: file, size in pixels, terminal column, kind, label, actuator box.
COMP_SYMBOLS = {
    "Image1": ("CompBPsup.gif", 43, 22, 8, "make", "BP>", (18, 10)),
    "Image3": ("CompKMo.gif", 34, 21, 5, "break", "KM", None),
    "Image4": ("CompFusible.gif", 13, 24, 6, "fuse", "", None),
    "Image7": ("CompRth.gif", 44, 22, 11, "break", "F1", (14, 10)),
    "Image6": ("CompS1.gif", 44, 21, 22, "make", "S1", None),
    "Image5": ("CompHP.gif", 58, 22, 26, "break", "HP>", (20, 11)),
    "Image17": ("CompKMf.gif", 33, 25, 5, "make", "KM", None),
    "Image18": ("CompFil.gif", 7, 19, 3, "wire", "", None),
    "Image8": ("CompTh.gif", 40, 21, 20, "make", "θ>", (13, 10)),
    "Image2": ("CompBPinf.gif", 58, 20, 26, "break", "BP<", (20, 10)),
}


def branch(x, top, bottom, slots):
    """A vertical wire from top to bottom, broken in the middle of each empty place."""
    s = []
    y = top
    for (l, t, w, h) in sorted(slots, key=lambda b: b[1]):
        st, sh = px(t), px(h)
        s.append(vline(x, y, st + 4))
        s.append(rect(px(l) + 0.5, st + 0.5, px(w) - 1, sh - 1, "none", "#7a8a9a", 1, 'stroke-dasharray="2,2"'))
        y = st + sh - 4
    s.append(vline(x, y, bottom))
    return "".join(s)


def comp_schematic():
    W, H = 193, 250
    s = [text(W / 2, 11, "SCHÉMA DE COMMANDE", 9, "#c00000", anchor="middle")]
    top, bot = 31, 236
    # Each branch's heading above the phase line, where no wire runs.
    s.append(text(COMP_X + 1, 25, "Compresseur", 9.5, "#800000", anchor="middle"))
    s.append(text(HEAT_X + 1, 25, "Résistance", 9.5, "#800000", anchor="middle"))
    # Q1, two poles worked together, feeds the phase line (top) and the neutral line (bottom): each pole
    # whole inside the picture, its supply terminal, its open blade and its fixed contact.
    for y in (top, bot):
        s.append(f'<circle cx="7" cy="{y + 1}" r="2.2" fill="#ffffff" stroke="{INK}" stroke-width="1.2"/>')
        s.append(hline(9, 12, y))
        s.append(line(12, y + 1, 21, y - 5, INK, 1.5))
        s.append(line(22, y - 3, 22, y + 1, INK, 1.5))
        s.append(hline(22, 186, y))
    s.append(line(17, top - 2, 17, bot - 2, INK, 1, 'stroke-dasharray="2,1.5"'))
    s.append(text(20, 140, "Q1", 7, INK, weight="normal"))
    # The compressor branch down to its contactor's coil KM.
    comp = COMP_SLOTS[:5]
    s.append(branch(COMP_X, top, 190, comp))
    s.append(rect(COMP_X - 9, 190, 20, 16, "#ffffff", INK, 1.5))
    s.append(text(COMP_X - 12, 202, "KM", 7, INK, anchor="end"))
    s.append(vline(COMP_X, 206, bot))
    # The heater branch down to the crankcase heater RC.
    s.append(branch(HEAT_X, top, 176, COMP_SLOTS[5:]))
    s.append(rect(HEAT_X - 4, 176, 10, 34, "#ffffff", INK, 1.5))
    s.append(text(HEAT_X - 7, 196, "RC", 7, INK, anchor="end"))
    s.append(vline(HEAT_X, 210, bot))
    for x in (COMP_X, HEAT_X):
        s.append(f'<circle cx="{x + 1}" cy="{top + 1}" r="2" fill="{INK}"/>')
        s.append(f'<circle cx="{x + 1}" cy="{bot + 1}" r="2" fill="{INK}"/>')
    return svg(W, H, "".join(s), "#ffffff")


def comp_pictures():
    add("comp_schema.svg", "CompSchéma.gif", 193, 250, comp_schematic())
    for name, (dest, w, h, tx, kind, label, act) in COMP_SYMBOLS.items():
        add(f"comp_{name.lower()}.svg", dest, w, h, symbol(w, h, tx, kind, label, "right", act))


# ---------------------------------------------------------------- the solenoid valve's schematic (CF_VEM2)
def coil(w, h, tx, label, kind="coil", tile=True):
    """A coil, lamp or clock motor drawn upright with its terminals at column tx."""
    s = [rect(0, 0, w, h, "#ffffff", "none", 0)] if tile else []
    lx = tx + 13
    cx = tx + 1
    if kind == "coil":
        s.append(vline(tx, 0, 6))
        s.append(vline(tx, h - 6, h))
        s.append(rect(cx - 9, 6, 18, h - 12, "#ffffff", INK, 1.6))
        if kind == "coil" and label.startswith("Y"):
            s.append(line(cx - 9, h - 6, cx + 9, 6, INK, 1))
    elif kind == "lamp":
        r = min(h / 2 - 5, 9)
        s.append(vline(tx, 0, h / 2 - r))
        s.append(vline(tx, h / 2 + r, h))
        s.append(f'<circle cx="{cx}" cy="{h / 2}" r="{r}" fill="#ffffff" stroke="{INK}" stroke-width="1.6"/>')
        d = r * 0.7
        s.append(line(cx - d, h / 2 - d, cx + d, h / 2 + d, INK, 1.2))
        s.append(line(cx - d, h / 2 + d, cx + d, h / 2 - d, INK, 1.2))
    elif kind == "clock":
        r = h / 2 - 6
        s.append(vline(tx, 0, h / 2 - r))
        s.append(vline(tx, h / 2 + r, h))
        s.append(f'<circle cx="{cx}" cy="{h / 2}" r="{r}" fill="#ffffff" stroke="{INK}" stroke-width="1.6"/>')
        s.append(line(cx, h / 2, cx, h / 2 - r + 4, INK, 1.4))
        s.append(line(cx, h / 2, cx + r - 6, h / 2 + 2, INK, 1.4))
        s.append(text(cx, h / 2 + r - 3, "M", 6, INK, anchor="middle"))
        lx = cx + r + 3  # beside the dial, not on it
    s.append(text(lx, h / 2 + 3, label, 7, INK))
    return svg(w, h, "".join(s))


# Each target: design place, the move of its right symbol, and that symbol (file, pixel size,
# terminal column, drawing).
VEM_TARGETS = [
    # name, left, top, height, dx, dy, symbol
    ("ImBPSrec", 1180, 3975, 315, -300, 0, "ImBP_s"),
    ("ImKM2rec", 1720, 2280, 315, 100, 0, "ImKM2_f"),
    ("ImKA1rec", 2830, 2460, 315, 130, 0, "ImKA1_o"),
    ("ImS1rec", 3735, 2120, 315, -1, 0, "ImS1"),
    ("ImY1rec", 4530, 5420, 315, -30, -30, "ImVem_Y1"),
    ("ImRTHrec", 5670, 4900, 315, -130, -110, "ImRth_o"),
    ("ImKA3rec", 6250, 2500, 315, 140, -20, "ImKA3_f"),
    ("ImBPrec", 6970, 3495, 315, -290, 0, "ImBP_f"),
    ("ImKM2Orec", 8260, 2565, 315, 160, 0, "ImKM2_o"),
    ("ImKM3rec", 9180, 5410, 315, -60, -70, "ImKM3"),
    ("ImPENrec", 10105, 5370, 390, -60, -200, "ImPendule"),
    ("ImPrec", 10900, 2600, 315, -50, 0, "ImP_f"),
]
VEM_SYMBOLS = {
    # name: file, width, height, terminal column, kind, label, actuator
    # The compressor's wire runs at this symbol's terminal column, just right of KA3's contact in the
    # evaporator's group: far enough right that KA3's label stands clear of it.
    "ImBP_f": ("VemBPf.gif", 51, 22, 20, "make", "BP>", (18, 10)),
    "ImBP_s": ("VemBPs.gif", 64, 28, 20, "break", "BP<", (22, 11)),
    "ImH1": ("VemH1.gif", 36, 28, 10, "lamp", "H1", None),
    "ImHP_s": ("VemHPs.gif", 64, 31, 20, "break", "HP>", (22, 11)),
    "ImKA1_f": ("VemKA1f.gif", 46, 26, 8, "make", "KA1", None),
    "ImKA1_o": ("VemKA1o.gif", 45, 31, 8, "break", "KA1", None),
    "ImKA2_f": ("VemKA2f.gif", 43, 28, 8, "make", "KA2", None),
    # Opaque up to its label only: its right edge overlaps the compressor's wire.
    "ImKA3_f": ("VemKA3f.gif", 40, 27, 8, "make", "KA3", None, 34),
    "ImKA3_o": ("VemKA3o.gif", 45, 25, 8, "break", "KA3", None),
    "ImPendule": ("VemPendule.gif", 51, 44, 16, "clock", "P", None),
    "ImRth_o": ("VemRtho.gif", 53, 32, 8, "break", "F1", (16, 10)),
    "ImS1": ("VemS1.gif", 45, 27, 8, "make", "S1", None),
    "ImTh_f": ("VemThf.gif", 46, 26, 8, "make", "θ>", (16, 10)),
    "ImVem_Y1": ("VemY1.gif", 57, 26, 20, "coil", "Y1", None),
    "ImP_f": ("VemPf.gif", 39, 30, 8, "make", "P", None),
    "ImKM3": ("VemKM3.gif", 52, 30, 20, "coil", "KM3", None),
    "ImKM2_o": ("VemKM2o.gif", 46, 28, 8, "break", "KM2", None),
    "ImKM2_f": ("VemKM2f.gif", 45, 30, 8, "make", "KM2", None),
    "ImKM1_f": ("VemKM1f.gif", 44, 30, 8, "make", "KM1", None),
}
# The exercise window's instruction banner covers the drawing's top 97 pixels at 125 % (its top 77
# at 100 %): the supply line and the group headings stand below it.
VEM_TOP, VEM_BOTTOM = 112, 404


def vem_symbol(name):
    dest, w, h, tx, kind, label, act, *opaque = VEM_SYMBOLS[name]
    if kind in ("coil", "lamp", "clock"):
        return coil(w, h, tx, label, kind)
    return symbol(w, h, tx, kind, label, "right", act, opaque[0] if opaque else None)


def vem_placed(target):
    """The pixel box of a target's right symbol once moved, and the wire's column there."""
    name, l, t, h, dx, dy, sym = target
    _, w, hh, tx, *_ = VEM_SYMBOLS[sym]
    x, y = px(l + dx), px(t + dy)
    return x, y, w, hh, x + tx


# Fixed symbols of the schematic by kind: tile width, height and terminal column; the marks that
# name a sensing element are written in its actuator's box.
VEM_KINDS = {"make": (40, 28, 8), "break": (40, 28, 8), "changeover": (40, 28, 8), "coil": (40, 30, 8),
             "lamp": (36, 30, 10), "heater": (30, 34, 8), "clock": (51, 44, 16)}
VEM_ACTUATORS = {"HP>": (20, 11), "θ": (12, 10), "P>": (14, 10)}


def changeover(w, h, tx, label):
    """A changeover contact marked "device common-break-make": its make side in line with the wire,
    its break side, on which the blade rests, ending in a free terminal to the left."""
    ya, yb = round(h * 0.3), round(h * 0.72)
    cx = tx + 1
    device, terminals = label.split(" ")
    common, brk, make = terminals.split("-")
    s = [vline(tx, 0, ya), vline(tx, yb, h), line(cx, yb, cx - 7, ya + 1, INK, 1.6),
         line(cx - 7, ya + 1, cx - 13, ya + 1, INK, 1.2),
         f'<circle cx="{cx - 15}" cy="{ya + 1}" r="1.8" fill="#ffffff" stroke="{INK}" stroke-width="1"/>',
         text(cx - 15, ya - 3, brk, 6, INK, anchor="middle"),
         text(tx + 6, ya + 2, make, 6, INK), text(tx + 6, yb + 5, common, 6, INK),
         text(tx + 17, (ya + yb) / 2 + 3, device, 7, INK)]
    return svg(w, h, "".join(s))


def element(s, x, y, kind, label, side="right"):
    """A fixed element of the schematic whose terminals stand on the wire at column x."""
    w, h, tx = VEM_KINDS[kind]
    act = VEM_ACTUATORS.get(label)
    if kind == "changeover":
        inner = changeover(w, h, tx, label)
    elif kind in ("coil", "lamp", "clock"):
        inner = coil(w, h, tx, label, kind, tile=False)
    elif kind == "heater":
        inner = svg(w, h, vline(tx, 0, 6) + vline(tx, h - 6, h) +
                    rect(tx - 4, 6, 10, h - 12, "#ffffff", INK, 1.6) + text(tx + 11, h / 2 + 3, label, 7, INK))
    else:
        inner = symbol(w, h, tx, kind, label, side, act, opaque=0)
    body = inner[inner.index(">") + 1:inner.rindex("</svg>")]
    s.append(f'<g transform="translate({x - tx},{y})">{body}</g>')
    return (y, y + h)


def read_circuit(name):
    """The circuit list beside this script: its columns, elements and links."""
    columns, elements, links = {}, [], []
    with open(os.path.join(HERE, name), encoding="utf-8") as f:
        for raw in f:
            words = raw.split("#", 1)[0].split()
            if not words:
                continue
            if words[0] == "column":
                columns[words[1]] = words[2:] + ([] if words[-1] == "left" else ["right"])
            elif words[0] == "link":
                links.append((words[1], int(words[2]), words[3], words[4]))
            else:
                kind, device, mark, a, b, col, top = words
                elements.append((kind, device, mark, a, b, col, top))
    return columns, elements, links


def vem_schematic(reference=False):
    W, H = 775, 418
    s = []
    # Q1, two poles worked together, feeds the phase line and the neutral line from the left.
    for y, name in ((VEM_TOP, "L"), (VEM_BOTTOM, "N")):
        s.append(hline(0, 8, y))
        s.append(line(8, y + 1, 21, y - 6, INK, 1.6))
        s.append(hline(22, 770, y))
        s.append(text(1, y - 4, name, 7, INK))
    s.append(line(15, VEM_TOP - 2, 15, VEM_BOTTOM - 3, INK, 1, 'stroke-dasharray="3,2"'))
    s.append(text(18, (VEM_TOP + VEM_BOTTOM) / 2 + 20, "Q1", 7, INK))
    heads = [(40, "SÉCURITÉS"), (228, "DEMANDE DE FROID"), (360, "ÉVAPORATEUR"), (452, "COMPRESSEUR"),
             (605, "CONDENSEUR"), (680, "DÉGIVRAGE")]
    for x, h in heads:
        s.append(text(x, VEM_TOP - 6, h, 7, "#800000"))
    targets = {tg[0]: tg for tg in VEM_TARGETS}
    columns, elements, links = read_circuit("cf_vem2.circuit")
    x_of = {}

    def column_x(name):
        if name not in x_of:
            how = columns[name]
            if how[0] == "at":
                x_of[name] = vem_placed(targets[how[1]])[4]
            else:
                x_of[name] = column_x(how[1]) + int(how[2])
        return x_of[name]

    # Each element drawn, and the spans of wire each column needs between them.
    spans = {}
    for kind, device, mark, a, b, col, top in elements:
        x = column_x(col)
        if top in targets:
            px_, py, pw, ph, wire = vem_placed(targets[top])
            assert wire == x, f"{top} is not on column {col}"
            name, l, t, hh, dx, dy, sym = targets[top]
            # The symbol that the target takes is the one the list names.
            assert VEM_SYMBOLS[sym][4:6] == (kind, mark), f"{top} takes no {kind} {mark}"
            if reference:
                inner = vem_symbol(sym)
                body = inner[inner.index(">") + 1:inner.rindex("</svg>")]
                s.append(f'<g transform="translate({px_},{py})">{body}</g>')
            else:
                # The red cross where the symbol is missing, inside what the right symbol covers.
                dl, dt, dw, dh = px(l), px(t), px(660), px(hh)
                ix1, iy1 = max(dl, px_), max(dt, py)
                ix2, iy2 = min(dl + dw, px_ + pw), min(dt + dh, py + ph)
                cx, cy = (ix1 + ix2) / 2, (iy1 + iy2) / 2
                s.append(line(cx - 6, cy - 6, cx + 6, cy + 6, "#ff0000", 2.5))
                s.append(line(cx - 6, cy + 6, cx + 6, cy - 6, "#ff0000", 2.5))
            y0, y1 = py, py + ph
        else:
            # A column whose neighbour stands close on its right has its marks on its left.
            y0, y1 = element(s, x, int(top), kind, mark.replace("_", " "), columns[col][-1])
        spans.setdefault(col, []).append((y0, y1, a, b))
    # A column's wire runs from the supply line or its first link down through its elements, which
    # follow one another node to node, to the supply line or its last link.
    link_rows = {}
    for node, row, c1, c2 in links:
        for c in (c1, c2):
            link_rows.setdefault((c, node), []).append(row)
    for col, parts in spans.items():
        parts.sort()
        x = column_x(col)
        first, last = parts[0], parts[-1]
        top = VEM_TOP + 2 if first[2] == "L" else min(link_rows[(col, first[2])])
        bottom = VEM_BOTTOM if last[3] == "N" else max(link_rows[(col, last[3])]) + 2
        y = top
        for (y0, y1, a, b), nxt in zip(parts, parts[1:] + [None]):
            if y0 > y:
                s.append(vline(x, y, y0))
            y = max(y, y1)
            if nxt is not None:
                assert b == nxt[2], f"column {col}: {b} does not meet {nxt[2]}"
        if bottom > y:
            s.append(vline(x, y, bottom))
        # Every link of the column meets the wire where it carries the link's node.
        for (c, node), rows in link_rows.items():
            if c != col:
                continue
            for row in rows:
                ends = [top] + [p[1] for p in parts]
                starts = [p[0] for p in parts] + [bottom]
                nodes = [parts[0][2]] + [p[3] for p in parts]
                assert any(e <= row <= st and n == node for e, st, n in zip(ends, starts, nodes)), \
                    f"link {node} at {row} misses column {col}"
    for node, row, c1, c2 in links:
        xa, xb = sorted((column_x(c1), column_x(c2)))
        s.append(hline(xa, xb + 2, row))
        # A dot where the link meets a wire that goes on above and below it.
        for c in (c1, c2):
            parts = spans[c]
            first = VEM_TOP + 2 if parts[0][2] == "L" else min(link_rows[(c, parts[0][2])])
            last = VEM_BOTTOM if parts[-1][3] == "N" else max(link_rows[(c, parts[-1][3])]) + 2
            if first < row < last - 2:
                s.append(f'<circle cx="{column_x(c) + 1}" cy="{row + 1}" r="2.2" fill="{INK}"/>')
    if reference:
        s.append(text(W / 2, 40, "SCHÉMA TYPE : TIRAGE AU VIDE UNIQUE", 16, "#800000", anchor="middle"))
    return svg(W, H, "".join(s), "#ffffff")


def vem_pictures():
    add("cf_vem2.svg", "CF_VEM2.gif", 775, 418, vem_schematic())
    # The reference, every symbol in its place, fitted to the reference window's height.
    add("schema4.svg", "schéma4.bmp", 712, 384, vem_schematic(reference=True), "palette")
    for name, (dest, w, h, *rest) in VEM_SYMBOLS.items():
        partly_clear = len(rest) > 4
        add(f"vem_{name.lower()}.svg", dest, w, h, vem_symbol(name), "transparent" if partly_clear else "")


# ---------------------------------------------------------------- the oil differential pressure switch
def read_oil_circuit():
    """The switch's terminals, the wire ends, the reference wires and the elements inside."""
    terms, ends, wires, inside = [], [], {}, []
    with open(os.path.join(HERE, "prhuilevb.circuit"), encoding="utf-8") as f:
        for raw in f:
            words = raw.split("#", 1)[0].split()
            if not words:
                continue
            if words[0] == "terminals":
                terms = words[1:]
            elif words[0] == "end":
                ends.append((words[1], " ".join(words[2:])))
            elif words[0] == "wire":
                wires[words[1]] = words[2]
            elif words[0] == "inside":
                inside.append((words[1], words[2], words[3], words[4], words[5], int(words[6])))
    return terms, ends, wires, inside


def run_symbol(kind, x, y, mark):
    """An element on a horizontal run inside the switch, centred on x: (drawing, left, right)."""
    s = []
    if kind == "heater":
        s.append(rect(x - 14, y - 5, 28, 10, "#ffffff", INK, 1.5))
        s.append(text(x, y - 9, mark, 8, INK, anchor="middle", weight="normal"))
        return "".join(s), x - 14, x + 14
    if kind == "wire":
        return "", x, x
    # A contact: fixed ends 8 apart, the blade drawn at rest.
    a, b = x - 8, x + 8
    if kind == "make":
        s.append(line(a, y, b - 1, y - 7, INK, 1.6))
    else:
        s.append(line(a, y, b + 1, y - 5, INK, 1.6))
        s.append(line(b, y, b, y - 7, INK, 1.4))
    s.append(text(x, y + 12, mark, 8, INK, anchor="middle"))
    return "".join(s), a, b


def oil_switch(reference):
    W, H = 731, 350
    terms, ends, answer, inside = read_oil_circuit()
    s = []
    bx, by, bw, bh = 360, 60, 330, 250
    # The switch: its case and the two pressure connections of its differential element.
    s.append(rect(bx, by, bw, bh, "#e8e4d8", "#303030", 2, 'rx="6"'))
    s.append(text(bx + bw / 2, by + 20, "PRESSOSTAT DIFFÉRENTIEL D'HUILE", 11, "#303030", anchor="middle"))
    # Each connection named beside its tube, clear of the window's two lines printed above the
    # drawing, which are wider at 120 dots per inch.
    for x, lab in ((bx + 40, "HP huile"), (bx + bw - 40, "BP carter")):
        s.append(rect(x - 6, by - 30, 12, 30, "#b87333", "#5a3010", 1))
        s.append(text(x + 10, by - 12, lab, 9, "#5a3010"))
    # The terminal strip along the bottom of the case: each screw left of its number, so that the
    # wires that reach it from above (inside) and from below (the installation) leave it readable.
    step = (bw - 60) / (len(terms) - 1)
    screw_y = by + bh - 26
    term = {}
    for i, n in enumerate(terms):
        x = round(bx + 30 + i * step)
        term[n] = x
        s.append(rect(x - 12, screw_y - 11, 34, 22, "#ffffff", "#303030", 1))
        s.append(f'<circle cx="{x}" cy="{screw_y}" r="4.5" fill="#c0c0c0" stroke="#303030"/>')
        s.append(text(x + 12, screw_y + 4, n, 10, "#000080", anchor="middle"))
    # Inside: each run goes up from its first terminal, along its level through its elements and
    # down to its last terminal; runs of one level do not overlap, inner runs lie lower.
    level_y = {1: screw_y - 36, 2: screw_y - 66, 3: screw_y - 100}
    runs = {}
    for kind, device, mark, a, b, row in inside:
        runs.setdefault(row, []).append((kind, mark, a, b))
    heater_at = None
    joints = {}
    for row, parts in sorted(runs.items()):
        y = level_y[row]
        pending = list(parts)
        while pending:
            start = next(p for p in pending if p[2] in term)
            chain = [start]
            pending.remove(start)
            while chain[-1][3] not in term:
                nxt = next(p for p in pending if p[2] == chain[-1][3])
                chain.append(nxt)
                pending.remove(nxt)
            xa, xb = term[chain[0][2]], term[chain[-1][3]]
            lo, hi = sorted((xa, xb))
            s.append(line(xa, screw_y - 5, xa, y, INK, 1.6))
            s.append(line(xb, screw_y - 5, xb, y, INK, 1.6))
            # The elements spread evenly along the run, wired end to end.
            cur = lo
            for i, (kind, mark, a, b) in enumerate(chain if xa < xb else chain[::-1]):
                cx = lo + (hi - lo) * (i + 1) / (len(chain) + 1)
                body, left, right = run_symbol(kind, cx, y, mark)
                s.append(line(cur, y, left, y, INK, 1.6))
                s.append(body)
                cur = right
                if kind == "heater":
                    heater_at = (cx, y)
                if kind == "break" and mark == "ΔP":
                    # The differential element works this contact.
                    s.append(rect(cx - 38, by + 32, 76, 26, "#ffffff", "#303030", 1))
                    s.append(text(cx, by + 50, "ΔPh >", 12, INK, anchor="middle"))
                    s.append(line(cx + 1, by + 58, cx + 1, y - 6, INK, 1, 'stroke-dasharray="3,2"'))
                    # Its two pressures come from the connections on the case.
                    for tube, side in ((bx + 40, cx - 38), (bx + bw - 40, cx + 38)):
                        s.append(f'<path d="M{tube},{by} V{by + 45} H{side}" fill="none" stroke="#b87333" '
                                 f'stroke-width="1.5"/>')
            s.append(line(cur, y, hi, y, INK, 1.6))
            for t in (chain[0][2], chain[-1][3]):
                joints.setdefault(t, []).append(y)
    # A dot where a run leaves a terminal's wire that goes on up to a higher run.
    for t, ys in joints.items():
        for y in ys:
            if y > min(ys):
                s.append(f'<circle cx="{term[t]}" cy="{y}" r="2.4" fill="{INK}"/>')
    if heater_at:
        s.append(text(bx + bw - 12, by + 80, "Temporisation : son chauffage", 8, "#303030", anchor="end",
                      weight="normal"))
        s.append(text(bx + bw - 12, by + 92, "ouvre 95-96 et ferme 3-4.", 8, "#303030", anchor="end",
                      weight="normal"))
    # The wire ends to connect, on the left.
    ends_y = {}
    for i, (letter, what) in enumerate(ends):
        y = 84 + i * 31
        ends_y[letter] = y
        s.append(line(190, y, 226, y, "#404040", 2))
        s.append(f'<circle cx="228" cy="{y}" r="3" fill="#404040"/>')
        s.append(text(182, y + 5, letter, 13, "#800000", anchor="end"))
        s.append(text(8, y + 4, what, 9, "#303030", weight="normal"))
    if reference:
        colours = ["#c00000", "#0050c0", "#008000", "#a05000", "#800080", "#007070", "#606000"]
        wires, tags = [], []
        for k, (letter, n) in enumerate(sorted(answer.items())):
            y = ends_y[letter]
            x = term[n]
            # Each wire runs right of every marker before it turns down, so that no wire crosses a
            # marker; under the case the runs are 5 pixels apart.
            lane = 288 + k * 10
            ybot = by + bh + 6 + k * 5
            wires.append(f'<path d="M228,{y} H{lane} V{ybot} H{x} V{screw_y + 5}" fill="none" '
                         f'stroke="{colours[k]}" stroke-width="2"/>')
            # The wire's marker, as an electrician rings the end of a wire: its letter and terminal.
            tags.append(rect(238, y - 7, 38, 14, "#ffffff", colours[k], 1.2, 'rx="2"'))
            tags.append(text(257, y + 4, f"{letter}-{n}", 9, colours[k], anchor="middle"))
        s.extend(wires)
        s.extend(tags)
        free = [letter for letter, _ in ends if letter not in answer]
        s.append(text(8, 340, " ".join(free) + " : reste libre (non raccordé)", 9, "#800000"))
    return svg(W, H, "".join(s), "#ffffc0")


def oil_pictures():
    add("prhuilevb2.svg", "prhuilevb2.bmp", 731, 350, oil_switch(False), "palette")
    add("prhuilevb.svg", "prhuilevb.bmp", 731, 350, oil_switch(True), "palette")
