// The wiring drawings checked as an instructor traces them: the circuit lists that the drawings are
// made from (data/art/exercises/*.circuit) are walked by a small solver, which says which coils,
// lamps and heaters are fed for given states of the switches, relays holding their own contacts.
#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Element {
    QString kind, device, from, to;
};

class Circuit {
  public:
    // Reads either list: the ladder of the solenoid valve's schematic (KIND DEVICE MARK FROM TO
    // COLUMN TOP) or the oil pressure switch's wiring (inside/outside elements, wires to terminals).
    static Circuit parse(const QString& text) {
        Circuit c;
        for (QString line : text.split(u'\n')) {
            line = line.section(u'#', 0, 0).trimmed();
            const QStringList w = line.split(u' ', Qt::SkipEmptyParts);
            if (w.isEmpty() || w[0] == u"column" || w[0] == u"link" || w[0] == u"terminals" || w[0] == u"end")
                continue;
            if (w[0] == u"wire") {
                c.elements_.push_back({u"wire"_s, {}, w[1], w[2]});
            } else if (w[0] == u"inside" || w[0] == u"outside") {
                c.elements_.push_back({w[1], w[2], w[4], w[5]});
            } else {
                EXPECT_EQ(w.size(), 7) << line.toStdString();
                c.elements_.push_back({w[0], w[1], w[3], w[4]});
            }
        }
        return c;
    }
    static Circuit file(const char* name) {
        QFile f(QStringLiteral(SOURCE_DIR "/data/art/exercises/") + QString::fromUtf8(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        return parse(QString::fromUtf8(f.readAll()));
    }

    // A device worked from outside: a switch turned, a pressure or temperature switch tripped.
    void set(const char* device, bool actuated) {
        if (actuated)
            actuated_.insert(QString::fromUtf8(device));
        else
            actuated_.erase(QString::fromUtf8(device));
        settle();
    }
    bool fed(const char* device) {
        for (const Element& e : elements_)
            if (isLoad(e) && e.device == QString::fromUtf8(device) && loadFed(e)) return true;
        return false;
    }
    bool shortCircuit() {
        connect();
        return root(u"L"_s) == root(u"N"_s);
    }

  private:
    static bool isLoad(const Element& e) {
        return e.kind == u"coil" || e.kind == u"lamp" || e.kind == u"heater" || e.kind == u"clock";
    }
    bool on(const QString& device) const { return actuated_.count(device) || energised_.count(device); }
    bool closed(const Element& e) const {
        if (e.kind == u"wire") return true;
        if (e.kind == u"make" || e.kind == u"changeover") return on(e.device);
        if (e.kind == u"break") return !on(e.device);
        return false;
    }
    QString root(const QString& n) {
        QString r = n;
        while (parent_.count(r) && parent_[r] != r)
            r = parent_[r];
        return r;
    }
    // The nodes that closed contacts and wires join.
    void connect() {
        parent_.clear();
        for (const Element& e : elements_)
            if (closed(e)) {
                const QString a = root(e.from), b = root(e.to);
                if (a != b) parent_[a] = b;
            }
    }
    bool loadFed(const Element& e) {
        connect();
        const QString a = root(e.from), b = root(e.to), l = root(u"L"_s), n = root(u"N"_s);
        return l != n && ((a == l && b == n) || (a == n && b == l));
    }
    // Relays follow their coils until nothing changes any more.
    void settle() {
        for (int pass = 0; pass < 50; ++pass) {
            std::set<QString> next;
            for (const Element& e : elements_)
                if (e.kind == u"coil" && loadFed(e)) next.insert(e.device);
            if (next == energised_) return;
            energised_ = next;
        }
        ADD_FAILURE() << "the relays never settle";
    }

    std::vector<Element> elements_;
    std::set<QString> actuated_, energised_;
    std::map<QString, QString> parent_;
};

// --------------------------------------------------------------- single pump-down (CF_VEM2)

// Cold room running: main switches on, motor protection powered and healthy, oil pressure up,
// suction pressure above the low-pressure switch, the thermostat calling for cold.
Circuit running(Circuit c) {
    for (const char* d : {"S1", "S2", "PM", "DP", "BPR", "TH"})
        c.set(d, true);
    return c;
}

// What a single pump-down must do, step by step; each fault found is named.
std::vector<std::string> pumpDownFaults(const Circuit& circuit) {
    std::vector<std::string> faults;
    auto expect = [&](bool ok, const char* what) {
        if (!ok) faults.emplace_back(what);
    };
    Circuit c = running(circuit);
    expect(!c.shortCircuit(), "short circuit");
    expect(c.fed("KM2") && c.fed("Y1") && c.fed("KA1"), "running: compressor, valve and KA1 fed");
    expect(!c.fed("H1") && !c.fed("H2"), "running: fault lamps dark");
    expect(!c.fed("RC"), "running: crankcase heater off");
    c.set("TH", false);
    expect(!c.fed("Y1"), "thermostat open: valve closed");
    expect(c.fed("KM2"), "thermostat open: compressor pumps down");
    c.set("BPR", false);
    expect(!c.fed("KM2"), "pumped down: compressor stops on BP>");
    expect(c.fed("RC"), "stopped: crankcase heater on");
    c.set("BPR", true);
    expect(!c.fed("KM2"), "suction pressure rises: no restart before a cold demand");
    c.set("TH", true);
    expect(c.fed("KM2") && c.fed("Y1"), "cold demand: compressor restarts");
    // Each safety stops the compressor, H1 or H2 telling which.
    struct Safety {
        const char* device;
        bool trippedState;
        const char* lamp;
        const char* what;
    };
    const Safety safeties[] = {
        {"PM", false, "H1", "motor protection"},    {"OIL", true, "H1", "oil pressure switch"},
        {"BPS", true, "H1", "low-pressure safety"}, {"HP", true, "H1", "high-pressure switch"},
        {"F2", true, "H2", "compressor overload"},
    };
    for (const Safety& s : safeties) {
        Circuit t = running(circuit);
        t.set(s.device, s.trippedState);
        if (t.fed("KM2")) faults.push_back(std::string(s.what) + ": compressor still fed");
        if (!t.fed(s.lamp)) faults.push_back(std::string(s.what) + ": no fault lamp");
    }
    // An overload trip is shown whatever the cold demand: here with the room satisfied and the
    // evaporator pumped down, when nothing upstream of the compressor's coil is closed.
    Circuit o = running(circuit);
    o.set("TH", false);
    o.set("BPR", false);
    o.set("F2", true);
    expect(o.fed("H2"), "compressor overload while pumped down: no fault lamp");
    // A defrost cuts the cold demand: the valve closes and the evaporator fans keep running.
    Circuit d = running(circuit);
    d.set("P", true);
    expect(!d.fed("Y1") && d.fed("KM1"), "defrost: valve closed, fans on");
    return faults;
}

TEST(Circuits, TheSolenoidValveSchematicPumpsDownOnceAndStopsOnEverySafety) {
    EXPECT_EQ(pumpDownFaults(Circuit::file("cf_vem2.circuit")), std::vector<std::string>{});
}

// The walk finds the faults of the schematic as it was drawn before: no hold contact beside KA2, no
// KA1 in the compressor's branch, nothing cutting the cold demand in a defrost.
TEST(Circuits, TheWalkFindsTheFaultsOfTheFormerSchematic) {
    // Its motor protection contact is read as closed while the motor is protected.
    const Circuit former = Circuit::parse(uR"(
        make PM 11-12 L s1 ka1 110
        break OIL ΔPh> s1 s2 ka1 215
        break BPS BP< s2 s3 ka1 ImBPSrec
        break HP HP> s3 s4 ka1 305
        coil KA1 KA1 s4 N ka1 356
        break KA1 KA1 L f1 h1 ImKA1rec
        lamp H1 H1 f1 N h1 356
        make S1 S1 L d1 ka2 ImS1rec
        make TH θ d1 d2 ka2 225
        coil KA2 KA2 d2 N ka2 356
        make KA2 KA2 L v1 y1 180
        coil Y1 Y1 v1 N y1 ImY1rec
        make KA2 KA2 L e1 km1 160
        make KA3 KA3 L e1 ka3 ImKA3rec
        break F1 F1 e1 e2 km1 ImRTHrec
        coil KM1 KM1 e2 N km1 360
        make S2 S2 L c1 km2 110
        make KA2 KA2 c1 c2 km2 160
        make BPR BP> c2 c3 km2 ImBPrec
        break F2 95-96 c3 c5 km2 280
        coil KM2 KM2 c5 N km2 360
        make F2 97-98 c3 c6 h2 292
        lamp H2 H2 c6 N h2 356
        break KM2 KM2 L r1 rc ImKM2Orec
        heater RC RC r1 N rc 356
        make P P L p1 ka3r ImPrec
        coil KA3 KA3 p1 N ka3r 356
    )"_s);
    const std::vector<std::string> expected = {
        "thermostat open: compressor pumps down",
        "motor protection: compressor still fed",
        "oil pressure switch: compressor still fed",
        "low-pressure safety: compressor still fed",
        "high-pressure switch: compressor still fed",
        "compressor overload while pumped down: no fault lamp",
        "defrost: valve closed, fans on",
    };
    EXPECT_EQ(pumpDownFaults(former), expected);
}

// Every contact of the schematic carries its device's name, as the trainee finds it on the device:
// the compressor's overload is F2 on both its contacts, a name no other device of the drawing bears.
TEST(Circuits, TheSolenoidValveSchematicNamesTheOverloadOnItsContacts) {
    QFile f(QStringLiteral(SOURCE_DIR "/data/art/exercises/cf_vem2.circuit"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    std::set<std::string> overloadMarks;
    for (QString line : QString::fromUtf8(f.readAll()).split(u'\n')) {
        const QStringList w = line.section(u'#', 0, 0).split(u' ', Qt::SkipEmptyParts);
        if (w.size() != 7) continue;
        const QString name = w[2].section(u'_', 0, 0);
        if (w[1] == u"F2")
            overloadMarks.insert(w[2].toStdString());
        else
            EXPECT_NE(name, u"F2"_s) << "F2 also names " << w[1].toStdString();
    }
    EXPECT_EQ(overloadMarks, (std::set<std::string>{"F2_95-96", "F2_97-98"}));
}

// --------------------------------------------------------------- the oil pressure switch (PrHuil2)

std::vector<std::string> oilSwitchFaults(Circuit c) {
    std::vector<std::string> faults;
    auto expect = [&](bool ok, const char* what) {
        if (!ok) faults.emplace_back(what);
    };
    expect(!c.shortCircuit(), "short circuit");
    expect(!c.fed("KM") && !c.fed("TM") && !c.fed("HL"), "stopped: nothing fed");
    // The safeties allow running: the compressor starts before its oil pressure has built up.
    c.set("SAF", true);
    expect(c.fed("KM"), "start: compressor fed");
    expect(c.fed("TM"), "start: timer heated while the oil pressure builds up");
    expect(!c.fed("HL"), "start: fault lamp dark");
    c.set("DP", true);
    expect(c.fed("KM") && !c.fed("TM"), "oil pressure up: compressor runs, timer cold");
    expect(!c.fed("HL"), "normal running: fault lamp dark");
    // The oil pressure is lost long enough for the timer to run out.
    c.set("DP", false);
    c.set("TM", true);
    expect(!c.fed("KM"), "timer run out: compressor stopped");
    expect(c.fed("HL"), "timer run out: fault lamp lit");
    expect(!c.fed("TM"), "timer run out: heater cold once the compressor stops");
    expect(!c.fed("RC"), "the crankcase heater is no wire of this switch");
    return faults;
}

TEST(Circuits, TheOilPressureSwitchStopsTheCompressorAndLightsItsLampOnlyOnAFault) {
    EXPECT_EQ(oilSwitchFaults(Circuit::file("prhuilevb.circuit")), std::vector<std::string>{});
}

// The same answers on the former drawing's wire names: the lamp on 96, the coil on heater 4.
TEST(Circuits, TheWalkFindsTheFaultsOfTheFormerOilSwitchWiring) {
    const Circuit former = Circuit::parse(uR"(
        wire A 0
        wire B 3
        wire D 4
        wire E 95
        wire F 14
        wire G 13
        wire H 96
        inside break DP ΔPh> 13 14 1
        inside heater TM chauffage 3 4 1
        inside break TM 95-96 95 96 1
        inside make TM 97-98 95 98 1
        outside wire - - L A
        outside wire - - B N
        outside make SAF - L E
        outside coil KM KM D N
        outside make KM KM L F
        outside make S1 - L G
        outside lamp HL - H N
    )"_s);
    const std::vector<std::string> found = oilSwitchFaults(former);
    EXPECT_NE(std::find(found.begin(), found.end(), "start: compressor fed"), found.end());
    EXPECT_NE(std::find(found.begin(), found.end(), "normal running: fault lamp dark"), found.end());
}

} // namespace
