#include "app/Game.h"

#include "app/Components.h"
#include "data/global/CoreSeams.h"
#include "engine/layout/Templates.h"

namespace Ombrisel2 {

void StartGame(Engine& engine) {
    RegisterComponents();
    ConnectCoreToData();
    for (const std::string name : {"Title", "Menu", "Battle"}) {
        engine.AddScene(name, [name](Node* root) { Instantiate("Scenes/" + name, root); });
    }
    engine.LoadScene("Title");
}

}  // namespace Ombrisel2
