// A number as the charts write it: the French decimal comma, the figures after it asked for (rounded),
// or as few as the number needs.
#include "thermo/gen/chart.h"

#include <gtest/gtest.h>

TEST(ChartNumbers, WrittenWithTheDecimalsAskedFor) {
    const struct {
        double v;
        int decimals;
        const char* written;
    } cases[] = {
        {12.4, 0, "12"}, {-50, 0, "-50"},    {0.1, 2, "0,10"}, {0.015, 3, "0,015"}, {1.75, 2, "1,75"},
        {5.2, 1, "5,2"}, {85.5, -1, "85,5"}, {44, -1, "44"},   {0.3, -1, "0,3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(thermogen::decimal(c.v, c.decimals), c.written) << c.v << " with " << c.decimals;
}
