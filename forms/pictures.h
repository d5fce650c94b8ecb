#pragma once
// Pictures loaded from files by name, for windows, picture boxes, images and buttons.
#include "forms/surface.h"

#include <QString>
#include <QStringList>

namespace forms {

// Reads a BMP, JPG, GIF or PNG file. A name ("\ImQcm\Vanne.bmp") is taken in the program folder,
// every component matched whatever its case (App::ProgramFile); a name that would leave the folder
// ("..", a drive) reads nothing. A Windows metafile name (.wmf,
// .emf) is served by the SVG drawing of the same base name. An empty name gives an empty picture
// (and *ok true); a missing or unreadable file gives an empty picture and *ok false, for the
// caller to report.
Picture LoadPicture(const QString& name = {}, bool* ok = nullptr);
// The file LoadPicture reads for `name` (after resolution and the metafile stand-in).
QString pictureFile(const QString& name);
// Pictures named (as LoadPicture takes them) are decoded ahead of their use, in the order named, on
// another thread: LoadPicture of one then takes it decoded instead of decoding it while the user
// waits (a 600 x 550 page costs some 11 million instructions). One still waiting its turn is decoded
// by LoadPicture itself, one being decoded is waited for, and one whose file changed or was removed
// since it was decoded is read again. Missing files are left to LoadPicture.
//
// The pictures of a program's first window, decoded while the window is built: each is taken once,
// by the first LoadPicture of its name, and then dropped; a name that is never loaded costs only the
// decoding. A later call adds its names to those not taken yet.
void preloadPictures(const QStringList& names);
// The pictures a window is about to show (a book's page on display and the pages either side of
// it), decoded while the user reads and taken as often as they are loaded. Each call replaces the
// set of the call before, and the first window's pictures not taken by then: what is not named
// again is dropped, so that a book keeps three pages in memory, not every page it has shown (one
// window reads ahead at a time). An empty list drops them all.
void expectPictures(const QStringList& names);

} // namespace forms
