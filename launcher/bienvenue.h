// The launcher's main window: the suite's title picture and the menus that lead to everything the
// launcher does. Closing it ends the launcher.
#pragma once

#include "forms/form.h"
#include "forms/menu.h"
#include "forms/picturebox.h"

namespace launcher {

// The Form_Load handler places the picture and reads the shared paths. The private handlers are
// bound to menus in the constructor.
class Bienvenue : public forms::Form {
  public:
    Bienvenue();

    // AutoSize fits the box to its picture, so Form_Load can center it using the picture's own
    // size.
    forms::PictureBox Picture1{this};

    // A menu built with `this` sits in the window's bar. One built with another menu's address is
    // an entry under that menu.
    forms::Menu MenuQuitter{this, QStringLiteral("&Quitter")};
    forms::Menu MenuGestion{this, QStringLiteral("&Gestion")};
    forms::Menu MenuGestionNouvelUtilisateur{&MenuGestion, QStringLiteral("Nouvel utilisateur")};
    forms::Menu MenuBilanQCM{&MenuGestion, QStringLiteral("Voir le bilan des QCM")};
    forms::Menu MenuGestionVoirResultat{&MenuGestion, QStringLiteral("Voir les résultats des groupes")};
    // No Click is bound to niente in the constructor. Its "-" caption stands between the view
    // entries and the editing entries of the Gestion menu.
    forms::Menu niente{&MenuGestion, QStringLiteral("-")};
    forms::Menu MenuGestionModifierListe{&MenuGestion, QStringLiteral("Modifier les groupes")};
    forms::Menu MenuCréerQCM{&MenuGestion, QStringLiteral("Créer ou modifier un QCM")};
    // The entries of the three module menus are bound to lambdas, not to members, so they have no
    // handler declared below.
    forms::Menu MenuPalundre{this, QStringLiteral("&Palundre")};
    forms::Menu MenuPalundreEntrainement{&MenuPalundre, QStringLiteral("Entraînement")};
    forms::Menu MenuPalundreEvaluation{&MenuPalundre, QStringLiteral("Evaluation")};
    forms::Menu MenuVestramo{this, QStringLiteral("&Vestramo")};
    forms::Menu MenuVestramoEntrainement{&MenuVestramo, QStringLiteral("Entraînement")};
    forms::Menu MenuVestramoEvaluation{&MenuVestramo, QStringLiteral("Evaluation")};
    forms::Menu MenuTaverno{this, QStringLiteral("Taverno")};
    forms::Menu MenuTavernoEntrainement{&MenuTaverno, QStringLiteral("Entraînement")};
    forms::Menu MenuTavernoEvaluation{&MenuTaverno, QStringLiteral("Evaluation")};
    forms::Menu MenuQCM{this, QStringLiteral("Test QCM")};
    forms::Menu MenuRepondreQCM{&MenuQCM, QStringLiteral("Répondre à un questionnaire à choix multiple")};
    // Opens the Accueil about box.
    forms::Menu MenuAide{this, QStringLiteral("?")};

    void Form_Load() override;

  private:
    // Each handler is bound in the constructor to the Click of the menu with the same name.
    void MenuQuitter_Click();
    void MenuGestionNouvelUtilisateur_Click();
    void MenuBilanQCM_Click();
    void MenuGestionVoirResultat_Click();
    void MenuGestionModifierListe_Click();
    void MenuCréerQCM_Click();
    void MenuRepondreQCM_Click();
    void MenuAide_Click();
};

} // namespace launcher
