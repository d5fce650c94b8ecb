/*
 * Keeps the launcher's single quiz state for the run and does the look-ups the quiz windows share:
 * quiz paths in `QCM`, question pictures in `ImQcm`, and fitting a picture into a given space. A
 * picture is found by its stored name, loaded, and kept together with the path it came from, so
 * that a picture too large can be read again and scaled.
 */
#include "launcher/quiz/etatqcm.h"

#include "common/cp1252.h"
#include "common/paths.h"
#include "forms/pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace launcher {

namespace {
EtatQCM& instance() {
    // Built on the first call of either accessor; every window gets this same object.
    static EtatQCM state;
    return state;
}
} // namespace

EtatQCM& etatQCM() {
    return instance();
}

void reinitialiserEtatQCM() {
    // Assigning a default-built state clears the records and the name in place, so references
    // already handed out stay valid.
    instance() = EtatQCM{};
}

QString cheminQuestionnaire(const QString& nomFichier) {
    const QString dossier = common::quizFolder();
    const QString trouve = common::findEntry(dossier, nomFichier);
    // With no match, the name is joined to the folder as given, which is the path a new quiz is
    // created at.
    return trouve.isEmpty() ? QDir(dossier).filePath(nomFichier) : trouve;
}

ImageQCM chargerImageQCM(const QString& nomImage) {
    const QString nom = texteChamp(nomImage);
    // A stored name is typed by hand: it names a file of `ImQcm` or nothing.
    if (nom.isEmpty() || !common::isPlainName(nom)) return {{}, kFichierInexistant, {}};
    const QString dossier = common::programPath(QStringLiteral("ImQcm"));
    const QString fichier = QFileInfo(dossier).isDir() ? common::findEntry(dossier, nom) : QString();
    if (fichier.isEmpty() || !QFileInfo(fichier).isFile()) return {{}, kFichierInexistant, {}};
    bool ok = false;
    forms::Picture image = forms::LoadPicture(QStringLiteral("ImQcm/") + QFileInfo(fichier).fileName(), &ok);
    if (!ok || image.isNull()) return {{}, QStringLiteral("Ce fichier n'est pas une image"), {}};
    return {image, {}, fichier};
}

forms::Picture imageDansSaPlace(const ImageQCM& image, int largeur, int hauteur) {
    if (image.picture.widthPixels() <= largeur && image.picture.heightPixels() <= hauteur)
        return image.picture;
    // The file is read again at full size, so scaling starts from the original pixels: a 1300 x
    // 350 picture in a 650 x 350 space comes out 650 x 175.
    const QImage lue(image.fichier);
    if (lue.isNull() || largeur < 1 || hauteur < 1) return image.picture;
    return forms::Picture::fromImage(
        lue.scaled(largeur, hauteur, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QString texteChamp(const QString& champ) {
    return common::fieldText(champ).trimmed();
}

} // namespace launcher
