#pragma once

#include "core/dialog/PopupManager.h"
#include "core/input/ClickAction.h"
#include "engine/layout/Binder.h"

namespace Ombrisel2 {

/// A pop-up that tells of something, and closes with its OK button or the back key.
template <class T>
class Notice : public Popup<T> {
public:
    void Bind(Binder& binder) override { BIND_FIELDS(binder, okButton); }

    Routine Start() override {
        SetClick(okButton, [this] { this->IsOwner(); }, Key::Escape);
        co_yield Stay();
        co_yield this->Close();
    }

protected:
    /// What it does until it closes.
    virtual Routine Stay() {
        return WaitUntil([this] { return this->haveOwner; });
    }

private:
    Handle<Node> okButton;
};

}  // namespace Ombrisel2
