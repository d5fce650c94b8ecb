#include "forms/skeleton/skeleton.h"

#include "forms/msgbox.h"

namespace forms::skeleton {

Skeleton::Skeleton() {
    // The window itself: its name for messages and tests, its frame, where it opens, its size.
    setName(QStringLiteral("Skeleton"));
    setBorderStyle(forms::Border::FixedDialog);
    setStartUpPosition(forms::StartUp::CenterScreen);
    setClientSize(4200, 1500);

    // The controls, in twips, as the window was designed.
    lblNom.Move(120, 120, 3960, 255);
    lblNom.setCaption(QStringLiteral("&Nom :"));
    txtNom.Move(120, 420, 3960, 315);
    txtNom.setMaxLength(20);
    cmdOK.Move(1560, 960, 1200, 390);
    cmdOK.setCaption(QStringLiteral("OK"));
    cmdOK.setDefault(true);
    cmdAnnuler.Move(2880, 960, 1200, 390);
    cmdAnnuler.setCaption(QStringLiteral("Annuler"));
    cmdAnnuler.setCancel(true);
    txtNom.setTabIndex(0);
    cmdOK.setTabIndex(1);
    cmdAnnuler.setTabIndex(2);

    // Handlers are bound once, here: an event slot holds one function.
    txtNom.Change = [this] { txtNom_Change(); };
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdAnnuler.Click = [this] { Unload(); };
}

void Skeleton::Form_Load() {
    // Each Unload put the design back: what the window starts from is set again at each Load.
    setCaption(QStringLiteral("Nouveau stagiaire"));
    cmdOK.setEnabled(false);
}

void Skeleton::Form_QueryUnload(int& Cancel, int UnloadMode) {
    if (UnloadMode != vbFormControlMenu || txtNom.Text().isEmpty()) return;
    if (MsgBox(QStringLiteral("Abandonner la saisie ?"), vbYesNo | vbQuestion, Caption()) == vbNo) Cancel = 1;
}

void Skeleton::Form_Unload(int&) {
    forms::release<Skeleton>();
}

void Skeleton::txtNom_Change() {
    cmdOK.setEnabled(!txtNom.Text().trimmed().isEmpty());
}

void Skeleton::cmdOK_Click() {
    nom_ = txtNom.Text().trimmed();
    Unload();
}

} // namespace forms::skeleton
