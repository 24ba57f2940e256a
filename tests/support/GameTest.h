#pragma once

#include <gmock/gmock.h>

#include "data/global/GlobalData.h"
#include "pilot/Staging.h"

namespace Ombrisel2 {

/// A test of the real game on the shipped tables, from a cold start; `Staging` has the short cuts into it.
/// It fails if anything is logged as an error.
class GameTest : public testing::Test {
protected:
    explicit GameTest(PilotOptions options = {}) : pilot(std::move(options)) {}
    void TearDown() override { EXPECT_THAT(pilot.Errors(), testing::IsEmpty()); }

    bool AwaitScreen(const std::string& name, int mostFrames = 1800) {
        return pilot.Await(name, [&] { return Sight::Take().HasScreen(name); }, mostFrames);
    }
    bool AwaitGone(const std::string& name) {
        return pilot.Await("the end of " + name, [&] { return !Sight::Take().HasScreen(name); });
    }

    Pilot pilot;
};

}  // namespace Ombrisel2
