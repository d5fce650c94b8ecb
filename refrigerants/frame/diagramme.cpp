/*
 * Builds the borderless diagram child window, sizes it to the screen when it loads, and sets its
 * picture from NomDiagramme each time it becomes active.
 */
#include "refrigerants/frame/diagramme.h"

#include "common/paths.h"
#include "forms/pictures.h"
#include "forms/screen.h"
#include "refrigerants/frame/etatsession.h"
#include "refrigerants/frame/textes.h"

namespace refrigerants {

Diagramme::Diagramme() {
    setName(QStringLiteral("Diagramme"));
    setMDIChild(true);
    setBorderStyle(forms::Border::None);
    setControlBox(false);
    setMovable(false);
    setShowInTaskbar(false);
    setBackColor(forms::RGB(255, 255, 255));
    MenuDiagramme_Fermer.Click = [this] { Unload(); };
}

void Diagramme::Form_Initialize() {
    // Client coordinates run from 0 to 13000 across and 0 to 9000 down, whatever the window's
    // size.
    Scale(0, 0, 13000, 9000);
}

void Diagramme::Form_Load() {
    const forms::Screen& s = forms::screen();
    // Screens wider than 12100 get a 12000 by 9000 window centred across and a third of the way
    // down; for example, a width of 15360 gives a left edge of 1680.
    if (s.Width() > 12100) {
        setWidth(12000);
        setHeight(9000);
        Move((s.Width() - Width()) / 2, (s.Height() - Height()) / 3);
    } else {
        Move(0, 0, 11987, 7990);
    }
    common::makeProgramFolderCurrent();
    setCaption(Texte(379));
}

void Diagramme::Form_Activate() {
    // A picture that cannot be read leaves the window empty.
    setPicture(forms::LoadPicture(QStringLiteral("\\ImTaverno\\") + etat().NomDiagramme));
}

} // namespace refrigerants
