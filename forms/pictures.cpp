#include "forms/pictures.h"

#include "forms/app.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace forms {

QString pictureFile(const QString& name) {
    QString path = name.trimmed();
    if (path.isEmpty()) return path;
    path.replace(u'\\', u'/');
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"wmf" || suffix == u"emf") path = path.chopped(3) + QStringLiteral("svg");
    // "\ImQcm\x.bmp" names a file of the program folder; no name leaves it.
    return app().ProgramFile(path);
}

Picture LoadPicture(const QString& name, bool* ok) {
    const QString file = pictureFile(name);
    // An empty name clears; a name refused by the resolver is a failure like a missing file.
    if (ok) *ok = file.isEmpty() == name.trimmed().isEmpty();
    if (file.isEmpty()) return {};
    // By its suffix first: the built-in formats then load no image plugin, which keeps a program's
    // start light; a file whose content is not what its suffix says is read by its content.
    QImage image;
    {
        // Asked for the suffix's format alone: otherwise Qt asks every image plugin whether it
        // reads a built-in format (BMP, PNG), loading them all.
        QImageReader bySuffix(file, QFileInfo(file).suffix().toLower().toLatin1());
        bySuffix.setAutoDetectImageFormat(false);
        image = bySuffix.read();
    }
    if (image.isNull()) {
        QImageReader reader(file);
        reader.setDecideFormatFromContent(true);
        image = reader.read();
    }
    if (image.isNull() && ok) *ok = false;
    return image.isNull() ? Picture() : Picture::fromImage(image);
}

} // namespace forms
