#pragma once

#include <cstdint>

namespace Ombrisel2 {

/// An integer that is held masked, in memory and in the file, under a mask that changes at every store.
class XorValue {
public:
    int Value() const { return maskedValue ^ rnd; }
    void SetValue(int value) {
        rnd = static_cast<int>(static_cast<uint32_t>(rnd) * multiplier + increment);
        maskedValue = value ^ rnd;
    }

private:
    friend struct SaveFields;

    static constexpr uint32_t multiplier = 747796405;
    static constexpr uint32_t increment = 1442695041;

    int maskedValue = 0;
    int rnd = 0;
};

}  // namespace Ombrisel2
