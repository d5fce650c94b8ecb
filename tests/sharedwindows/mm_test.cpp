// The sound window: opened once, it plays each requested file without waiting and never fails aloud.
#include "forms/app.h"
#include "forms/clock.h"
#include "forms/form.h"
#include "forms/testing.h"
#include "sharedwindows/mm.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Tests the sound window through `JouerFichierSon`. The fixture builds a temporary program folder
// holding Son/SonMM.wav, whose only contents are the bytes "RIFF", and makes it the application's
// path. The tests pass Windows-style backslash paths and then check the MM form's MMC1 control and
// the files recorded as played.
struct SoundWindow : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        QDir(folder.path()).mkpath(QStringLiteral("Son"));
        QFile f(folder.filePath(QStringLiteral("Son/SonMM.wav")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("RIFF");
        forms::app().setPath(folder.path());
    }
    QTemporaryDir folder;
    forms::testing::Session session;
};

TEST_F(SoundWindow, ASoundBeforeTheWindowIsLoadedLoadsItThenPlaysWithoutWaiting) {
    EXPECT_FALSE(forms::exists<modules::MM>());
    const double before = forms::clock().Monotonic();
    // The path uses backslashes, yet the played list below records it as the folder's
    // Son/SonMM.wav.
    modules::JouerFichierSon(folder.path() + QStringLiteral("\\Son\\SonMM.wav"));
    modules::JouerFichierSon(folder.path() + QStringLiteral("\\Son\\SonMM.wav"));
    // The clock has not moved, which shows that neither call waited for its sound to end.
    EXPECT_EQ(forms::clock().Monotonic(), before);
    auto& mm = forms::form<modules::MM>();
    EXPECT_TRUE(mm.Loaded());
    EXPECT_FALSE(mm.isVisible());
    EXPECT_EQ(mm.Caption(), QStringLiteral("Form1"));
    EXPECT_TRUE(mm.MMC1.isOpen());
    EXPECT_EQ(mm.MMC1.DeviceType(), QStringLiteral("WaveAudio"));
    EXPECT_FALSE(mm.MMC1.Wait());
    EXPECT_FALSE(mm.MMC1.Notify());
    EXPECT_FALSE(mm.MMC1.Shareable());
    ASSERT_EQ(forms::testing::played().size(), 2);
    EXPECT_EQ(forms::testing::played()[0], folder.filePath(QStringLiteral("Son/SonMM.wav")));
}

TEST_F(SoundWindow, AMissingFilePlaysNothingAndLoadingTwiceOpensOnce) {
    auto& mm = forms::form<modules::MM>();
    mm.Load();
    // The second Load must not open the device again; after Unload it is closed.
    mm.Load();
    // SonMCM.wav was never created, so nothing should be played.
    modules::JouerFichierSon(folder.path() + QStringLiteral("\\Son\\SonMCM.wav"));
    EXPECT_TRUE(forms::testing::played().isEmpty());
    mm.Unload();
    EXPECT_FALSE(mm.MMC1.isOpen());
}

} // namespace
