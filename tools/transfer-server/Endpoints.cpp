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

void Upload(SaveStore& store, const Request& request, Response& response) {
    const std::string bytes = request.get_file_value("file").content;
    if (bytes.empty()) return Reply(response, BadRequest, "No file");
    const std::optional<std::string> code = store.Put(bytes);
    if (!code) return Reply(response, InsufficientStorage, "Not stored");
    Reply(response, Ok, "Key=" + *code);
}

void Download(SaveStore& store, const Request& request, Response& response) {
    const std::optional<std::string> bytes = store.Get(request.get_param_value("file"));
    if (!bytes) return Reply(response, NotFound, "Not found");
    response.set_content(*bytes, "application/octet-stream");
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
                httplib::Server::Handler(std::bind_front(Upload, std::ref(store))));
    server.Get(R"(/ombrisel2/php/fileload\.php)", std::bind_front(Download, std::ref(store)));
    server.Get(R"(/ombrisel2/php/filedel\.php)", std::bind_front(Delete, std::ref(store)));
}

}  // namespace Ombrisel2
