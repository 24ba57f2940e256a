/*
 * Declares the screen that asks for a code and passes the answer on through two statics.
 */
#pragma once

#include <string>

#include "core/screen/GameBehaviour.h"
#include "engine/base/RunStatic.h"
#include "engine/ui/TextInput.h"

namespace Ombrisel2 {

/// Asks for a transfer code.
class EnterPasswordJob : public GameBehaviour<EnterPasswordJob> {
public:
    // Counted in decoded characters, not in bytes.
    static constexpr size_t codeLength = 8;

    /// As it was typed.
    static inline RunStatic<std::string> enterPassword;
    // Read this first: after a No, enterPassword still holds what an earlier Yes left there.
    static inline RunStatic<bool> isYes;

    void Bind(Binder& binder) override;
    Routine Start() override;

private:
    Routine Answer(bool yes);

    Handle<Node> yesButton, noButton;
    Handle<TextInput> password;
};

}  // namespace Ombrisel2
