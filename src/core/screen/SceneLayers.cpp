/*
 * Fills each scene's array of layer parents by binding descendants by their names.
 */
#include "core/screen/SceneLayers.h"

#include "engine/layout/Binder.h"

namespace Ombrisel2 {
namespace {

// The position of a name is its slot, which `Parent` indexes by the enum value: "Menu0" stands
// third and fills slot 2. So the names must match the enum in order and number.
void BindLayers(const Binder& binder, std::span<Handle<Node>> parents, std::string_view names) {
    auto parent = parents.begin();
    for (const std::string_view name : Words(names)) binder.Bind(*parent++, name);
}

}  // namespace

template <>
void MenuLayers::Bind(Binder& binder) {
    BindLayers(binder, parents,
               "BG MapObjects Menu0 Menu1 Menu2 Menu3 Popup0 Popup1 Popup2 Transition PanelObjects");
}

template <>
void BattleLayers::Bind(Binder& binder) {
    BindLayers(binder, parents, "BG FigureMenu Menu Popup Field Figure Front Turn Putcsr Effect CutScene");
}

}  // namespace Ombrisel2
