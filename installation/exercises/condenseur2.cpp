#include "installation/exercises/condenseur2.h"

#include "forms/app.h"
#include "forms/numbers.h"
#include "forms/pictures.h"
#include "forms/screen.h"
#include "installation/frame/etatsession.h"
#include "installation/frame/exercice.h"
#include "installation/frame/modulkorm.h"
#include "installation/frame/vestramo.h"
#include "installation/questions/palucondenseur.h"

#include <cmath>
#include <initializer_list>
#include <vector>

namespace installation {

namespace {

constexpr forms::Color kVert{0, 255, 0};
constexpr forms::Color kRouge{255, 0, 0};

} // namespace

// clang-format off
const std::array<Condenseur2::Cible, 10> Condenseur2::kCibles = {{
    {"L_PrRe",    825,  285,  555,  225, "14 b",                 false},
    {"L_TeSoAir", 2865, 435,  555,  240, "34°C",                 false},
    {"L_TeCon1",  990,  1350, 555,  240, "39°C",                 false},
    {"L_TeCon2",  990,  2175, 555,  240, "39°C",                 false},
    {"L_PrLiq",   975,  2790, 555,  240, "13,9 b",               false},
    {"L_TeEnAir", 3060, 2775, 555,  240, "27°C",                 false},
    {"L_TeLiq",   4365, 2770, 555,  240, "34°C",                 false},
    {"Label1",    4920, 1080, 1845, 255, "Désurchauffe",         true},
    {"Label2",    4920, 1785, 1845, 255, "Condensation",         true},
    {"Label3",    5310, 2595, 1845, 255, "Sous-refroidissement", true},
}};

const std::array<Condenseur2::Etiquette, 13> Condenseur2::kEtiquettes = {{
    {"Label8",  9360,  120,  "Sous-refroidissement"},
    {"Label18", 9360,  525,  "Evaporation"},
    {"Label11", 10695, 480,  "34°C"},
    {"Label14", 10695, 885,  "27°C"},
    {"Label7",  9360,  915,  "Condensation"},
    {"Label6",  9360,  1320, "Désurchauffe"},
    {"Label15", 10695, 1320, "34°C"},
    {"Label13", 9360,  1725, "39°C"},
    {"Label17", 10005, 1725, "39°C"},
    {"Label16", 10695, 1725, "40°C"},
    {"Label12", 9360,  2130, "14 b"},
    {"Label9",  9960,  2130, "14 b"},
    {"Label10", 10560, 2130, "13,9 b"},
}};
// clang-format on

std::array<forms::Label*, 10> Condenseur2::cibles() {
    return {&L_PrRe,    &L_TeSoAir, &L_TeCon1, &L_TeCon2, &L_PrLiq,
            &L_TeEnAir, &L_TeLiq,   &Label1,   &Label2,   &Label3};
}

std::array<forms::Label*, 13> Condenseur2::etiquettes() {
    return {&Label8,  &Label18, &Label11, &Label14, &Label7, &Label6, &Label15,
            &Label13, &Label17, &Label16, &Label12, &Label9, &Label10};
}

Condenseur2::Condenseur2() {
    setName(QStringLiteral("Condenseur2"));
    setCaption(QStringLiteral("Condenseur à air"));
    setBorderStyle(forms::Border::FixedDialog);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setMovable(false);
    setClientSize(11340, 4215);
    setBackColor(forms::RGB(192, 192, 192));
    // Drawn with the window: without its file the labels still work on the grey.
    setPicture(forms::LoadPicture(QStringLiteral("Condenseur2.gif")));

    Shape1.Move(9285, 45, 2025, 2445);
    Shape1.setFillStyle(forms::FillStyle::Solid);
    Shape1.setFillColor(forms::RGB(0, 0, 64));
    Shape1.setBorderColor(forms::RGB(0, 192, 192));

    Image2.Move(7710, 105, 1515, 1335);
    Image2.setName(QStringLiteral("Image2"));
    Image2.setPictureFile(QStringLiteral("Condenseur2Consigne.gif"));
    Image1.Move(7625, 2345, 1515, 1005);
    Image1.setName(QStringLiteral("Image1"));
    Image1.setPictureFile(QStringLiteral("Condenseur2Bulle.gif"));

    Label19.setName(QStringLiteral("Label19"));
    Label19.setAutoSize(true);
    Label19.setBackStyle(forms::BackStyle::Transparent);
    Label19.setFont({QStringLiteral("Arial"), 12, true});
    Label19.setCaption(QStringLiteral("R22"));
    Label19.Move(6830, 3750);

    const auto c = cibles();
    for (std::size_t i = 0; i < c.size(); ++i) {
        const Cible& d = kCibles[i];
        forms::Label& l = *c[i];
        l.setName(QString::fromUtf8(d.nom));
        l.Move(d.left, d.top, d.width, d.height);
        l.setAlignment(forms::Alignment::Center);
        l.setForeColor(forms::systemColor(forms::SystemColor::WindowText));
        l.setUseMnemonic(false);
        if (d.zone) {
            l.setFont({QStringLiteral("MS Sans Serif"), 8.25, true});
            l.setBorderStyle(1);
            l.setBackColor(forms::systemColor(forms::SystemColor::Window));
        } else {
            l.setFont({QStringLiteral("MS Sans Serif"), 9.75, true});
            l.setBackStyle(forms::BackStyle::Transparent);
        }
        l.DragDrop = [this, i](forms::Control& source, double, double) { deposer(i, source); };
    }

    const auto e = etiquettes();
    for (std::size_t i = 0; i < e.size(); ++i) {
        const Etiquette& d = kEtiquettes[i];
        forms::Label& l = *e[i];
        const QString texte = QString::fromUtf8(d.texte);
        l.setName(QString::fromUtf8(d.nom));
        l.setUseMnemonic(false);
        l.setAutoSize(true);
        l.setBorderStyle(1);
        l.setBackColor(forms::colors::White);
        // The zone names are in the smaller type, the values in the larger.
        l.setFont({QStringLiteral("MS Sans Serif"), texte.front().isDigit() ? 9.75 : 8.25, true});
        l.setCaption(texte);
        l.Move(d.left, d.top);
        l.setDragMode(forms::DragMode::Automatic);
    }

    Command1.setName(QStringLiteral("Command1"));
    Command1.Move(10200, 3525, 855, 375);
    Command1.setCaption(QStringLiteral("&Annuler"));
    Command1.setFont({QStringLiteral("MS Sans Serif"), 8.25, true});
    Command1.Click = [this] { Unload(); };
}

void Condenseur2::Form_Load() {
    forms::release<PaluCondenseur>();
    if (Vestramo* m = principale()) m->retenir();
    placerEnBasADroite(*this);
    const auto c = cibles();
    for (forms::Label* l : c)
        mettreAEchelle({l});
    mettreAEchelle({&Image1, &Label19});
    // A value is written into a box of the drawing, which keeps its pixels at every scale: the box's
    // size and its type follow the picture's scale as its place does, so that the value stands in it.
    echelle_ = etat().Echelle;
    for (std::size_t i = 0; i < c.size(); ++i) {
        if (!kCibles[i].zone) {
            c[i]->setWidth(c[i]->Width() * echelle_);
            c[i]->setHeight(c[i]->Height() * echelle_);
            c[i]->setFontSize(c[i]->FontSize() * echelle_);
        }
        places_[i] = {c[i]->Left(), c[i]->Top(), c[i]->Width(), c[i]->Height()};
    }
    etat().PointsPossibles = 10;
}

void Condenseur2::deposer(std::size_t i, forms::Control& source) {
    auto* etiquette = dynamic_cast<forms::Label*>(&source);
    // Only the pool's labels are dragged here; anything else dropped is no answer.
    if (!etiquette || !Loaded() || !Enabled() || !etape_.commencer()) return;
    EtatSession& e = etat();
    forms::Label& cible = *cibles()[i];
    etiquette->setVisible(false);
    cible.setCaption(etiquette->Caption());
    montrer(i, *etiquette);
    if (cible.Caption() == QString::fromUtf8(kCibles[i].juste)) {
        e.PointsGagnes = e.PointsPossibles;
        compterReponse(e.PointsGagnes, 10);
        cible.setForeColor(kVert);
    } else {
        if ((&cible == &L_TeLiq || &cible == &L_TeSoAir) && !e.SonCoupe) forms::app().Beep();
        compterReponse(-1, 10);
        cible.setForeColor(kRouge);
    }
    ++NombreDepots;
    // Held for the score's second: no drag starts and the button does nothing until it is shown.
    if (etape_.afficherScore()) VerifierFin();
    etape_.finir();
}

// A value box of the drawing holds a value; a zone name dropped there is wider than the box, and
// cut it would not say what was dropped. Such a text is shown whole on the label it came from, as
// the pool showed it (white, framed, in its own type), centred on the box where it leaves the other
// boxes and the pictures whole, else just under or over the box, else slid along one of those rows
// clear of them. A later text that fits puts the box back into the drawing.
void Condenseur2::montrer(std::size_t i, const forms::Label& source) {
    if (kCibles[i].zone) return;
    forms::Label& cible = *cibles()[i];
    const Place& p = places_[i];
    // The drawn box's frame takes a pixel on each side of it.
    const double dedans = p.width - 2 * forms::screen().TwipsPerPixelX();
    cible.setBorderStyle(0);
    cible.setBackStyle(forms::BackStyle::Transparent);
    cible.setAutoSize(true);
    // A value a little wider than the box is written a point or so smaller; a name is no value.
    bool tient = false;
    for (double taille : {9.75, 9.0, 8.25}) {
        cible.setFont({QStringLiteral("MS Sans Serif"), taille * echelle_, true});
        if (cible.Width() <= dedans) {
            tient = true;
            break;
        }
    }
    if (!tient) {
        cible.setBorderStyle(1);
        cible.setBackStyle(forms::BackStyle::Opaque);
        cible.setBackColor(forms::colors::White);
        cible.setFont(source.Font());
    }
    const double w = cible.Width(), h = cible.Height();
    cible.setAutoSize(false);
    if (tient) {
        cible.Move(p.left, p.top, p.width, p.height);
        return;
    }
    // What it must leave whole: the other boxes where they stand now, the pictures, the refrigerant's
    // name, the pool and the button.
    std::vector<Place> autres;
    for (forms::Control* c :
         std::initializer_list<forms::Control*>{&Image1, &Image2, &Label19, &Shape1, &Command1})
        autres.push_back({c->Left(), c->Top(), c->Width(), c->Height()});
    for (forms::Label* l : cibles())
        if (l != &cible) autres.push_back({l->Left(), l->Top(), l->Width(), l->Height()});
    constexpr double ecart = 30;
    const auto libre = [&](double x, double y) {
        if (x < 0 || y < 0 || x + w > ScaleWidth() || y + h > ScaleHeight()) return false;
        for (const Place& a : autres)
            if (x < a.left + a.width + ecart && a.left < x + w + ecart && y < a.top + a.height + ecart &&
                a.top < y + h + ecart)
                return false;
        return true;
    };
    // Centred on the box; else just under it or just over it; else slid along one of those rows
    // clear of what is there. A step up or down moves it less from its box than a slide.
    const double centre = p.left + (p.width - w) / 2;
    double meilleurX = centre, meilleurY = p.top + (p.height - h) / 2, cout = -1;
    for (double y : {meilleurY, p.top + p.height + ecart, p.top - ecart - h}) {
        std::vector<double> xs{centre};
        for (const Place& a : autres)
            xs.insert(xs.end(), {a.left - ecart - w, a.left + a.width + ecart});
        for (double x : xs) {
            const double c = std::abs(x - centre) + 2 * std::abs(y - (p.top + (p.height - h) / 2));
            if (libre(x, y) && (cout < 0 || c < cout)) {
                meilleurX = x;
                meilleurY = y;
                cout = c;
            }
        }
    }
    cible.Move(meilleurX, meilleurY, w, h);
    cible.ZOrder(0);
}

void Condenseur2::VerifierFin() {
    if (NombreDepots > 9) Command1.setCaption(QStringLiteral("&Suite"));
}

void Condenseur2::Form_Unload(int& Cancel) {
    (void)Cancel;
    rendreVestramo();
}

} // namespace installation
