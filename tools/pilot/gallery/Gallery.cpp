/*
 * Keeps the wings that register themselves as static objects, and visits those that match in the
 * order of their names, each from a fresh start.
 */
#include "pilot/gallery/Gallery.h"

#include <map>

namespace Ombrisel2 {
namespace {

std::map<std::string, Gallery::Visit>& Wings() {
    // Made on first use, because wings in other files may register before this file's own statics
    // are ready.
    static std::map<std::string, Gallery::Visit> wings;
    return wings;
}

}  // namespace

Gallery::Wing::Wing(const char* name, Visit visit) {
    Wings().emplace(name, visit);
}

int Gallery::Tour(Pilot& pilot, const std::filesystem::path& folder, const std::string& only) {
    std::filesystem::create_directories(folder);
    Gallery gallery(pilot, folder);
    for (const auto& [name, visit] : Wings()) {
        // An empty `only` is found in any name, so it selects all wings.
        if (name.find(only) == name.npos) continue;
        pilot.StartAfresh();
        gallery.wing = name;
        visit(gallery);
    }
    return gallery.shots;
}

void Gallery::Shot(const std::string& name, int settleFrames) {
    pilot.Step(settleFrames);
    shots += pilot.Shot(folder / (wing + "-" + name + ".png"));
}

}  // namespace Ombrisel2
