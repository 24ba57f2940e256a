#pragma once

#include <string>

#include "core/screen/GameBehaviour.h"
#include "engine/base/RunStatic.h"
#include "engine/layout/Binder.h"

namespace Ombrisel2 {

/// The busy indicator, which covers the screen while a transfer runs and carries the fatal notice.
class NowConnecting : public GameBehaviour<NowConnecting> {
public:
    /// Shown the next time that the indicator is.
    std::string dispText;

    static bool IsConnect() { return isConnect; }
    /// Shows or hides the scene's indicator, if there is one.
    static void SetIsConnect(bool connecting);

    void SetLabel(std::string text) { dispText = std::move(text); }
    void SetDisp(bool enable);

    void Bind(Binder& binder) override;

private:
    static inline RunStatic<bool> isConnect;

    TemplatePath connectionObject;
    Handle<Node> cloneObject;
};

}  // namespace Ombrisel2
