// The air-conditioning circuit opened by SUITE after the elementary circuit, on a fixed range and a
// fixed question order.
#pragma once

#include "basics/circlim.h"
#include "basics/circlim2.h"
#include "basics/diaptemeva.h"
#include "basics/infocirclim2.h"
#include "basics/manuel.h"
#include "windows_fixture.h"

#include <QTest>
#include <QWindow>

class AirCondTest : public BasicsWindowsTest {
  protected:
    void SetUp() override {
        BasicsWindowsTest::SetUp();
        writeFile("pilote.kor", piloteBytes());
        start();
    }
    // The range drawn at the load, then the questions drawn in this order by the 300-ms timer.
    void open(int gamme, std::vector<int> ordre = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) {
        // The exercises started (the title picture gives way), the elementary circuit taken as done.
        pressButton("EXERCICES");
        std::vector<double> draws{(gamme + 0.5) / 10.0};
        for (int n : ordre)
            draws.push_back((n - 1 + 0.5) / 11.0);
        forms::testing::fixRandom(draws);
        basics::etat().EtapeExercice = 1;
        basics::ModGene::ActiverSuite();
        pressButton("SUITE");
        loadedAt = forms::Monotonic();
        secondeDepart = forms::TickCount() / 1000;
    }
    // Advances to this many seconds after the whole second of the tick counter the window loaded in.
    void untilSecond(double s) {
        const double cible = (double(secondeDepart) + s) * 1000;
        if (cible > double(forms::TickCount()))
            forms::testing::advance((cible - double(forms::TickCount())) / 1000);
    }
    basics::CirClim& clim() { return forms::form<basics::CirClim>(); }
    // Types the text into the box of the question waiting and validates with V (the score's pause
    // runs inside the click).
    void answer(const QString& text) {
        const int n = basics::etat().TypeQuestion;
        ASSERT_TRUE(clim().Reponse(n).Visible() && clim().Reponse(n).Enabled()) << n;
        forms::testing::type(clim().Reponse(n), text);
        forms::testing::click(clim().B_Valid);
    }
    void answerRight() { answer(QString::number(basics::CirClim::Attendue(basics::etat().TypeQuestion))); }
    // Advances until the next question is shown.
    void untilQuestion() {
        for (int i = 0; i < 200 && clim().attente() != basics::CirClim::Attente::Posee; ++i)
            forms::testing::advance(0.05);
        ASSERT_EQ(clim().attente(), basics::CirClim::Attente::Posee);
    }
    // Where a point of the window (twips) lies on the screen's top-level window, in pixels: the
    // mouse goes through the window system's entry, as a user's would.
    QPoint ecran(double x, double y) {
        QWidget* w = forms::testing::window(clim());
        return w->mapTo(w->window(), QPoint(int(x / 15), int(y / 15)));
    }
    QWindow* fenetre() { return forms::testing::window(clim())->window()->windowHandle(); }
    // Drags the thermometer with the window's own mouse events, from its middle to (x, y) twips.
    void dragThermometer(double x, double y) {
        auto& th = clim().PiTheEle;
        const double gx = th.Width() / 2, gy = th.Height() / 2;
        const double fx = th.Left() + gx, fy = th.Top() + gy;
        QTest::mousePress(fenetre(), Qt::LeftButton, {}, ecran(fx, fy));
        QTest::mouseMove(fenetre(), ecran((fx + x + gx) / 2, (fy + y + gy) / 2));
        QTest::mouseMove(fenetre(), ecran(x + gx, y + gy));
        QTest::mouseRelease(fenetre(), Qt::LeftButton, {}, ecran(x + gx, y + gy));
    }
    double loadedAt = 0;
    qint64 secondeDepart = 0;
};
