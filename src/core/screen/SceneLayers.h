#pragma once

#include <array>

#include "core/screen/SingleInstance.h"

namespace Ombrisel2 {

namespace Define {
// clang-format off
enum class Layer {
    BG, MapObjects, Menu0, Menu1, Menu2, Menu3, Popup0, Popup1, Popup2, Transition, PanelObjects, Max
};
enum class BattleLayer {
    BG, FigureMenu, Menu, Popup, Field, Figure, Front, Turn, Putcsr, Effect, CutScene, Max
};
// clang-format on
}  // namespace Define

/// The parents under which the menu scene or the battle scene shows things, one to a layer. They are the
/// descendants named as the layers are, and the scene's template decides the order in which they are drawn.
template <class Layer>
class SceneLayers : public SingleInstance<SceneLayers<Layer>> {
public:
    /// Null outside that scene.
    static Node* Parent(Layer layer) {
        const SceneLayers* layers = SceneLayers::instance();
        return layers ? layers->parents[static_cast<size_t>(layer)].get() : nullptr;
    }
    /// The parent for code that runs only in that scene. Where there is none, the scene's template lacks its
    /// layers: a `ResourceFault` names it.
    static Node& RequiredParent(Layer layer) {
        if (Node* parent = Parent(layer)) return *parent;
        constexpr std::string_view tag = std::same_as<Layer, Define::Layer> ? "MenuLayers" : "BattleLayers";
        throw ResourceFault("", 0, fmt::format("nothing in the scene has a <{}>", tag));
    }

    void Bind(Binder& binder) override;

private:
    std::array<Handle<Node>, static_cast<size_t>(Layer::Max)> parents;
};

using MenuLayers = SceneLayers<Define::Layer>;
using BattleLayers = SceneLayers<Define::BattleLayer>;

template <>
void MenuLayers::Bind(Binder& binder);
template <>
void BattleLayers::Bind(Binder& binder);

}  // namespace Ombrisel2
