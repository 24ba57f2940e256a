#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/RunStatic.h"
#include "engine/scene/Node.h"

namespace Ombrisel2 {

/// How this room reads the text table; it gives nothing while there is no table.
inline RunStatic<std::function<std::optional<std::string>(int textID)>> textLookup;

/// A text of the table, or an empty one while there is no table.
std::string LookUpText(int textID);

/// Fills its node's label from the text table on its first frame.
class LanguageText : public Component {
public:
    int textID = 0;

    void Reload();

    void Bind(Binder& binder) override;
    Routine Start() override;
};

/// Refills its node's `LanguageText` each time that the node is shown, in the language of that moment.
class ReloadText : public Component {
public:
    void OnEnable() override;
};

}  // namespace Ombrisel2
