#include "sharedwindows/multimedia.h"

#include "forms/app.h"

namespace modules {

void Multimedia::setCommand(const QString& command) {
    const QString c = command.trimmed().toLower();
    if (c == QLatin1String("open")) {
        open_ = deviceType_.compare(QLatin1String("WaveAudio"), Qt::CaseInsensitive) == 0;
    } else if (c == QLatin1String("sound")) {
        // The sound is the program's to play whether the device opened or not: a missing file plays
        // nothing, and the call never waits for the end of the sound.
        if (!fileName_.isEmpty()) forms::app().PlaySound(fileName_);
    } else if (c == QLatin1String("close")) {
        open_ = false;
    }
}

} // namespace modules
