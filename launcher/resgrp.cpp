#include "launcher/resgrp.h"

#include "common/cp1252.h"
#include "common/score.h"
#include "forms/app.h"
#include "forms/clock.h"
#include "forms/columns.h"
#include "forms/msgbox.h"
#include "forms/numbers.h"
#include "forms/printer.h"
#include "forms/screen.h"
#include "launcher/etatlanceur.h"
#include "launcher/groupes.h"
#include "launcher/impression.h"
#include "launcher/resultats.h"
#include "launcher/windows.h"

#include <QDir>
#include <QFileInfo>

namespace launcher {

namespace {
const forms::Color kRougeEcran = forms::RGB(250, 90, 90);
const forms::Color kBleuPapier = forms::RGB(0, 0, 155);
// On screen the figures stand three columns further right than the name's thirteen would leave
// them, and their titles six blanks (as wide as three columns in the bold font): a name of fifteen
// letters stands whole at the table's size.
constexpr int kEnteteEcran[7] = {0, 8, 29, 43, 60, 76, 87};
// On paper the basics module's pairs stand two columns further right, their title two blanks.
constexpr int kEntetePapier[7] = {0, 7, 23, 35, 52, 67, 78};

// The items of a row and the character column each begins at.
struct Colonnes {
    int numero, nom, palundre, vestramo, taverno, total, performance;
};

QList<std::pair<int, QString>> elements(const LigneResultat& l, const Colonnes& c) {
    return {{c.numero, nombre(l.numero)},
            {c.nom, l.nom},
            {c.palundre, paire(l.pointsPalundre, l.possiblePalundre)},
            {c.vestramo, paire(l.pointsVestramo, l.possibleVestramo)},
            {c.taverno, paire(l.pointsTaverno, l.possibleTaverno)},
            {c.total, paire(l.totalPoints, l.totalPossible)},
            {c.performance, l.pourcent}};
}

// A row at its columns, shifted right by decalage columns, its top at haut. The name stands whole
// a column before the next one begins: one wider than that room (a full field of wide letters) is
// written in a font just small enough, on the row's baseline. The blanks that pad it take no room.
double colonneX(const forms::Printer& p, int n) {
    return p.ColumnX(n);
}
double colonneX(const ResGrp& v, int n) {
    return forms::ColumnX(v, v, n);
}

template <class Feuille>
void ecrireNom(Feuille& f, const QString& nom, int colonne, int suivante, double haut) {
    const QString visible = common::withoutPadding(nom);
    const double x = colonneX(f, colonne);
    // The room measured from the first column, as a text's width is: the difference of two far
    // columns' places comes out a hair short, and would shrink a name exactly as wide as its room.
    const double place = colonneX(f, suivante - colonne) - colonneX(f, 1);
    const double taille = f.FontSize(), ligne = f.TextAscent();
    while (f.TextWidth(visible) > place && f.FontSize() > 1)
        f.setFontSize(f.FontSize() - 0.25);
    f.setCurrentX(x);
    // A smaller font's top lies lower by the difference of the two ascents: its baseline is the row's.
    f.setCurrentY(haut + (ligne - f.TextAscent()));
    f.Print(nom);
    f.setFontSize(taille);
}

template <class Feuille>
void ecrireLigne(Feuille& f, const LigneResultat& l, const Colonnes& c, int decalage, double haut) {
    for (const auto& [colonne, texte] : elements(l, c)) {
        if (colonne == c.nom) {
            ecrireNom(f, texte, c.nom + decalage, c.palundre + decalage, haut);
            continue;
        }
        f.setCurrentY(haut);
        f.PrintColumn(colonne + decalage, texte);
    }
}

// The view leaves the last record read in the launcher's image, with its recomputed totals.
void garderDansUtilisateur(const common::FicheUtilisateur& fiche, const LigneResultat& l) {
    common::FicheUtilisateur& u = etat().Utilisateur;
    u = fiche;
    u.TotalPoints = common::sat16(l.totalPoints);
    u.TotalPossible = common::sat16(l.totalPossible);
    if (l.totalPossible > 0) u.Performance = l.performance;
}

QString efficaciteAttendue(float efficacite) {
    return QStringLiteral("Efficacité mini attendue : ") + forms::StrSingle(efficacite * 100.0f) +
           QStringLiteral(" %");
}
} // namespace

namespace {
// How far right of its designed place the table is drawn, in millimetres and in the columns of its
// texts (six average characters of its font make 11 mm at 96 and at 120 dpi): the group list
// beside it is wider than designed.
constexpr double kDecalageTableau = 11;
constexpr int kColonnesDecalees = 6;
} // namespace

ResGrp::ResGrp() {
    setName(QStringLiteral("ResGrp"));
    setCaption(QStringLiteral("KORMILAN     Tableau des résultats"));
    setBackColor(forms::colors::White);
    setBorderStyle(forms::Border::FixedDialog);
    setMovable(false);
    setShowInTaskbar(false);
    setStartUpPosition(forms::StartUp::CenterScreen);

    // Tall enough for six groups without a scroll bar and wide enough for a name of eleven letters
    // and its ".KM4", so that a group's name is read whole: GROUPE1 and GROUPE2 differ only in their
    // last letters. The table moves right to leave it that room.
    File1.Move(15, 315, 1760, 1500);
    File1.setPattern(QStringLiteral("*.KM4"));
    Label1.Move(0, 0);
    Label1.setAutoSize(true);
    Label1.setBackStyle(forms::BackStyle::Transparent);
    Label1.setForeColor(forms::RGB(192, 0, 192));
    Label1.setFontSize(9.75);
    Label1.setCaption(QStringLiteral("Label1"));
    setFontName(QStringLiteral("MS Sans Serif"));
    setFontSize(9.75);
    setFontBold(true);
    // Placed in twips above; the table is drawn in millimetres.
    setScaleMode(forms::ScaleMode::Millimeters);
    setScaleLeft(-kDecalageTableau);

    File1.Click = [this] { File1_Click(); };
    Menu_Fermer.Click = [this] { Unload(); };
    Menu_Imprimer.Click = [this] { Menu_Imprimer_Click(); };
}

void ResGrp::Form_Load() {
    // Centred at its new size: the size is set here, after the window was placed for its design.
    const forms::Screen& ecran = forms::screen();
    Move((ecran.Width() - 12000) / 2, (ecran.Height() - 8000) / 2, 12000, 8000);
    numUtilisateur_ = etat().Pilote.NumUtilisateur;
    nomGroupe_ = etat().Pilote.NomGroupe;
    File1.setPath(etat().CheminGroupes);
    if (File1.ListCount() > 0) File1.setListIndex(0);
}

void ResGrp::Form_Activate() {
    setMainEnabled(false);
}

void ResGrp::Form_Unload(int&) {
    setMainEnabled(true);
    // The manager password is not put back: it may have been changed while the view was open.
    etat().Pilote.NumUtilisateur = static_cast<qint16>(numUtilisateur_);
    etat().Pilote.NomGroupe = common::fitted(nomGroupe_, common::FichePilote::kGroupNameWidth);
    forms::release<ResGrp>();
}

void ResGrp::File1_Click() {
    if (File1.FileName().isEmpty()) return;
    Cls();
    setDrawStyle(forms::DrawStyle::Solid);
    setDrawWidth(5);
    Box(25, 10, 185, 120, kRougeEcran);
    setDrawWidth(1);
    setDrawStyle(forms::DrawStyle::Dot);
    Line(25, 17, 185, 17, kRougeEcran);
    for (int y = 23; y <= 113; y += 5)
        Line(25, y, 185, y, kRougeEcran);
    setDrawStyle(forms::DrawStyle::Solid);
    setForeColor(forms::RGB(10, 10, 255));

    const GroupeLu groupe = lireGroupe(File1.FileName());
    const Colonnes colonnes{14, 18, 34, 46, 57, 68, 80};
    const double hauteur = TextHeight(QStringLiteral("A"));
    for (int k = 1; k <= common::kUsersPerGroup; ++k) {
        const LigneResultat ligne = calculerLigne(groupe.fiches[k - 1], k);
        garderDansUtilisateur(groupe.fiches[k - 1], ligne);
        // Columns count from the window's left edge, whatever the scale's origin.
        ecrireLigne(*this, ligne, colonnes, kColonnesDecalees, 14 + 5 * (k - 1) + hauteur);
    }
    setCurrentX(28);
    setCurrentY(11);
    Print(entete(kEnteteEcran));
    setCurrentX(81);
    setCurrentY(4);
    Print(forms::LongDate(forms::Date()));
    // The group, under the frame where the printout writes it too: a table names what it shows.
    setCurrentX(50);
    setCurrentY(122);
    Print(QStringLiteral("Groupe : ") + File1.FileName());
    Label1.setCaption(efficaciteAttendue(etat().Utilisateur.EfficaciteMini));
    if (!groupe.complet()) forms::MsgBox(groupe.probleme, forms::vbExclamation);
}

void ResGrp::Menu_Imprimer_Click() {
    const QString fichier = File1.FileName();
    const GroupeLu groupe = fichier.isEmpty() ? GroupeLu{} : lireGroupe(fichier);
    if (fichier.isEmpty() || !groupe.complet()) {
        forms::MsgBox(QStringLiteral("Impossible d'imprimer la feuille."));
        return;
    }
    forms::Printer& p = forms::printer();
    p.setPdfFile(fichierPdf(QStringLiteral("résultats du groupe ") + QFileInfo(fichier).completeBaseName()));
    p.Scale(0, 0, 200, 300);
    p.setDrawStyle(forms::Printer::Style::Solid);
    p.setDrawWidth(9);
    p.Box(24, 10, 179, 120, kBleuPapier);
    p.setDrawWidth(1);
    p.setDrawStyle(forms::Printer::Style::Dot);
    p.Line(24, 17, 179, 17, kBleuPapier);
    for (int y = 23; y <= 113; y += 5)
        p.Line(24, y, 179, y, kBleuPapier);
    p.setDrawStyle(forms::Printer::Style::Solid);
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(10);
    p.setFontBold(false);
    p.setFontItalic(false);
    p.setForeColor(forms::colors::Black);
    const double hauteur = p.TextHeight();
    for (int k = 1; k <= common::kUsersPerGroup; ++k) {
        const LigneResultat ligne = calculerLigne(groupe.fiches[k - 1], k);
        garderDansUtilisateur(groupe.fiches[k - 1], ligne);
        // Numbers of two digits begin one column further left, so that all end in one column.
        const Colonnes colonnes{k < 10 ? 18 : 17, 23, 42, 55, 70, 85, 100};
        ecrireLigne(p, ligne, colonnes, 0, 15 + 5 * (k - 1) + hauteur);
    }
    p.setFontSize(11);
    p.setForeColor(forms::colors::Red);
    p.setCurrentX(27);
    p.setCurrentY(11);
    p.Print(entete(kEntetePapier));
    p.setCurrentX(50);
    p.setCurrentY(122);
    p.Print(forms::LongDate(forms::Date()) + QString(11, u' ') + QStringLiteral("KORMILAN"));
    p.setCurrentX(50);
    p.setCurrentY(p.CurrentY() + 2);
    p.Print(fichier + QString(9, u' ') + Label1.Caption());
    if (!p.EndDoc()) {
        forms::MsgBox(QStringLiteral("Impossible d'imprimer la feuille."));
        return;
    }
    if (!p.lastPdf().isEmpty())
        forms::MsgBox(
            QStringLiteral("Aucune imprimante n'est installée : la feuille a été enregistrée dans le "
                           "fichier « %1 ».")
                .arg(QDir::toNativeSeparators(p.lastPdf())),
            forms::vbInformation);
}

} // namespace launcher
