#include "launcher/accueil.h"

#include "forms/app.h"
#include "forms/screen.h"
#include "launcher/modulkorm.h"
#include "launcher/windows.h"
#include "sharedwindows/siteweb.h"

namespace launcher {

namespace {
const forms::Color kFond = forms::RGB(192, 192, 255);
}

Accueil::Accueil() {
    setName(QStringLiteral("Accueil"));
    setBorderStyle(forms::Border::FixedDialog);
    setControlBox(false);
    setShowInTaskbar(false);
    setMovable(false);
    setKeyPreview(true);
    setBackColor(kFond);
    setClientSize(7380, 3705);

    Frame1.Move(150, 75, 7100, 3500);
    Frame1.setBackColor(kFond);

    // Right-aligned, it grows to the left from the frame's right margin, so that the name in the
    // stand-in font stays whole inside the frame.
    lblProductName.setAlignment(forms::Alignment::Right);
    lblProductName.setFontName(QStringLiteral("Arial"));
    lblProductName.setFontSize(26.25);
    lblProductName.setFontBold(true);
    lblProductName.setForeColor(forms::RGB(64, 0, 64));
    lblProductName.setBackColor(kFond);
    lblProductName.Move(4425, 270, 7100 - 120 - 4425, 600);
    lblProductName.setCaption(QStringLiteral("Kormilan 5"));
    lblProductName.setAutoSize(true);

    lblVersion.Move(5070, 1410);
    lblVersion.setAutoSize(true);
    lblVersion.setFontName(QStringLiteral("Arial"));
    lblVersion.setFontSize(12);
    lblVersion.setFontBold(true);
    lblVersion.setForeColor(forms::RGB(128, 0, 0));
    lblVersion.setBackColor(kFond);
    lblVersion.setCaption(QStringLiteral("Version"));
    lblVersion.setAlignment(forms::Alignment::Center);

    imgLogo.Move(180, 255, 3690, 1935);
    imgLogo.setIndex(1);

    B_OK.Move(6225, 3100, 800, 315);
    B_OK.setCaption(QStringLiteral("OK"));
    B_OK.setFontBold(true);
    B_OK.setStyle(forms::ButtonStyle::Graphical);
    B_OK.setBackColor(forms::RGB(128, 128, 255));

    Label4.Move(1230, 3000, 1365, 240);
    // The address is a setting and may be longer than the design's label.
    Label4.setAutoSize(true);
    Label4.setForeColor(forms::RGB(128, 0, 0));
    Label4.setBackColor(kFond);
    Label4.setMousePointer(forms::MousePointer::Hand);

    B_OK.Click = [this] { Unload(); };
    Frame1.Click = [this] { Unload(); };
    Label4.Click = [this] { modules::ouvrirAdresseWeb(adresse_); };
}

void Accueil::Form_Load() {
    const forms::Screen& s = forms::screen();
    Move((s.Width() - Width()) / 2, (s.Height() - Height()) / 3);
    const forms::Version v = forms::app().Version();
    lblVersion.setCaption(QStringLiteral("Version %1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision));
    imgLogo.setPictureFile(QStringLiteral("Logo.bmp"));
    // A long address goes on lines of its own left of "OK", and the box grows to hold them.
    adresse_ = modules::adresseWeb();
    modules::ecrireAdresse(Label4, adresse_, B_OK.Left() - 100 - Label4.Left());
    const double deborde = Label4.Top() + Label4.Height() + 75 - Frame1.Height();
    if (deborde > 0) {
        Frame1.setHeight(Frame1.Height() + deborde);
        setHeight(Height() + deborde);
    }
}

void Accueil::Form_Activate() {
    setMainEnabled(false);
    // Read for the launcher's image: a module may have changed the record meanwhile.
    RelirePilote(false);
}

void Accueil::Form_Unload(int&) {
    setMainEnabled(true);
    forms::release<Accueil>();
}

void Accueil::Form_KeyPress(int& KeyAscii) {
    // Any key that types a character, Enter and Escape included; arrows and function keys type none.
    if (KeyAscii != 0) Unload();
}

} // namespace launcher
