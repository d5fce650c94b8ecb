#include "launcher_fixture.h"

#include "common/cp1252.h"
#include "common/writeback.h"
#include "forms/printer.h"
#include "forms/screen.h"
#include "launcher/login1.h"
#include "launcher/resgrp.h"
#include "launcher/resultats.h"
#include "support/pixels.h"

#include "forms/columns.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <cctype>
#include <cmath>
#include <functional>
#include <limits>

using forms::testing::choose;
using forms::testing::click;
using forms::testing::expectMsgBox;

namespace {

// The first name of `length` letters of two kinds (some of the first, then the second) that
// `takes` accepts, or none.
QString twoLetterName(int length, const std::function<bool(const QString&)>& takes) {
    for (char a = 'A'; a <= 'z'; ++a)
        for (char b = a; b <= 'z'; ++b)
            for (int k = 0; k <= length; ++k) {
                const QString name = QString(k, QLatin1Char(a)) + QString(length - k, QLatin1Char(b));
                if (std::isalpha(a) && std::isalpha(b) && takes(name)) return name;
            }
    return {};
}

struct GroupResults : LauncherTest {
    launcher::ResGrp& view() { return forms::form<launcher::ResGrp>(); }
    void open() {
        start();
        choose(mainWindow().MenuGestionVoirResultat);
        click(forms::form<launcher::Login1>().cmdOK); // the shipped password is blank
        ASSERT_TRUE(forms::exists<launcher::ResGrp>());
    }
    // Camille: basics 7/10, installation 12/30, refrigerants 10/20 + 5/10; Hugo: installation 9/10;
    // Léa: nothing possible, a stored performance of one half; record 20 expects 70 %.
    void writeResults() {
        auto camille = record("DEMO.KM4", 1);
        camille.PointsPalundre = 7;
        camille.PossiblePalundre = 10;
        camille.PointsVestramo = 12;
        camille.PossibleVestramo = 30;
        camille.PointsFluide = 10;
        camille.PossibleFluide = 20;
        camille.PointsCours = 5;
        camille.PossibleCours = 10;
        writeRecord("DEMO.KM4", 1, camille);
        auto hugo = record("DEMO.KM4", 2);
        hugo.PointsVestramo = 9;
        hugo.PossibleVestramo = 10;
        writeRecord("DEMO.KM4", 2, hugo);
        auto lea = record("DEMO.KM4", 3);
        lea.Performance = 0.5f;
        writeRecord("DEMO.KM4", 3, lea);
        auto last = record("DEMO.KM4", 20);
        last.EfficaciteMini = 0.7f;
        writeRecord("DEMO.KM4", 20, last);
    }
    static QString pdfText(const QString& file) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
        if (!p.waitForFinished(20000)) return {};
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

// The figures of each row, as screen and paper write them. A module's own pair shows as stored; the
// total and the percent never go below zero, as the record's total and the trainee's band do not.
TEST(ResultRow, SumsThePairsAndTakesThePercentFromTheIntegers) {
    struct Case {
        int points, possible;
        float stored;
        const char *total, *percent;
    } cases[] = {
        {7, 10, 0, "7/10", " 70 %"},    {9, 10, 0, "9/10", " 90 %"},
        {2, 3, 0, "2/3", " 66 %"},      {10, 10, 0, "10/10", " 100 %"},
        {15, 10, 0, "15/10", " 150 %"}, {-1, 10, 0, "0/10", " 0 %"},
        {-5, 10, 0, "0/10", " 0 %"},    {-1, 3, 0, "0/3", " 0 %"},
        {0, 0, 0.5f, "0/0", " 50 %"},   {0, 0, -0.5f, "0/0", " 0 %"},
        {0, 0, 0, "0/0", " 0 %"},       {0, 0, std::numeric_limits<float>::quiet_NaN(), "0/0", "—"},
    };
    for (const Case& c : cases) {
        common::FicheUtilisateur f;
        f.PointsVestramo = static_cast<qint16>(c.points);
        f.PossibleVestramo = static_cast<qint16>(c.possible);
        f.Performance = c.stored;
        const auto row = launcher::calculerLigne(f, 1);
        EXPECT_EQ(launcher::paire(row.pointsVestramo, row.possibleVestramo),
                  QStringLiteral("%1/%2").arg(c.points).arg(c.possible));
        EXPECT_EQ(launcher::paire(row.totalPoints, row.totalPossible), QString::fromUtf8(c.total))
            << c.points << "/" << c.possible;
        EXPECT_EQ(row.pourcent, QString::fromUtf8(c.percent)) << c.points << "/" << c.possible;
    }
    // Another module's points make up for a wrong answer's point in the total.
    common::FicheUtilisateur both;
    both.PointsPalundre = 5;
    both.PossiblePalundre = 10;
    both.PointsVestramo = -1;
    both.PossibleVestramo = 10;
    const auto sum = launcher::calculerLigne(both, 1);
    EXPECT_EQ(launcher::paire(sum.totalPoints, sum.totalPossible), QStringLiteral("4/20"));
    EXPECT_EQ(sum.pourcent, QStringLiteral(" 20 %"));
    common::FicheUtilisateur big;
    big.PointsPalundre = big.PossiblePalundre = 30000;
    big.PointsVestramo = big.PossibleVestramo = 30000;
    big.PointsFluide = 10;
    big.PossibleFluide = 20;
    big.PointsCours = 5;
    big.PossibleCours = 10;
    const auto row = launcher::calculerLigne(big, 12);
    EXPECT_EQ(launcher::paire(row.pointsTaverno, row.possibleTaverno), QStringLiteral("15/30"));
    // Beyond the 16-bit fields: no wrap-around.
    EXPECT_EQ(launcher::paire(row.totalPoints, row.totalPossible), QStringLiteral("60015/60030"));
    // Every one of the refrigerants module's six pairs counts in its column.
    common::FicheUtilisateur six;
    six.PointsFluide = 1, six.PossibleFluide = 2;
    six.PointsCours = 10, six.PossibleCours = 20;
    six.PointsDiag134a = 100, six.PossibleDiag134a = 200;
    six.PointsDiag410A = 1000, six.PossibleDiag410A = 2000;
    six.PointsQCM = 3, six.PossibleQCM = 30;
    six.PointsPratique = 300, six.PossiblePratique = 3000;
    const auto sums = launcher::calculerLigne(six, 4);
    EXPECT_EQ(launcher::paire(sums.pointsTaverno, sums.possibleTaverno), QStringLiteral("1414/5252"));
    EXPECT_EQ(launcher::nombre(12), QStringLiteral(" 12 "));
    EXPECT_EQ(launcher::paire(-3, 10), QStringLiteral("-3/10"));
}

TEST_F(GroupResults, ShowsTheGroupAndPrintsTheSameFiguresIntoThePdfFile) {
    writeResults();
    const QByteArray before = readFile(groupFile("DEMO.KM4"));
    open();
    auto& v = view();
    EXPECT_TRUE(v.isVisible());
    EXPECT_DOUBLE_EQ(v.Width(), 12000);
    EXPECT_DOUBLE_EQ(v.Left(), (1024 * 15 - 12000) / 2);
    EXPECT_DOUBLE_EQ(v.Top(), (768 * 15 - 8000) / 2);
    EXPECT_FALSE(mainWindow().Enabled());
    EXPECT_EQ(v.File1.FileName(), QStringLiteral("DEMO.KM4"));
    const QStringList shown = v.printedTexts();
    for (const char* text : {" 1 ", "Camille Durand ", "7/10", "12/30", "15/30", "34/70", " 48 %", " 90 %",
                             " 50 %", " 20 ", "Jeudi 14 mars 2024", "Groupe : DEMO.KM4"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(text))) << text;
    EXPECT_TRUE(shown.contains(
        QStringLiteral("N°      NOM                  P.Palundre    P.Vestramo       P.Taverno       "
                       "P.Total    PERFORMANCE")));
    EXPECT_EQ(v.Label1.Caption(), QStringLiteral("Efficacité mini attendue : 70 %"));
    // The frame and its twenty rules, in millimetres.
    const auto& items = v.items();
    ASSERT_EQ(items.front().kind, forms::SurfaceItem::Box);
    EXPECT_EQ(items.front().width, 5);
    EXPECT_EQ(items.front().x2, 185);
    EXPECT_EQ(std::count_if(items.begin(), items.end(),
                            [](const auto& i) { return i.kind == forms::SurfaceItem::Line; }),
              20);
    // The view left record 20 in the launcher's image and wrote nothing.
    EXPECT_EQ(launcher::etat().Utilisateur.EfficaciteMini, 0.7f);
    EXPECT_EQ(readFile(groupFile("DEMO.KM4")), before);

    expectMsgBox(forms::vbOK);
    choose(v.Menu_Imprimer);
    ASSERT_EQ(boxTexts().size(), 1);
    EXPECT_TRUE(boxTexts()[0].startsWith(QStringLiteral("Aucune imprimante n'est installée")));
    const auto& page = forms::testing::printedPages().at(0);
    double x9 = -1, x10 = -1;
    for (const auto& item : page) {
        if (item.text == QStringLiteral(" 9 ")) x9 = item.x;
        if (item.text == QStringLiteral(" 10 ")) x10 = item.x;
    }
    EXPECT_GT(x9, x10); // two-digit numbers begin one column further left

    EXPECT_TRUE(boxTexts()[0].contains(QStringLiteral("KORMILAN - résultats du groupe DEMO.pdf")));
    const QString text = pdfText(path("KORMILAN - résultats du groupe DEMO.pdf"));
    ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) read nothing";
    for (const char* figure :
         {"Camille Durand", "Hugo Lefèvre", "7/10", "12/30", "15/30", "34/70", "48 %", "9/10", "90 %", "50 %",
          "PERFORMANCE", "Jeudi 14 mars 2024", "KORMILAN", "DEMO.KM4", "Efficacité mini attendue : 70 %"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(figure))) << figure;
}

// One wrong answer in the installation module, written as the module writes it: its own pair below
// zero, the record's total at 0 of 10. The manager reads 0/10 and 0 %, on screen and on paper.
TEST_F(GroupResults, AWrongAnswerLeavesTheTotalAtZeroOnScreenAndOnPaper) {
    auto zoe = record("DEMO.KM4", 4);
    zoe.NomUtilisateur = QStringLiteral("Zoé Martin     ");
    zoe.PointsVestramo = -1;
    zoe.PossibleVestramo = 10;
    zoe.TotalPoints = 0;
    zoe.TotalPossible = 10;
    zoe.Performance = 0;
    writeRecord("DEMO.KM4", 4, zoe);
    open();
    // The row's items, left to right, as the screen writes them on Zoé's line.
    QStringList row;
    double line = -1;
    for (const auto& item : view().items())
        if (item.kind == forms::SurfaceItem::Text && item.text == QStringLiteral("Zoé Martin     "))
            line = item.y;
    for (const auto& item : view().items())
        if (item.kind == forms::SurfaceItem::Text && item.y == line) row << item.text;
    EXPECT_EQ(row, (QStringList{QStringLiteral(" 4 "), QStringLiteral("Zoé Martin     "),
                                QStringLiteral("0/0"), QStringLiteral("-1/10"), QStringLiteral("0/0"),
                                QStringLiteral("0/10"), QStringLiteral(" 0 %")}));

    expectMsgBox(forms::vbOK);
    choose(view().Menu_Imprimer);
    const QString text = pdfText(path("KORMILAN - résultats du groupe DEMO.pdf"));
    ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) read nothing";
    const auto lines = text.split(u'\n');
    const auto printed = std::find_if(lines.begin(), lines.end(), [](const QString& l) {
        return l.contains(QStringLiteral("Zoé Martin"));
    });
    ASSERT_NE(printed, lines.end());
    // Its items in their columns, left to right (the blanks between them as the PDF reader spaces them).
    static const QRegularExpression columns(
        QStringLiteral(R"(^\s*4\s+Zoé Martin\s+0/0\s+-1/10\s+0/0\s+0/10\s+0\s*%\s*$)"));
    EXPECT_TRUE(columns.match(*printed).hasMatch()) << printed->toStdString();
}

// Two modules' results written as the modules write them, in either order: one wrong answer in the
// installation module (-1 of 10) and full marks in the basics module (10 of 10). The record, the
// screen and the paper hold one total, 9 of 20 and 45 %; each module's own pair shows as stored.
TEST_F(GroupResults, OneTotalWhateverOrderTheModulesWroteIn) {
    const QString group = path(groupFile("DEMO.KM4"));
    const auto write = [&](int number, common::Module module, int points, int possible) {
        auto image = record("DEMO.KM4", number);
        using U = common::FicheUtilisateur;
        const auto [own, ownPossible] = module == common::Module::Installation
                                            ? std::pair{&U::PointsVestramo, &U::PossibleVestramo}
                                            : std::pair{&U::PointsPalundre, &U::PossiblePalundre};
        image.*own = qint16(points);
        image.*ownPossible = qint16(possible);
        ASSERT_TRUE(
            common::writeModuleScore({true, group, number, image.name(), image.code()}, module, image).ok);
    };
    for (int n : {2, 4})
        ASSERT_TRUE(common::resetUserRecord(group, n).ok);
    // Record 4 was a blank slot: the group editor names a trainee there, whose runs are written.
    common::FicheUtilisateur named;
    named.NomUtilisateur = QStringLiteral("Nina Roux");
    ASSERT_TRUE(common::writeUserFields(group, 4, named, common::UserField::NomUtilisateur).ok);
    write(2, common::Module::Installation, -1, 10); // Hugo: the installation module first
    write(2, common::Module::Basics, 10, 10);
    write(4, common::Module::Basics, 10, 10); // record 4: the basics module first
    write(4, common::Module::Installation, -1, 10);
    for (int n : {2, 4}) {
        const auto u = record("DEMO.KM4", n);
        EXPECT_EQ(u.TotalPoints, 9) << n;
        EXPECT_EQ(u.TotalPossible, 20) << n;
        EXPECT_FLOAT_EQ(u.Performance, 0.45f) << n;
    }
    const QStringList figures{QStringLiteral("10/10"), QStringLiteral("-1/10"), QStringLiteral("0/0"),
                              QStringLiteral("9/20"), QStringLiteral(" 45 %")};
    // The figures written on the row of number n, after its number and name.
    const auto row = [](const auto& items, int n) {
        double line = -1;
        for (const auto& item : items)
            if (item.text == launcher::nombre(n)) line = item.y;
        QStringList texts;
        for (const auto& item : items)
            if (item.y == line) texts << item.text;
        return texts.mid(2);
    };
    open();
    for (int n : {2, 4})
        EXPECT_EQ(row(view().items(), n), figures) << n;
    expectMsgBox(forms::vbOK);
    choose(view().Menu_Imprimer);
    for (int n : {2, 4})
        EXPECT_EQ(row(forms::testing::printedPages().at(0), n), figures) << n;
}

// Every name the record can hold stands whole in its column, on screen and on paper, at both
// sizes: long names of two parts at the table's size, a full field of the widest letters smaller.
TEST_F(GroupResults, EveryNameStandsWholeInItsColumn) {
    const QString names[] = {QStringLiteral("Marie-Amandine"), QStringLiteral("Jean-Christophe"),
                             QStringLiteral("WWWWWWWWWWWWWWW"), QStringLiteral("‰‰‰‰‰‰‰‰‰‰‰‰‰‰‰"),
                             QStringLiteral("ÆŒÆŒÆŒÆŒÆŒÆŒÆŒÆ")};
    constexpr int kOrdinary = 2; // the first two are names people have
    for (int i = 0; i < 5; ++i) {
        auto u = record("DEMO.KM4", i + 1);
        u.NomUtilisateur = common::fitted(names[i], common::FicheUtilisateur::kNameWidth);
        writeRecord("DEMO.KM4", i + 1, u);
    }
    start();
    for (int twips : {15, 12}) {
        SCOPED_TRACE(twips == 15 ? "100 %" : "125 %");
        forms::screen().setTwipsPerPixel(twips);
        choose(mainWindow().MenuGestionVoirResultat);
        click(forms::form<launcher::Login1>().cmdOK);
        auto& v = view();
        const double tableSize = v.FontSize();
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(names[i].toStdString());
            const auto& items = v.items();
            const auto name = std::find_if(items.begin(), items.end(), [&](const auto& item) {
                return item.text == common::fitted(names[i], common::FicheUtilisateur::kNameWidth);
            });
            ASSERT_NE(name, items.end());
            // The next column: the first item right of the name on its row.
            double next = 1e9;
            for (const auto& item : items)
                if (item.kind == forms::SurfaceItem::Text && item.x > name->x &&
                    std::abs(item.y - name->y) < 2)
                    next = std::min(next, item.x);
            const auto widthAt = [&](double size) {
                v.setFontSize(size);
                const double width = v.TextWidth(names[i]);
                v.setFontSize(tableSize);
                return width;
            };
            EXPECT_LT(name->x + widthAt(name->font.size), next);
            // Its room ends a column before the basics module's pairs (column 34, six further right).
            const double room = forms::ColumnX(v, v, 34 + 6 - 1) - name->x;
            EXPECT_LE(widthAt(name->font.size), room + 1e-9); // the room as two columns' places give it
            if (i < kOrdinary) {
                EXPECT_EQ(name->font.size, tableSize);
            } else {
                // Shrunk by quarter points to the largest that fits: a quarter larger does not.
                const double quarters = (tableSize - name->font.size) / 0.25;
                EXPECT_NEAR(quarters, std::round(quarters), 1e-9) << name->font.size;
                EXPECT_GT(widthAt(name->font.size + 0.25), room) << name->font.size;
            }
        }
        expectMsgBox(forms::vbOK);
        choose(v.Menu_Imprimer);
        const QString pdf = forms::printer().lastPdf();
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        ASSERT_TRUE(p.waitForFinished(20000));
        // Each word of the page with its box, in points.
        struct Word {
            double left, top, right, bottom;
            QString text;
        };
        std::vector<Word> words;
        static const QRegularExpression word(QStringLiteral(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
        for (auto m = word.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); m.hasNext();) {
            const auto w = m.next();
            words.push_back({w.captured(1).toDouble(), w.captured(2).toDouble(), w.captured(3).toDouble(),
                             w.captured(4).toDouble(), w.captured(5)});
        }
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(names[i].toStdString());
            const auto name =
                std::find_if(words.begin(), words.end(), [&](const Word& w) { return w.text == names[i]; });
            ASSERT_NE(name, words.end());
            double next = 1e9;
            for (const Word& w : words)
                if (w.left > name->left && std::abs(w.bottom - name->bottom) < 3)
                    next = std::min(next, w.left);
            EXPECT_LT(name->right, next);
        }
        choose(v.Menu_Fermer);
    }
    forms::screen().setTwipsPerPixel(15);
}

// A name exactly as wide as its room (fifteen columns, up to the one before the basics module's
// pairs) fits it: it keeps the table's size, at 100 % and at 125 %.
TEST_F(GroupResults, ANameExactlyAsWideAsItsRoomKeepsTheTablesSize) {
    start();
    for (int twips : {15, 12}) {
        SCOPED_TRACE(twips == 15 ? "100 %" : "125 %");
        forms::screen().setTwipsPerPixel(twips);
        const auto openView = [&]() -> launcher::ResGrp& {
            choose(mainWindow().MenuGestionVoirResultat);
            click(forms::form<launcher::Login1>().cmdOK);
            return view();
        };
        // Fifteen letters of two kinds whose width is fifteen of the table's columns.
        launcher::ResGrp& v = openView();
        const double room = 15 * (forms::ColumnX(v, v, 2) - forms::ColumnX(v, v, 1));
        const QString exact =
            twoLetterName(15, [&](const QString& name) { return std::abs(v.TextWidth(name) - room) < 1e-9; });
        ASSERT_FALSE(exact.isEmpty()) << "no name of two letters is exactly fifteen columns wide";
        choose(v.Menu_Fermer);
        auto u = record("DEMO.KM4", 1);
        u.NomUtilisateur = common::fitted(exact, common::FicheUtilisateur::kNameWidth);
        writeRecord("DEMO.KM4", 1, u);
        launcher::ResGrp& w = openView();
        const auto& items = w.items();
        const auto name = std::find_if(items.begin(), items.end(),
                                       [&](const auto& item) { return item.text == u.NomUtilisateur; });
        ASSERT_NE(name, items.end());
        EXPECT_EQ(name->font.size, w.FontSize()) << exact.toStdString();
        choose(w.Menu_Fermer);
    }
    forms::screen().setTwipsPerPixel(15);
}

// Each text of the table stands at its column and each row at its height, on screen and on paper,
// and the paper's header puts its titles at their places: as designed, save that the figures stand
// three columns further right on screen and the basics module's pairs two on paper (with their
// title's two blanks), so that a name stands whole before the next column. On screen the table is
// drawn six columns right of its designed place, beside the wider group list.
TEST_F(GroupResults, EveryTextStandsAtItsColumn) {
    writeResults();
    open();
    // The items of the row of number n, left to right.
    const auto row = [](const auto& items, int n) {
        double line = -1;
        for (const auto& item : items)
            if (item.text == launcher::nombre(n)) line = item.y;
        std::vector<double> xs;
        for (const auto& item : items)
            if (item.y == line) xs.push_back(item.x);
        std::sort(xs.begin(), xs.end());
        return xs;
    };
    auto& v = view();
    const int ecran[7] = {14, 18, 31 + 3, 43 + 3, 54 + 3, 65 + 3, 77 + 3};
    for (int n = 1; n <= 20; ++n) {
        const std::vector<double> xs = row(v.items(), n);
        ASSERT_EQ(xs.size(), 7u) << n;
        for (int c = 0; c < 7; ++c)
            EXPECT_NEAR(xs[c], forms::ColumnX(v, v, ecran[c] + 6), 1e-9)
                << "screen, row " << n << ", column " << c + 1;
    }
    // Row k's top lies one line below 14 + 5 (k - 1) mm, so that row 1 stands between the rules at 17
    // and 23 mm.
    const double ligne = v.TextHeight(QStringLiteral("A"));
    for (int n = 1; n <= 20; ++n) {
        const auto number = std::find_if(v.items().begin(), v.items().end(),
                                         [&](const auto& item) { return item.text == launcher::nombre(n); });
        ASSERT_NE(number, v.items().end()) << n;
        EXPECT_NEAR(number->y, 14 + 5 * (n - 1) + ligne, 1e-9) << "row " << n;
    }
    expectMsgBox(forms::vbOK);
    choose(v.Menu_Imprimer);
    const auto page = forms::testing::printedPages().at(0);
    // The page's columns, from rows 9 and 10, whose numbers begin at columns 18 and 17.
    const double colonne = row(page, 9)[0] - row(page, 10)[0], gauche = row(page, 9)[0] - 17 * colonne;
    ASSERT_GT(colonne, 0);
    EXPECT_NEAR(gauche, 0, 1e-9) << "column 1 at the left edge of the page's scale";
    for (int n = 1; n <= 20; ++n) {
        const int papier[7] = {n < 10 ? 18 : 17, 23, 40 + 2, 55, 70, 85, 100};
        const std::vector<double> xs = row(page, n);
        ASSERT_EQ(xs.size(), 7u) << n;
        for (int c = 0; c < 7; ++c)
            EXPECT_NEAR(xs[c], gauche + (papier[c] - 1) * colonne, 1e-9)
                << "paper, row " << n << ", column " << c + 1;
    }
    // On paper row k's top lies one line of the table's font (10-point Arial) below 15 + 5 (k - 1), on
    // the page's scale of 200 x 300; that line measured by the printer on a blank sheet of its own.
    forms::Printer& p = forms::printer();
    p.setPdfFile(p.lastPdf() + QStringLiteral(".blank.pdf"));
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(10);
    p.setFontBold(false);
    p.setFontItalic(false);
    p.Scale(0, 0, 200, 300);
    const double lignePapier = p.TextHeight();
    ASSERT_TRUE(p.EndDoc());
    for (int n = 1; n <= 20; ++n) {
        const auto number = std::find_if(page.begin(), page.end(),
                                         [&](const auto& item) { return item.text == launcher::nombre(n); });
        ASSERT_NE(number, page.end()) << n;
        EXPECT_NEAR(number->y, 15 + 5 * (n - 1) + lignePapier, 0.1) << "paper, row " << n;
    }
    const int titres[7] = {0, 7, 21 + 2, 35, 52, 67, 78};
    const char* textes[7] = {"N°", "NOM", "P.Palundre", "P.Vestramo", "P.Taverno", "P.Total", "PERFORMANCE"};
    QString entete;
    for (int c = 0; c < 7; ++c)
        entete += QString(titres[c] - entete.size(), u' ') + QString::fromUtf8(textes[c]);
    EXPECT_TRUE(std::any_of(page.begin(), page.end(), [&](const auto& item) { return item.text == entete; }))
        << entete.toStdString();
}

// The lowest row of a text's ink inside `within`: where letters without descenders, and the row's
// number, stand on the line.
int inkBottom(const QImage& img, QRect within, bool paper) {
    return pixels::extentIf(img, within & img.rect(),
                            [paper](QColor c) {
                                // On screen the texts are blue and the rules red; on paper the texts black
                                // and the rules blue.
                                return paper ? std::max({c.red(), c.green(), c.blue()}) < 128 &&
                                                   std::abs(c.blue() - c.red()) < 40
                                             : c.blue() - c.red() > 110;
                            })
        .bottom();
}

// A name shrunk to fit its column stands on its row's baseline, beside the row's number, on screen
// and on paper; and a name's room is taken by its letters alone, the blanks that pad it in the record
// taking none: on paper a name of fourteen letters whose blank would not fit keeps the table's size.
// The shrunk names are of letters that stand on the line (no descender, no round bottom), in rows whose
// numbers do too.
TEST_F(GroupResults, AShrunkNameStandsOnItsRowsBaselineAndItsPaddingTakesNoRoom) {
    struct Name {
        int row;
        QString text;
    };
    std::vector<Name> shrunk = {{1, QStringLiteral("WWWWWWWWWWWWWWW")},
                                {2, QStringLiteral("ÆÆÆÆÆÆÆÆÆÆÆÆÆÆ")},
                                {4, QStringLiteral("MMMMMMMMMMMMMM")}};
    for (const Name& n : shrunk) {
        auto u = record("DEMO.KM4", n.row);
        u.NomUtilisateur = common::fitted(n.text, common::FicheUtilisateur::kNameWidth);
        writeRecord("DEMO.KM4", n.row, u);
    }
    // Paper: fourteen letters of two kinds just as wide as the name's room (eighteen of the page's
    // columns of 10-point Arial, up to the one before the basics module's pairs), which its blank
    // would overfill.
    forms::Printer& p = forms::printer();
    p.setPdfFile(path(QStringLiteral("mesure.pdf")));
    p.Scale(0, 0, 200, 300);
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(10);
    p.setFontBold(false);
    p.setFontItalic(false);
    const double room = p.ColumnX(19) - p.ColumnX(1);
    const QString fits = twoLetterName(14, [&](const QString& name) {
        return p.TextWidth(name) <= room && p.TextWidth(name + u' ') > room;
    });
    ASSERT_TRUE(p.EndDoc());
    ASSERT_FALSE(fits.isEmpty()) << "no name of fourteen letters fills the room but for its blank";
    auto u = record("DEMO.KM4", 7);
    u.NomUtilisateur = common::fitted(fits, common::FicheUtilisateur::kNameWidth);
    writeRecord("DEMO.KM4", 7, u);

    start();
    for (int twips : {15, 12}) {
        SCOPED_TRACE(twips == 15 ? "100 %" : "125 %");
        forms::screen().setTwipsPerPixel(twips);
        // Screen: fourteen letters just as wide as the name's fifteen columns, in record 8.
        choose(mainWindow().MenuGestionVoirResultat);
        click(forms::form<launcher::Login1>().cmdOK);
        const double columns = 15 * (forms::ColumnX(view(), view(), 2) - forms::ColumnX(view(), view(), 1));
        const QString fitsOnScreen = twoLetterName(14, [&](const QString& name) {
            return view().TextWidth(name) <= columns && view().TextWidth(name + u' ') > columns;
        });
        ASSERT_FALSE(fitsOnScreen.isEmpty())
            << "no name of fourteen letters fills the room but for its blank";
        choose(view().Menu_Fermer);
        auto eighth = record("DEMO.KM4", 8);
        eighth.NomUtilisateur = common::fitted(fitsOnScreen, common::FicheUtilisateur::kNameWidth);
        writeRecord("DEMO.KM4", 8, eighth);
        choose(mainWindow().MenuGestionVoirResultat);
        click(forms::form<launcher::Login1>().cmdOK);
        auto& v = view();
        const auto onScreenName = std::find_if(v.items().begin(), v.items().end(), [&](const auto& i) {
            return i.text == eighth.NomUtilisateur;
        });
        ASSERT_NE(onScreenName, v.items().end());
        EXPECT_EQ(onScreenName->font.size, v.FontSize()) << fitsOnScreen.toStdString();
        const QImage img = pixels::grab(v);
        const auto px = [&](double x) { return int(forms::screen().toPixelsX(v.scale().toTwipsX(x))); };
        const auto py = [&](double y) { return int(forms::screen().toPixelsY(v.scale().toTwipsY(y))); };
        const auto& items = v.items();
        for (const Name& n : shrunk) {
            SCOPED_TRACE(n.text.toStdString());
            const auto name = std::find_if(items.begin(), items.end(), [&](const auto& i) {
                return i.text == common::fitted(n.text, common::FicheUtilisateur::kNameWidth);
            });
            const auto number = std::find_if(
                items.begin(), items.end(), [&](const auto& i) { return i.text == launcher::nombre(n.row); });
            ASSERT_NE(name, items.end());
            ASSERT_NE(number, items.end());
            ASSERT_LT(name->font.size, v.FontSize()) << "not shrunk";
            // The row's line, where its texts stand whole.
            const int top = py(number->y), bottom = py(number->y + v.TextHeight(QStringLiteral("A")));
            const int numberInk =
                inkBottom(img, QRect(QPoint(px(number->x), top), QPoint(px(name->x) - 1, bottom)), false);
            const int nameInk =
                inkBottom(img, QRect(QPoint(px(name->x), top), QPoint(px(name->x) + 60, bottom)), false);
            ASSERT_GE(numberInk, 0);
            EXPECT_EQ(nameInk, numberInk);
        }
        expectMsgBox(forms::vbOK);
        choose(v.Menu_Imprimer);
        const QString pdf = forms::printer().lastPdf();
        const auto& page = forms::testing::printedPages().back();
        const auto printed = std::find_if(page.begin(), page.end(), [&](const auto& i) {
            return i.text == common::fitted(fits, common::FicheUtilisateur::kNameWidth);
        });
        ASSERT_NE(printed, page.end());
        EXPECT_EQ(printed->font.size, 10) << fits.toStdString();

        // Each word of the page with its box, in points; the band of each shrunk name's row rendered at
        // 600 dots an inch.
        QProcess words;
        words.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        ASSERT_TRUE(words.waitForFinished(20000));
        struct Word {
            QRectF box;
            QString text;
        };
        std::vector<Word> all;
        static const QRegularExpression word(QStringLiteral(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
        for (auto m = word.globalMatch(QString::fromUtf8(words.readAllStandardOutput())); m.hasNext();) {
            const auto w = m.next();
            all.push_back({QRectF(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                                  QPointF(w.captured(3).toDouble(), w.captured(4).toDouble())),
                           w.captured(5)});
        }
        constexpr double kDots = 600.0 / 72;
        for (const Name& n : shrunk) {
            SCOPED_TRACE("paper, " + n.text.toStdString());
            const auto name =
                std::find_if(all.begin(), all.end(), [&](const Word& w) { return w.text == n.text; });
            ASSERT_NE(name, all.end());
            const auto number = std::find_if(all.begin(), all.end(), [&](const Word& w) {
                return w.text == QString::number(n.row) && w.box.right() < name->box.left() &&
                       w.box.bottom() > name->box.top() && w.box.top() < name->box.bottom();
            });
            ASSERT_NE(number, all.end());
            const QRectF band = (name->box | number->box).adjusted(-2, -4, 2, 4);
            const QString png = path(QStringLiteral("bande"));
            QProcess render;
            render.start(QStringLiteral("pdftoppm"),
                         {QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-png"),
                          QStringLiteral("-singlefile"), QStringLiteral("-x"),
                          QString::number(int(band.left() * kDots)), QStringLiteral("-y"),
                          QString::number(int(band.top() * kDots)), QStringLiteral("-W"),
                          QString::number(int(band.width() * kDots)), QStringLiteral("-H"),
                          QString::number(int(band.height() * kDots)), pdf, png});
            ASSERT_TRUE(render.waitForFinished(20000));
            const QImage img(png + QStringLiteral(".png"));
            ASSERT_FALSE(img.isNull()) << "pdftoppm (poppler-utils) drew nothing";
            const auto local = [&](const QRectF& r) {
                return QRectF((r.left() - band.left()) * kDots, 0, r.width() * kDots, img.height()).toRect();
            };
            const int numberInk = inkBottom(img, local(number->box), true);
            ASSERT_GE(numberInk, 0);
            // A dot of 600 an inch either way: the page's fonts are placed to a fraction of a point.
            EXPECT_NEAR(inkBottom(img, local(name->box), true), numberInk, 1);
        }
        choose(v.Menu_Fermer);
    }
    forms::screen().setTwipsPerPixel(15);
}

TEST_F(GroupResults, APrintThatCannotBeWrittenIsTold) {
    open();
    forms::app().SaveSetting(QStringLiteral("KORMILAN5"), QStringLiteral("Impression"),
                             QStringLiteral("FichierPDF"),
                             path(QStringLiteral("pas/de/dossier/feuille.pdf")));
    expectMsgBox(forms::vbOK);
    choose(view().Menu_Imprimer);
    ASSERT_EQ(forms::testing::msgBoxes().size(), 1u);
    EXPECT_EQ(forms::testing::msgBoxes()[0].text, QStringLiteral("Impossible d'imprimer la feuille."));
    EXPECT_EQ(forms::testing::msgBoxes()[0].icon, 0);
    EXPECT_TRUE(view().isVisible());
}

TEST_F(GroupResults, ClosingGivesBackTheMainWindowAndKeepsTheNewPassword) {
    open();
    launcher::etat().Pilote.MotPasse = QStringLiteral("NOUVEAU     "); // changed while the view was open
    choose(view().Menu_Fermer);
    EXPECT_TRUE(mainWindow().Enabled());
    EXPECT_EQ(launcher::etat().Pilote.MotPasse, QStringLiteral("NOUVEAU     "));
    choose(mainWindow().MenuGestionVoirResultat);
    click(forms::form<launcher::Login1>().cmdOK);
    forms::testing::closeBox(view());
    EXPECT_TRUE(mainWindow().Enabled());
}

TEST_F(GroupResults, WithoutAnyGroupFileTheViewIsBlank) {
    for (const char* g : {"DEMO.KM4", "GROUPE1.KM4", "GROUPE2.KM4"})
        QFile::remove(path(groupFile(g)));
    open();
    EXPECT_TRUE(view().printedTexts().isEmpty());
    EXPECT_EQ(view().Label1.Caption(), QStringLiteral("Label1"));
    expectMsgBox(forms::vbOK);
    choose(view().Menu_Imprimer);
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("Impossible d'imprimer la feuille.")});
}

} // namespace
