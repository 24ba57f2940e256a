/*
 * Starts the program: it checks the resources, opens a window, hands the engine to StartGame and
 * runs it until it gives an exit status.
 */
#include "app/Game.h"
#include "engine/backend/Desktop.h"
#include "engine/backend/Window.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

using namespace Ombrisel2;

namespace {

int Fail(const std::string& reason) {
    Log::Tell(reason);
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

    // Declared after the window, so it is destroyed first. An unwritable data folder is reported
    // but does not stop the game.
    Engine engine(Desktop::ForPlayer("ombrisel2"));
    if (!Files::MakeWritableFolder(engine.platform.dataFolder)) {
        Log::Tell("cannot write to {}, so nothing will be saved", engine.platform.dataFolder.string());
    }
    StartGame(engine);
    window->Run(engine);
    return engine.ExitStatus();
}
