#pragma once
// The round dot that a surface draws with a pen wider than a pixel (Surface::PSet): the pixels
// whose centres lie within its radius of the pixel corner nearest its place. One rule, for the
// drawing and for a program that judges a click on the dot, so that it counts the very pixels drawn.

namespace forms {

class Container;

// Whether the dot drawn at (x, y) on the surface of `owner` (a window or picture box, in its scale
// units) with a pen `width` pixels wide covers the pixel under (px, py).
bool DotCovers(const Container& owner, double x, double y, int width, double px, double py);

} // namespace forms
