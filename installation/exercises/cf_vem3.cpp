/*
 * Shows the reference schematic picture. It holds the main window through retenir while open and
 * gives it back with rendreVestramo and Show when unloaded.
 */
#include "installation/exercises/cf_vem3.h"

#include "forms/icon.h"
#include "forms/pictures.h"
#include "installation/frame/exercice.h"
#include "installation/frame/vestramo.h"

namespace installation {

CF_vem3::CF_vem3() {
    setName(QStringLiteral("CF_vem3"));
    setCaption(QStringLiteral("OBSERVEZ LE SCHEMA ELECTRIQUE TYPE : tirage au vide unique"));
    setBackColor(forms::RGB(255, 255, 128));
    setBorderStyle(forms::Border::FixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setStartUpPosition(forms::StartUp::CenterScreen);
    setClientSize(11715, 5760);
    forms::setIcon(*this, forms::LoadPicture(QStringLiteral("IcoVem.gif")));
}

void CF_vem3::Form_Load() {
    if (Vestramo* m = principale()) m->retenir();
    bool lu = false;
    // When the picture cannot be loaded, lu stays false and a message is printed at 600, 600
    // instead.
    setPicture(forms::LoadPicture(QStringLiteral("schéma4.bmp"), &lu));
    if (!lu) {
        // Without its picture the window says so and still gives the main window back at its close.
        setCurrentX(600);
        setCurrentY(600);
        Print(QStringLiteral("Fichier inexistant : schéma4.bmp"));
    }
}

void CF_vem3::Form_Unload(int& Cancel) {
    (void)Cancel;
    rendreVestramo();
    // The unload path is the same whether or not the picture loaded.
    if (Vestramo* m = principale()) m->Show();
}

} // namespace installation
