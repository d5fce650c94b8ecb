#include "forms/version.h"
#include <gtest/gtest.h>

TEST(Version, IsTheSuitesVersion) {
    forms::Version v;
    EXPECT_EQ(v.major, 5);
}
