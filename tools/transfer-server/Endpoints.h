#pragma once

#include <cstddef>
#include <string_view>

struct MHD_Connection;

namespace Ombrisel2 {

class SaveStore;

/// The largest save taken, the most that its form may hold beside it, and the form's other bounds.
constexpr size_t largestUpload = 8 << 20;
constexpr size_t largestForm = largestUpload + (64 << 10);
constexpr size_t largestFormParts = 16;
/// The form's parser reads a part's head a line at a time into a buffer of this size, which is all it holds
/// of a form; a longer line is a form that does not parse.
constexpr size_t largestPartHead = 8 << 10;

/// One call of the HTTP library for a request whose head is within bounds, as its access handler takes it:
/// answers the game's upload, download and delete requests from `store`, and refuses everything else from
/// the head, without reading its body. Gives false when the connection is to be closed.
bool AnswerTransfer(SaveStore& store, MHD_Connection* connection, const char* url, const char* method,
                    const char* data, size_t* size, void** exchange);
/// Frees what `AnswerTransfer` kept in `exchange`, however the request ended; `unfinished` says why it ended
/// before its answer was sent, and is empty when it did not.
void EndTransfer(void* exchange, std::string_view unfinished);

}  // namespace Ombrisel2
