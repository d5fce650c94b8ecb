/*
 * The group editor builds its twenty rows of name box, code box and Init button at run time and
 * stores the boxes in `text_`. It remembers the names and codes as read (`NomsLus`, `CodesLus`) so
 * that `changee` can tell which slots were edited. Reading a group fills the boxes and picks the
 * efficiency option from the last record. "Valider" checks every box first, then writes only the
 * changed fields of changed slots, and writes the password last. Init and the global reset clear
 * results one record at a time through updateUserRecord. Each write puts the record as written
 * into `etat().Utilisateur`.
 */
#include "launcher/grputili.h"

#include "common/cp1252.h"
#include "common/writeback.h"
#include "forms/msgbox.h"
#include "launcher/etatlanceur.h"
#include "launcher/groupes.h"
#include "launcher/login1.h"
#include "launcher/modulkorm.h"
#include "launcher/saisie.h"
#include "launcher/textes.h"
#include "launcher/windows.h"

namespace launcher {

namespace {
const forms::Color kFond = forms::RGB(180, 205, 209);
const forms::Color kBouton = forms::RGB(200, 211, 219);
const forms::Color kInfo = forms::systemColor(forms::SystemColor::InfoBackground);
// These widths cap what a box accepts (MaxLength) and the width that fitted() pads a value to on
// writing.
constexpr int kNom = common::FicheUtilisateur::kNameWidth;
constexpr int kCode = common::FicheUtilisateur::kCodeWidth;

// Every button gets the same 375-twip height, so only the position and width vary between calls.
void styleBouton(forms::CommandButton& b, double left, double top, double width, const QString& caption) {
    b.Move(left, top, width, 375);
    b.setStyle(forms::ButtonStyle::Graphical);
    b.setBackColor(kBouton);
    b.setFontBold(true);
    b.setCaption(caption);
}
} // namespace

GrpUtili::GrpUtili() {
    setName(QStringLiteral("GrpUtili"));
    setCaption(QStringLiteral("Modification de la liste"));
    setBorderStyle(forms::Border::FixedSingle);
    setMinButton(false);
    setMaxButton(false);
    setMovable(false);
    setStartUpPosition(forms::StartUp::CenterScreen);
    setBackColor(kFond);
    setClientSize(10110, 6465);

    Label1.Move(900, 110, 5000, 345);
    Label1.setBorderStyle(1);
    Label1.setAlignment(forms::Alignment::Center);
    Label1.setFontSize(12);
    Label1.setFontBold(true);
    Label1.setBackColor(kFond);
    Label1.setCaption(TexteNumerote(490));
    // 910 twips show no group name whole: the list takes the room free at its right, enough for a
    // name of eleven letters and its ".KM4" beside the list's scroll bar.
    File1.Move(7245, 90, 2000, 675);
    File1.setPattern(QStringLiteral("*.KM4"));
    Label2.Move(255, 555, 6600, 255);
    Label2.setBorderStyle(1);
    Label2.setBackColor(forms::RGB(209, 250, 239));
    Label2.setCaption(u' ' + QStringLiteral("Code") + QString(22, u' ') + QStringLiteral("Nom") +
                      QString(41, u' ') + QStringLiteral("Code") + QString(23, u' ') + QStringLiteral("Nom"));

    // Slots 1 to 10 form the left column and 11 to 20 the right one. For example, n = 13 gives row
    // 2 on the right, top 840 + 470 * 2 = 1780, with the code box at 3795, the name box at 4440
    // and Init at 6500.
    for (int n = 1; n <= kSlots; ++n) {
        const int row = (n - 1) % 10;
        const bool right = n > 10;
        const double top = 840 + 470 * row;
        auto nom = std::make_unique<forms::TextBox>(this);
        auto code = std::make_unique<forms::TextBox>(this);
        auto init = std::make_unique<forms::CommandButton>(this);
        code->Move(right ? 3795 : 255, top, 500, 375);
        code->setMaxLength(kCode);
        nom->Move(right ? 4440 : 900, top, 2000, 375);
        nom->setMaxLength(kNom);
        for (forms::TextBox* box : {nom.get(), code.get()}) {
            box->setFontSize(9.75);
            box->setFontBold(true);
            // The lambda captures the raw pointer, which stays valid after the unique_ptr is moved
            // into `text_`. The box itself is owned there until the editor is destroyed.
            box->GotFocus = [box] { selectionnerTout(*box); };
        }
        styleBouton(*init, right ? 6500 : 2940, n == 19 ? 4620 : top, 375, QStringLiteral("Init"));
        init->setToolTipText(TexteNumerote(491));
        // n is captured by value, so each button resets its own slot.
        init->Click = [this, n] { B_init_Click(n); };
        nom->setName(QStringLiteral("Text%1").arg(n));
        // The code boxes are numbered after all twenty name boxes, which is how Text(n + kSlots)
        // reaches slot n's code.
        code->setName(QStringLiteral("Text%1").arg(n + kSlots));
        init->setName(QStringLiteral("B_init%1").arg(n));
        text_[n - 1] = std::move(nom);
        text_[n - 1 + kSlots] = std::move(code);
        init_[n - 1] = std::move(init);
    }

    Frame1.Move(7200, 850, 2700, 4500);
    Frame1.setCaption(QStringLiteral("Efficacité minimum"));
    Frame1.setFontBold(true);
    Frame1.setBackColor(kFond);
    Label6.Move(105, 400, 2500, 2010);
    Label6.setWordWrap(true);
    Label6.setFontSize(9.75);
    Label6.setBackColor(kFond);
    Label6.setCaption(
        QStringLiteral("Sélectionnez ici l'efficacité minimum attendue.   Si les résultats obtenus "
                       "sont inférieurs à la sélection, le programme démarre à la première "
                       "question lors de la réutilisation suivante."));
    // Option i is captioned 40 + 10 * i, from 50 % to 90 %. The value stored comes from
    // common::kEfficaciteMiniOptions, not from the caption.
    const std::array<double, 5> tops{2385, 2790, 3180, 3585, 3990};
    for (int i = 1; i <= 5; ++i) {
        forms::OptionButton& o = Option(i);
        o.Move(315, tops[i - 1], 1000, 300);
        o.setBackColor(kFond);
        o.setCaption(QStringLiteral("%1 %").arg(40 + 10 * i));
    }

    Label4.Move(255, 5555, 5655, 800);
    Label4.setBorderStyle(1);
    Label4.setWordWrap(true);
    Label4.setBackColor(kInfo);
    Label4.setCaption(
        QStringLiteral("Vous pouvez modifier le nom et le code de chaque utilisateur. N'oubliez pas de "
                       "communiquer à chaque utilisateur son code confidentiel, il lui sera "
                       "nécessaire pour travailler en mode EVALUATION."));
    styleBouton(B_RAZ, 6100, 5555, 2600, QStringLiteral("&Remise à zero de l'ensemble"));
    B_RAZ.setToolTipText(TexteNumerote(492));
    styleBouton(B_annuler, 8850, 5555, 1100, QStringLiteral("&Annuler"));
    styleBouton(B_ChMotPass, 6100, 5970, 2600, QStringLiteral("&Changer le mot de passe"));
    styleBouton(B_OK, 8850, 5970, 1100, QStringLiteral("&Valider"));

    // The password strip, below the window's inside until the window grows to show it.
    Shape1.Move(255, 6600, 9675, 800);
    Shape1.setBackStyle(1);
    Shape1.setBackColor(kInfo);
    Shape1.setBorderColor(forms::RGB(64, 0, 0));
    Shape1.setBorderWidth(2);
    Label3.Move(360, 6780);
    Label3.setAutoSize(true);
    Label3.setFontBold(true);
    Label3.setBackColor(forms::systemColor(forms::SystemColor::HighlightText));
    Label3.setCaption(QStringLiteral("Tapez le nouveau mot de passe"));
    T_MotPasse.Move(3300, 6750, 1695, 360);
    T_MotPasse.setFontSize(9.75);
    T_MotPasse.setFontBold(true);
    T_MotPasse.setMaxLength(10);
    T_MotPasse.setPasswordChar(QStringLiteral("#"));
    styleBouton(B_Valider, 5100, 6735, 900, QStringLiteral("&Valider"));
    B_Valider.setEnabled(false);
    B_Valider.setToolTipText(TexteNumerote(493));
    Label5.Move(6300, 6650, 3500, 600);
    Label5.setWordWrap(true);
    Label5.setBackColor(kInfo);
    Label5.setCaption(
        QStringLiteral("En cas d'oubli du mot de passe il est possible de le revoir en activant le "
                       "programme \"TOLVEN\" du répertoire Kormilan4."));

    // Through the slots in order, code box before name box, then "&Valider".
    int tab = 0;
    for (int n = 1; n <= kSlots; ++n) {
        Text(n + kSlots).setTabIndex(tab++);
        Text(n).setTabIndex(tab++);
    }
    B_OK.setTabIndex(tab++);
    for (forms::Control* c :
         std::initializer_list<forms::Control*>{&B_annuler, &B_RAZ, &B_ChMotPass, &File1, &Option1, &Option2,
                                                &Option3, &Option4, &Option5, &T_MotPasse, &B_Valider})
        c->setTabIndex(tab++);
    // The Init buttons come last in the tab order, so tabbing through the slots never stops on a
    // reset.
    for (int n = 1; n <= kSlots; ++n)
        B_init(n).setTabIndex(tab++);

    File1.Click = [this] { File1_Click(); };
    B_RAZ.Click = [this] { B_RAZ_Click(); };
    // Cancel unloads the form without writing anything.
    B_annuler.Click = [this] { Unload(); };
    B_ChMotPass.Click = [this] { B_ChMotPass_Click(); };
    // B_OK leaves the password optional, while B_Valider in the password strip requires a
    // non-empty one.
    B_OK.Click = [this] { valider(false); };
    B_Valider.Click = [this] { valider(true); };
}

GrpUtili::~GrpUtili() = default;

forms::OptionButton& GrpUtili::Option(int n) {
    std::array<forms::OptionButton*, 5> options{&Option1, &Option2, &Option3, &Option4, &Option5};
    // at() throws std::out_of_range for n outside 1 to 5.
    return *options.at(n - 1);
}

void GrpUtili::Form_Load() {
    // The password box that opened the editor starts afresh next time.
    forms::release<Login1>();
    // The list then shows only the folder's "*.KM4" files, through the pattern set in the
    // constructor.
    File1.setPath(etat().CheminGroupes);
    if (File1.ListCount() == 0) {
        // With no group file, `fichier_` stays empty and `groupeModifiable_` stays false, so the
        // write handlers return at once.
        permettreEdition(false);
        forms::MsgBox(messageAucunGroupe(), forms::vbExclamation);
        return;
    }
    File1.setListIndex(0);
}

void GrpUtili::Form_Activate() {
    // This pairs with setMainEnabled(true) in Form_Unload.
    setMainEnabled(false);
    // The window opens with the focus in the first slot's code box, its first tab stop, and its
    // text selected as the focus's arrival selects it (the window system may bring the focus
    // without a GotFocus when it activates the window).
    if (!opened_) selectionnerTout(Text(kSlots + 1));
    opened_ = true;
    // The hand-over record is reread on every activation, not only the first.
    RelirePilote(false);
}

void GrpUtili::Form_Unload(int&) {
    // Only "&Valider" stores: closing otherwise keeps the hand-over record as it is on file.
    setMainEnabled(true);
    // Releasing the form means the next opening builds a new editor, with `opened_` false and no
    // group read.
    forms::release<GrpUtili>();
}

void GrpUtili::File1_Click() {
    lireGroupe();
    // lireGroupe must run first: it puts the last record into `etat().Utilisateur`, whose
    // EfficaciteMini picks the option.
    selectionnerOption(etat().Utilisateur.EfficaciteMini);
}

void GrpUtili::lireGroupe() {
    // Writes go to `fichier_`, the file whose records were read into the boxes.
    fichier_ = File1.FileName();
    const GroupeLu groupe = launcher::lireGroupe(fichier_);
    for (int n = 1; n <= kSlots; ++n) {
        const common::FicheUtilisateur& fiche = groupe.fiches[n - 1];
        NomsLus[n - 1] = fiche.NomUtilisateur;
        CodesLus[n - 1] = fiche.CodeUtilisateur;
        // Shown without the field's padding, so that a click and typing work as a person expects;
        // the padding comes back when the field is written.
        Text(n).setText(common::withoutPadding(fiche.NomUtilisateur));
        Text(n + kSlots).setText(common::withoutPadding(fiche.CodeUtilisateur));
    }
    // Slot 20's record stands for the group when the option is chosen.
    etat().Utilisateur = groupe.fiches.last();
    // For a group read with a problem, the boxes and buttons are disabled and every write handler
    // returns early.
    groupeModifiable_ = groupe.complet();
    permettreEdition(groupeModifiable_);
    if (!groupeModifiable_)
        forms::MsgBox(groupe.probleme +
                          QStringLiteral(" Le groupe est montré tel quel et ne peut pas être modifié."),
                      forms::vbExclamation);
}

void GrpUtili::permettreEdition(bool on) {
    // While the password strip is open (B_ChMotPass disabled), the boxes stay disabled even after
    // another group is read, but the Init buttons follow `on` alone.
    const bool boites = on && B_ChMotPass.Enabled();
    for (int n = 1; n <= 2 * kSlots; ++n)
        Text(n).setEnabled(boites);
    for (int n = 1; n <= kSlots; ++n)
        B_init(n).setEnabled(on);
    B_RAZ.setEnabled(boites);
}

// The value must equal a table entry exactly. If none matches, no option is changed, and
// `optionLue_` then records whether any option is still on.
void GrpUtili::selectionnerOption(float efficacite) {
    for (int i = 0; i < 5; ++i)
        if (efficacite == common::kEfficaciteMiniOptions[i]) {
            Option(i + 1).setValue(true);
            break;
        }
    optionLue_ = false;
    for (int i = 1; i <= 5; ++i)
        optionLue_ = optionLue_ || Option(i).Value();
    efficaciteLue_ = valeurOption();
}

float GrpUtili::valeurOption() const {
    const std::array<const forms::OptionButton*, 5> options{&Option1, &Option2, &Option3, &Option4, &Option5};
    for (int i = 0; i < 5; ++i)
        if (options[i]->Value()) return common::kEfficaciteMiniOptions[i];
    // With no option selected, the first table value is used.
    return common::kEfficaciteMiniOptions[0];
}

bool GrpUtili::changee(int n) {
    // The read values are compared without their padding, because the boxes show them that way.
    // Retyping the same name therefore counts as unchanged.
    return Text(n).Text() != common::withoutPadding(NomsLus[n - 1]) ||
           Text(n + kSlots).Text() != common::withoutPadding(CodesLus[n - 1]);
}

// For each slot the code box is checked before the name box. The first refusal stops the check and
// puts the focus on that box.
bool GrpUtili::boitesValables(int premier, int dernier) {
    for (int n = premier; n <= dernier; ++n)
        for (forms::TextBox* box : {&Text(n + kSlots), &Text(n)}) {
            const QString refus = common::refusalMessage(box->Text());
            if (refus.isEmpty()) continue;
            forms::MsgBox(refus + QStringLiteral(" Rien n'a été enregistré."), forms::vbExclamation);
            box->SetFocus();
            return false;
        }
    return true;
}

// Names are compared in their normalized form, so "dupont " and "DUPONT" collide and line m, the
// earlier one, is named first. Blank names are skipped, so several empty slots are allowed.
bool GrpUtili::nomsDistincts() {
    for (int n = 1; n <= kSlots; ++n) {
        const QString nom = nomCompare(Text(n).Text());
        if (nom.isEmpty()) continue;
        for (int m = 1; m < n; ++m)
            if (nomCompare(Text(m).Text()) == nom) {
                forms::MsgBox(
                    QStringLiteral("Deux stagiaires portent le nom « %1 » (lignes %2 et %3) : chacun doit "
                                   "avoir un nom à lui pour pouvoir se connecter. Rien n'a été "
                                   "enregistré.")
                        .arg(common::withoutPadding(Text(n).Text()))
                        .arg(m)
                        .arg(n),
                    forms::vbExclamation);
                Text(n).SetFocus();
                return false;
            }
    }
    return true;
}

void GrpUtili::B_init_Click(int n) {
    if (!groupeModifiable_) return;
    // An edited slot has its typed name and code checked and then written together with the reset.
    // An unedited slot only has its results cleared.
    const bool nouveau = changee(n);
    if (nouveau && !boitesValables(n, n)) return;
    const QString nom = common::withoutPadding(Text(n).Text());
    EtatLanceur& e = etat();
    e.MsgTexte = nom.isEmpty() ? QStringLiteral("Souhaitez-vous effacer les résultats de cette personne ?")
                               : QStringLiteral("Souhaitez-vous effacer les résultats de %1 ?").arg(nom);
    e.MsgBoutons = forms::vbYesNo | forms::vbCritical | forms::vbDefaultButton2;
    e.MsgTitre = QStringLiteral("KORMILAN");
    e.MsgReponse = forms::MsgBox(e.MsgTexte, e.MsgBoutons, e.MsgTitre);
    if (e.MsgReponse != forms::vbYes) return;
    // The typed values are copied before the write, so the lambda uses exactly what was checked.
    const QString nomTape = Text(n).Text(), codeTape = Text(n + kSlots).Text();
    common::FicheUtilisateur ecrite;
    // updateUserRecord applies the lambda to slot n's record and hands back the record as written
    // in `ecrite`.
    const auto status = common::updateUserRecord(
        cheminGroupe(fichier_), n,
        [&](common::FicheUtilisateur& u) {
            if (nouveau) {
                u.NomUtilisateur = common::fitted(nomTape, kNom);
                u.CodeUtilisateur = common::fitted(codeTape, kCode);
            }
            common::EffacerResultatsUtilisateur(u);
        },
        &ecrite);
    // On failure the state keeps the previous user record and the editor stays open.
    if (!status.ok) {
        forms::MsgBox(status.message, forms::vbExclamation);
        return;
    }
    e.Utilisateur = ecrite;
}

void GrpUtili::B_RAZ_Click() {
    if (!groupeModifiable_) return;
    EtatLanceur& e = etat();
    e.MsgTexte = QStringLiteral("Souhaitez-vous effacer tous les résultats ?");
    e.MsgBoutons = forms::vbYesNo | forms::vbCritical | forms::vbDefaultButton2;
    e.MsgTitre = QStringLiteral("KORMILAN");
    e.MsgReponse = forms::MsgBox(e.MsgTexte, e.MsgBoutons, e.MsgTitre);
    if (e.MsgReponse != forms::vbYes) return;
    // The option is read once, so all twenty records get the same minimum. The reset stores the
    // shown option into every record along with clearing its results.
    const float efficacite = valeurOption();
    for (int n = 1; n <= kSlots; ++n) {
        common::FicheUtilisateur ecrite;
        const auto status = common::updateUserRecord(
            cheminGroupe(fichier_), n,
            [&](common::FicheUtilisateur& u) {
                common::EffacerResultatsUtilisateur(u);
                u.EfficaciteMini = efficacite;
            },
            &ecrite);
        // A failure stops the loop: records before slot n are already cleared, and the ones after
        // are left as they were.
        if (!status.ok) {
            forms::MsgBox(status.message, forms::vbExclamation);
            return;
        }
        e.Utilisateur = ecrite;
    }
    // The option shown is now the group's.
    optionLue_ = true;
    efficaciteLue_ = efficacite;
}

void GrpUtili::B_ChMotPass_Click() {
    // The strip at 6600 to 7400 lies below the 6465-twip inside. The window grows by 1000 and
    // rises by 580 to show the strip.
    Move(Left(), Top() - 580, Width(), Height() + 1000);
    B_Valider.setEnabled(true);
    B_ChMotPass.setEnabled(false);
    B_RAZ.setEnabled(false);
    for (int n = 1; n <= 2 * kSlots; ++n)
        Text(n).setEnabled(false);
    T_MotPasse.SetFocus();
}

void GrpUtili::valider(bool motDePasseDemande) {
    // Everything is checked before anything is written.
    if (groupeModifiable_ && (!boitesValables(1, kSlots) || !nomsDistincts())) return;
    QString motDePasse;
    if (B_Valider.Enabled()) {
        const QString tape = T_MotPasse.Text();
        QString refus = common::refusalMessage(tape);
        // An empty password is refused only through B_Valider. Through B_OK it leaves the stored
        // password unchanged.
        if (tape.isEmpty() && motDePasseDemande)
            refus = QStringLiteral("Le mot de passe ne peut pas être vide : tapez le nouveau mot de passe.");
        if (!refus.isEmpty()) {
            forms::MsgBox(refus, forms::vbExclamation);
            T_MotPasse.SetFocus();
            return;
        }
        // The password is stored in upper case and padded to the hand-over record's field width.
        if (!tape.isEmpty()) motDePasse = common::fitted(tape.toUpper(), common::FichePilote::kPasswordWidth);
    }

    if (groupeModifiable_) {
        const float efficacite = valeurOption();
        bool optionActuelle = false;
        for (int i = 1; i <= 5; ++i)
            optionActuelle = optionActuelle || Option(i).Value();
        // A minimum efficiency chosen alone reaches the whole group.
        const bool efficaciteChangee = optionActuelle && (!optionLue_ || efficacite != efficaciteLue_);
        EtatLanceur& e = etat();
        for (int n = 1; n <= kSlots; ++n) {
            common::FicheUtilisateur image;
            common::UserFields champs;
            // A changed slot writes its name, code, Reserve2 reset to 0 and the efficiency. An
            // unchanged slot writes only the efficiency, and only when it changed.
            if (changee(n)) {
                image.NomUtilisateur = common::fitted(Text(n).Text(), kNom);
                image.CodeUtilisateur = common::fitted(Text(n + kSlots).Text(), kCode);
                image.Reserve2 = 0;
                champs = common::UserField::NomUtilisateur | common::UserField::CodeUtilisateur |
                         common::UserField::Reserve2 | common::UserField::EfficaciteMini;
            } else if (efficaciteChangee) {
                champs = common::UserField::EfficaciteMini;
            } else {
                continue;
            }
            // `image` carries only the fields named in `champs`, and writeUserFields writes only
            // those fields.
            image.EfficaciteMini = efficacite;
            common::FicheUtilisateur ecrite;
            const auto status = common::writeUserFields(cheminGroupe(fichier_), n, image, champs, &ecrite);
            if (!status.ok) {
                forms::MsgBox(status.message, forms::vbExclamation);
                return;
            }
            e.Utilisateur = ecrite;
            // The read values are refreshed per slot. After a failure further on, a second Valider
            // does not write the earlier slots again.
            NomsLus[n - 1] = ecrite.NomUtilisateur;
            CodesLus[n - 1] = ecrite.CodeUtilisateur;
        }
        // This runs only when all twenty slots were written, so after a failure the option still
        // counts as unsaved.
        optionLue_ = optionActuelle;
        efficaciteLue_ = efficacite;
    }
    // The password is written after the group records. If EcrirePilote fails, the window stays
    // open.
    if (!motDePasse.isEmpty()) {
        etat().Pilote.MotPasse = motDePasse;
        if (!EcrirePilote()) return;
    }
    Unload();
}

} // namespace launcher
