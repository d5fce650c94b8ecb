// How a line keeps out of the rows of a gap of an exercise's pressure scale: on a scale of one row
// per bar (100 bar on row 0, 0 bar on row 100, nothing shown outside), a gap whose rows run from 40
// (60 bar) to 50 (50 bar). A line crossing it ends on the gap's edge on either side, where the
// straight segment crosses that pressure, and its two sides are drawn apart; a piece that leaves the
// scale is kept as it is, for the drawing to cut at the scale's edge; a state inside the gap is not
// drawn.
#include "thermo/gen/gap.h"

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
        const std::vector<Polyline> drawn = pieces(thermogen::clearOf(kScale, c.line, kGap));
        ASSERT_EQ(drawn.size(), c.drawn.size()) << show(drawn);
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            ASSERT_EQ(drawn[i].size(), c.drawn[i].size()) << show(drawn);
            for (std::size_t j = 0; j < drawn[i].size(); ++j) {
                EXPECT_NEAR(drawn[i][j].h, c.drawn[i][j].h, 1e-6) << show(drawn);
                EXPECT_NEAR(drawn[i][j].p, c.drawn[i][j].p, 1e-6) << show(drawn);
            }
        }
    }
}
