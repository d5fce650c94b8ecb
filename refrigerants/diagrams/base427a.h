#pragma once
// The R427A property database, read only: an SQLite file under the name R427A.mdb. A table is
// read whole ("SELECT * FROM" it), its first row matching a numeric criterion is found, and fields
// are read by name. Nothing is ever written and the file is never created.
#include <QString>
#include <optional>
#include <vector>

namespace refrigerants {

class Base427A {
  public:
    // Opens the file read only; false when it is missing or is not a database.
    bool ouvrir(const QString& chemin);
    void fermer();

    struct Ligne {
        std::vector<std::pair<QString, double>> champs;
        // The field by name; nothing when the table has no such field or it holds no number.
        std::optional<double> champ(const QString& nom) const;
    };
    // "SELECT * FROM <table>": every row in stored order; false when the table cannot be read.
    bool ouvrirTable(const QString& table);
    enum class Comparaison { Egal, SuperieurOuEgal };
    // The first row, in stored order, whose field compares so with the value.
    std::optional<Ligne> trouverPremier(const QString& champ, Comparaison c, double valeur) const;

  private:
    QString chemin_;
    bool ouverte_ = false;
    std::vector<Ligne> lignes_;
};

} // namespace refrigerants
