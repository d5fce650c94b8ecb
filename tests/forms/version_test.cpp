#include "forms/version.h"
#include <gtest/gtest.h>

TEST(Version, IsTheSuitesVersion) {
    forms::Version v;
    EXPECT_EQ(v.major, 5);
    EXPECT_EQ(v.minor, 0);
    EXPECT_EQ(v.revision, 26);
}
