/*
 * Keeps the tree of nodes, in which each parent owns its children and each node its components.
 * Changes of activity pass down from a node to its components and then its children, and
 * `RefreshLive` turns them into hooks. Destroying only marks and queues; a doomed node stays in
 * the tree, though `Children` and `Find` pass over it, until the engine detaches it.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>

#include "engine/layout/Element.h"
#include "engine/scene/Engine.h"

namespace Ombrisel2 {
namespace {

Routine WaitAndDestroy(Node* node, float seconds) {
    co_yield WaitForSeconds(seconds);
    Destroy(node);
}

}  // namespace

std::vector<Node*> Node::Children() const {
    std::vector<Node*> staying;
    for (const auto& child : children) {
        if (!child->doomed) staying.push_back(child.get());
    }
    return staying;
}

Node* Node::AddChild(std::string childName) {
    Node* child = children.emplace_back(std::make_unique<Node>()).get();
    child->name = std::move(childName);
    child->size = size;
    child->parent = this;
    // A child made under an inactive node starts inactive too, so components added to it do not go
    // live.
    child->activeInScene = activeInScene;
    return child;
}

void Node::SetParent(Node* newParent) {
    // A node put below itself would form a cycle that nothing above owns.
    for ([[maybe_unused]] const Node* above = newParent; above; above = above->parent) assert(above != this);
    std::unique_ptr<Node> self = Detach();
    newParent->children.push_back(std::move(self));
    parent = newParent;
    RefreshActive();
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get);
    // Ownership is taken out before the slot is erased, as erasing a filled slot would free this
    // node.
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    return self;
}

Node* Node::Find(std::string_view descendantName) const {
    // Breadth first: a match one level down wins over one two levels down, even in an earlier
    // branch. The queue grows while it is read, hence the index.
    std::vector<const Node*> queue{this};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->children) {
            if (child->doomed) continue;
            if (child->name == descendantName) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

Node& Node::Require(std::string_view descendantName) const {
    if (Node* found = Find(descendantName)) return *found;
    Lacks(fmt::format("node named '{}' below it", descendantName));
}

void Node::Lacks(std::string_view what) const {
    const Node* made = this;
    while (made && !made->source) made = made->parent;
    const std::string who = name.empty() ? std::string("a node") : fmt::format("'{}'", name);
    // A node that the code made outside every template is named by its place, and the scene's layouts
    // by whoever tells of the fault.
    const std::string place = Path().empty() ? "" : fmt::format(" at '{}'", Path());
    if (!made) throw ResourceFault("", 0, fmt::format("{}{} has no {}", who, place, what));
    throw ResourceFault(made->source->file, made->source->line, fmt::format("{} has no {}", who, what));
}

std::string Node::Path() const {
    const std::string above = parent ? parent->Path() : "";
    // Nameless nodes leave no gap: "menu", a nameless node and "ok" give "menu/ok".
    return above.empty() || name.empty() ? above + name : above + "/" + name;
}

void Node::SetActive(bool activate) {
    active = activate;
    RefreshActive();
}

void Node::RefreshActive() {
    const bool now = active && parent->activeInScene;
    // What lies below depends on this node only through `activeInScene`, so if that is unchanged
    // the walk can stop.
    if (std::exchange(activeInScene, now) == now) return;
    // By index, because the hooks may add to both lists.
    for (size_t i = 0; i < components.size(); ++i) components[i]->RefreshLive();
    for (size_t i = 0; i < children.size(); ++i) children[i]->RefreshActive();
}

Affine Node::WorldTransform() const {
    return parent ? parent->WorldTransform() * LocalTransform() : LocalTransform();
}

void Node::SetWorldPosition(Vec2 world) {
    position = Vec3(parent->WorldTransform().Inverse() * world, position.z);
}

Component* Node::Attach(std::unique_ptr<Component> component) {
    component->owner = this;
    return components.emplace_back(std::move(component)).get();
}

void Node::Wake(Component* component) {
    // The flag is set first, so a component wakes once, even if `WakeTree` meets it again.
    if (std::exchange(component->awake, true)) return;
    component->Awake();
    // Comes after `Awake`, so a component that disables itself there goes without `OnEnable`.
    component->RefreshLive();
}

void Node::WakeTree() {
    for (Component* component : GetComponentsInChildren<Component>()) Wake(component);
}

std::vector<Node*> Node::ChildrenInDrawOrder() const {
    std::vector<Node*> ordered;
    ordered.reserve(children.size());
    for (const auto& child : children) {
        if (child->active && child->pose.visible) ordered.push_back(child.get());
    }
    // Back to front: z 5 comes before z 0, and at equal z depth 1 before depth 2.
    const auto behind = [](const Node* a, const Node* b) {
        return a->position.z != b->position.z ? a->position.z > b->position.z : a->depth < b->depth;
    };
    // The stable sort leaves full ties in child order, and is skipped when the order already
    // holds.
    if (!std::ranges::is_sorted(ordered, behind)) std::ranges::stable_sort(ordered, behind);
    return ordered;
}

void Destroy(Node* node) {
    if (node && !std::exchange(node->doomed, true)) Engine::Get().doomedNodes.emplace_back(node);
}

void Destroy(Component* component) {
    // Nothing is marked here, so the same component can be queued twice; `DestroyDoomed` allows
    // for it.
    if (component) Engine::Get().doomedComponents.emplace_back(component);
}

void DestroyChildren(const Node* node) {
    for (Node* child : node->Children()) Destroy(child);
}

void DestroyAfter(Node* node, float seconds) {
    // The wait runs on a component of its own, so `StopAllRoutines` on another of the node's
    // components does not call it off.
    if (node) node->AddComponent<Component>()->StartRoutine(WaitAndDestroy(node, seconds));
}

}  // namespace Ombrisel2
