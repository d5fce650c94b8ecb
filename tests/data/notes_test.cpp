// The module's shipped notes and sounds: cuaderno.kor must give, slice by slice, the page lines
// written in its source; presec.txt must split into two pages that begin and end on whole lines;
// the answer sounds must be short playable waves.
#include "common/cp1252.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace {

const QString kSource = QStringLiteral(SOURCE_DIR);
const QString kShipped = QStringLiteral(SOURCE_DIR "/data/program");
const QString kProgram = QStringLiteral(PROGRAM_DIR);

QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

struct Slice {
    int record;
    int start;  // 1-based
    int length; // as the page table gives it; one slice runs past the record's end
};

// The notes windows' slices in printing order, page by page (drier pages 1 to 7, then the sight
// glass pages 1 and 2), transcribed from the window layouts and kept apart from the build tool's
// own table so that a slip in either shows up here.
// clang-format off
const std::vector<std::vector<Slice>> kPages = {
    {{1, 1, 12},   {1, 14, 93},  {1, 107, 21}, {1, 129, 89}, {1, 218, 88}, {1, 306, 82},
     {1, 388, 90}, {1, 479, 89}, {1, 569, 13}, {1, 583, 88}, {1, 672, 91}, {1, 764, 90},
     {2, 1, 92},   {2, 94, 88},  {2, 183, 92}, {2, 275, 54}},
    {{2, 329, 88}, {2, 420, 82}, {2, 502, 87}, {2, 589, 90}, {2, 680, 92}, {2, 773, 92},
     {2, 865, 89}, {3, 1, 83},   {3, 84, 86},  {3, 170, 81}, {3, 251, 35}},
    {{3, 286, 32}, {3, 319, 86}, {3, 405, 89}, {3, 495, 86}, {3, 581, 36}, {3, 617, 88},
     {3, 705, 90}, {3, 795, 90}, {4, 1, 19},   {4, 20, 18},  {4, 38, 19},  {4, 57, 19},
     {4, 76, 19},  {4, 95, 18},  {4, 113, 18}, {4, 131, 16}, {4, 147, 20}, {4, 166, 12},
     {4, 178, 8}},
    {{4, 187, 68}, {4, 255, 99}, {4, 354, 88}, {4, 442, 90}, {4, 532, 83}, {4, 615, 56},
     {4, 672, 89}, {4, 761, 39}, {4, 800, 90}, {4, 894, 70}, {5, 1, 89},   {5, 91, 89},
     {5, 180, 84}, {5, 265, 90}, {5, 355, 90}, {5, 446, 54}},
    {{5, 500, 86}, {5, 586, 85}, {5, 671, 85}, {5, 756, 22}, {5, 779, 40}, {6, 1, 87},
     {6, 88, 86},  {6, 174, 34}, {6, 209, 60}, {6, 269, 95}, {6, 364, 81}},
    {{6, 444, 90}, {6, 534, 86}, {6, 621, 36}, {6, 657, 89}, {6, 746, 88}, {6, 834, 46},
     {6, 880, 85}, {6, 964, 70}},
    {{7, 1, 36},   {7, 37, 90},  {7, 127, 91}, {7, 219, 33}, {7, 252, 83}, {7, 336, 81},
     {7, 418, 45}, {7, 463, 43}, {7, 506, 12}, {7, 519, 41}, {7, 560, 47}, {7, 608, 46},
     {7, 654, 43}, {7, 697, 39}, {7, 736, 45}, {7, 781, 35}},
    {{8, 1, 50},   {8, 51, 49},  {8, 100, 16}, {8, 117, 46}, {8, 164, 47}, {8, 211, 47},
     {8, 259, 11}, {8, 271, 45}, {8, 316, 31}, {8, 348, 48}, {8, 396, 46}, {8, 442, 46},
     {8, 488, 25}, {8, 513, 51}, {8, 565, 52}, {8, 618, 33}, {8, 651, 53}, {8, 705, 54},
     {8, 760, 47}},
    {{8, 807, 31}, {8, 839, 29}, {8, 868, 31}, {8, 900, 30}, {8, 930, 29}, {9, 1, 32},
     {9, 34, 27},  {9, 61, 27},  {9, 88, 27},  {9, 115, 29}, {9, 145, 9},  {9, 154, 26},
     {9, 180, 27}, {9, 207, 30}, {9, 237, 20}},
};
// clang-format on

constexpr int kRecord = 1000;

QString key(const Slice& s) {
    return QStringLiteral("%1:%2/%3").arg(s.record).arg(s.start).arg(s.length);
}

struct SourceLine {
    QString slice; // "r:s/n", without the blanks prefix or the hyphen mark
    QString text;
    bool hyphen;
};

// The page lines of data/texts/cuaderno.txt in their order; comments and empty page lines skipped.
std::vector<SourceLine> sourceLines() {
    static const QRegularExpression marker(QStringLiteral(R"(^(?:\d+\*)?(\d+:\d+/\d+)(-?)\|(.*)$)"));
    std::vector<SourceLine> lines;
    const QString text = QString::fromUtf8(readAll(kSource + "/data/texts/cuaderno.txt"));
    for (const QString& raw : text.split('\n')) {
        const auto m = marker.match(raw);
        if (m.hasMatch()) lines.push_back({m.captured(1), m.captured(3), !m.captured(2).isEmpty()});
    }
    return lines;
}

QString trimmedRight(QString s) {
    while (s.endsWith(' '))
        s.chop(1);
    return s;
}

class NotesFile : public ::testing::Test {
  protected:
    void SetUp() override {
        bytes = readAll(kShipped + "/cuaderno.kor");
        ASSERT_EQ(bytes.size(), 9 * kRecord) << "nine records of 1000 characters";
        text = common::decodeCp1252(bytes);
    }
    // The characters a window prints for slice s: cut at the end of the record.
    QString cut(const Slice& s) const {
        const int from = (s.record - 1) * kRecord + s.start - 1;
        const int n = std::min(s.length, kRecord - (s.start - 1));
        return text.mid(from, n);
    }
    QByteArray bytes;
    QString text;
};

TEST_F(NotesFile, EverySliceReadsAsItsSourceLineInPageOrder) {
    const auto lines = sourceLines();
    std::vector<Slice> order;
    for (const auto& page : kPages)
        order.insert(order.end(), page.begin(), page.end());
    ASSERT_EQ(order.size(), 131u);
    ASSERT_EQ(lines.size(), order.size()) << "one source line per slice";
    for (size_t i = 0; i < order.size(); ++i) {
        const Slice& s = order[i];
        SCOPED_TRACE(key(s).toStdString());
        EXPECT_EQ(lines[i].slice.toStdString(), key(s).toStdString())
            << "source line out of the pages' order";
        const QString shown = cut(s);
        EXPECT_EQ(trimmedRight(shown).toStdString(), trimmedRight(lines[i].text).toStdString());
        EXPECT_FALSE(shown.trimmed().isEmpty()) << "an empty slice prints nothing on its line";
    }
}

TEST_F(NotesFile, TheHyphenatedBreakJoinsItsWordAcrossTheLines) {
    // Page 3 prints 4:95/18 with a hyphen after it: the slice must end inside a word, flush with
    // its last character, or the hyphen would stand after blanks.
    const QString part = cut({4, 95, 18});
    ASSERT_EQ(part.size(), 18);
    EXPECT_TRUE(part.back().isLetter()) << part.toStdString();
    EXPECT_TRUE(cut({4, 113, 18}).front().isLetter()) << "the word goes on at the next line's start";
}

TEST_F(NotesFile, CharactersNoSliceShowsAreBlanksAndSlicesBeginOnPrintableText) {
    std::set<int> covered;
    for (const auto& page : kPages)
        for (const Slice& s : page)
            for (int i = 0; i < cut(s).size(); ++i)
                covered.insert((s.record - 1) * kRecord + s.start - 1 + i);
    for (int at = 0; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (!covered.count(at)) {
            EXPECT_EQ(c, QChar(' ')) << "record " << at / kRecord + 1 << " character " << at % kRecord + 1
                                     << " is outside every slice";
        }
        EXPECT_GE(c.unicode(), 0x20) << "control character at byte " << at;
    }
    for (char b : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'})
        EXPECT_FALSE(bytes.contains(b)) << "code undefined in Windows-1252";
}

TEST_F(NotesFile, TheBuildShipsTheSameFile) {
    EXPECT_EQ(readAll(kProgram + "/cuaderno.kor"), bytes);
}

// --- presec.txt -------------------------------------------------------------------------------

class PresecText : public ::testing::Test {
  protected:
    void SetUp() override {
        bytes = readAll(kShipped + "/presec.txt");
        ASSERT_FALSE(bytes.isEmpty());
    }
    // Lines printed for characters [first, last] (1-based, as the window counts bytes).
    int linesShown(int first, int last) const {
        QByteArray part = bytes.mid(first - 1, last - first + 1);
        while (part.endsWith("\r\n"))
            part.chop(2);
        return int(part.count("\r\n")) + 1;
    }
    QByteArray bytes;
};

TEST_F(PresecText, FillsBothPagesWithoutBeingCut) {
    // Page 2 shows characters 1630 to 3729: a longer text would lose its end, a much shorter one
    // would leave page 2 half empty.
    EXPECT_LE(bytes.size(), 3729);
    EXPECT_GE(bytes.size(), 3600);
}

// The 47 °C cut-out is tied to the air the condenser meets in the hottest weather, so that a
// technician can set it for another climate.
TEST_F(PresecText, TheCutOutNamesTheAirItIsSetFor) {
    const qsizetype cutOut = bytes.indexOf(QByteArray("47 \xb0"
                                                      "C (46"));
    ASSERT_GE(cutOut, 0);
    const qsizetype air = bytes.lastIndexOf(QByteArray("32 \xe0 37 \xb0"
                                                       "C"),
                                            cutOut);
    ASSERT_GE(air, 0);
    EXPECT_LT(cutOut - air, 120);
    EXPECT_TRUE(bytes.mid(air - 20, 20).contains("air")) << bytes.mid(air - 20, 40).toStdString();
}

TEST_F(PresecText, PageTwoStartsAndPageOneEndsOnWholeLines) {
    ASSERT_GE(bytes.size(), 1802);
    EXPECT_EQ(bytes.mid(1627, 2), QByteArray("\r\n")) << "character 1630 must start a line";
    EXPECT_NE(bytes.at(1629), '\r');
    const bool breakEndsAt1800 = bytes.mid(1798, 2) == "\r\n";
    const bool breakFollows1800 = bytes.mid(1800, 2) == "\r\n";
    EXPECT_TRUE(breakEndsAt1800 || breakFollows1800) << "page 1 must stop after a whole line";
    EXPECT_LE(linesShown(1, 1800), 29) << "page 1 runs below the window's bottom frame line";
    EXPECT_LE(linesShown(1630, 3729), 29) << "page 2 runs below the window's bottom frame line";
}

TEST_F(PresecText, IsWindowsTextMadeFromItsSource) {
    EXPECT_FALSE(bytes.contains('\t'));
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n")) << "line ends are CR LF";
    EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n"));
    // Every line but the first is printed at the window's left edge, under its frame line.
    const QList<QByteArray> lines = bytes.split('\n');
    for (int i = 1; i < lines.size(); ++i)
        if (lines[i].size() > 1) {
            EXPECT_TRUE(lines[i].startsWith("   ")) << "line " << i + 1;
        }

    QStringList source = QString::fromUtf8(readAll(kSource + "/data/texts/presec.txt")).split('\n');
    while (!source.isEmpty() && source.front().startsWith('#'))
        source.removeFirst();
    while (!source.isEmpty() && source.back().isEmpty())
        source.removeLast();
    EXPECT_EQ(common::decodeCp1252(bytes).toStdString(), (source.join("\r\n") + "\r\n").toStdString());
    EXPECT_EQ(readAll(kProgram + "/presec.txt"), bytes) << "the build ships the same file";
}

// --- answer sounds ----------------------------------------------------------------------------

struct Wave {
    bool ok = false;
    int format = 0, channels = 0, rate = 0, bits = 0;
    QByteArray data;
};

std::uint32_t le32(const QByteArray& b, qsizetype at) {
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}
int le16(const QByteArray& b, qsizetype at) {
    return int(std::uint8_t(b[at])) | int(std::uint8_t(b[at + 1])) << 8;
}

Wave readWave(const QString& path) {
    Wave w;
    const QByteArray b = readAll(path);
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE" || le32(b, 4) + 8 != b.size())
        return w;
    bool fmt = false;
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const qsizetype size = le32(b, at + 4);
        if (at + 8 + size > b.size()) return w;
        if (id == "fmt " && size >= 16) {
            w.format = le16(b, at + 8);
            w.channels = le16(b, at + 10);
            w.rate = int(le32(b, at + 12));
            w.bits = le16(b, at + 22);
            fmt = true;
        } else if (id == "data") {
            w.data = b.mid(at + 8, size);
        }
        at += 8 + size + (size & 1);
    }
    w.ok = fmt && !w.data.isEmpty();
    return w;
}

TEST(AnswerSounds, AreShortMonoPcmWavesThatFadeInAndOut) {
    for (const char* name : {"SonMM.wav", "SonMCM.wav"}) {
        SCOPED_TRACE(name);
        const QString shipped = kShipped + "/Son/" + name;
        const Wave w = readWave(shipped);
        ASSERT_TRUE(w.ok) << "not a valid RIFF/WAVE file";
        EXPECT_EQ(w.format, 1) << "PCM";
        EXPECT_EQ(w.channels, 1);
        EXPECT_EQ(w.bits, 16);
        EXPECT_TRUE(w.rate == 22050 || w.rate == 44100) << w.rate;
        const double seconds = double(w.data.size()) / (w.rate * 2);
        EXPECT_LT(seconds, 1.0);
        EXPECT_GT(seconds, 0.2) << "too short to be heard as an answer";
        // A sample far from zero at either end clicks when the sound starts or is cut off.
        const auto sample = [&](qsizetype i) { return std::abs(int(std::int16_t(le16(w.data, 2 * i)))); };
        const qsizetype n = w.data.size() / 2;
        EXPECT_LT(sample(0), 300);
        EXPECT_LT(sample(n - 1), 300);
        int peak = 0;
        for (qsizetype i = 0; i < n; ++i)
            peak = std::max(peak, sample(i));
        EXPECT_GT(peak, 8000) << "audible";
        EXPECT_LT(peak, 32767) << "clipped";
        EXPECT_EQ(readAll(kProgram + "/Son/" + name), readAll(shipped)) << "the build ships it";
    }
}

TEST(AnswerSounds, TheTwoSoundsDiffer) {
    // Full marks and nothing earned must be told apart by ear: the full-marks chime is brighter,
    // crossing zero far more often than the low buzz.
    const auto crossings = [](const QString& path) {
        const Wave w = readWave(path);
        int count = 0;
        for (qsizetype i = 1; i < w.data.size() / 2; ++i)
            count += (std::int16_t(le16(w.data, 2 * i - 2)) < 0) != (std::int16_t(le16(w.data, 2 * i)) < 0);
        return w.rate ? count * double(w.rate) / (w.data.size() / 2) : 0.0;
    };
    const double bright = crossings(kShipped + "/Son/SonMM.wav");
    const double low = crossings(kShipped + "/Son/SonMCM.wav");
    EXPECT_GT(bright, 3 * low) << bright << " vs " << low << " crossings a second";
}

} // namespace
