// The module's numbered texts: questions, answers, explanations and captions, looked up by number
// in the table compiled into the program (common/textes.h).
#pragma once

#include <QString>

namespace installation {

// Text number n; an empty text when the table has no such number.
QString Texte(int n);

// A piece of a text cut at fixed character positions, as the explanations and the notes pages cut
// theirs: `longueur` characters from the 1-based character `debut`, fewer where the text ends
// sooner; nothing for a position before the first character or a length of zero.
QString tranche(const QString& texte, int debut, int longueur);

} // namespace installation
