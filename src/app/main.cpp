#include <cstdio>

#include "app/Game.h"
#include "engine/backend/Desktop.h"
#include "engine/backend/Window.h"
#include "engine/base/Files.h"

using namespace Ombrisel2;

namespace {

int Fail(const std::string& reason) {
    std::fprintf(stderr, "ombrisel2: %s\n", reason.c_str());
    return 1;
}

}  // namespace

int main() {
    Desktop::KeepMemoryLean();
    if (const std::optional<std::string> missing = Desktop::MissingResources()) {
        return Fail(*missing + "; ./run.sh builds it");
    }
    std::string error;
    const std::unique_ptr<Window> window = Window::Open("Ombrisel2", error);
    if (!window) return Fail(error);

    Engine engine(Desktop::ForPlayer("ombrisel2"));
    if (!Files::MakeWritableFolder(engine.platform.dataFolder)) {
        std::fprintf(stderr, "ombrisel2: cannot write to %s, so nothing will be saved\n",
                     engine.platform.dataFolder.c_str());
    }
    StartGame(engine);
    window->Run(engine);
    return engine.ExitStatus();
}
