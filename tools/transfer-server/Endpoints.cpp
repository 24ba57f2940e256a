#include "transfer-server/Endpoints.h"

namespace Ombrisel2 {
namespace {

using httplib::Request;
using httplib::Response;
using Handled = httplib::Server::HandlerResponse;

enum Status { Ok = 200, BadRequest = 400, NotFound = 404, LengthRequired = 411, InsufficientStorage = 507 };

void Reply(Response& response, Status status, const std::string& text) {
    response.status = status;
    response.set_content(text, "text/plain");
}

/// The size limit is checked against the declared length, so a body that could be larger than that is
/// refused.
Handled RefuseUnmeasuredBody(const Request& request, Response& response) {
    const bool measured = request.has_header("Content-Length") && !request.has_header("Transfer-Encoding") &&
                          !request.has_header("Content-Encoding");
    if (request.method == "GET" || measured) return Handled::Unhandled;
    Reply(response, LengthRequired, "Length required");
    return Handled::Handled;
}

/// Takes the form's first part `file` into a string made as large as the whole form at once: grown as the
/// part came, it would hold up to twice the save, in blocks that the allocator keeps.
void Upload(SaveStore& store, const Request& request, Response& response,
            const httplib::ContentReader& read) {
    std::string bytes;
    if (const auto declared = request.get_header_value<uint64_t>("Content-Length"); declared <= largestUpload)
        bytes.reserve(declared);
    bool inFile = false;
    bool taken = false;
    const auto header = [&](const httplib::MultipartFormData& part) {
        inFile = part.name == "file" && !taken;
        taken = taken || inFile;
        return true;
    };
    const auto content = [&](const char* data, size_t size) {
        if (inFile) bytes.append(data, size);
        return true;
    };
    const bool whole = request.is_multipart_form_data() ? read(header, content)
                                                        : read([](const char*, size_t) { return true; });
    // The library has said why when it refused the body, as for its size.
    if (!whole && response.status == -1) response.status = BadRequest;
    if (!whole) return;
    if (bytes.empty()) return Reply(response, BadRequest, "No file");
    const std::optional<std::string> code = store.Put(bytes);
    if (!code) return Reply(response, InsufficientStorage, "Not stored");
    Reply(response, Ok, "Key=" + *code);
}

/// Moves the save read into the answer, so that only one copy of it is held.
void Download(SaveStore& store, const Request& request, Response& response) {
    std::optional<std::string> bytes = store.Get(request.get_param_value("file"));
    if (!bytes) return Reply(response, NotFound, "Not found");
    response.body = std::move(*bytes);
    response.set_header("Content-Type", "application/octet-stream");
}

void Delete(SaveStore& store, const Request& request, Response& response) {
    store.Remove(request.get_param_value("file"));
    Reply(response, Ok, "OK");
}

}  // namespace

void ServeTransfers(httplib::Server& server, SaveStore& store) {
    server.set_payload_max_length(largestUpload);
    server.set_pre_routing_handler(RefuseUnmeasuredBody);
    server.Post(R"(/ombrisel2/php/filesave\.php)",
                httplib::Server::HandlerWithContentReader(std::bind_front(Upload, std::ref(store))));
    server.Get(R"(/ombrisel2/php/fileload\.php)", std::bind_front(Download, std::ref(store)));
    server.Get(R"(/ombrisel2/php/filedel\.php)", std::bind_front(Delete, std::ref(store)));
}

}  // namespace Ombrisel2
