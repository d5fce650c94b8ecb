#pragma once
// The module of occasional services (forms/plugins/services.cpp): sounds and printing, with the
// multimedia and print libraries they need, loaded on first use from the program folder. Layer use.
#include <QString>

class QPagedPaintDevice;

namespace forms::detail {

// Whether the module is loaded (loading it if it is not); false when it cannot be found.
bool servicesAvailable();
// Plays a wave file; false when the module is missing.
bool playSoundFile(const QString& file);
// Whether the system has a default printer (false when the module is missing).
bool hasPrinter();
// A printer to paint on (a PDF file when pdfFile is not empty), or null: *noPrinter tells whether
// the system has none (else the module is missing). Closed by closePrinter.
QPagedPaintDevice* openPrinter(const QString& docName, const QString& pdfFile, bool* noPrinter);
void closePrinter(QPagedPaintDevice* printer);

} // namespace forms::detail
