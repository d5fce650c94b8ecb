/*
 * Implements the five-box question. The constructor ties each box's Click to cocher with its
 * 1-based number. poser fills the captions and BonneCase from a variant, and cocher changes the
 * session's PointsGagnes on every change of a box. juger turns the number of ticked boxes into
 * CasesEnTrop, a possible division and a verdict. The layout helpers only move and size the bottom
 * row.
 */
#include "installation/questions/cinqcases.h"

#include "forms/numbers.h"
#include "forms/random.h"
#include "installation/frame/etatsession.h"
#include "installation/frame/modulkorm.h"

namespace installation {

CinqCases::CinqCases(forms::Form& fenetre, std::array<forms::CheckBox*, 5> cases, forms::CommandButton& suite,
                     forms::Label& consigne, forms::CommandButton& ok)
    : fenetre_(fenetre), cases_(cases), suite_(suite), consigne_(consigne), ok_(ok) {
    for (int n = 1; n <= 5; ++n) {
        forms::CheckBox& boite = *cases_[static_cast<std::size_t>(n - 1)];
        // n is captured by value, so each box scores against its own slot of BonneCase.
        boite.Click = [this, &boite, n] { cocher(boite, n); };
    }
}

int CinqCases::tirerVariante(int n) {
    forms::Randomize();
    const int v = static_cast<int>(forms::Rnd() * n) + 1;
    // Rnd is below 1, so v is normally 1 to n; the clamp keeps v at n should the product ever
    // reach n.
    return v > n ? n : v;
}

void CinqCases::poser(const VarianteQuestion& v) {
    for (std::size_t i = 0; i < 5; ++i) {
        cases_[i]->setCaption(v.cases[i].texte());
        BonneCase[i] = v.justes[i] ? static_cast<qint16>(i + 1) : 0;
    }
}

void CinqCases::cocher(forms::CheckBox& boite, int n) {
    if (retenir && retenir(boite)) return;
    EtatSession& e = etat();
    // poser stores i + 1 for a right box, so box n is right exactly when its slot holds n.
    const bool juste = BonneCase[static_cast<std::size_t>(n - 1)] == n;
    if (boite.Value() == 1) {
        e.PointsGagnes = common::add16(e.PointsGagnes, juste ? 10 : -1);
        ok_.setEnabled(true);
    } else {
        e.PointsGagnes = common::add16(e.PointsGagnes, juste ? -10 : 1);
    }
}

common::Verdict CinqCases::juger(int possibles) {
    EtatSession& e = etat();
    int cochees = 0;
    for (const forms::CheckBox* c : cases_)
        cochees += c->Value() == 1;
    // possibles / 10 is the number of right boxes. Example: on a 20-point question with both right
    // boxes and 2 wrong ones ticked, PointsGagnes = 20 - 2 = 18 and CasesEnTrop = 2, so the points
    // become CInt(18 / 6) = 3.
    e.CasesEnTrop = forms::CInt(cochees - possibles / 10.0);
    if (e.CasesEnTrop >= 1 && e.CasesEnTrop <= 4)
        e.PointsGagnes = forms::CInt(double(e.PointsGagnes) / double(e.CasesEnTrop + 4));
    const common::Verdict v = common::verdict(e.PointsGagnes, possibles);
    montrerVisage(v);
    ok_.setEnabled(false);
    return v;
}

float CinqCases::espacerBoutons() {
    // Example: a 9000-wide window with widths 1200, 4000 and 1200 gives a gap of 650, with B_Suite
    // at 650, Label2 at 2500 and B_OK at 7150.
    const auto ecart =
        static_cast<float>((fenetre_.Width() - (consigne_.Width() + ok_.Width() + suite_.Width())) / 4);
    suite_.setLeft(ecart);
    consigne_.setLeft(suite_.Left() + suite_.Width() + ecart);
    ok_.setLeft(consigne_.Left() + consigne_.Width() + ecart);
    return ecart;
}

float CinqCases::rangerBoutons(Reference r) {
    const float ecart = espacerBoutons();
    if (r == Reference::Suite) {
        consigne_.setTop(suite_.Top());
        ok_.setTop(suite_.Top());
    } else {
        suite_.setTop(consigne_.Top());
        ok_.setTop(consigne_.Top());
    }
    // The heights are set after the tops are aligned, so all three share one top and Label2's
    // height.
    suite_.setHeight(consigne_.Height());
    ok_.setHeight(consigne_.Height());
    return ecart;
}

} // namespace installation
