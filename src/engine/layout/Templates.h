#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

/// Lets templates use component classes under their own names: `REGISTER_COMPONENTS(Flick, PressFF);`.
#define REGISTER_COMPONENTS(...) ::Ombrisel2::Templates::RegisterAll<__VA_ARGS__>(#__VA_ARGS__)

namespace Ombrisel2 {

/// Makes a copy of the template at a resource path as the last child of `parent`, runs its creation hooks
/// and gives its root, which is never null. A template that is missing, or that names a component, an
/// include or a node that is not there, is a `ResourceFault`, with each fault logged with its file and line.
Node* Instantiate(std::string_view path, Node* parent);

/// A further copy of a node that came from a template, as the template has it, and active. Fails as
/// `Instantiate` does.
Node* InstantiateCopy(const Node* pattern, Node* parent);

/// The tree of nodes and components that an XML resource describes; assets/README.md gives the format.
namespace Templates {

using Factory = std::unique_ptr<Component> (*)();

void Register(std::string name, Factory factory);
void RegisterEach(std::string_view commaSeparatedNames, std::initializer_list<Factory> factories);

template <class... Components>
void RegisterAll(std::string_view commaSeparatedNames) {
    RegisterEach(commaSeparatedNames,
                 {+[]() -> std::unique_ptr<Component> { return std::make_unique<Components>(); }...});
}

/// A node that has the attribute gets the registered component too, which reads that node's attributes.
void RegisterShorthand(std::string attribute, std::string component);

bool Exists(std::string_view path);

/// Builds and binds a template without running any of it, so that its faults are logged, not thrown.
void Check(std::string_view path);

/// Parses every XML file among the resources, so that one which is damaged is found before anything is
/// built from it; a file that a folder's list of shipped files names and no folder has is as unreadable.
/// Gives the fault of each that cannot be read, with its file and line, and keeps it for the log's captures
/// without writing it out: whoever ends the game for it tells the player.
std::vector<ResourceFault> FindUnreadable();

}  // namespace Templates
}  // namespace Ombrisel2
