#include "pilot/gallery/Gallery.h"

#include <map>

namespace Ombrisel2 {
namespace {

std::map<std::string, Gallery::Visit>& Wings() {
    static std::map<std::string, Gallery::Visit> wings;
    return wings;
}

/// Thrown after a frame in which the game halted on a resource that it cannot use: the rest of the wing would
/// follow what the game never made. The fault is in the log already.
struct Halted {};

}  // namespace

Gallery::Wing::Wing(const char* name, Visit visit) {
    Wings().emplace(name, visit);
}

int Gallery::Tour(Pilot& pilot, const std::filesystem::path& folder, const std::string& only) {
    std::filesystem::create_directories(folder);
    Gallery gallery(pilot, folder);
    pilot.afterFrame = [] {
        if (Engine::Get().IsHalted()) throw Halted();
    };
    try {
        for (const auto& [name, visit] : Wings()) {
            if (name.find(only) == name.npos) continue;
            pilot.StartAfresh();
            gallery.wing = name;
            visit(gallery);
        }
    } catch (const Halted&) {
        // The tour ends with the game, whose status says so.
    }
    pilot.afterFrame = nullptr;
    return gallery.shots;
}

void Gallery::Shot(const std::string& name, int settleFrames) {
    pilot.Step(settleFrames);
    shots += pilot.Shot(folder / (wing + "-" + name + ".png"));
}

}  // namespace Ombrisel2
