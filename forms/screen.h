#pragma once
// The screen as the windows measure it: twips per pixel and the screen size in twips.
// Real programs read them from the primary screen; tests fix them (15 twips per pixel,
// 1024 x 768 pixels) or set other values (12 twips per pixel, small screens).

namespace forms {

class Screen {
  public:
    double TwipsPerPixelX() const { return tppX_; }
    double TwipsPerPixelY() const { return tppY_; }
    double Width() const { return widthPx_ * tppX_; }   // twips
    double Height() const { return heightPx_ * tppY_; } // twips
    int widthPixels() const { return widthPx_; }
    int heightPixels() const { return heightPx_; }

    // The picture sets whose names end in "_125" are drawn for screens of 120 dots per inch: a
    // window takes them on exactly such a screen (12 twips per pixel), the plain ones on any other.
    bool is120Dpi() const { return tppX_ == 12; }
    // The refrigerants main window's diagram menus test otherwise, and are kept so: they take the
    // "_125" diagram on any screen finer than 96 dots per inch (fewer than 15 twips per pixel). The
    // two tests part only on screens that are neither 96 nor 120 dpi, where the menus show the
    // smaller diagram and every other window the plain pictures.
    bool isFinerThan96Dpi() const { return tppX_ < 15; }

    void setTwipsPerPixel(double tpp) { tppX_ = tppY_ = tpp; }
    void setSizePixels(int w, int h) { widthPx_ = w, heightPx_ = h; }
    // Takes the values of the primary screen (1440 / logical dpi, rounded to whole twips).
    void readFromSystem();
    // Before the application object: the layer scales by itself. A screen set to 125 % (Qt's
    // QT_SCALE_FACTOR, or 120 dots per inch) becomes 120 dpi for fonts and 12 twips per pixel for
    // the layer, drawn one physical pixel a pixel: Qt's own scaling would keep 15 twips per pixel
    // (the "_125" pictures never chosen) and stretch every drawing by a fraction, which leaves
    // coloured trails behind moving shapes. A QT_FONT_DPI given stays.
    static void takeOverScaling();

    // Pixel <-> twips along each axis (no rounding: positions are rounded only when rendered).
    double toPixelsX(double twips) const { return twips / tppX_; }
    double toPixelsY(double twips) const { return twips / tppY_; }

  private:
    double tppX_ = 15, tppY_ = 15;
    int widthPx_ = 1024, heightPx_ = 768;
};

Screen& screen();

} // namespace forms
