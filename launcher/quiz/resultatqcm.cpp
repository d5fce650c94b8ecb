/*
 * Builds the quiz results view and fills it from a chosen result file. The constructor lays out a
 * header line, five column headings and twenty hidden rows of five cells. Form_Load sizes the
 * window, points the file list at the results folder and stacks each row under the one above. A
 * click on a file reads its records, fills one row per record, takes the user, quiz and date from
 * the first record, writes the success rate in Label2, then clears the running totals. Printing
 * hides the list, its caption and the button, draws every visible captioned label, then shows the
 * three again.
 */
#include "launcher/quiz/resultatqcm.h"

#include "common/cp1252.h"
#include "common/ficheqcm.h"
#include "common/paths.h"
#include "common/score.h"
#include "forms/msgbox.h"
#include "forms/numbers.h"
#include "forms/printer.h"
#include "forms/screen.h"
#include "launcher/impression.h"
#include "launcher/quiz/etatqcm.h"
#include "launcher/resgrp.h"
#include "launcher/windows.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace launcher {

namespace {
// Height of every label set up by texte, the row cells included: Form_Load puts each row 30 below
// the bottom of the row above, so rows step down by 360.
constexpr double kHauteurLigne = 330;

// The message label sizes itself to its text: a text too long for its place at the design's left
// moves left so that it is read whole.
void placerEnEntier(forms::Label& l, double largeurFenetre) {
    // Example: with a scale width of 11880 and a label 4000 wide, 11880 - 4000 - 120 = 7760, which
    // is below 8505, so the label starts at 7760 and its right end stays 120 inside the window.
    l.setLeft(std::min(8505.0, largeurFenetre - l.Width() - 120));
}

// Shared setup for the header labels and every cell. Mnemonics are off, so an ampersand in a name
// or theme shows as written rather than underlining the next letter.
void texte(forms::Label& l, const QString& caption, double largeur, forms::Alignment a,
           forms::Color couleur) {
    l.setCaption(caption);
    l.setWidth(largeur);
    l.setHeight(kHauteurLigne);
    l.setFontSize(9.75);
    l.setAlignment(a);
    l.setForeColor(couleur);
    l.setBackStyle(forms::BackStyle::Transparent);
    l.setUseMnemonic(false);
}

// Each label after another one: its left + its width + 100.
void aLaSuite(const std::initializer_list<forms::Label*>& labels, double left, double top) {
    for (forms::Label* l : labels) {
        l->Move(left, top);
        // Example: starting at 400 with widths 975 and 1905, the second label lands at 1475 and
        // the third at 3480.
        left = l->Left() + l->Width() + 100;
    }
}
} // namespace

ResultatQCM::ResultatQCM() {
    setName(QStringLiteral("ResultatQCM"));
    setCaption(QStringLiteral("Bilan du QCM"));
    setBackColor(forms::colors::White);
    setBorderStyle(forms::Border::FixedSingle);
    setMovable(false);
    setStartUpPosition(forms::StartUp::CenterScreen);

    Label1.Move(9240, 945, 2370, 300);
    Label1.setCaption(QStringLiteral("Fichiers à consulter."));
    Label1.setFontSize(9.75);
    Label1.setFontBold(true);
    Label1.setForeColor(forms::RGB(0, 0, 255));
    Label1.setAlignment(forms::Alignment::Center);
    Label1.setBackColor(forms::colors::White);
    // Wide enough for a result file's name (a trainee's nine first letters, the date, ".KOR").
    File1.Move(9240, 1260, 2560, 2040);
    File1.setBackColor(forms::RGB(255, 255, 192));
    File1.setForeColor(forms::RGB(128, 0, 0));
    B_Imprimer.Move(9240, 3500, 2200, 540);
    B_Imprimer.setCaption(QStringLiteral("Imprimer"));
    B_Imprimer.setFontSize(9.75);
    Label2.Move(8505, 4500);
    Label2.setAutoSize(true);
    Label2.setFontSize(12);
    Label2.setFontBold(true);
    Label2.setForeColor(forms::RGB(192, 0, 0));
    Label2.setBackColor(forms::colors::White);
    Label2.setVisible(false);

    const forms::Color noir = forms::colors::Black, bleu = forms::RGB(0, 0, 192);
    const auto gauche = forms::Alignment::Left, centre = forms::Alignment::Center;
    texte(L_Utilisateur1, QStringLiteral("Utilisateur :"), 975, gauche, noir);
    texte(L_Utilisateur2, QStringLiteral("NomUtilisateur"), 1905, gauche, bleu);
    texte(L_Questionnaire1, QStringLiteral("Questionnaire :"), 1335, gauche, noir);
    texte(L_Questionnaire2, QStringLiteral("NomQuestionnaire"), 2295, gauche, bleu);
    texte(L_Date, QStringLiteral("Date :"), 585, gauche, noir);
    texte(L_Date2, QStringLiteral("Date"), 2000, gauche, bleu);
    L_NoQuest.setName(QStringLiteral("L_N°Quest"));
    texte(L_NoQuest, QStringLiteral("N° Question"), 1500, centre, noir);
    // A theme's twenty characters need more room than the design's column gives, which cut them
    // short or wrapped them out of their row: the points' column, whose values have two digits,
    // gives it that room.
    texte(L_Thème, QStringLiteral("Thème"), 2295, centre, noir);
    texte(L_BonRep, QStringLiteral("BonneRéponse"), 1500, centre, noir);
    texte(L_RepUtili, QStringLiteral("RéponUtilisa"), 1500, centre, noir);
    texte(L_Points, QStringLiteral("Points"), 900, centre, noir);

    // Each cell takes the width of its column heading. Since aLaSuite places headings and cells
    // from the same left edge, every column lines up under its title.
    const std::array<forms::Label*, 5> entetes = {&L_NoQuest, &L_Thème, &L_BonRep, &L_RepUtili, &L_Points};
    std::array<std::unique_ptr<forms::Label>, kLignes>* colonnes[] = {&LQuestion, &LTH, &LBR, &LRU, &LP};
    const QString noms[] = {QStringLiteral("LQuestion"), QStringLiteral("LTH"), QStringLiteral("LBR"),
                            QStringLiteral("LRU"), QStringLiteral("LP")};
    for (int c = 0; c < 5; ++c)
        for (int n = 1; n <= kLignes; ++n) {
            // Rows are numbered from 1 to kLignes, so row n is stored at index n - 1.
            auto& cellule = (*colonnes[c])[n - 1];
            cellule = std::make_unique<forms::Label>(this);
            cellule->setName(noms[c] + QString::number(n));
            texte(*cellule, {}, entetes[c]->Width(), centre, noir);
            cellule->setVisible(false);
        }

    File1.Click = [this] { File1_Click(); };
    B_Imprimer.Click = [this] { B_Imprimer_Click(); };
}

// n must run from 1 to kLignes, the same numbering the rows were built with.
std::array<forms::Label*, 5> ResultatQCM::ligne(int n) const {
    return {LQuestion[n - 1].get(), LTH[n - 1].get(), LBR[n - 1].get(), LRU[n - 1].get(), LP[n - 1].get()};
}

void ResultatQCM::Form_Load() {
    // Centred at its new size: the size is set here, after the window was placed for its design.
    const forms::Screen& ecran = forms::screen();
    // Example: on a screen 19200 twips wide, the 12000-wide window is placed at left 3600.
    Move((ecran.Width() - 12000) / 2, (ecran.Height() - 9000) / 2, 12000, 9000);
    common::makeProgramFolderCurrent();
    CheminResultats = common::resultsFolder();
    // When the folder is missing, the list keeps its default path and Label2 says so, placed so
    // that it is read whole.
    if (QFileInfo(CheminResultats).isDir()) {
        File1.setPath(CheminResultats);
    } else {
        Label2.setCaption(QStringLiteral("Le dossier « Résultats » est introuvable."));
        placerEnEntier(Label2, ScaleWidth());
        Label2.setVisible(true);
    }
    aLaSuite({&L_Utilisateur1, &L_Utilisateur2, &L_Questionnaire1, &L_Questionnaire2, &L_Date, &L_Date2}, 400,
             200);
    aLaSuite({&L_NoQuest, &L_Thème, &L_BonRep, &L_RepUtili, &L_Points}, 400, 780);
    // The first row goes under the headings; each later row goes under the previous row's first
    // cell.
    const forms::Label* dessus = &L_NoQuest;
    for (int n = 1; n <= kLignes; ++n) {
        const auto cellules = ligne(n);
        aLaSuite({cellules[0], cellules[1], cellules[2], cellules[3], cellules[4]}, 400,
                 dessus->Top() + dessus->Height() + 30);
        dessus = cellules[0];
    }
}

void ResultatQCM::Form_Activate() {
    // The main window stays disabled while this view is open; Form_Unload enables it again after
    // releasing the form.
    setMainEnabled(false);
}

void ResultatQCM::Form_Unload(int&) {
    forms::release<ResultatQCM>();
    setMainEnabled(true);
}

void ResultatQCM::File1_Click() {
    const QString nom = File1.FileName();
    // With no file selected, the table and the rate keep what they showed.
    if (nom.isEmpty()) return;
    // The file listed, by its exact name: trimming it could name another file.
    const QString chemin = QDir(CheminResultats).filePath(nom);
    // However long the file, its first twenty records are shown (the length counts in 64 bits).
    const qint64 longueur = QFileInfo(chemin).size();
    const common::Answers lu = common::readAnswers(chemin);
    QString probleme;
    // The reader's message counts as a problem only when no record came back. Otherwise, a length
    // that is not a whole number of records is reported instead. Either message appears only after
    // the table is updated.
    if (!lu.message.isEmpty() && lu.records.isEmpty())
        probleme = lu.message;
    else if (longueur % common::FicheReponseQCM::kLength != 0)
        probleme = QStringLiteral("Le fichier « %1 » n'a pas la longueur d'un fichier de résultats (%2 "
                                  "octets, qui ne sont pas un multiple de 72) : sa dernière réponse peut "
                                  "être fausse.")
                       .arg(nom)
                       .arg(longueur);
    const int n = static_cast<int>(lu.records.size());
    // Rows past the last record are hidden, so a shorter file leaves none of the previous file's
    // rows on screen.
    for (int i = n + 1; i <= kLignes; ++i)
        for (forms::Label* c : ligne(i))
            c->setVisible(false);
    // Each record is copied into the shared quiz state, which holds the last record shown once the
    // loop ends.
    common::FicheReponseQCM& r = etatQCM().ReponseQCM;
    for (int i = 1; i <= n; ++i) {
        r = lu.records[i - 1];
        const auto cellules = ligne(i);
        cellules[0]->setCaption(QString::number(r.NumQuestion));
        cellules[1]->setCaption(common::fieldText(r.Theme));
        cellules[2]->setCaption(common::fieldText(r.BonneReponse));
        cellules[3]->setCaption(common::fieldText(r.ReponseUtilisateur));
        cellules[4]->setCaption(QString::number(r.Points));
        for (forms::Label* c : cellules)
            c->setVisible(true);
        NbReponses = NbReponses + 1;
        // The sum is taken in long long and passed through common::sat16, so a large total cannot
        // overflow the int member.
        SommePoints = common::sat16(static_cast<long long>(SommePoints) + r.Points);
        if (i == 1) {
            L_Utilisateur2.setCaption(common::fieldText(r.NomUtilisateur));
            L_Questionnaire2.setCaption(common::fieldText(r.NomQCM));
            L_Date2.setCaption(common::fieldText(r.DateHeure));
        }
    }
    if (NbReponses > 0) {
        // Rate = floor(points × 10 / answers). Example: 25 points over 3 answers gives 250 / 3 =
        // 83.3, shown as 83 %.
        const int produit = common::sat16(static_cast<long long>(SommePoints) * 10);
        const auto taux = static_cast<long long>(std::floor(static_cast<double>(produit) / NbReponses));
        Label2.setCaption(QStringLiteral("Taux de réussite : ") + QString::number(taux) +
                          QStringLiteral(" %"));
    } else {
        // No answer, no rate: the top line goes back to its headings.
        L_Utilisateur2.setCaption(QStringLiteral("NomUtilisateur"));
        L_Questionnaire2.setCaption(QStringLiteral("NomQuestionnaire"));
        L_Date2.setCaption(QStringLiteral("Date"));
        Label2.setCaption(QStringLiteral("Aucune réponse dans ce fichier."));
    }
    placerEnEntier(Label2, ScaleWidth());
    Label2.setVisible(true);
    // The totals exist only for this computation and are reset, so the next file starts from zero.
    NbReponses = 0;
    SommePoints = 0;
    if (!probleme.isEmpty()) forms::MsgBox(probleme, forms::vbExclamation);
}

void ResultatQCM::imprimerFenetre() {
    forms::Printer& p = forms::printer();
    p.setPdfFile(
        fichierPdf(QStringLiteral("bilan du QCM ") + QFileInfo(File1.FileName()).completeBaseName()));
    p.setScaleTwips();
    for (forms::Control* c : controls()) {
        auto* l = dynamic_cast<forms::Label*>(c);
        if (!l || !l->Visible() || l->Caption().isEmpty()) continue;
        p.setFontName(l->FontName());
        p.setFontSize(l->FontSize());
        p.setFontBold(l->FontBold());
        p.setFontItalic(l->FontItalic());
        p.setForeColor(l->ForeColor());
        double x = l->Left();
        // Centred labels are shifted by half their spare width. Example: a 1500-wide cell holding
        // text 700 wide prints 400 to the right of its left edge.
        if (l->Alignment() == forms::Alignment::Center) x += (l->Width() - p.TextWidth(l->Caption())) / 2;
        p.setCurrentX(x);
        p.setCurrentY(l->Top());
        p.Print(l->Caption());
    }
}

void ResultatQCM::B_Imprimer_Click() {
    // Hiding Label1 keeps it off the sheet, since imprimerFenetre skips invisible labels. All
    // three controls are shown again whatever EndDoc returns.
    Label1.setVisible(false);
    File1.setVisible(false);
    B_Imprimer.setVisible(false);
    imprimerFenetre();
    forms::Printer& p = forms::printer();
    if (!p.EndDoc()) {
        forms::MsgBox(QStringLiteral("Impossible d'imprimer la feuille."), forms::vbOKOnly);
    } else if (!p.lastPdf().isEmpty()) {
        forms::MsgBox(
            QStringLiteral("Aucune imprimante n'est installée : la feuille a été enregistrée dans le "
                           "fichier « %1 ».")
                .arg(QDir::toNativeSeparators(p.lastPdf())),
            forms::vbInformation);
    }
    Label1.setVisible(true);
    File1.setVisible(true);
    B_Imprimer.setVisible(true);
}

} // namespace launcher
