/*
 * Checks that a window's icon is null until one is set, that a set picture comes back with its
 * pixels after showing, and that setting an empty picture makes it null again.
 */
#include "forms/form.h"
#include "forms/icon.h"
#include "forms/testing.h"

#include <QImage>
#include <gtest/gtest.h>

TEST(WindowIcon, AWindowShowsItsOwnIconAndGoesBackToTheProgramsWithout) {
    forms::testing::Session session;
    forms::Form f;
    EXPECT_TRUE(forms::icon(f).isNull());
    QImage img(32, 32, QImage::Format_RGB32);
    img.fill(Qt::red);
    forms::setIcon(f, forms::Picture::fromImage(img));
    f.Show();
    const forms::Picture shown = forms::icon(f);
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(forms::testing::image(shown).pixelColor(16, 16), QColor(Qt::red));
    forms::setIcon(f, {});
    EXPECT_TRUE(forms::icon(f).isNull());
}
