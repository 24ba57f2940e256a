#pragma once

#include "pack/Command.h"

namespace Ombrisel2::Pack {

/// SHEET.svg PALETTE.svg RESOURCE ATLAS.qoi LIST: draws a sheet's symbols into one picture, and lists
/// where each lies in it.
void PackSheet(const Arguments& arguments);

/// INDEX LIST...: joins the sheets' lists into the game's index of sprites.
void PackIndex(const Arguments& arguments);

}  // namespace Ombrisel2::Pack
