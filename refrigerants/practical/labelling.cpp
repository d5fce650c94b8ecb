/*
 * Builds the drawing's seventeen marks once, on the first call to mark, from function-local
 * statics. names turns the UTF-8 literals into a QStringList. Marks 1, 2 and 13 each get their own
 * list, and the other fourteen marks share one. Each Mark copies its list into its own names
 * member. Every mark's expected name is one of the entries of its list, so each mark can be
 * answered from what it offers.
 */
#include "refrigerants/practical/labelling.h"
#include <array>

namespace refrigerants::practical {
namespace {

// Decodes each literal as UTF-8 so accented names such as "Détendeur" keep their letters; the
// order of the braces is the order of the list.
QStringList names(std::initializer_list<const char*> items) {
    QStringList out;
    for (const char* i : items)
        out << QString::fromUtf8(i);
    return out;
}

// Marks 3 to 12 and 14 to 17.
const QStringList& common() {
    // Eighteen names, built on the first call and reused by every later one; the reference
    // returned stays valid for the rest of the program.
    static const QStringList l = names(
        {"Compresseur", "Condenseur", "Reservoir liquide", "Vanne de refoulement", "Vanne départ liquide",
         "Vanne de charge", "Déshydrateur", "Voyant liquide", "Détendeur", "Distributeur de liquide",
         "Evaporateur", "Piège à huile", "Tube d'aspiration", "Eliminateur de vibrations",
         "Vanne d'aspiration", "Pressostat sécurité HP", "Pressostat sécurité BP", "Tube liquide"});
    return l;
}

// Mark 1: also "Séparateur d'huile", never expected.
const QStringList& list1() {
    static const QStringList l =
        names({"Compresseur", "Condenseur", "Séparateur d'huile", "Vanne départ liquide", "Vanne de charge",
               "Déshydrateur", "Voyant liquide", "Détendeur", "Distributeur de liquide", "Evaporateur",
               "Piège à huile", "Tube d'aspiration", "Eliminateur de vibrations", "Vanne d'aspiration",
               "Pressostat sécurité HP", "Pressostat sécurité BP", "Reservoir liquide", "Tube liquide",
               "Vanne de refoulement"});
    return l;
}

// Mark 2: also "Séparateur d'huile", never expected.
const QStringList& list2() {
    static const QStringList l =
        names({"Compresseur", "Condenseur", "Déshydrateur", "Voyant liquide", "Détendeur",
               "Distributeur de liquide", "Evaporateur", "Piège à huile", "Tube d'aspiration",
               "Eliminateur de vibrations", "Vanne d'aspiration", "Pressostat sécurité HP",
               "Pressostat sécurité BP", "Reservoir liquide", "Séparateur d'huile", "Tube liquide",
               "Vanne de refoulement", "Vanne départ liquide", "Vanne de charge"});
    return l;
}

// Mark 13: the only list with "Egalisation externe".
const QStringList& list13() {
    // Nineteen names; this list keeps "Piège à huile" as well, so the extra entry here is
    // "Egalisation externe", the name expected at mark 13.
    static const QStringList l =
        names({"Compresseur", "Condenseur", "Egalisation externe", "Reservoir liquide", "Déshydrateur",
               "Vanne de refoulement", "Vanne départ liquide", "Vanne de charge", "Détendeur",
               "Distributeur de liquide", "Evaporateur", "Piège à huile", "Tube d'aspiration",
               "Eliminateur de vibrations", "Vanne d'aspiration", "Pressostat sécurité HP",
               "Pressostat sécurité BP", "Tube liquide", "Voyant liquide"});
    return l;
}

} // namespace

const Mark& mark(int number) {
    // Entry n sits at index n - 1 and the numbers run 1 to 17 in order, so the number stored in a
    // Mark matches the one it was looked up by.
    static const std::array<Mark, kMarks> marks = {{
        {1, 3720, 7080, QString::fromUtf8("Reservoir liquide"), list1()},
        {2, 4920, 2760, QString::fromUtf8("Piège à huile"), list2()},
        {3, 7800, 950, QString::fromUtf8("Détendeur"), common()},
        {4, 3970, 6480, QString::fromUtf8("Vanne départ liquide"), common()},
        {5, 2400, 5880, QString::fromUtf8("Eliminateur de vibrations"), common()},
        {6, 2640, 5400, QString::fromUtf8("Vanne de charge"), common()},
        {7, 3820, 5760, QString::fromUtf8("Déshydrateur"), common()},
        {8, 3720, 5040, QString::fromUtf8("Voyant liquide"), common()},
        {9, 7920, 1560, QString::fromUtf8("Distributeur de liquide"), common()},
        {10, 3000, 7340, QString::fromUtf8("Vanne d'aspiration"), common()},
        {11, 240, 5760, QString::fromUtf8("Condenseur"), common()},
        {12, 1440, 7065, QString::fromUtf8("Vanne de refoulement"), common()},
        {13, 5420, 2030, QString::fromUtf8("Egalisation externe"), list13()},
        {14, 5280, 1320, QString::fromUtf8("Tube liquide"), common()},
        {15, 1080, 5520, QString::fromUtf8("Pressostat sécurité HP"), common()},
        {16, 7440, 2760, QString::fromUtf8("Evaporateur"), common()},
        {17, 2520, 4560, QString::fromUtf8("Tube d'aspiration"), common()},
    }};
    // Number 1 reads index 0 and 17 reads index 16; 0 or 18 falls outside, and at() throws
    // std::out_of_range instead of reading past the array.
    return marks.at(static_cast<size_t>(number - 1));
}

} // namespace refrigerants::practical
