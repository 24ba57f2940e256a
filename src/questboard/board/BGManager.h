#pragma once

#include "core/screen/GameBehaviour.h"
#include "data/master/PanelThemeMaster.h"

namespace Ombrisel2 {

/// Shows the backdrop of the theme under the piece.
class BGManager : public GameBehaviour<BGManager> {
public:
    /// The old backdrop fades away in front of the new one.
    void ChangeBG(const PanelThemeMaster& theme);
    /// Makes the next change build its backdrop, whatever is shown.
    void Reset() { currentBGName.clear(); }

private:
    Handle<Node> bgObject;
    std::string currentBGName;
};

}  // namespace Ombrisel2
