// R427A.mdb: the cycle tool's property rows, an SQLite file under the name the tool opens.
#include "fluids/fluids.h"
#include "fluids/rosee427a.h"
#include "fluids/scale.h"
#include "thermo/error.h"
#include "thermo/gen/outputs.h"
#include "thermo/refrigerant.h"

#include <cmath>
#include <filesystem>
#include <sqlite3.h>
#include <sstream>
#include <string>

namespace thermogen {

namespace {

double rounded(double v, int decimals) {
    const double f = std::pow(10.0, decimals);
    return std::round(v * f) / f;
}

class Database {
  public:
    explicit Database(const std::filesystem::path& path) : path_(path) {
        std::filesystem::remove(path);
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) fail("ouverture");
        exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN");
    }
    ~Database() { sqlite3_close(db_); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void exec(const std::string& sql) {
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) fail(sql.substr(0, 40));
    }
    void insert(const std::string& table, const std::vector<double>& values) {
        std::string sql = "INSERT INTO " + table + " VALUES (";
        for (std::size_t i = 0; i < values.size(); ++i)
            sql += i ? ",?" : "?";
        sql += ")";
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) fail("préparation");
        for (std::size_t i = 0; i < values.size(); ++i)
            sqlite3_bind_double(st, static_cast<int>(i + 1), values[i]);
        const int rc = sqlite3_step(st);
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) fail("insertion");
    }
    void commit() { exec("COMMIT"); }

  private:
    [[noreturn]] void fail(const std::string& what) {
        throw thermo::Error("base " + path_.string() + " : " + what + " (" + sqlite3_errmsg(db_) + ")");
    }
    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
};

// The blend's dew pressure at a whole temperature is read back by the tool's own dew table within a
// degree (its steps are uneven in places); further off, the equation is not R427A's, and nothing is
// written from it.
void holdsToTheToolsTable(int tr, double p) {
    if (std::abs(fluids::roseeDe427A(p) - tr) <= 1) return;
    std::ostringstream o;
    o << "R427A : la pression de rosée à " << tr << " °C, " << p
      << " bar, ne tient pas la table des températures de rosée de l'outil de cycle";
    throw thermo::Error(o.str());
}

} // namespace

void writeDatabase(const Paths& paths) {
    const thermo::Refrigerant blend =
        thermo::openRefrigerant(fluids::fluid("R427A"), paths.refprops.string());
    const fluids::DiagramScale scale = fluids::r427aScale();
    const std::filesystem::path target = paths.program / "R427A.mdb", temp = paths.program / "R427A.mdb.tmp";
    {
        Database db(temp);
        // The superheats a real installation gives, a compressor's discharge 30 to 45 K above the
        // condensing dew point and more on a low-temperature plant, are all read.
        const int superheats = 80;
        std::string columns = "P REAL, Tr INTEGER, Y REAL";
        for (int n = 0; n <= superheats; ++n)
            columns += ", \"" + std::to_string(n) + "s\" REAL";
        db.exec("CREATE TABLE H_vapeur_427 (" + columns + ")");
        db.exec("CREATE TABLE H_liquide_427 (Tb REAL, Pb REAL, EL REAL)");
        // One row per whole dew temperature the tool's lookup can return; the superheated
        // enthalpies along the row's dew pressure.
        for (int tr = -28; tr <= 65; ++tr) {
            const thermo::State dew = blend.saturation(tr + 273.15).vapour;
            holdsToTheToolsTable(tr, dew.p);
            const double p = rounded(dew.p, 2);
            std::vector<double> row{p, double(tr), rounded(scale.heightFor(p), 2), rounded(dew.h, 1)};
            for (int n = 1; n <= superheats; ++n)
                row.push_back(rounded(blend.single(dew.p, tr + n + 273.15, false).h, 1));
            db.insert("H_vapeur_427", row);
        }
        // Saturated liquid every half degree, in ascending order: the tool takes the first row at
        // or above the typed temperature.
        for (int k = -80; k <= 170; ++k) {
            const double tb = k / 2.0;
            const thermo::State bubble = blend.saturation(tb + 273.15).liquid;
            db.insert("H_liquide_427", {tb, rounded(bubble.p, 2), rounded(bubble.h, 1)});
        }
        db.commit();
    }
    std::filesystem::rename(temp, target);
}

} // namespace thermogen
