#include "basics/diaptemeva.h"

#include "basics/circlim.h"
#include "basics/etatsession.h"
#include "basics/kmgene.h"

namespace basics {

DiapTemEva::DiapTemEva() {
    setMDIChild(true);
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
    LabManque.setCaption(QStringLiteral("Fichier inexistant"));
    LabManque.setForeColor(forms::RGB(255, 255, 255));
    LabManque.setBackStyle(forms::BackStyle::Transparent);
    LabManque.setFont({QStringLiteral("MS Sans Serif"), 12, true});
    LabManque.setAutoSize(true);
    LabManque.Move(200, 200);
    LabManque.setVisible(false);
    Timer1.setInterval(25000);
    Timer1.Timer = [this] { Unload(); };
}

void DiapTemEva::Form_Load() {
    EtatSession& e = etat();
    e.InfoAffichee = Vrai;
    e.QuestionEnCours = Vrai;
    // A picture that cannot be read leaves the area empty; the questions go on all the same.
    QString nom;
    if (e.AideDemandee) {
        nom = QStringLiteral("PoEfMesure.wmf");
    } else if (e.TypeQuestion == 6) {
        nom = QStringLiteral("LaTemCon.wmf");
    } else if (e.TypeQuestion == 8) {
        nom = QStringLiteral("LaTemEva.wmf");
    }
    if (!nom.isEmpty() && !Image1.setPictureFile(nom)) Image1.setPicture({});
    LabManque.setVisible(Image1.Picture().isNull());
    if (Image1.Picture().isNull()) Image1.Move(0, 0, 10020, 2500);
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
