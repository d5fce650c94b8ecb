#include "forms/pictures.h"

#include "forms/app.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace forms {

QPixmap Picture::scaled(QSize size) const {
    if (isNull() || size == pixmap_.size() || size.isEmpty()) return pixmap_;
    if (!vector_) return pixmap_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap out(size);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    QSvgRenderer(file_).render(&painter);
    return out;
}

Picture LoadPicture(const QString& name) {
    Picture picture;
    QString path = name.trimmed();
    if (path.isEmpty()) return picture;
    path.replace(u'\\', u'/');
    // "\ImQcm\x.bmp" names a file of the program folder unless it is a full path that exists.
    QString file = resolvePath(path);
    if (!QDir::isAbsolutePath(path) || !QFileInfo::exists(file)) file = app().ProgramFile(path);
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == u"wmf" || suffix == u"emf") {
        file = resolvePath(file.chopped(3) + QStringLiteral("svg"));
        picture.vector_ = true;
    }
    picture.file_ = file;
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull())
        picture.failed_ = true;
    else
        picture.pixmap_ = QPixmap::fromImage(image);
    return picture;
}

} // namespace forms
