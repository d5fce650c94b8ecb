#pragma once
// The installation drawing's seventeen marks as data: where each number stands on the drawing, the
// name expected there and the list offered for it.
#include <QString>
#include <QStringList>

namespace refrigerants::practical {

constexpr int kMarks = 17;

struct Mark {
    int number;
    int left, top;     // of the number on the drawing, twips from its top-left corner
    QString expected;  // ReponseAttendue
    QStringList names; // the list offered, in its order (not sorted)
};

// Mark 1 to 17.
const Mark& mark(int number);

} // namespace refrigerants::practical
