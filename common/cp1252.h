// Windows-1252, the code page of every text stored in the suite's record files.
// Text is QString inside the programs and one byte per character on disk; a character the code page
// cannot hold must be refused where it is typed (unencodable() and refusalMessage() say which).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace common {

// Every one of the 256 codes decodes; the five codes Windows-1252 leaves undefined (81, 8D, 8F, 90,
// 9D) become the C1 controls of the same number, so that any byte read comes back unchanged when
// the text is written again.
QString decodeCp1252(QByteArrayView bytes);

// One byte per character; a character outside the code page becomes '?'. Callers check with
// unencodable() first, so the replacement only ever meets text that slipped past that check.
QByteArray encodeCp1252(const QString& text);

// The distinct characters of text (in order of first appearance) that Windows-1252 cannot hold;
// a character outside the Basic Multilingual Plane counts as one character.
QString unencodable(const QString& text);

// "Le caractère « X » ne peut pas être enregistré." for the first such character, or an empty
// string when the whole text can be stored.
QString refusalMessage(const QString& text);

// The text as a field of width w holds it: its first w characters, blanks added up to w.
QString fitted(const QString& text, int width);

// Encoded and fitted to exactly width bytes.
QByteArray encodeFitted(const QString& text, int width);

// A text field as its readers take it: ending at its first zero byte, blanks kept.
QString fieldText(const QString& field);

// A text field without its padding: trailing blanks (and the NULs of a never-written record) cut.
QString withoutPadding(const QString& field);

} // namespace common
