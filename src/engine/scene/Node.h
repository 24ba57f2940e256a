#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ResourceFault.h"
#include "engine/scene/Component.h"

namespace Ombrisel2 {

struct Element;

/// An object of the scene: a place in the tree, a box around its origin, and components.
class Node final : public Object {
public:
    /// What tweens and clips lay over the node's own transform, so that they never fight with code over it.
    struct Pose {
        Vec2 offset{0};
        Vec2 scale{1};
        float angle = 0;
        bool visible = true;
    };

    std::string name;
    /// From the parent's origin, y up. Among siblings, a smaller z is drawn in front.
    Vec3 position{0};
    Vec2 scale{1};
    /// Degrees, anticlockwise.
    float angle = 0;
    Vec2 size{0};
    /// Passes down to the children.
    float alpha = 1;
    /// Among siblings of equal z, a greater depth is drawn in front.
    int depth = 0;
    /// Whether its box clips its children.
    bool clip = false;
    Pose pose;
    /// The element of a template that it was made from, if any.
    const Element* source = nullptr;

    Node* Parent() const { return parent; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node* Child(int index) const { return children.at(index).get(); }
    /// The children now, less those that will be destroyed at the end of the frame.
    std::vector<Node*> Children() const;
    /// A new empty child, of this node's size.
    Node* AddChild(std::string childName = {});
    /// Makes it the last child of `newParent`, keeping its local transform.
    void SetParent(Node* newParent);
    /// The nearest descendant of that name, or null.
    Node* Find(std::string_view descendantName) const;
    /// The descendant of that name that the code cannot do without. Where there is none, the template that
    /// should have had it is at fault: a `ResourceFault` names it.
    Node& Require(std::string_view descendantName) const;
    /// The names from the top down to this node, for messages.
    std::string Path() const;

    bool IsActive() const { return active; }
    bool IsActiveInScene() const { return activeInScene; }
    void SetActive(bool activate);
    /// Whether `Destroy` was called on it in this frame.
    bool IsDoomed() const { return doomed; }

    Affine LocalTransform() const {
        return Affine::From(Vec2(position) + pose.offset, angle + pose.angle, scale * pose.scale);
    }
    Affine WorldTransform() const;
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    /// Keeps z.
    void SetWorldPosition(Vec2 world);
    Rect Box() const { return Rect::Centered(size); }

    /// Adds a component and runs its creation hook.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        return AddComponent(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <class T>
    T* AddComponent(std::unique_ptr<T> prepared) {
        auto* component = static_cast<T*>(Attach(std::move(prepared)));
        Wake(component);
        return component;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T* GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> all;
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
        return all;
    }
    /// The first on this node or below it, depth first.
    template <class T>
    T* GetComponentInChildren() const {
        T* found = GetComponent<T>();
        for (size_t i = 0; !found && i < children.size(); ++i)
            found = children[i]->GetComponentInChildren<T>();
        return found;
    }
    /// All on this node and below it, depth first, active or not.
    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> all = GetComponents<T>();
        for (const auto& child : children) {
            const std::vector<T*> below = child->GetComponentsInChildren<T>();
            all.insert(all.end(), below.begin(), below.end());
        }
        return all;
    }

    /// The component that the code cannot do without, on this node or (`RequireInChildren`) on it or below
    /// it. Where there is none, a `ResourceFault` names the template that should have had it.
    template <class T>
    T& Require() const {
        if (T* found = GetComponent<T>()) return *found;
        Lacks("<" + ReadableName(typeid(T)) + ">");
    }
    template <class T>
    T& RequireInChildren() const {
        if (T* found = GetComponentInChildren<T>()) return *found;
        Lacks("<" + ReadableName(typeid(T)) + "> on it or below it");
    }
    /// Throws a `ResourceFault` that names the template of this node, or of the nearest above it that came
    /// from one, and says that this node has no `what`.
    [[noreturn]] void Lacks(std::string_view what) const;

    /// Adds a component without waking it, for building a tree that `WakeTree` then starts as a whole.
    Component* Attach(std::unique_ptr<Component> component);
    void WakeTree();

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// The active children from back to front.
    std::vector<Node*> ChildrenInDrawOrder() const;

private:
    friend class Engine;
    friend void Destroy(Node* node);

    static void Wake(Component* component);
    void RefreshActive();
    std::unique_ptr<Node> Detach();

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool active = true;
    bool activeInScene = true;
    bool doomed = false;
};

/// Destruction takes effect at the end of the frame. Null is ignored.
void Destroy(Node* node);
void Destroy(Component* component);
void DestroyChildren(const Node* node);
/// After that many seconds of game time, active or not.
void DestroyAfter(Node* node, float seconds);

}  // namespace Ombrisel2
