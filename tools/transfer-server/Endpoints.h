#pragma once

#include <httplib.h>

#include "transfer-server/SaveStore.h"

namespace Ombrisel2 {

/// Makes `server` answer the game's upload, download and delete requests from `store`, which must outlive it.
void ServeTransfers(httplib::Server& server, SaveStore& store);

}  // namespace Ombrisel2
