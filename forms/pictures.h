#pragma once
// Pictures loaded from files by name, as the windows' pictures, images and buttons show them.
#include <QPixmap>
#include <QString>

namespace forms {

class Picture {
  public:
    Picture() = default;
    explicit Picture(QPixmap pixmap) : pixmap_(std::move(pixmap)) {}

    // No picture: none was asked for, or it could not be read (then failed() is true).
    bool isNull() const { return pixmap_.isNull(); }
    bool failed() const { return failed_; }
    // The file actually read (after case-insensitive resolution and the metafile stand-in).
    const QString& fileName() const { return file_; }
    int widthPx() const { return pixmap_.width(); }
    int heightPx() const { return pixmap_.height(); }
    const QPixmap& pixmap() const { return pixmap_; }
    // The picture drawn at another size: vector pictures are drawn afresh, others smoothly scaled.
    QPixmap scaled(QSize size) const;

  private:
    friend Picture LoadPicture(const QString&);
    QPixmap pixmap_;
    QString file_;
    bool failed_ = false, vector_ = false;
};

// Reads a BMP, JPG, GIF or PNG file; a relative name is taken in the program folder, every
// component matched whatever its case. A Windows metafile name (.wmf, .emf) is served by the SVG
// drawing of the same base name. An empty name gives an empty picture; a missing or unreadable file
// gives an empty picture with failed() set, for the caller to report.
Picture LoadPicture(const QString& name = {});

} // namespace forms
