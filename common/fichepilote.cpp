/*
 * Reads record 1 of the pilot file, decoded, with its read state and message.
 */
#include "common/fichepilote.h"

#include "common/paths.h"

namespace common {

Loaded<FichePilote> readPilote() {
    RecordFile file(pilotePath(), FichePilote::kLength, Creation::OnWrite);
    RecordRead r = file.read(1);
    return {FichePilote::fromBytes(r.bytes), r.state, r.message};
}

} // namespace common
