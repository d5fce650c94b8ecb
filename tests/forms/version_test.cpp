// The version the programs show is the one the build names (the project's version in CMake).
#include "forms/app.h"
#include "forms/version.h"

#include <QString>
#include <gtest/gtest.h>

TEST(Version, IsTheVersionTheBuildNames) {
    const forms::Version v = forms::app().Version();
    EXPECT_EQ(QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision),
              QStringLiteral(SUITE_VERSION));
}
