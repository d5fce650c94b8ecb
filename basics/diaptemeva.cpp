#include "basics/diaptemeva.h"

#include "basics/circlim.h"
#include "basics/etatsession.h"
#include "basics/kmgene.h"

namespace basics {

DiapTemEva::DiapTemEva() {
    setName(QStringLiteral("DiapTemEva"));
    setCaption(QStringLiteral("   INFORMATION"));
    setBorderStyle(forms::Border::FixedSingle);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setBackColor(forms::RGB(0, 0, 64));
    Move(45, 330, 10110, 2880);
    Image1.Move(0, 0);
    Image1.setPictureFile(QStringLiteral("PoEfMesure.wmf"));
    Timer1.setInterval(25000);
    Timer1.Timer = [this] { Unload(); };
}

void DiapTemEva::Form_Load() {
    EtatSession& e = etat();
    e.InfoAffichee = Vrai;
    e.QuestionEnCours = Vrai;
    // A picture that cannot be read leaves the area empty; the questions go on all the same.
    if (e.AideDemandee) {
        Image1.setPictureFile(QStringLiteral("PoEfMesure.wmf"));
    } else if (e.TypeQuestion == 6) {
        Image1.setPictureFile(QStringLiteral("LaTemCon.wmf"));
    } else if (e.TypeQuestion == 8) {
        Image1.setPictureFile(QStringLiteral("LaTemEva.wmf"));
    }
    setHeight(Image1.Height() + 380);
    setWidth(Image1.Width() + 90);
    if (forms::exists<KMgene>()) {
        const KMgene& m = forms::form<KMgene>();
        Move(int((m.clientWidthTwips() - Width()) / 2), int((m.clientHeightTwips() - Height()) / 2));
    }
}

// Whatever it showed, its closing stops holding the questions back: a question that was waiting
// still waits, and when none was, the next one comes.
void DiapTemEva::Form_Unload(int&) {
    EtatSession& e = etat();
    e.InfoAffichee = Faux;
    if (forms::exists<CirClim>()) {
        CirClim& c = forms::form<CirClim>();
        if (c.Loaded() && c.Enabled() && c.Visible()) c.SetFocus();
    }
}

} // namespace basics
