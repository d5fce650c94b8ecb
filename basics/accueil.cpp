/*
 * The about box lays out the module's logo, title, version and the suite's name in one frame, and
 * centres itself when it loads. Form_Load disables each open exercise window that is enabled and
 * records, in three flags, which ones it disabled. Form_Unload enables again only those windows,
 * and only while they are still open, then clears the flags. So a window that something else had
 * already disabled stays disabled after the box closes.
 */
#include "basics/accueil.h"

#include "basics/circlim.h"
#include "basics/circlim2.h"
#include "basics/cirelem.h"
#include "basics/etatsession.h"
#include "forms/app.h"
#include "forms/screen.h"

namespace basics {
namespace {
// The form and its frame share this background colour.
const forms::Color kFond = forms::RGB(192, 192, 255);

// Disables an open window that is enabled; true when it did.
template <class F> bool desactiver(qint16 ouvert) {
    // exists is checked before form<F>() is called, so a window that was never made is not
    // touched.
    if (ouvert != Vrai || !forms::exists<F>()) return false;
    F& f = forms::form<F>();
    if (!f.Loaded() || !f.Enabled()) return false;
    f.setEnabled(false);
    return true;
}
} // namespace

Accueil::Accueil() {
    setName(QStringLiteral("Accueil"));
    setMDIChild(true);
    setBorderStyle(forms::Border::FixedDialog);
    setControlBox(false);
    setMaxButton(false);
    setMinButton(false);
    setKeyPreview(true);
    setBackColor(kFond);
    setWidth(7380);
    setHeight(4155);

    Frame1.Move(150, 75, 7100, 3950);
    Frame1.setBackColor(kFond);
    imgLogo.setPictureFile(QStringLiteral("\\ImPalundre\\Logo.bmp"));
    imgLogo.setStretch(true);
    imgLogo.Move(180, 255, 3690, 1935);

    lblProductName.setFont({QStringLiteral("Arial"), 26.25, true});
    lblProductName.setForeColor(forms::RGB(64, 0, 64));
    lblProductName.setBackStyle(forms::BackStyle::Transparent);
    lblProductName.setAlignment(forms::Alignment::Right);
    lblProductName.Move(4600, 390, 2300, 615);
    // AutoSize follows the Move, so the label's width becomes that of the title set in Form_Load.
    lblProductName.setAutoSize(true);

    lblVersion.setFont({QStringLiteral("Arial"), 12, true});
    lblVersion.setBackStyle(forms::BackStyle::Transparent);
    lblVersion.setAlignment(forms::Alignment::Center);
    lblVersion.Move(5200, 1410, 1500, 285);
    lblVersion.setAutoSize(true);
    lblVersion.setCaption(QStringLiteral("Version"));

    lblPlatform.setFont({QStringLiteral("Arial"), 12});
    lblPlatform.setBackStyle(forms::BackStyle::Transparent);
    lblPlatform.setAlignment(forms::Alignment::Center);
    lblPlatform.Move(1245, 2460, 1560, 285);
    lblPlatform.setAutoSize(true);
    lblPlatform.setCaption(QStringLiteral("KORMILAN"));

    // The maker's details.
    for (forms::Label* l : {&lblDescription, &lblCopyright}) {
        l->setBackStyle(forms::BackStyle::Transparent);
        l->setWordWrap(true);
    }
    lblDescription.Move(4100, 2000, 2800, 900);
    lblDescription.setCaption(QStringLiteral("Les bases du froid : le circuit frigorifique élémentaire et le "
                                             "circuit d'un climatiseur."));
    lblCopyright.Move(240, 3000, 5600, 600);
    lblCopyright.setCaption(
        QStringLiteral("Suite de formation des techniciens du froid et de la climatisation."));

    B_OK.setCaption(QStringLiteral("OK"));
    B_OK.setStyle(forms::ButtonStyle::Graphical);
    B_OK.setBackColor(forms::RGB(128, 128, 255));
    B_OK.setFont({QStringLiteral("MS Sans Serif"), 8.25, true});
    B_OK.Move(6120, 3465, 800, 315);
    // OK unloads the box, which runs Form_Unload and gives back the windows this box disabled.
    B_OK.Click = [this] { Unload(); };
}

void Accueil::Form_Load() {
    const forms::Screen& s = forms::screen();
    // Centred across and placed a third of the way down: on a screen 19200 wide, a box 7380 wide
    // gets a left of 5910.
    Move((s.Width() - Width()) / 2, (s.Height() - Height()) / 3);
    lblVersion.setCaption(QStringLiteral("Version %1.%2.%3")
                              .arg(PALUNDRE_VERSION_MAJOR)
                              .arg(PALUNDRE_VERSION_MINOR)
                              .arg(PALUNDRE_VERSION_REVISION));
    lblProductName.setCaption(forms::app().Title());
    // Cleared first so a box loaded a second time starts with no stale flag.
    cirElemDesactive_ = false;
    // A window the follow-up questions disabled stays so when the box closes.
    cirClimDesactive_ = desactiver<CirClim>(etat().CirClimOuvert);
    cirClim2Desactive_ = desactiver<CirClim2>(etat().CirClim2Ouvert);
    // Unlike the other two, CirElem is disabled whenever its flag is Vrai and it exists, without a
    // check on its loaded or enabled state.
    if (etat().CirElemOuvert == Vrai && forms::exists<CirElem>()) {
        forms::form<CirElem>().setEnabled(false);
        cirElemDesactive_ = true;
    }
}

// Each window is enabled again only if this box disabled it and its session flag still says it is
// open. A window closed meanwhile is left alone, and the cleared flags make a second unload do
// nothing.
void Accueil::Form_Unload(int&) {
    if (cirClimDesactive_ && etat().CirClimOuvert == Vrai && forms::exists<CirClim>())
        forms::form<CirClim>().setEnabled(true);
    if (cirClim2Desactive_ && etat().CirClim2Ouvert == Vrai && forms::exists<CirClim2>())
        forms::form<CirClim2>().setEnabled(true);
    cirClimDesactive_ = cirClim2Desactive_ = false;
    if (cirElemDesactive_ && etat().CirElemOuvert == Vrai && forms::exists<CirElem>())
        forms::form<CirElem>().setEnabled(true);
    cirElemDesactive_ = false;
}

} // namespace basics
