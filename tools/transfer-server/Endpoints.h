#pragma once

#include <httplib.h>

#include "transfer-server/SaveStore.h"

namespace Ombrisel2 {

/// The largest save taken, and the most that its request may take with its head and form.
constexpr size_t largestUpload = 8 << 20;
constexpr size_t largestRequest = largestUpload + (64 << 10);

/// Makes `server` answer the game's upload, download and delete requests from `store`, which must outlive it.
void ServeTransfers(httplib::Server& server, SaveStore& store);

}  // namespace Ombrisel2
