// How a line keeps out of the rows of a gap of an exercise's pressure scale: on a scale of one row
// per bar (100 bar on row 0, 0 bar on row 100, nothing shown outside), a gap whose rows run from 40
// (60 bar) to 50 (50 bar). A line crossing it ends on the gap's edge on either side, where the
// straight segment crosses that pressure, and its two sides are drawn apart; a piece that leaves the
// scale is kept as it is, for the drawing to cut at the scale's edge; a state inside the gap is not
// drawn.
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
const thermogen::Gap kGap{40, 50};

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

TEST(ScaleGap, LinesEndOnTheGapsEdgesAndLeaveTheScaleAsTheyAre) {
    const Case cases[] = {
        {"rising through the gap, from off the scale to off it",
         {{-20, -10}, {-10, 10}, {0, 20}, {10, 80}, {12, 120}},
         {{{-20, -10}, {-10, 10}, {0, 20}, {5, 50}}, {{10 * 40.0 / 60, 60}, {10, 80}, {12, 120}}}},
        {"falling through the gap",
         {{0, 90}, {10, 30}},
         {{{0, 90}, {5, 60}}, {{10 * 40.0 / 60, 50}, {10, 30}}}},
        {"from a state inside the gap", {{0, 55}, {10, 20}}, {{{10 * 5.0 / 35, 50}, {10, 20}}}},
        {"into the gap, ending there", {{0, 70}, {10, 58}, {20, 55}}, {{{0, 70}, {10 * 10.0 / 12, 60}}}},
        {"on one side of it, over the scale's top",
         {{0, 70}, {10, 95}, {20, 110}},
         {{{0, 70}, {10, 95}, {20, 110}}}},
        {"under it, from under the scale's foot",
         {{0, -5}, {5, 10}, {10, 45}},
         {{{0, -5}, {5, 10}, {10, 45}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectPieces(thermogen::clearOf(kScale, c.line, kGap), c.drawn);
    }
}

// A line leaving the scale (over 100 bar, under 0) ends where its segment crosses the edge, and
// starts again where a segment comes back; the states beyond are not drawn, nor joined along the
// edge; a break of the line stays a break.
TEST(ScaleGap, LinesAreCutWhereTheyLeaveTheScaleAndStartWhereTheyComeBack) {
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

// A scale that jumps across both edges of the gap's rows, as one does where a band's first reading
// is drawn halfway up the band: from row 52 to 45 at 48 bar, from 41 to 37 at 52 bar. A line through
// the gap still ends on its own side of each edge, at the last state that side draws: every pixel
// of it reads the side of the gap its states lie on.
TEST(ScaleGap, AtAJumpOfTheScaleALineEndsOnItsOwnSide) {
    const thermogen::Mapping jumping{
        [](double h) { return h; },
        [](double p) {
            return p < 0 || p > 100 ? std::nan("") : p < 48 ? 100 - p : p < 52 ? 93 - p : 89 - p;
        }};
    const Case cases[] = {
        {"rising", {{0, 30}, {10, 70}}, {{{0, 30}, {4.5, 48}}, {{5.5, 52}, {10, 70}}}},
        {"falling", {{10, 70}, {20, 30}}, {{{10, 70}, {14.5, 52}}, {{15.5, 48}, {20, 30}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Polyline line = thermogen::clearOf(jumping, c.line, kGap);
        for (const Point& p : line) {
            if (std::isnan(p.p)) continue; // a break
            EXPECT_TRUE(jumping.y(p.p) <= kGap.above || jumping.y(p.p) >= kGap.below)
                << "in the gap: " << p.p;
        }
        expectPieces(line, c.drawn);
    }
}
