#pragma once

#include "pilot/Pilot.h"

namespace Ombrisel2::Staging {

/// Opens a run in the middle of the largest board that there can be, on which all 30 by 30 cells are filled
/// with the last quest's panels, and waits for the direction prompt. It takes the place of the first quest's
/// board until the next cold start, so that board must not have been loaded yet.
void OpenFullBoard(Pilot& pilot);

}  // namespace Ombrisel2::Staging
