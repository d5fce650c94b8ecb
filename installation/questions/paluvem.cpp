/*
 * Runs the solenoid valve's four questions. Layout is set in twips, and then Scale changes the
 * window's units, so later moves in partie use the scaled units. Each partie(s) waits, prints an
 * explanation, puts bank entry s and re-centres Label1 beside the picture. At step 3 the window
 * grows and TexteReponse is set from the variant poserSuivante drew, because texteAttendu has no
 * fixed text for question 4. suite opens the control schematic exercise CF_VEM2.
 */
#include "installation/questions/paluvem.h"

#include "installation/exercises/cf_vem2.h"

namespace installation {

// Four questions, each with three variants and one right box per variant, numbered 1 to 5.
const std::vector<Question>& PaluVem::banque() {
    static const std::vector<Question> b = {
        {T(5),
         {{{T(34), T(2), T(35), T(4), T(36)}, {4}},
          {{T(39), T(4), T(14), T(80), T(40)}, {2}},
          {{F("Vanne de tirage au vide"), F("Contrôleur de pression"), F("Vanne à pression constante"),
            F("Régulateur de débit"), T(4)},
           {5}}}},
        {T(7),
         {{{T(67), T(68), T(69), T(70), T(71)}, {2}},
          {{T(71), T(70), F("Fermer le circuit quand le voyant bulle"), T(68),
            F("Fermer le circuit si le détendeur débite trop de liquide")},
           {4}},
          {{T(68), F("Fermer le circuit si le détendeur débite trop de liquide"),
            F("Sur cette installation qui est équipée d'une bouteille anti-coup, la VEM a un rôle superflu."),
            F("Fermer le circuit quand le voyant bulle"),
            F("Réguler la pression pour éviter les coups de bélier")},
           {1}}}},
        {T(73),
         {{{T(77), T(78), T(74), T(75), T(76)}, {3}},
          {{F("C'est à éviter, la température de la chambre froide est trop froide et son mécanisme en "
              "souffrirait."),
            F("L'idéal est de la placer juste à la sortie de la bouteille liquide pour bien vider le "
              "déshydrateur en fin de cycle."),
            T(75), T(78), T(74)},
           {5}},
          {{F("L'emplacement de la vanne dépend du type d'installation, sur les meubles des surfaces de "
              "ventes elle doit être placée près du détendeur."),
            T(74),
            F("C'est à éviter, la température de la chambre froide est trop froide et son mécanisme en "
              "souffrirait."),
            F("L'idéal est de la placer juste à la sortie de la bouteille liquide pour bien vider le "
              "déshydrateur en fin de cycle."),
            F("Oui, mais à condition d'utiliser une bobine 24 volts.")},
           {2}}}},
        {T(116),
         {{{T(119), T(120), T(121), T(118), T(117)}, {4}},
          {{F("La BP et la HP vont chuter"), T(102), T(119), T(120), T(121)}, {1}},
          {{T(120), T(121), F("L'évaporateur ne sera plus alimenté."), T(102),
            F("L'évaporateur va givrer davantage")},
           {3}}}},
    };
    return b;
}

// The count 4 matches the bank's four questions.
PaluVem::PaluVem() : FormulaireQuestions(kDrapeaux, 4) {
    setName(QStringLiteral("PaluVem"));
    setCaption(QStringLiteral("Vanne électromagnétique"));
    // Sets the same bold font on the form and on Label1.
    const forms::Font f{QStringLiteral("MS Sans Serif"), 9.75, true};
    setFont(f);
    Label1.setFont(f);
    setForeColor(forms::RGB(64, 0, 0));
    setClientSize(6915, 5070);

    // Design places in twips; the window's own units are set after them.
    ImVEM.Move(0, 0, 435, 540);
    Label1.Move(150, 756);
    const double tops[5] = {1469, 2052, 2635, 3218, 3802};
    for (std::size_t i = 0; i < 5; ++i)
        cases()[i]->Move(150, tops[i], 6600, 562);
    B_Suite.Move(30, 4425, 900, 495);
    Label2.Move(1200, 4485, 4590, 360);
    B_OK.Move(6000, 4425, 900, 495);
    // Keeps the width in twips but divides the height by 1.08. For a client height of 5070 the
    // scale height is about 4694, so each vertical unit covers about 1.08 twips.
    Scale(0, 0, clientWidthTwips(), clientHeightTwips() / 1.08);
}

// The picture is loaded here rather than in the constructor. The height drops 200 before placer,
// centrerImage and rangerBoutons run, and the first question is put last.
void PaluVem::Form_Load() {
    ouvrir();
    ImVEM.setPictureFile(QStringLiteral("Vem.bmp"));
    retenirPrincipale(true);
    setForeColor(forms::RGB(128, 0, 0));
    setHeight(Height() - 200);
    placer();
    centrerImage(60);
    rangerBoutons(Reference::Suite);
    poserPremiere(banque());
}

// Centres Label1 in the width left over once the picture is taken out. For example, a width of
// 7000, a picture of 435 and a label of 3000 give a left of 1782.5.
void PaluVem::placerLabel1() {
    Label1.setLeft((Width() - ImVEM.Width() - Label1.Width()) / 2);
}

// Question 4 has no fixed text here, so partie(3) stores the right caption for the variant
// actually drawn.
QString PaluVem::texteAttendu(int s) {
    switch (s) {
    case 1:
        return Texte(4);
    case 2:
        return Texte(68);
    case 3:
        return Texte(74);
    default:
        return {}; // set when question 4 was put
    }
}

bool PaluVem::partie(int s) {
    EtatSession& e = etat();
    switch (s) {
    // The caption takes Texte(4), the same text as texteAttendu(1).
    case 1:
        if (!pause1s()) return false;
        setCaption(Texte(4));
        ImVEM.Move(0, 0);
        poserSuivante(banque()[1]);
        placerLabel1();
        return true;
    // Label1 is hidden while the explanation prints. After the next question is put, placerLabel1
    // runs first and then Label1's top is set to 800.
    case 2: {
        if (!pause1s()) return false;
        Label1.setCaption(QString());
        Label1.setVisible(false);
        imprimerMorceaux(1000, Texte(72), {{110, 1, 54}, {360, 55, 50}});
        if (!pause1s()) return false;
        poserSuivante(banque()[2]);
        placerLabel1();
        Label1.setTop(800);
        return true;
    }
    // The longer pause2s wait comes first. The window then grows 400 and the boxes and B_Suite
    // move down the same amount. Label2 and B_OK take B_Suite's new top so the button row stays
    // level. Label1 goes down 650, further than the rest.
    case 3: {
        if (!pause2s()) return false;
        placer(880);
        setHeight(Height() + 400);
        for (forms::CheckBox* c : cases())
            c->setTop(c->Top() + 400);
        B_Suite.setTop(B_Suite.Top() + 400);
        Label2.setTop(B_Suite.Top());
        B_OK.setTop(B_Suite.Top());
        Label1.setCaption(QString());
        Label1.setVisible(false);
        Label1.setTop(Label1.Top() + 650);
        imprimerMorceaux(1000, Texte(79), {{660, 1, 59}, {910, 60, 53}, {1160, 113, 30}});
        // poserSuivante returns the variant it drew. The answer text comes from that variant's
        // right captions, so it matches what is shown. Every question 4 variant has one right box,
        // so front() is that box.
        const int v = poserSuivante(banque()[3]);
        placerLabel1();
        e.TexteReponse = legendesJustes(banque()[3].variante(v)).front();
        return true;
    }
    // The last step puts no further question. It sets Label2 and prints Texte(122) in two pieces.
    default: {
        if (!pause1s()) return false;
        Label2.setCaption(Texte(66));
        Label1.setVisible(false);
        Check1.setVisible(false);
        imprimerMorceaux(1000, Texte(122), {{1460, 1, 58}, {1710, 60, 20}});
        return true;
    }
    }
}

// Opened as the follow-up window.
void PaluVem::suite() {
    forms::form<CF_VEM2>().Show();
}

} // namespace installation
