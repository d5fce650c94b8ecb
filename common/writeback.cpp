#include "common/writeback.h"

#include "common/paths.h"

#include <algorithm>

namespace common {
namespace {

// The refrigerants module's groups: progress, points, possible.
using Triple = std::array<qint16 FicheUtilisateur::*, 3>;
const std::array<Triple, 6> kRefrigerantGroups = {{
    {&FicheUtilisateur::AvancementFluide, &FicheUtilisateur::PointsFluide, &FicheUtilisateur::PossibleFluide},
    {&FicheUtilisateur::AvancementCours, &FicheUtilisateur::PointsCours, &FicheUtilisateur::PossibleCours},
    {&FicheUtilisateur::AvancementDiag134a, &FicheUtilisateur::PointsDiag134a,
     &FicheUtilisateur::PossibleDiag134a},
    {&FicheUtilisateur::AvancementDiag410A, &FicheUtilisateur::PointsDiag410A,
     &FicheUtilisateur::PossibleDiag410A},
    {&FicheUtilisateur::AvancementQCM, &FicheUtilisateur::PointsQCM, &FicheUtilisateur::PossibleQCM},
    {&FicheUtilisateur::AvancementPratique, &FicheUtilisateur::PointsPratique,
     &FicheUtilisateur::PossiblePratique},
}};

void copyModuleFields(FicheUtilisateur& to, const FicheUtilisateur& from, Module module) {
    switch (module) {
    case Module::Installation:
        to.PointsVestramo = from.PointsVestramo;
        to.PossibleVestramo = from.PossibleVestramo;
        break;
    case Module::Basics:
        to.PointsPalundre = from.PointsPalundre;
        to.PossiblePalundre = from.PossiblePalundre;
        break;
    case Module::Refrigerants:
        for (const Triple& t : kRefrigerantGroups)
            for (auto field : t)
                to.*field = from.*field;
        break;
    }
}

} // namespace

ScorePair modulePair(const FicheUtilisateur& r, Module module) {
    switch (module) {
    case Module::Installation:
        return {r.PointsVestramo, r.PossibleVestramo};
    case Module::Basics:
        return {r.PointsPalundre, r.PossiblePalundre};
    case Module::Refrigerants: {
        ScorePair sum;
        for (const Triple& t : kRefrigerantGroups) {
            sum.points += r.*t[1];
            sum.possible += r.*t[2];
        }
        return sum;
    }
    }
    return {};
}

qint16 saturated(int value) {
    return qint16(std::clamp(value, -32768, 32767));
}

void takeOffPair(FicheUtilisateur& record, ScorePair pair) {
    record.TotalPoints = saturated(std::max(0, record.TotalPoints - pair.points));
    record.TotalPossible = saturated(std::max(0, record.TotalPossible - pair.possible));
}

void takeOffModulePair(FicheUtilisateur& record, Module module) {
    takeOffPair(record, modulePair(record, module));
}

FileStatus updatePilote(const std::function<void(FichePilote&)>& change, FichePilote* written) {
    RecordFile file(pilotePath(), FichePilote::kLength, Creation::OnWrite);
    const RecordRead read = file.read(1);
    if (read.state == RecordState::Unreadable) return FileStatus::failure(read.message);
    FichePilote record = FichePilote::fromBytes(read.bytes);
    change(record);
    FileStatus status = file.write(1, record.toBytes());
    if (status.ok && written) *written = record;
    return status;
}

FileStatus writePiloteFields(const FichePilote& image, PiloteFields fields, FichePilote* written) {
    return updatePilote(
        [&](FichePilote& p) {
            if (fields & PiloteField::Lancement) p.Lancement = image.Lancement;
            if (fields & PiloteField::MotPasse) p.MotPasse = image.MotPasse;
            if (fields & PiloteField::NumUtilisateur) p.NumUtilisateur = image.NumUtilisateur;
            if (fields & PiloteField::BipCoupe) p.BipCoupe = image.BipCoupe;
            if (fields & PiloteField::NomGroupe) p.NomGroupe = image.NomGroupe;
            if (fields & PiloteField::CompteurQCM) p.CompteurQCM = image.CompteurQCM;
        },
        written);
}

FileStatus updateUserRecord(const QString& groupFile, int number,
                            const std::function<void(FicheUtilisateur&)>& change, FicheUtilisateur* written) {
    if (number < 1 || number > kUsersPerGroup)
        return FileStatus::failure(QStringLiteral("Le numéro de stagiaire %1 n’est pas valable (de 1 à %2) : "
                                                  "l’enregistrement n’a pas été fait.")
                                       .arg(number)
                                       .arg(kUsersPerGroup));
    RecordFile file(groupFile, FicheUtilisateur::kLength, Creation::Never);
    const RecordRead read = file.read(number);
    if (read.state == RecordState::Unreadable || read.state == RecordState::FileMissing)
        return FileStatus::failure(read.message + QStringLiteral(" L’enregistrement n’a pas été fait."));
    FicheUtilisateur record = FicheUtilisateur::fromBytes(read.bytes);
    change(record);
    FileStatus status = file.write(number, record.toBytes(), FicheUtilisateur::blank());
    if (status.ok && written) *written = record;
    return status;
}

FileStatus writeUserFields(const QString& groupFile, int number, const FicheUtilisateur& image,
                           UserFields fields, FicheUtilisateur* written) {
    return updateUserRecord(
        groupFile, number,
        [&](FicheUtilisateur& u) {
            if (fields & UserField::CodeUtilisateur) u.CodeUtilisateur = image.CodeUtilisateur;
            if (fields & UserField::NomUtilisateur) u.NomUtilisateur = image.NomUtilisateur;
            if (fields & UserField::EfficaciteMini) u.EfficaciteMini = image.EfficaciteMini;
            if (fields & UserField::Reserve2) u.Reserve2 = image.Reserve2;
        },
        written);
}

FileStatus resetUserRecord(const QString& groupFile, int number, FicheUtilisateur* written) {
    return updateUserRecord(groupFile, number, EffacerResultatsUtilisateur, written);
}

float performanceFromTotals(const FicheUtilisateur& r) {
    if (r.TotalPoints == 0) return 0.0f;
    if (r.TotalPossible <= 0) return r.Performance;
    return std::min(1.0f, float(double(r.TotalPoints) / double(r.TotalPossible)));
}

FileStatus writeModuleScore(const QString& groupFile, int number, Module module,
                            const FicheUtilisateur& image, const PerformanceRule& rule,
                            FicheUtilisateur* written) {
    return updateUserRecord(
        groupFile, number,
        [&](FicheUtilisateur& u) {
            takeOffModulePair(u, module);
            copyModuleFields(u, image, module);
            const ScorePair after = modulePair(u, module);
            u.TotalPossible = saturated(std::max(0, u.TotalPossible + after.possible));
            u.TotalPoints = saturated(std::max(0, u.TotalPoints + after.points));
            u.Performance = rule(u);
        },
        written);
}

} // namespace common
