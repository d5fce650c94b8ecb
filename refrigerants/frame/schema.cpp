/*
 * Lays out the pressure and temperature panel as a tool window that the four-second timer keeps
 * raising above the others. Form_Initialize sizes it and Form_Load places it against the R410A
 * diagram window.
 */
#include "refrigerants/frame/schema.h"

#include "refrigerants/frame/textes.h"

namespace refrigerants {

Schema::Schema() {
    setName(QStringLiteral("Schema"));
    setMDIChild(true);
    setBorderStyle(forms::Border::FixedToolWindow);
    setControlBox(false);
    Picture1.Move(60, 60, 3000, 2200);
    Picture1.setBackColor(forms::RGB(214, 230, 251));
    L_Pression.setCaption(QStringLiteral("Pression"));
    L_Pression.Move(120, 200, 1300, 285);
    L_Temp.setCaption(QStringLiteral("Temp"));
    L_Temp.Move(1600, 200, 1200, 285);
    L_PresLiq.Move(120, 700, 1300, 285);
    L_TemLiq.Move(1600, 700, 1200, 285);
    Label1.Move(60, 2330, 3000, 285);
    Timer1.setInterval(4000);
    Timer1.setEnabled(true);
    Timer1.Timer = [this] { ZOrder(0); };
}

void Schema::Form_Initialize() {
    setHeight(3000);
    setWidth(3250);
}

void Schema::Form_Load() {
    // It stands at the top right corner of the R410A diagram exercise when that window is open.
    for (forms::Form* f : forms::allForms()) {
        // Form_Initialize has already fixed the width, so the panel's right edge lines up with
        // that window's right edge, 400 twips below its top.
        if (f->Name() == QLatin1String("Diag410A") && f->Loaded()) {
            setTop(f->Top() + 400);
            setLeft(f->Left() + f->Width() - Width());
        }
    }
    setCaption(Texte(402) + u' ');
    Label1.setCaption(Texte(404) + QStringLiteral("   "));
    ZOrder(0);
}

} // namespace refrigerants
