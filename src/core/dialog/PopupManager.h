#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/screen/GameBehaviour.h"

namespace Ombrisel2 {

/// Knows which pop-ups are open, and opens queued ones one at a time.
class PopupManager : public SingleInstance<PopupManager> {
public:
    /// An open pop-up pauses swipes; removing any resumes them.
    void Add(Node* popup);
    void Remove(const Node* popup);
    bool IsPopup() const { return !popupWindow.empty(); }
    bool IsPopup(std::string_view name) const;

    /// Queues a menu template. `action` runs right after it is made, usually to fill it.
    void Show(std::string prefabKey, std::function<void()> action = {});

    void Update() override;

private:
    struct Request {
        std::string prefabKey;
        std::function<void()> action;
    };

    std::vector<Handle<Node>> popupWindow;
    std::deque<Request> queue;
};

/// A screen that counts as an open pop-up from its creation to its destruction.
template <class T>
class Popup : public GameBehaviour<T> {
public:
    void Awake() override {
        GameBehaviour<T>::Awake();
        if (PopupManager* manager = PopupManager::instance()) manager->Add(this->node());
    }

    void OnDestroy() override {
        if (PopupManager* manager = PopupManager::instance()) manager->Remove(this->node());
        GameBehaviour<T>::OnDestroy();
    }
};

}  // namespace Ombrisel2
