"""Text widths in twips from a TrueType font's advance widths, for the text-layout tools.

The windows print "MS Sans Serif" in Liberation Sans, so the layout tools measure lines with
Liberation Sans Bold to tell whether a line of notes stays clear of a picture or of the button band.
Kerning and hinting are ignored: widths come out within a few twips of what Qt draws, and the
tools keep a margin for that.
"""
import struct
from pathlib import Path

CANDIDATES = (
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
    "/usr/share/fonts/liberation/LiberationSans-Bold.ttf",
)


class Font:
    def __init__(self, path):
        data = Path(path).read_bytes()
        num_tables = struct.unpack_from(">H", data, 4)[0]
        tables = {}
        for i in range(num_tables):
            tag, _, offset, length = struct.unpack_from(">4sIII", data, 12 + 16 * i)
            tables[tag.decode("latin-1")] = (offset, length)
        head = tables["head"][0]
        self.units_per_em = struct.unpack_from(">H", data, head + 18)[0]
        hhea = tables["hhea"][0]
        num_hmetrics = struct.unpack_from(">H", data, hhea + 34)[0]
        hmtx = tables["hmtx"][0]
        self.advances = [struct.unpack_from(">H", data, hmtx + 4 * i)[0] for i in range(num_hmetrics)]
        os2 = tables["OS/2"][0]
        self.avg_char_width = struct.unpack_from(">h", data, os2 + 2)[0]
        self.cmap = self._read_cmap(data, tables["cmap"][0])

    @staticmethod
    def _read_cmap(data, base):
        count = struct.unpack_from(">H", data, base + 2)[0]
        for i in range(count):
            platform, encoding, offset = struct.unpack_from(">HHI", data, base + 4 + 8 * i)
            sub = base + offset
            if (platform, encoding) in ((3, 1), (0, 3)) and struct.unpack_from(">H", data, sub)[0] == 4:
                break
        else:
            raise ValueError("no Unicode BMP character map (format 4) in the font")
        segx2 = struct.unpack_from(">H", data, sub + 6)[0]
        ends = sub + 14
        starts = ends + segx2 + 2
        deltas = starts + segx2
        ranges = deltas + segx2
        cmap = {}
        for s in range(segx2 // 2):
            end, start = (struct.unpack_from(">H", data, p + 2 * s)[0] for p in (ends, starts))
            delta = struct.unpack_from(">h", data, deltas + 2 * s)[0]
            range_offset = struct.unpack_from(">H", data, ranges + 2 * s)[0]
            for c in range(start, min(end, 0xFFFE) + 1):
                if range_offset == 0:
                    glyph = (c + delta) & 0xFFFF
                else:
                    at = ranges + 2 * s + range_offset + 2 * (c - start)
                    glyph = struct.unpack_from(">H", data, at)[0]
                    if glyph:
                        glyph = (glyph + delta) & 0xFFFF
                cmap[c] = glyph
        return cmap

    def advance(self, ch):
        glyph = self.cmap.get(ord(ch), 0)
        return self.advances[min(glyph, len(self.advances) - 1)]

    def width(self, text, points):
        """Width of text in twips at the given size (1 point = 20 twips)."""
        return sum(self.advance(c) for c in text) * points * 20 / self.units_per_em

    def average(self, points):
        """The font's average character width in twips, the unit of a print column."""
        return self.avg_char_width * points * 20 / self.units_per_em


def load():
    """The bold Liberation Sans, or None when it is not installed (the width checks are skipped)."""
    for path in CANDIDATES:
        if Path(path).exists():
            return Font(path)
    return None
