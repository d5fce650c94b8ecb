// The practical exercise and the course: their entries in the main window's menus and close list.
#include "refrigerants/course/cours.h"
#include "refrigerants/fenetres.h"
#include "refrigerants/practical/misservice.h"
#include "refrigerants/practical/questions.h"

namespace refrigerants {

void entrerFenetresPratique() {
    entrer(Fenetre::Cours, accesDe<Cours>());
    // The practical exercise is one entry of the close list for its two windows: whichever is open
    // is closed with its own close step, which stores the attempt (the commissioning must not stay
    // open beside another exercise, whose first read would drop its unwritten answers).
    entrer(Fenetre::Questions,
           Acces{[] { forms::form<Questions>().Show(); },
                 [] {
                     if (forms::exists<MisService>() && forms::form<MisService>().Loaded())
                         forms::form<MisService>().Unload();
                     if (forms::exists<Questions>() && forms::form<Questions>().Loaded())
                         forms::form<Questions>().Unload();
                 },
                 [] {}});
}

} // namespace refrigerants
