#!/usr/bin/env python3
"""Draws the installation window's hot spots over the installation picture, to check by eye that
each rectangle covers its component.

Positions and sizes are the design twips of the controls inside the installation picture; the
window places them at 15 twips a pixel, rounding to the nearest pixel.

Usage: python3 tools/hotspots.py [picture] [output.png] [--zoom N]
  picture   default data/program/Installation.bmp
  output    default build-hotspots/hotspots.png
Prints the table in pixels. Needs Pillow (Debian: python3-pil) and labels the rectangles in DejaVu
Sans or Liberation Sans (fonts-dejavu-core, fonts-liberation), all installed by scripts/setup.
"""
import os
import sys

TWIPS_PER_PIXEL = 15

# name, control, left, top, width, height (twips), colour
HOTSPOTS = [
    ("Déjà fait", "ImDejaFait", 0, 0, 435, 330, "#808080"),
    ("Voyant liquide", "Image1", 3735, 3390, 375, 615, "#e6194b"),
    ("Pressostat dif. huile", "Image11", 2273, 4680, 510, 471, "#3cb44b"),
    ("Bouteille anti-coups", "Image7", 17, 5329, 585, 1170, "#4363d8"),
    ("Condenseur", "ImClicCond", 2891, 5159, 680, 1417, "#f58231"),
    ("Vanne électromagnétique", "ImClicVem", 4139, 1304, 340, 397, "#911eb4"),
    ("Déshydrateur", "ImClikDeshy", 3685, 4150, 495, 720, "#008080"),
    ("Compresseur", "ImCompresseur", 686, 5280, 1815, 1410, "#e6194b"),
    ("Compresseur en coupe", "ImComCou", 709, 5160, 1740, 1470, "#ffe119"),
    ("Détendeur", "ImClikDet", 5783, 1304, 510, 510, "#f032e6"),
    ("Pressostat séc. BP", "ImClikPrBPsec", 1389, 4762, 454, 369, "#0000c0"),
    ("Pressostat séc. HP", "ImClikPresHP", 1871, 4762, 397, 380, "#c00000"),
    ("Façade chambre froide", "Image8", 4560, 285, 5940, 6570, "#000075"),
    ("Évaporateur", "Image6", 5561, 720, 2055, 1425, "#469990"),
    ("Ventilateur évaporateur", "Image10", 7285, 918, 255, 975, "#9a6324"),
    ("Pales ventilateur condenseur", "Image5", 2682, 5295, 435, 1155, "#800000"),
    ("Réservoir de liquide", "Image4", 3742, 5006, 810, 1620, "#000000"),
    ("Nom du fluide", "LabFluide", 3960, 5670, 360, 530, "#008080"),
    ("Manomètre BP (valeur)", "L_BP", 440, 2900, 567, 255, "#000080"),
    ("Manomètre HP (valeur)", "L_HP", 2438, 3129, 680, 255, "#c00000"),
    ("Température de condensation", "L_Tk", 2438, 3368, 680, 255, "#c00000"),
    ("Voyant de marche", "(dessin)", 1940, 6260, 95, 15, "#ff00ff"),
]


def px(twips):
    return int(twips / TWIPS_PER_PIXEL + 0.5)


def rect(entry):
    _, _, l, t, w, h, _ = entry
    return px(l), px(t), max(px(w), 1), max(px(h), 1)


FONTS = (
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
)


def label_font(size):
    """A scalable font given by its file, so that nothing depends on a font configuration; Pillow's
    own small bitmap font when neither is there."""
    from PIL import ImageFont

    for path in FONTS:
        if os.path.exists(path):
            return ImageFont.truetype(path, size)
    return ImageFont.load_default()


def draw(src, dest, zoom):
    try:
        from PIL import Image, ImageDraw
    except ImportError:
        sys.exit("hotspots: Pillow is missing; run scripts/setup (Debian package python3-pil)")

    img = Image.open(src).convert("RGB")
    img = img.resize((img.width * zoom, img.height * zoom), Image.NEAREST)
    d = ImageDraw.Draw(img)
    font = label_font(6 * zoom)
    for e in HOTSPOTS:
        x, y, w, h = rect(e)
        d.rectangle([x * zoom, y * zoom, (x + w) * zoom - 1, (y + h) * zoom - 1], outline=e[6], width=2)
    for e in HOTSPOTS:
        x, y, _, _ = rect(e)
        d.text((x * zoom + 3, y * zoom + 2), e[0], fill="white", font=font)
        d.text((x * zoom + 2, y * zoom + 1), e[0], fill=e[6], font=font)
    img.save(dest)


def main(argv):
    zoom = 1
    if "--zoom" in argv:
        i = argv.index("--zoom")
        zoom = int(argv[i + 1])
        del argv[i:i + 2]
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    src = argv[1] if len(argv) > 1 else os.path.join(top, "data", "program", "Installation.bmp")
    dest = argv[2] if len(argv) > 2 else os.path.join(top, "build-hotspots", "hotspots.png")
    os.makedirs(os.path.dirname(os.path.abspath(dest)), exist_ok=True)

    print(f"{'élément':30} {'contrôle':15} {'x':>4} {'y':>4} {'l':>4} {'h':>4}")
    for e in HOTSPOTS:
        x, y, w, h = rect(e)
        print(f"{e[0]:30} {e[1]:15} {x:4} {y:4} {w:4} {h:4}")
    draw(src, dest, zoom)
    print(f"-> {dest}")


if __name__ == "__main__":
    main(sys.argv)
