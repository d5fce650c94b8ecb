/*
 * The address comes from the settings, and the label measures itself to find where each line ends.
 */
#include "sharedwindows/siteweb.h"

#include "forms/app.h"
#include "forms/label.h"
#include "forms/msgbox.h"

#include <QStringList>

namespace modules {

QString adresseWeb() {
    // The last argument is returned when the key is absent.
    return forms::app().GetSetting(QStringLiteral("KORMILAN5"), QStringLiteral("Accueil"),
                                   QStringLiteral("SiteWeb"), QStringLiteral("www.kormilan.example"));
}

void ouvrirAdresseWeb(const QString& adresse) {
    if (!forms::app().OpenUrl(adresse))
        forms::MsgBox(QStringLiteral("L'adresse « %1 » n'a pas pu être ouverte : aucun navigateur ne "
                                     "l'a affichée.")
                          .arg(adresse),
                      forms::vbExclamation);
}

void ecrireAdresse(forms::Label& label, const QString& adresse, double largeur) {
    label.setUseMnemonic(false);
    label.setWordWrap(false);
    label.setAutoSize(true);
    QStringList lignes;
    QString ligne;
    for (const QChar c : adresse) {
        label.setCaption(ligne + c);
        // A line breaks before the character that makes it wider than largeur, but a line's first
        // character always stays: with room for three, "abcdefg" gives "abc", "def", "g".
        if (!ligne.isEmpty() && label.Width() > largeur) {
            lignes << ligne;
            ligne = c;
        } else {
            ligne += c;
        }
    }
    lignes << ligne;
    label.setCaption(lignes.join(u'\n'));
}

} // namespace modules
