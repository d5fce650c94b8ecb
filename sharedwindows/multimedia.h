// The multimedia control of the sound window: opened once on the wave-audio device, it plays the file
// named before each "sound" command without the caller waiting. Nothing it does fails aloud: a device
// that cannot be opened or a file that cannot be played gives silence and the caller goes on.
#pragma once

#include <QString>

namespace modules {

class Multimedia {
  public:
    // The control's automatic enabling of its buttons; it has no part in playing a sound.
    void setAutoEnable(bool on) { autoEnable_ = on; }
    bool Notify() const { return notify_; }
    void setNotify(bool on) { notify_ = on; }
    bool Wait() const { return wait_; }
    void setWait(bool on) { wait_ = on; }
    bool Shareable() const { return shareable_; }
    void setShareable(bool on) { shareable_ = on; }
    QString DeviceType() const { return deviceType_; }
    void setDeviceType(const QString& type) { deviceType_ = type; }
    QString FileName() const { return fileName_; }
    void setFileName(const QString& name) { fileName_ = name; }

    // "open", "sound", "close"; any other command is ignored.
    void setCommand(const QString& command);
    bool isOpen() const { return open_; }

  private:
    bool autoEnable_ = false, notify_ = false, wait_ = false, shareable_ = false, open_ = false;
    QString deviceType_, fileName_;
};

} // namespace modules
