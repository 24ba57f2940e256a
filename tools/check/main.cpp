// Builds every template once, so that a fault in one stops the build and not the game.
// usage: check-templates TEMPLATE-FOLDER
#include <cstdio>
#include <set>

#include "app/Components.h"
#include "engine/backend/Desktop.h"
#include "engine/base/Log.h"
#include "engine/layout/Templates.h"
#include "engine/scene/Engine.h"

using namespace Ombrisel2;

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::filesystem::path folder = argv[1];
    Log::EnableOutput(false);
    const Log::Capture errors(Log::Level::Error);
    const Engine engine(Desktop::Headless({}, 0));
    RegisterComponents();

    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        std::filesystem::path path = entry.path().lexically_relative(folder);
        // A rig has no pictures until a template that includes it names them.
        if (path.extension() == ".xml" && *path.begin() != "Rigs")
            Templates::Check(path.replace_extension().string());
    }
    for (const std::string& error : std::set(errors.lines.begin(), errors.lines.end())) {
        std::fprintf(stderr, "%s/%s\n", folder.c_str(), error.c_str());
    }
    return errors.lines.empty() ? 0 : 1;
}
