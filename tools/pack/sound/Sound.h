#pragma once

#include "pack/Command.h"

namespace Ombrisel2::Pack {

/// TUNE OUTPUT: an ABC tune as an Ogg file that is exactly one seamless loop.
void PackMusic(const Arguments& arguments);

/// SOURCE OUTPUT: a .sound recipe as an effect, or an .abc phrase as a jingle.
void PackSound(const Arguments& arguments);

/// TABLE TRACKS STAMP: writes STAMP if each row of the music table loops the whole of its file in TRACKS.
void CheckLoops(const Arguments& arguments);

}  // namespace Ombrisel2::Pack
