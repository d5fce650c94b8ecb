// How a line is cut where it leaves an exercise's pressure scale: on a scale of one row per bar
// (100 bar on row 0, 0 bar on row 100, nothing shown outside).
#include "thermo/gen/gap.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using thermogen::Point;
using thermogen::Polyline;

const thermogen::Mapping kScale{[](double h) { return h; },
                                [](double p) { return p < 0 || p > 100 ? std::nan("") : 100 - p; }};

// The pieces a line is drawn in: its points between the breaks.
std::vector<Polyline> pieces(const Polyline& line) {
    std::vector<Polyline> out(1);
    for (const Point& p : line)
        if (std::isnan(p.h))
            out.emplace_back();
        else
            out.back().push_back(p);
    std::erase_if(out, [](const Polyline& piece) { return piece.empty(); });
    return out;
}

std::string show(const std::vector<Polyline>& drawn) {
    std::string s;
    for (const Polyline& piece : drawn) {
        s += "[";
        for (const Point& p : piece)
            s += " (" + std::to_string(p.h) + ", " + std::to_string(p.p) + ")";
        s += " ] ";
    }
    return s;
}

struct Case {
    const char* what;
    Polyline line;
    std::vector<Polyline> drawn;
};

// The line as drawn, in pieces, against the pieces expected, state by state.
void expectPieces(const Polyline& line, const std::vector<Polyline>& expected) {
    const std::vector<Polyline> drawn = pieces(line);
    ASSERT_EQ(drawn.size(), expected.size()) << show(drawn);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        ASSERT_EQ(drawn[i].size(), expected[i].size()) << show(drawn);
        for (std::size_t j = 0; j < drawn[i].size(); ++j) {
            EXPECT_NEAR(drawn[i][j].h, expected[i][j].h, 1e-9) << show(drawn);
            EXPECT_NEAR(drawn[i][j].p, expected[i][j].p, 1e-9) << show(drawn);
        }
    }
}

} // namespace

// A line leaving the scale (over 100 bar, under 0) ends where its segment crosses the edge, and
// starts again where a segment comes back; the states beyond are not drawn, nor joined along the
// edge; a break of the line stays a break.
TEST(ScaleEdge, LinesAreCutWhereTheyLeaveTheScaleAndStartWhereTheyComeBack) {
    const Case cases[] = {
        {"over the top and back",
         {{0, 90}, {20, 110}, {30, 120}, {40, 90}},
         {{{0, 90}, {10, 100}}, {{40 - 10 * 10.0 / 30, 100}, {40, 90}}}},
        {"from beyond the top", {{0, 130}, {10, 90}, {20, 80}}, {{{7.5, 100}, {10, 90}, {20, 80}}}},
        {"through the foot", {{0, 30}, {10, 10}, {20, -10}}, {{{0, 30}, {10, 10}, {15, 0}}}},
        {"a lone state between two beyond",
         {{0, 110}, {10, 90}, {20, 110}},
         {{{5, 100}, {10, 90}, {15, 100}}}},
        {"a break kept", {{0, 50}, thermogen::kBreak, {10, 60}, {20, 70}}, {{{0, 50}}, {{10, 60}, {20, 70}}}},
        {"nothing shown", {{0, 110}, {10, 120}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Polyline line = thermogen::onScale(kScale, c.line);
        EXPECT_EQ(std::count_if(line.begin(), line.end(), [](const Point& p) { return std::isnan(p.h); }),
                  std::max<std::ptrdiff_t>(0, std::ssize(c.drawn) - 1))
            << "the pieces are not kept apart: " << show(pieces(line));
        expectPieces(line, c.drawn);
    }
}
