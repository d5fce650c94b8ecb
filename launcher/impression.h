// Where a printout goes when the machine has no printer.
#pragma once

#include <QString>

namespace launcher {

// The PDF file of one printout: in the folder of the file the settings name (KORMILAN5, Impression,
// FichierPDF; the documents folder by default), named "KORMILAN - " + subject. A name already taken
// gets " (2)", " (3)"... so that no printout replaces another: the group results and a quiz's results
// printed one after the other are two files, and the message after each names its own.
QString fichierPdf(const QString& subject);

} // namespace launcher
