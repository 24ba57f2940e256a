#pragma once

#include "core/screen/GameBehaviour.h"

namespace Ombrisel2 {

/// Where a platform's screen recorder would stand. This platform has none, so battles go unrecorded.
class Ombrisel2ReplayKit : public GameBehaviour<Ombrisel2ReplayKit> {
public:
    enum class RecordType { None, Record, Max };

    RecordType recordType = RecordType::None;

    static bool IsAvailable() { return false; }
    static void StartRecording() {}
    static void StopRecording() {}
};

}  // namespace Ombrisel2
