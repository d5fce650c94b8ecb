// The basics module's windows on a program folder holding their pictures.
#pragma once

#include "basics/cirelem.h"
#include "basics/kmgene.h"
#include "basics/modgene.h"
#include "basics/textes.h"
#include "basics_fixture.h"
#include "forms/clock.h"
#include "forms/form.h"
#include "forms/msgbox.h"
#include "forms/screen.h"
#include "support/programcopy.h"

#include <QTest>
#include <QToolButton>

class BasicsWindowsTest : public BasicsTest {
  protected:
    void SetUp() override {
        BasicsTest::SetUp();
        copyPictures(QStringLiteral(SOURCE_DIR "/data/program"), folder.path());
        writeFile("Groupes/TEST.KM4", groupBytes(100, 200, 0.5f, 20, 40));
    }
    static void copyPictures(const QString& from, const QString& to) {
        QDir(to).mkpath(QStringLiteral("ImPalundre"));
        for (int k = 1; k <= 4; ++k)
            ProgramCopy::copyFile(from + QStringLiteral("/ComCap%1.bmp").arg(k),
                                  to + QStringLiteral("/ComCap%1.bmp").arg(k));
        // The drawings served for the metafile names of the explanation pictures.
        for (const QString& name : QDir(from).entryList({QStringLiteral("*.svg")}, QDir::Files))
            ProgramCopy::copyFile(from + u'/' + name, to + u'/' + name);
        const QDir pics(from + QStringLiteral("/ImPalundre"));
        for (const QString& name : pics.entryList(QDir::Files))
            ProgramCopy::copyFile(pics.filePath(name), to + QStringLiteral("/ImPalundre/") + name);
    }

    basics::KMgene& main() { return forms::form<basics::KMgene>(); }
    basics::CirElem& circuit() { return forms::form<basics::CirElem>(); }
    // Starts the module on the hand-over record in the folder.
    void start() {
        auto& w = main();
        forms::setMainForm(&w);
        w.Show();
    }
    forms::ToolbarButton& button(const char* key) { return main().Toolbar1.Buttons(QLatin1String(key)); }
    QString panel(int n) { return main().StatusBar1.Panels(n).Text(); }
    // Opens the circuit and ends its introduction with SUITE after three seconds.
    void openExercise() {
        pressButton("EXERCICES");
        forms::testing::advance(3.1);
        pressButton("SUITE");
        forms::testing::advance(0.03);
        ASSERT_EQ(basics::etat().EtapeExercice, 1);
    }
    void pressButton(const char* key) {
        QTest::mouseClick(forms::testing::widget(button(key)), Qt::LeftButton);
    }
    // Runs the timer until the lap reaches this tick.
    void untilLapTick(int n) {
        for (int i = 0; i < 2000 && circuit().CompteurTrajet() != n; ++i)
            forms::testing::advance(circuit().Timer1.Interval() / 1000.0);
        ASSERT_EQ(circuit().CompteurTrajet(), n);
    }
};
