#include "installation/questions/palucompresseur.h"

#include "installation/fenetres.h"
#include "installation/frame/vestramo.h"

namespace installation {

namespace {
// A printed line: its top, the text it is cut from, the first character and at most how many.
struct Ligne {
    double top;
    int texte, debut, longueur;
};
} // namespace

const std::vector<Question>& PaluCompresseur::banque() {
    static const std::vector<Question> b = {
        {T(5),
         {{{T(167), T(165), T(168), T(166), T(169)}, {2}},
          {{T(172), T(168), T(171), T(170), T(173)}, {3}},
          {{T(173), T(169), T(172), T(165), T(167)}, {4}}}},
        {T(7),
         {{{T(174), T(175), T(176), T(177), T(178)}, {1}},
          {{T(175), T(176), T(179), T(178), T(174)}, {5}},
          {{T(178), T(174), T(177), T(179), T(176)}, {2}}}},
        {T(181),
         {{{T(182), T(183), T(184), T(185), T(186)}, {1, 2, 3}},
          {{T(189), T(187), T(182), T(188), T(183)}, {1, 3, 5}},
          {{T(185), T(184), T(186), T(187), T(188)}, {2}}}},
        {T(192),
         {{{T(193), T(194), T(195), T(196), T(197)}, {3}},
          {{T(195), T(193), T(196), T(194), T(197)}, {1}},
          {{T(194), T(193), T(196), T(195), T(197)}, {4}}}},
    };
    return b;
}

PaluCompresseur::PaluCompresseur()
    : FormulaireQuestions({&EtatSession::PaluCompresseurOuvert, &EtatSession::CompresseurFait}, 4) {
    setName(QStringLiteral("PaluCompresseur"));
    setCaption(QStringLiteral("Compresseur"));
    setClientSize(7140, 5895);
    ImCompresseur.Move(0, 0);
    Label1.Move(150, 2550);
    const double tops[5] = {3010, 3445, 3880, 4330, 4765};
    for (std::size_t i = 0; i < 5; ++i)
        cases()[i]->Move(150, tops[i], 6900, 370);
    B_Suite.Move(20, 5340, 1000, 495);
    Label2.Move(1245, 5445, 4635, 375);
    B_OK.Move(6120, 5340, 1000, 495);
    if (Vestramo* m = principale()) placer(m->Shape1.Height() + 100);
}

void PaluCompresseur::Form_Activate() {
    retenirPrincipale(false);
    forms::Font f;
    f.name = QStringLiteral("arial");
    f.size = 10;
    f.bold = true;
    setFont(f);
    setForeColor(forms::RGB(128, 0, 0));
}

void PaluCompresseur::Form_Load() {
    EtatSession& e = etat();
    ouvrir();
    ImCompresseur.setPictureFile(QStringLiteral("compresseur.bmp"));
    B_OK.setEnabled(false);
    B_Suite.setEnabled(false);
    retenirPrincipale(true);
    setCaption(Texte(5));
    Label1.setVisible(false);
    poserQuestion(banque()[0], tirerVariante(3));
    e.PointsPossibles = 10;
    retenirPrincipale(false);
    Etape = 1;
    e.PointsGagnes = 0;
}

QString PaluCompresseur::texteAttendu(int s) {
    static const int textes[] = {180, 190, 191, 195};
    return Texte(textes[s - 1]);
}

bool PaluCompresseur::corps(int s) {
    static const std::vector<Ligne> lignes[] = {
        {},
        {{80, 190, 1, 50}, {300, 190, 52, 48}, {520, 190, 101, 47}},
        {{830, 191, 1, 52},
         {1050, 191, 54, 54},
         {1270, 191, 109, 52},
         {1490, 191, 162, 44},
         {1710, 191, 206, 50}},
        {{2020, 195, 1, 49}, {2240, 195, 50, 47}, {2460, 195, 97, 50}},
    };
    if (s == 1) {
        setCaption(Texte(180));
    } else {
        if (s == 2) Label1.setCaption(QString());
        Label1.setVisible(false);
        for (const Ligne& l : lignes[s - 1])
            imprimer(2000, l.top, morceau(Texte(l.texte), l.debut, l.longueur));
    }
    if (!pause1s()) return false;
    if (s < 4) {
        poserLabel1(Texte(banque()[static_cast<std::size_t>(s)].texte.numero));
        const int v = tirerVariante(3);
        poserQuestion(banque()[static_cast<std::size_t>(s)], v);
        pointsSuivants = banque()[static_cast<std::size_t>(s)].points(v);
    }
    Etape = static_cast<qint16>(s + 1);
    return true;
}

void PaluCompresseur::suite() {
    EtatSession& e = etat();
    if (Vestramo* m = principale()) {
        m->ImCompresseur.setVisible(false);
        m->ImComCou.setPictureFile(QStringLiteral("ComCoupe3.bmp"));
    }
    e.CompresseurTourne = -1;
    montrer(Fenetre::CompSchéma);
}

} // namespace installation
