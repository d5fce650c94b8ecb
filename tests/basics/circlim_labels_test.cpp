// The measurement labels of the air-conditioning circuit as the trainee reads them: each caption
// runs up to its answer box, only its run of blanks lies under the box, and its "°C" shows just
// right of the box, on the usual screen and on a 120-dpi one.
#include "circlim_fixture.h"
#include "support/pixels.h"

#include <QImage>

using namespace basics;

namespace {

// Columns of the window's picture, in pixels, where a label of the given rows draws its white text.
struct Colonnes {
    int premiere = -1, derniere = -1;
};
Colonnes blanches(const QImage& img, int x0, int x1, int y0, int y1) {
    Colonnes c;
    for (int x = std::max(0, x0); x <= std::min(x1, img.width() - 1); ++x)
        for (int y = y0; y <= y1; ++y)
            if (img.pixelColor(x, y).lightness() > 235) {
                if (c.premiere < 0) c.premiere = x;
                c.derniere = x;
                break;
            }
    return c;
}

class AirCondLabels : public AirCondTest {
  protected:
    // Answers every question in turn, looking at each label while its question waits.
    void checkEveryLabel(int tpp) {
        forms::screen().setTwipsPerPixel(tpp);
        open(5);
        for (int k = 1; k <= 11; ++k) {
            untilQuestion();
            const int n = etat().TypeQuestion;
            SCOPED_TRACE(n);
            forms::Label& l = clim().Libelle(n);
            forms::TextBox& b = clim().Reponse(n);
            EXPECT_TRUE(l.Caption().endsWith(QStringLiteral("=            °C")) ||
                        l.Caption().endsWith(QStringLiteral("=             °C")));
            const auto px = [tpp](double twips) { return int(twips / tpp); };
            const int gauche = px(b.Left()), droite = px(b.Left() + b.Width()) - 1;
            const int haut = px(l.Top()) + 2, bas = px(l.Top() + l.Height()) - 2;
            // The window without the box: what its caption draws where the box stands.
            b.setVisible(false);
            const QImage sans = pixels::grab(clim());
            b.setVisible(true);
            const QImage avec = pixels::grab(clim());
            const Colonnes devant = blanches(sans, px(l.Left()), gauche - 1, haut, bas);
            EXPECT_GE(devant.premiere, 0) << "the caption shows before its box";
            EXPECT_LT(devant.premiere, px(l.Left()) + 30) << "the caption begins where it stands";
            EXPECT_LT(blanches(sans, gauche, droite, haut, bas).premiere, 0) << "text under the box";
            const Colonnes unite = blanches(avec, droite + 1, droite + 24, haut, bas);
            EXPECT_GE(unite.premiere, droite + 1) << "no unit right of the box";
            EXPECT_GE(unite.derniere - unite.premiere, 8) << "the whole unit right of the box";
            answerRight();
            if (forms::exists<DiapTemEva>() && forms::form<DiapTemEva>().Loaded())
                forms::form<DiapTemEva>().Unload();
        }
    }
};

TEST_F(AirCondLabels, EveryDegreeSignShowsRightOfItsBoxAndOnlyBlanksLieUnderIt) {
    checkEveryLabel(15);
}

TEST_F(AirCondLabels, OnA120DpiScreenTooWhereTheBoxesStandFurtherLeft) {
    checkEveryLabel(12);
}

} // namespace
