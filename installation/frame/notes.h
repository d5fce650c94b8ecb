// What the notes pages share: their texts, read from the program folder's data files (read only,
// never created: a missing or short file gives blank lines), the caption of a page, their frame
// lines and buttons, and the window they all are: one that holds the main window while open and
// draws its first page once per opening.
#pragma once

#include "forms/commandbutton.h"
#include "forms/fonts.h"
#include "forms/form.h"
#include "forms/line.h"
#include "installation/frame/textes.h"

#include <QString>
#include <QStringList>
#include <initializer_list>

namespace forms {
class Surface;
}

namespace installation {

// One step of a page: a slice printed as a line (after some blanks, or with a hyphen added), an
// empty line, a printing colour (palette number), a print column, or the top of the next line.
struct Ligne {
    enum Sorte { Texte, Vide, Couleur, Colonne, Haut } sorte = Vide;
    int r = 0, s = 0, n = 0; // the slice r:s/n; the colour, column or top in r
    int blancs = 0;
    bool tiret = false;
};
constexpr Ligne T(int r, int s, int n, int blancs = 0) {
    return {Ligne::Texte, r, s, n, blancs, false};
}
constexpr Ligne Tiret(int r, int s, int n) {
    return {Ligne::Texte, r, s, n, 0, true};
}
inline constexpr Ligne V{};
constexpr Ligne C(int palette) {
    return {Ligne::Couleur, palette};
}
constexpr Ligne Col(int colonne) {
    return {Ligne::Colonne, colonne};
}
constexpr Ligne Y(int haut) {
    return {Ligne::Haut, haut};
}

// Prints the steps on a surface. Records are those read from premier on. With a margin (>= 0) each
// line begins at that x; otherwise at the current print column.
void imprimer(forms::Surface& surface, const QStringList& notes, int premier,
              std::initializer_list<Ligne> lignes, double marge, int colonne = 1);

// The notes file "cuaderno.kor": records of 1000 Windows-1252 characters.
inline constexpr int kLongueurNote = 1000;
// Records first to last of the notes file, each exactly 1000 characters (blanks where the file has
// nothing).
QStringList lireNotes(int premier, int dernier);

// The whole text of a plain Windows-1252 file of the program folder; empty when it cannot be read.
QString lireTexte(const QString& nom);

// " NOTES", 70 blanks, the component, 71 blanks, "page " and the number.
QString legendePage(const QString& composant, int page);

// A frame line: solid, width in pixels.
void tracer(forms::Line& line, double x1, double y1, double x2, double y2, int largeur, forms::Color couleur);
// A page button: 1790 x 370 twips, Arial 9.75 bold.
void bouton(forms::CommandButton& b, const QString& legende, double left, double top, int tabIndex);

// A notes page window. While it is open the main window takes no input, its close button is
// disabled and its prompt hidden; closing the page gives them back.
class PageNotes : public forms::Form {
  public:
    // The first page is due again and the main window held.
    void Form_Load() override;
    // The first page, once per opening: the trainee may have leafed on before the window is
    // activated again.
    void Form_Activate() override;
    // The main window given back.
    void Form_Unload(int& Cancel) override;

  protected:
    virtual void page1() = 0;

  private:
    bool pageInitiale_ = false; // page 1 drawn since the load
};

} // namespace installation
