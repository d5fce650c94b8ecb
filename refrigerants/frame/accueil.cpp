/*
 * Builds an about box: a fixed violet dialog laid out in twips, with a logo, product name,
 * version, description, a clickable web address and an OK button. Form_Load centres it, writes the
 * build's version and wraps the address, moving whatever lies below the address further down when
 * needed. A frame click, OK or any key unloads it, and every unload ends in oublier. Accueil shows
 * the same box as an MDI child titled with the application's title and tracks its open state in
 * the session.
 */
#include "refrigerants/frame/accueil.h"

#include "forms/app.h"
#include "forms/screen.h"
#include "refrigerants/frame/etatsession.h"
#include "sharedwindows/siteweb.h"

namespace refrigerants {
namespace {
const forms::Color kViolet = forms::RGB(224, 192, 255);
constexpr double kGaucheAdresse = 2800, kLargeurAdresse = 4000;
} // namespace

BoiteAPropos::BoiteAPropos(bool enfant) {
    setMDIChild(enfant);
    setBorderStyle(forms::Border::FixedDialog);
    setControlBox(false);
    setMaxButton(false);
    setMinButton(false);
    setKeyPreview(true);
    setBackColor(kViolet);
    setWidth(7380);
    setHeight(3525);

    Frame1.Move(120, 60, 7020, 3000);
    Frame1.setBackColor(kViolet);
    // Clicking anywhere on the frame closes the box, as OK does.
    Frame1.Click = [this] { Unload(); };
    imgLogo.setPictureFile(QStringLiteral("\\ImTaverno\\Logo.png"));
    imgLogo.setStretch(true);
    imgLogo.Move(180, 240, 2400, 2400);

    lblProductName.setFont({QStringLiteral("Arial"), 26.25, true});
    lblProductName.setForeColor(forms::RGB(64, 0, 96));
    lblProductName.setBackStyle(forms::BackStyle::Transparent);
    lblProductName.setAlignment(forms::Alignment::Center);
    lblProductName.Move(2800, 200, 4000, 615);
    lblProductName.setCaption(QStringLiteral("Taverno"));

    lblVersion.setFont({QStringLiteral("Arial"), 12, true});
    lblVersion.setBackStyle(forms::BackStyle::Transparent);
    lblVersion.setAlignment(forms::Alignment::Center);
    lblVersion.Move(2800, 880, 4000, 285);
    lblVersion.setCaption(QStringLiteral("Version"));

    for (forms::Label* l : {&lblDescription, &lblAdresse, &lblMentions}) {
        l->setBackStyle(forms::BackStyle::Transparent);
        l->setWordWrap(true);
        l->setAlignment(forms::Alignment::Center);
    }
    lblDescription.Move(2800, 1260, 4000, 480);
    lblDescription.setCaption(
        QStringLiteral("Les fluides frigorigènes : propriétés, diagrammes enthalpiques, "
                       "mise en service d'une installation."));
    lblAdresse.Move(2800, 1780, 4000, 420);
    lblAdresse.setCaption(QStringLiteral("KORMILAN, suite de formation des techniciens du froid"));
    lblMentions.Move(180, 2700, 5200, 240);
    lblMentions.setFont({QStringLiteral("MS Sans Serif"), 8.25, false});
    lblMentions.setCaption(
        QStringLiteral("Logiciel de formation. Toute reproduction est soumise à autorisation."));

    Label4.setBackStyle(forms::BackStyle::Transparent);
    Label4.setForeColor(forms::RGB(0, 0, 255));
    Label4.setFont({QStringLiteral("MS Sans Serif"), 8.25, false, false, true});
    Label4.setAlignment(forms::Alignment::Center);
    Label4.setMousePointer(forms::MousePointer::Hand);
    Label4.Move(kGaucheAdresse, 2230, kLargeurAdresse, 240);
    Label4.Click = [this] { modules::ouvrirAdresseWeb(adresse_); };

    B_OK.setCaption(QStringLiteral("OK"));
    B_OK.setFont({QStringLiteral("MS Sans Serif"), 8.25, true});
    B_OK.Move(5900, 2580, 900, 315);
    B_OK.Click = [this] { Unload(); };
}

void BoiteAPropos::Form_Load() {
    const forms::Screen& s = forms::screen();
    // Width is split evenly on both sides, and height goes one third above and two thirds below: a
    // 7380-wide box on a 15360-wide screen gets left (15360 - 7380) / 2 = 3990.
    Move((s.Width() - Width()) / 2, (s.Height() - Height()) / 3);
    lblVersion.setCaption(QStringLiteral("Version %1.%2.%3")
                              .arg(TAVERNO_VERSION_MAJOR)
                              .arg(TAVERNO_VERSION_MINOR)
                              .arg(TAVERNO_VERSION_REVISION));
    // A long address goes on as many lines as it needs, centred where the design has it; what
    // stands below it moves down and the box grows.
    adresse_ = modules::adresseWeb();
    modules::ecrireAdresse(Label4, adresse_, kLargeurAdresse);
    // Centres the label's actual width inside the 4000-wide design column that starts at 2800.
    Label4.setLeft(kGaucheAdresse + (kLargeurAdresse - Label4.Width()) / 2);
    // The overflow is how far the address's bottom plus a 60-twip gap passes OK's top: an address
    // ending at 2530 with OK at 2580 gives 2530 + 60 - 2580 = 10 twips down.
    const double deborde = Label4.Top() + Label4.Height() + 60 - B_OK.Top();
    if (deborde > 0) {
        for (forms::Control* c : std::initializer_list<forms::Control*>{&B_OK, &lblMentions})
            c->setTop(c->Top() + deborde);
        Frame1.setHeight(Frame1.Height() + deborde);
        setHeight(Height() + deborde);
    }
}

void BoiteAPropos::Form_KeyPress(int& KeyAscii) {
    // Any nonzero key code unloads the box.
    if (KeyAscii != 0) Unload();
}

void BoiteAPropos::Form_Unload(int& Cancel) {
    (void)Cancel;
    oublier();
}

Accueil::Accueil() : BoiteAPropos(true) {
    setName(QStringLiteral("Accueil"));
}

void Accueil::Form_Load() {
    BoiteAPropos::Form_Load();
    // The product name comes from the application's title, replacing the fixed caption set in the
    // constructor.
    lblProductName.setCaption(forms::app().Title());
}

void Accueil::Form_Activate() {
    // Marks the box open each time it is activated; Form_Unload clears the mark before the shared
    // unload runs.
    etat().AccueilOuvert = Vrai;
}

void Accueil::Form_Unload(int& Cancel) {
    etat().AccueilOuvert = Faux;
    BoiteAPropos::Form_Unload(Cancel);
}

// Releases the Accueil instance so that its next opening builds it afresh.
void Accueil::oublier() {
    forms::release<Accueil>();
}

} // namespace refrigerants
