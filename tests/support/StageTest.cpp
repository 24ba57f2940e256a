/*
 * Boots a pilot into a single scene made from a template, and compares the errors logged during
 * the test with the expected ones at its end.
 */
#include "support/StageTest.h"

#include "app/Components.h"
#include "engine/layout/Templates.h"

namespace Ombrisel2 {

PilotOptions StageOptions(std::string scene) {
    return {.overlays = {TEST_FOLDER "/fixtures"}, .boot = [scene](Engine& engine) {
                RegisterComponents();
                engine.AddScene("Stage", [scene](Node* root) { Instantiate(scene, root); });
                engine.LoadScene("Stage");
            }};
}

void StageTest::TearDown() {
    std::vector<testing::Matcher<std::string>> matchers;
    // Each matcher must pair with one error of its own, in whatever order. An empty list therefore
    // demands that none was logged, and a text given twice needs two errors.
    for (const std::string& text : expectedErrors) matchers.push_back(testing::HasSubstr(text));
    EXPECT_THAT(pilot.Errors(), testing::UnorderedElementsAreArray(matchers));
}

Node* StageTest::Show(const std::string& name) {
    return Instantiate("Tests/" + name, Engine::Get().SceneRoot());
}

}  // namespace Ombrisel2
