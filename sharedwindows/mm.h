// The sound window: a hidden window that keeps the multimedia control open on the wave-audio device
// for the whole run, so that the answer sounds play without waiting. The basics and refrigerants
// modules load it from their main window and play through it:
//     auto& mm = forms::form<modules::MM>(); mm.Load();
//     mm.MMC1.setFileName(path); mm.MMC1.setCommand("sound");
#pragma once

#include "forms/form.h"
#include "sharedwindows/multimedia.h"

namespace modules {

class MM : public forms::Form {
  public:
    MM();

    Multimedia MMC1;

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
};

// Plays a wave file through the sound window, loading the window first when it is not loaded.
void JouerFichierSon(const QString& path);

} // namespace modules
