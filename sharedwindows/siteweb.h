// The maker's web address that every about box of the suite shows and opens: the key `SiteWeb` of
// section `[Accueil]` of the suite's settings file (KORMILAN5.ini), read alike by every program.
#pragma once

#include <QString>

namespace forms {
class Label;
}

namespace modules {

QString adresseWeb();
// Opens the address in the browser; one that no browser opened is told in a box.
void ouvrirAdresseWeb(const QString& adresse);
// Writes the address in `label` on as many lines as it needs to stay `largeur` twips wide at most:
// an address has no blank to wrap at, a line ends after the last character that fits. The label
// then sizes itself to those lines.
void ecrireAdresse(forms::Label& label, const QString& adresse, double largeur);

} // namespace modules
