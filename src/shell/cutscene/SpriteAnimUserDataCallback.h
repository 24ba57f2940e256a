#pragma once

#include <string>

namespace Ombrisel2 {

class SpriteAnim;

namespace SpriteAnimUserDataCallback {

/// Acts on an event of an animation: "SE:" and a name plays that sound, and "Hit" shakes the view.
void FunctionCallBackUserData(SpriteAnim& root, const std::string& text);

}  // namespace SpriteAnimUserDataCallback
}  // namespace Ombrisel2
