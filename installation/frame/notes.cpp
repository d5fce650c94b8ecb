/*
 * Implements what the notes pages share: fixed-length records read from the notes file, a list of
 * steps printed onto a surface, page captions, frame lines and buttons, and the page window base.
 * A page window holds the main window from its load to its unload, and draws page 1 only at the
 * first activation after each load.
 */
#include "installation/frame/notes.h"

#include "common/cp1252.h"
#include "common/paths.h"
#include "common/recordfile.h"
#include "forms/form.h"
#include "forms/surface.h"
#include "installation/frame/vestramo.h"

#include <QFile>

namespace installation {

QStringList lireNotes(int premier, int dernier) {
    QStringList out;
    // Each record is decoded from Windows-1252 and fitted to kLongueurNote characters, so record r
    // always lands at index r - premier.
    common::RecordFile file(common::programPath(QStringLiteral("cuaderno.kor")), kLongueurNote,
                            common::Creation::ReadOnly);
    // premier greater than dernier gives an empty list.
    for (int r = premier; r <= dernier; ++r) {
        const common::RecordRead read = file.read(r);
        out << common::fitted(common::decodeCp1252(read.bytes), kLongueurNote);
    }
    return out;
}

void imprimer(forms::Surface& surface, const QStringList& notes, int premier,
              std::initializer_list<Ligne> lignes, double marge, int colonne) {
    for (const Ligne& l : lignes) {
        switch (l.sorte) {
        case Ligne::Texte: {
            // value() gives an empty string for an index outside the records read, so only the
            // blanks and hyphen print. With premier 5, r 7 reads index 2, the third record.
            const QString texte = QString(l.blancs, u' ') + tranche(notes.value(l.r - premier), l.s, l.n) +
                                  (l.tiret ? QStringLiteral("-") : QString());
            // A negative margin prints at the current column instead.
            if (marge >= 0) {
                surface.setCurrentX(marge);
                surface.Print(texte);
            } else {
                surface.PrintColumn(colonne, texte);
            }
            break;
        }
        case Ligne::Vide:
            surface.Print();
            break;
        case Ligne::Couleur:
            surface.setForeColor(forms::QBColor(l.r));
            break;
        case Ligne::Colonne:
            // colonne is a by-value parameter, so a Col step affects only the later lines of this
            // call.
            colonne = l.r;
            break;
        case Ligne::Haut:
            surface.setCurrentY(l.r);
            break;
        }
    }
}

QString lireTexte(const QString& nom) {
    QFile f(common::programPath(nom));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return common::decodeCp1252(f.readAll());
}

QString legendePage(const QString& composant, int page) {
    return QStringLiteral(" NOTES") + QString(70, u' ') + composant + QString(71, u' ') +
           QStringLiteral("page ") + QString::number(page);
}

void tracer(forms::Line& line, double x1, double y1, double x2, double y2, int largeur,
            forms::Color couleur) {
    line.setEnds(x1, y1, x2, y2);
    line.setBorderWidth(largeur);
    line.setBorderColor(couleur);
    line.setBorderStyle(forms::LineStyle::Solid);
}

void bouton(forms::CommandButton& b, const QString& legende, double left, double top, int tabIndex) {
    b.Move(left, top, 1790, 370);
    b.setCaption(legende);
    b.setFont({QStringLiteral("Arial"), 9.75, true});
    b.setTabIndex(tabIndex);
}

void PageNotes::Form_Load() {
    // Cleared so that each new opening draws page 1 again.
    pageInitiale_ = false;
    occuperVestramo();
}

void PageNotes::Form_Activate() {
    // Later activations keep whatever page the trainee has leafed to.
    if (pageInitiale_) return;
    pageInitiale_ = true;
    page1();
}

void PageNotes::Form_Unload(int& Cancel) {
    (void)Cancel;
    rendreVestramo();
}

} // namespace installation
