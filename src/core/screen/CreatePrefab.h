#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

/// Makes screens and effects from short keys, each under the parent of its layer. An unknown key is logged
/// and gives null; a template that is missing or that the code cannot use, or a scene without the layer, is
/// a `ResourceFault`, as in `Instantiate`.
namespace Ombrisel2::CreatePrefab {

Node* CreateMenu(std::string_view key);
Node* CreateTransition(std::string_view key);
Node* CreateSugoroku(std::string_view key);
Node* CreateBattle(std::string_view key);
/// A menu template under any parent.
Node* CreateObject(std::string_view key, Node* parent);
/// A backdrop of the menu scene, by its name.
Node* CreateBG(std::string_view name);

/// The resource path of a key's template, for `Instantiate`.
std::optional<std::string> LoadMenu(std::string_view key);
std::optional<std::string> LoadBattle(std::string_view key);

}  // namespace Ombrisel2::CreatePrefab
