// The cut-out setting: the backwards scroll bar, the temperature and its table pressure, the
// fallback count when the table gives nothing, and the screwdriver's frames.
#include "switches_fixture.h"

#include "forms/screen.h"
#include "support/wheel.h"

#include <QImage>
#include <QWidget>
#include <cmath>

using installation::RéglPresHP;

namespace {

struct ReglageTest : SwitchTest {
    RéglPresHP& ouvrirReglage() {
        RéglPresHP& r = reglage();
        r.Show();
        return r;
    }
    static QString deux(double x) { return forms::Format(x, QStringLiteral("00.00")); }
};

TEST_F(ReglageTest, TheScrewSetsTheTemperatureAndReadsItsRecord) {
    RéglPresHP& r = ouvrirReglage();
    EXPECT_TRUE(r.B_OK.Enabled());
    EXPECT_EQ(r.LaTempérature.Caption(), QStringLiteral("26,00"));
    EXPECT_EQ(r.NumEnregReglage, 2990);
    EXPECT_EQ(r.LaPression.Caption(), deux(pression(2990)));
    // One arrow click each way: the right arrow lowers the temperature.
    struct C {
        int pas; // towards the right end (24.0) when positive
        float temperature;
        int record;
    };
    for (const C& c : {C{1, 25.9f, 2989}, C{-1, 26.0f, 2990}, C{-1, 26.1f, 2991}, C{-200, 46.1f, 3191},
                       C{1, 46.0f, 3190}, C{-1000, 61.0f, 3340}, C{1000, 24.0f, 2970}}) {
        SCOPED_TRACE(c.record);
        r.HScroll1.step(c.pas, false);
        EXPECT_EQ(e().TemperatureCoupure, c.temperature);
        EXPECT_EQ(r.NumEnregReglage, c.record);
        EXPECT_EQ(r.LaPression.Caption(), deux(pression(c.record)));
        EXPECT_EQ(r.LaTempérature.Caption(), deux(c.temperature));
    }
}

// With nothing usable in the table the pressure counts in steps of 0.03, one a change.
TEST_F(ReglageTest, WithoutATableThePressureCountsInSteps) {
    QFile::remove(path(installation::fichierSaturation(QStringLiteral("R404A"))));
    RéglPresHP& r = ouvrirReglage();
    EXPECT_EQ(r.LaPression.Caption(), QStringLiteral("00,03"));
    r.HScroll1.step(-5, false);
    EXPECT_EQ(r.LaPression.Caption(), QStringLiteral("00,06"));
    r.HScroll1.step(1, false);
    r.HScroll1.step(1, false);
    EXPECT_EQ(r.LaPression.Caption(), QStringLiteral("00,00"));
    // A new activation reads the same value: no step.
    r.Form_Activate();
    EXPECT_EQ(r.LaPression.Caption(), QStringLiteral("00,00"));
    EXPECT_FALSE(QFile::exists(path(installation::fichierSaturation(QStringLiteral("R404A")))));
}

// The prompt is read whole above the switch: at (220, 210) on a 96-dpi screen; at 125 %, whose
// letters are larger on the same picture, it still ends above everything drawn under it (the
// switch's housing, the setting's panel). A second activation prints it again at the same place.
TEST_F(ReglageTest, ThePromptStandsWholeAboveTheSwitchAtEachScale) {
    const QString prompt = QStringLiteral("Effectuez le réglage.");
    const QImage picture(path(QStringLiteral("regpreshp.bmp")));
    ASSERT_FALSE(picture.isNull());
    const QRgb background = picture.pixel(0, 0);
    for (int twips : {15, 12}) {
        SCOPED_TRACE(twips == 15 ? "100 %" : "125 %");
        forms::screen().setTwipsPerPixel(twips);
        RéglPresHP& r = ouvrirReglage();
        r.Form_Activate();
        std::vector<forms::SurfaceItem> printed;
        for (const auto& item : r.items())
            if (item.text == prompt) printed.push_back(item);
        ASSERT_GE(printed.size(), 2u);
        for (const auto& item : printed) {
            EXPECT_EQ(item.x, 220);
            if (twips == 15) {
                EXPECT_EQ(item.y, 210);
            }
            EXPECT_EQ(item.y, printed.front().y);
        }
        // In pixels of the picture, which is drawn one pixel a pixel from the window's top left.
        const int left = static_cast<int>(std::lround(220.0 / twips));
        const int top = static_cast<int>(std::lround(printed.front().y / twips));
        const int right = left + static_cast<int>(std::ceil(r.TextWidth(prompt) / twips));
        const int bottom = top + static_cast<int>(std::ceil(r.TextHeight(prompt) / twips));
        EXPECT_GE(top, 0);
        int drawn = picture.height();
        for (int x = left; x < right && x < picture.width(); ++x)
            for (int y = 0; y < drawn; ++y)
                if (picture.pixel(x, y) != background) drawn = y;
        EXPECT_LE(bottom, drawn) << "the prompt's letters reach down to row " << bottom
                                 << ", the picture is drawn from row " << drawn;
        r.Unload();
    }
    forms::screen().setTwipsPerPixel(15);
}

// Each change moves the screwdriver one frame at the next tick; the frames' order follows the turn.
TEST_F(ReglageTest, TheScrewdriverTurnsOneFrameAChange) {
    RéglPresHP& r = ouvrirReglage();
    auto frames = [&] {
        return QString::number(r.ImTournevis2.Visible()) + QString::number(r.ImTournevis3.Visible());
    };
    struct Pas {
        std::vector<int> changes; // arrow clicks before the tick (positive: down)
        bool relache;             // a mouse button released on the window before the tick
        const char* frames;       // ImTournevis2, ImTournevis3 shown
    };
    const Pas kPas[] = {
        {{}, false, "10"},       // the activation's change (from 0 to 260: up)
        {{}, false, "10"},       // nothing asked
        {{-1}, false, "01"},     // up
        {{-1, -1}, false, "00"}, // two changes within one tick: one step
        {{1}, false, "01"},      // down, from no frame: the other frame first
        {{1}, false, "10"},      {{1}, false, "00"}, {{1}, true, "00"}, // dropped
    };
    for (const Pas& p : kPas) {
        for (int c : p.changes)
            r.HScroll1.step(c, false);
        if (p.relache) ft::clickForm(r, 3000, 3000);
        ft::advance(0.081);
        EXPECT_EQ(frames(), QString::fromUtf8(p.frames)) << (&p - kPas);
    }
}

} // namespace

// The right band, 201 to 220 left-arrow steps from the start, reached as a trainee reaches it: the
// left arrow held while the temperature climbs, let go half a second after it reads 47, then the
// wheel a notch at a time until it reads 47.5 or less. Fewer than twenty actions in all.
TEST_F(ReglageTest, ATraineeReachesTheRightBandInAFewActions) {
    RéglPresHP& r = ouvrirReglage();
    const auto lue = [&] { return r.LaTempérature.Caption().replace(u',', u'.').toDouble(); };
    int actions = 1;
    ft::press(r.HScroll1, 30, 95); // on the left arrow
    for (int i = 0; i < 1000 && lue() < 47.0; ++i)
        ft::advance(0.05);
    ft::advance(0.5);
    ft::release();
    while (lue() > 47.5 && actions < 20) {
        wheel::notches(r.HScroll1, -1);
        ++actions;
    }
    EXPECT_LT(actions, 20);
    EXPECT_GE(e().TemperatureCoupure, 46.1f);
    EXPECT_LE(e().TemperatureCoupure, 48.0f);
    EXPECT_EQ(r.NumEnregReglage, r.HScroll1.Value() + 2730);
}

// The screw takes the focus by Tab and answers the arrow keys; while it has the focus a dotted ring
// of alternate dark and light pixels goes round it, and it goes when the focus moves on.
TEST_F(ReglageTest, TheScrewShowsThatItHasTheFocus) {
    RéglPresHP& r = ouvrirReglage();
    QWidget* vis = ft::widget(r.HScroll1);
    QWidget* ok = ft::widget(r.B_OK);
    auto tabTo = [&](QWidget* w) {
        for (int i = 0; i < 4 && ft::window(r)->focusWidget() != w; ++i)
            ft::keyForm(r, 9);
        ASSERT_EQ(ft::window(r)->focusWidget(), w);
    };
    tabTo(ok);
    const QImage sans = vis->grab().toImage();
    tabTo(vis);
    const QImage avec = vis->grab().toImage();
    ASSERT_EQ(avec.size(), sans.size());
    const int w = avec.width(), h = avec.height();
    // Along the top edge: every pixel is a dot, and no two neighbours are alike.
    int marques = 0;
    for (int x = 0; x + 1 < w; ++x) {
        SCOPED_TRACE(x);
        EXPECT_NE(avec.pixel(x, 0), avec.pixel(x + 1, 0));
        marques += avec.pixel(x, 0) != sans.pixel(x, 0);
    }
    EXPECT_GE(marques, (w - 1) / 3) << "the ring is not drawn over the bar's own edge";
    EXPECT_NE(avec.pixel(w - 1, h / 2), avec.pixel(w - 1, h / 2 + 1));

    ft::keyForm(r, 37); // Left: towards 61.0 degC
    EXPECT_EQ(e().TemperatureCoupure, 26.1f);
    tabTo(ok);
    EXPECT_EQ(vis->grab().toImage(), sans);
}
