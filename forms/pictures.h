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
// Starts decoding the pictures named (as LoadPicture takes them) on another thread, for a
// program's first window: its LoadPicture of each then takes the decoded picture, waiting for it if
// need be, instead of decoding it while the window is kept from being shown. Each is taken once; a
// name that is never loaded costs only the decoding. Missing files are left to LoadPicture.
void preloadPictures(const QStringList& names);
// The pictures a window is about to show (a book's page on display and the pages either side of
// it), decoded on another thread while the user reads: LoadPicture of one of them takes it decoded
// instead of decoding it between the click and the paint (a 600 x 550 page costs some 11 million
// instructions). One that is still waiting its turn is decoded by LoadPicture itself, one being
// decoded is waited for; a file changed or removed since it was decoded is read again. Each call
// replaces the set of the call before (what is not named again is dropped, so that a book keeps
// three pages in memory, not every page it has shown): one window reads ahead at a time. Missing
// files are left to LoadPicture; an empty list drops them all.
void expectPictures(const QStringList& names);

} // namespace forms
