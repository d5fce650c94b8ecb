// The safety-switch windows driven as the trainee drives them: the module runs in training, the
// switch is clicked on the installation picture, boxes are ticked and OK pressed, and what the main
// window, the answer box and the gauges showed is read back. The saturation tables are the test's
// own: record n holds kP0 + (n - 3030) x kPas bar, so that each record read shows in the gauge.
#pragma once

#include "installation/answers_fixture.h"

#include "forms/numbers.h"
#include "installation/switches/presshp.h"
#include "installation/switches/reglpreshp.h"
#include "installation/switches/saturation.h"

// The draw that gives the cut-out temperature c.
inline double coupure(int c) {
    return (c - 35 + 0.5) / 26;
}

struct SwitchTest : AnswersTest {
    static constexpr double kP0 = 20.0, kPas = 0.05;
    static double pression(int n) { return kP0 + (n - 3030) * kPas; }

    void SetUp() override {
        AnswersTest::SetUp();
        for (const char* f : {"R404A", "R134a", "R22"})
            ecrireTable(installation::fichierSaturation(QString::fromUtf8(f)), 3400, pression);
    }

    // A table of `records` records, record n holding p(n).
    void ecrireTable(const QString& nom, int records, double (*p)(int)) {
        QByteArray b;
        for (int n = 1; n <= records; ++n) {
            installation::FicheSaturation f;
            f.Pression = p(n);
            b += f.toBytes();
        }
        writeFile(nom, b);
    }

    installation::PressHP& hp() { return forms::form<installation::PressHP>(); }
    installation::RéglPresHP& reglage() { return forms::form<installation::RéglPresHP>(); }

    // Runs the module with the draws fixed, opens the test from its hot spot, then `script` acts.
    void ouvrir(std::vector<double> tirages, const std::function<void()>& script) {
        ft::fixRandom(std::move(tirages));
        run([&] {
            ft::click(main().ImClikPresHP);
            script();
            for (forms::Form* f : forms::allForms())
                if (f != &main() && f->Loaded() && f->Visible() && !forms::Ended()) ft::closeBox(*f);
        });
    }

    // Ticks the boxes (1 to 5; a box twice: ticked then unticked) and presses `ok` (the test's OK
    // unless told).
    Verdict repondre(std::vector<int> boites, forms::CommandButton* ok = nullptr) {
        return repondreSur(hp().cases(), ok ? *ok : hp().B_OK, boites);
    }

    // Lets the pressure rise until the switch trips (the test window comes back).
    void attendreCoupure() {
        for (int i = 0; i < 1000 && !hp().Visible(); ++i)
            ft::advance(0.3);
        ASSERT_TRUE(hp().Visible());
    }

    // Questions 1 to 7 answered right in their first variants, the fluid and the cut-out as given:
    // the rise runs to the trip and question 8 is on display.
    static std::vector<double> tiragesJusquAuReglage(int fluide, int c) {
        return {variante(1), variante(1), variante(1), variante(1), variante(fluide),
                variante(1), variante(1), variante(1), coupure(c)};
    }
    void repondreJusquALaCoupure() {
        for (const std::vector<int>& b :
             std::vector<std::vector<int>>{{5}, {1, 3}, {1, 4}, {4}, {3}, {4}, {5}})
            repondre(b);
        attendreCoupure();
    }
};
