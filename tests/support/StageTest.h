#pragma once

#include <gmock/gmock.h>

#include "pilot/Pilot.h"

namespace Ombrisel2 {

/// Options for a pilot whose one scene is a template of tests/fixtures, with no game around it.
PilotOptions StageOptions(std::string scene = "Tests/Stage");

/// A test on an empty scene that has the camera, job runner, layers and input helpers. It fails if anything
/// is logged as an error, unless it has said so with `ExpectErrors`.
class StageTest : public testing::Test {
protected:
    StageTest() { pilot.Step(); }
    void TearDown() override;

    /// A copy of the template tests/fixtures/Tests/`name`.xml, on top of the scene.
    static Node* Show(const std::string& name);
    /// The run must log exactly these errors, each containing its text.
    void ExpectErrors(std::vector<std::string> texts) { expectedErrors = std::move(texts); }

    Pilot pilot{StageOptions()};

private:
    std::vector<std::string> expectedErrors;
};

}  // namespace Ombrisel2
