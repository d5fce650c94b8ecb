/*
 * Sets up the multimedia control when the hidden window loads and closes it on unload;
 * JouerFichierSon plays every sound through that one window.
 */
#include "sharedwindows/mm.h"

namespace modules {

MM::MM() {
    setName(QStringLiteral("MM"));
    setCaption(QStringLiteral("Form1"));
    setStartUpPosition(forms::StartUp::WindowsDefault);
    setWidth(1560);
    setHeight(915);
}

void MM::Form_Load() {
    MMC1.setAutoEnable(true);
    MMC1.setNotify(false);
    MMC1.setWait(false);
    MMC1.setShareable(false);
    // The device type must be set before "open", which checks it.
    MMC1.setDeviceType(QStringLiteral("WaveAudio"));
    MMC1.setCommand(QStringLiteral("open"));
}

void MM::Form_Unload(int&) {
    MMC1.setCommand(QStringLiteral("close"));
}

void JouerFichierSon(const QString& path) {
    MM& mm = forms::form<MM>();
    if (!mm.Loaded()) mm.Load();
    mm.MMC1.setFileName(path);
    mm.MMC1.setCommand(QStringLiteral("sound"));
}

} // namespace modules
