// Numbered texts: each program's captions, prompts and questions, looked up by number in one table
// per program. The table is a UTF-8 text file built into the program as a resource, one text a line:
// its number, a tab, then the text exactly as shown (blanks kept at both ends); empty lines and
// lines starting with '#' are not texts. Every program reads its table here, the same way.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace common {

// A table read from its lines. A line that does not start with a number and a tab, or repeats a
// number, is refused: the table stays empty and `erreur` tells which line.
struct TableTextes {
    QHash<int, QString> textes;
    QString erreur;
};
TableTextes lireTableTextes(const QByteArray& contenu);

// Text number n of the table in the resource `ressource` (":/launcher/kormilan_textes.txt"), read
// once; an empty text for a number the table lacks. The table is part of the build: a fault in it
// is written once to the error output, and its texts are then empty.
QString texteNumerote(const QString& ressource, int n);

} // namespace common
