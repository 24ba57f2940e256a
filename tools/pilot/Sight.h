#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace Ombrisel2 {

/// The pilot speaks in screen units from the top left; the engine from the middle, with y up.
Vec2 ScreenToWorld(Vec2 point);
Vec2 WorldToScreen(Vec2 point);

/// Something that reacts to the pointer and that nothing covers.
struct Control {
    /// Its node's name, or that of the nearest named node above.
    std::string name;
    std::string path;
    /// The first text on it.
    std::string caption;
    /// In screen units, with a point at which a tap reaches it.
    Rect box;
    Vec2 point;
    Node* node;
};

/// What a player could see and touch in the running scene, now.
struct Sight {
    static Sight Take();

    /// By name, by the end of its path ("ShopMenu/yesButton") or by its caption; "name#2" is the third such.
    std::optional<Control> Find(std::string_view name) const;
    bool HasScreen(std::string_view name) const;
    bool HasText(std::string_view part) const;

    std::string scene;
    /// The names of the nodes of the live screens.
    std::vector<std::string> screens;
    std::vector<std::string> texts;
    std::vector<Control> controls;
};

}  // namespace Ombrisel2
