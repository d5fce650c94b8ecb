// The services a program needs only now and then - playing a sound, printing - with the libraries
// they bring (multimedia, audio, network, print system). A program loads this module the first time
// it plays or prints, so that its start loads no more than a bare window does (forms/detail/services.h).
#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSoundEffect>
#include <QString>
#include <QUrl>

extern "C" {

// Plays a wave file without waiting, cutting off the sound that plays.
Q_DECL_EXPORT void formsPlaySound(const QString* file) {
    static QSoundEffect* effect = nullptr;
    if (!effect) effect = new QSoundEffect(qApp); // owned by the application object
    effect->stop();
    effect->setSource(QUrl::fromLocalFile(*file));
    effect->play();
}

// A printer at its high resolution, ready to paint on; into a PDF file when pdfFile is not empty.
// Null, with *noPrinter set, when the system has no printer.
Q_DECL_EXPORT QPagedPaintDevice* formsOpenPrinter(const QString* docName, const QString* pdfFile,
                                                  bool* noPrinter) {
    *noPrinter = false;
    if (pdfFile->isEmpty() && QPrinterInfo::defaultPrinter().isNull()) {
        *noPrinter = true;
        return nullptr;
    }
    auto* printer = new QPrinter(QPrinter::HighResolution);
    if (!pdfFile->isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(*pdfFile);
    }
    printer->setDocName(*docName);
    return printer;
}

Q_DECL_EXPORT bool formsHasPrinter() {
    return !QPrinterInfo::defaultPrinter().isNull();
}

Q_DECL_EXPORT void formsClosePrinter(QPagedPaintDevice* printer) {
    delete printer;
}
}
