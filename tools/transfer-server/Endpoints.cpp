#include "transfer-server/Endpoints.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <microhttpd.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include "transfer-server/SaveStore.h"
#include "transfer-server/TransferHttpServer.h"

namespace Ombrisel2 {
namespace {

enum Status : unsigned {
    Ok = 200,
    BadRequest = 400,
    NotFound = 404,
    MethodNotAllowed = 405,
    LengthRequired = 411,
    ContentTooLarge = 413,
    InsufficientStorage = 507
};

enum class Kind { Upload, Download, Delete };

struct Route {
    std::string_view path;
    const char* method;
    Kind kind;
};

constexpr Route routes[] = {{"/ombrisel2/php/filesave.php", MHD_HTTP_METHOD_POST, Kind::Upload},
                            {"/ombrisel2/php/fileload.php", MHD_HTTP_METHOD_GET, Kind::Download},
                            {"/ombrisel2/php/filedel.php", MHD_HTTP_METHOD_GET, Kind::Delete}};

/// Every answer closes its connection, so that each connection carries one exchange and its deadlines.
bool Queue(MHD_Connection* connection, unsigned status, MHD_Response* response) {
    if (!response) return false;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    const bool queued = MHD_queue_response(connection, status, response) == MHD_YES;
    MHD_destroy_response(response);
    return queued;
}

bool Reply(MHD_Connection* connection, unsigned status, std::string_view text, const char* allow = nullptr) {
    MHD_Response* const response =
        MHD_create_response_from_buffer(text.size(), const_cast<char*>(text.data()), MHD_RESPMEM_MUST_COPY);
    if (response) {
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "text/plain");
        if (allow) MHD_add_response_header(response, MHD_HTTP_HEADER_ALLOW, allow);
    }
    return Queue(connection, status, response);
}

const char* FieldOf(MHD_Connection* connection, const char* name) {
    return MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
}

const char* CodeOf(MHD_Connection* connection) {
    const char* const code = MHD_lookup_connection_value(connection, MHD_GET_ARGUMENT_KIND, "file");
    return code ? code : "";
}

/// Sends the save from its file, which the library closes once it is sent: it is never read into memory.
bool Download(const SaveStore& store, MHD_Connection* connection) {
    const int descriptor = store.Open(CodeOf(connection));
    struct stat status{};
    if (descriptor < 0 || fstat(descriptor, &status) != 0) {
        if (descriptor >= 0) close(descriptor);
        return Reply(connection, NotFound, "Not found");
    }
    MHD_Response* const response =
        MHD_create_response_from_fd(static_cast<uint64_t>(status.st_size), descriptor);
    if (!response) {
        close(descriptor);
        return false;
    }
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "application/octet-stream");
    // It may take as long as the exchange, though its client takes nothing for a while, as the game's own
    // does while it writes what came.
    MHD_set_connection_option(connection, MHD_CONNECTION_OPTION_TIMEOUT,
                              static_cast<unsigned>(TransferHttpServer::exchangeTime.count()));
    return Queue(connection, Ok, response);
}

/// Refuses an upload, and says why on standard error, since the player's save is not kept.
bool RefuseUpload(MHD_Connection* connection, unsigned status, std::string_view text, std::string_view why,
                  const char* allow = nullptr) {
    Complain(fmt::format("Refused an upload ({}): {}", status, why));
    return Reply(connection, status, text, allow);
}

/// The boundary of a form whose type is written plainly, as clients write it: "multipart/form-data;
/// boundary=" and one token of up to 70 of the characters that a boundary may hold, or that token in quotes,
/// and nothing after it. A type written otherwise could be read by the form's parser with another boundary
/// than the one that its parts are counted by, so it is refused.
std::optional<std::string_view> PlainBoundary(std::string_view type) {
    constexpr std::string_view plain = "multipart/form-data; boundary=";
    if (type.size() < plain.size() || strncasecmp(type.data(), plain.data(), plain.size()) != 0 ||
        type.substr(plain.size() - 9, 9) != "boundary=")
        return std::nullopt;
    std::string_view boundary = type.substr(plain.size());
    if (boundary.size() >= 2 && boundary.starts_with('"') && boundary.ends_with('"'))
        boundary = boundary.substr(1, boundary.size() - 2);
    constexpr std::string_view allowed =
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ'()+_,-./:=?";
    if (boundary.empty() || boundary.size() > 70 || boundary.find_first_not_of(allowed) != boundary.npos)
        return std::nullopt;
    return boundary;
}

/// Counts the lines that open the parts of a form as its bytes come, whatever the parts hold, so that a form
/// of many empty parts is counted as the parser, which reports only what parts hold, would not.
class PartMarks {
public:
    explicit PartMarks(std::string_view boundary) : mark("\r\n--" + std::string(boundary)) {}

    /// How many marks have come, with the one that ends the form.
    size_t Count(std::string_view data) {
        held.append(data);
        size_t from = 0;
        for (size_t at = 0; (at = held.find(mark, from)) != held.npos; from = at + mark.size()) ++marks;
        // What is left could begin a mark that the next bytes end.
        held.erase(0, held.size() - std::min(held.size() - from, mark.size() - 1));
        return marks;
    }

private:
    std::string mark;
    /// A form may begin with its first mark, without the line's end before it.
    std::string held = "\r\n";
    size_t marks = 0;
};

bool Delete(SaveStore& store, MHD_Connection* connection) {
    store.Remove(CodeOf(connection));
    return Reply(connection, Ok, "OK");
}

/// A request whose body is read: an upload's form, taken part by part as it comes, or a body that a
/// download or a delete has no use for, read only so that the answer is not lost to a reset.
class Exchange {
public:
    Exchange(SaveStore& store, MHD_Connection* connection, Kind kind)
        : store(store), connection(connection), kind(kind) {
        if (kind != Kind::Upload) return;
        // The library would also read a form of fields in the address's way, which holds no file.
        constexpr std::string_view multipart = MHD_HTTP_POST_ENCODING_MULTIPART_FORMDATA;
        const char* const type = FieldOf(connection, MHD_HTTP_HEADER_CONTENT_TYPE);
        if (!type || strncasecmp(type, multipart.data(), multipart.size()) != 0) {
            Refuse(BadRequest, "No file", "it is no form of parts");
            return;
        }
        const std::optional<std::string_view> boundary = PlainBoundary(type);
        if (!boundary) {
            Refuse(BadRequest, "Bad form", "its form's type is not written plainly");
            return;
        }
        form = MHD_create_post_processor(connection, largestPartHead, &Exchange::TakePart, this);
        marks.emplace(*boundary);
        if (!form) Refuse(BadRequest, "Bad form", "its form's boundary cannot be read");
    }
    Exchange(const Exchange&) = delete;
    ~Exchange() {
        if (form) MHD_destroy_post_processor(form);
    }

    /// What the player loses when it ends unfinished, or nothing.
    std::string_view Loss() const {
        switch (kind) {
            case Kind::Upload: return "An upload";
            case Kind::Download: return "A download";
            case Kind::Delete: return "";
        }
        return "";
    }

    void Take(const char* data, size_t size) {
        if (!form || refusal) return;
        // Every part and the mark that ends the form.
        if (marks->Count({data, size}) > largestFormParts + 1) {
            Refuse(ContentTooLarge, "Too many parts",
                   fmt::format("its form has more than {} parts", largestFormParts));
            return;
        }
        if (MHD_post_process(form, data, size) != MHD_YES && !refusal)
            Refuse(BadRequest, "Bad form", "its form does not parse, or a part's head is too long");
    }

    bool Finish() {
        if (form) {
            const bool whole = MHD_destroy_post_processor(std::exchange(form, nullptr)) == MHD_YES;
            if (!whole && !refusal) Refuse(BadRequest, "Bad form", "its form ends early");
        }
        if (refusal) return Reply(connection, refusal, reason);
        switch (kind) {
            case Kind::Download: return Download(store, connection);
            case Kind::Delete: return Delete(store, connection);
            case Kind::Upload: break;
        }
        if (!draft || draft->Size() == 0)
            return RefuseUpload(connection, BadRequest, "No file", "its form has no file");
        const std::optional<std::string> code = store.Keep(std::move(*draft));
        draft.reset();
        if (!code) return Reply(connection, InsufficientStorage, "Not stored");
        return Reply(connection, Ok, "Key=" + *code);
    }

private:
    /// Takes the first part named `file` into its draft as it comes, and nothing of the other parts.
    static MHD_Result TakePart(void* self, MHD_ValueKind, const char* key, const char*, const char*,
                               const char*, const char* data, uint64_t offset, size_t size) {
        auto& exchange = *static_cast<Exchange*>(self);
        return exchange.Part(key ? key : "", data, offset, size) ? MHD_YES : MHD_NO;
    }

    bool Part(std::string_view key, const char* data, uint64_t offset, size_t size) {
        // A part may come in several calls, the first of them empty.
        if (offset == 0 && (!begun || partEnd > 0 || key != partKey)) {
            begun = true;
            partKey = key;
            inFile = key == "file" && !draft;
            if (inFile) {
                std::optional<SaveStore::Draft> begun = store.Begin();
                if (!begun) return Refuse(InsufficientStorage, "Not stored", "");
                draft.emplace(std::move(*begun));
            }
        }
        partEnd = offset + size;
        if (!inFile) return true;
        if (draft->Size() + size > largestUpload)
            return Refuse(ContentTooLarge, "Save too large",
                          fmt::format("its save is larger than {} bytes", largestUpload));
        return draft->Append(data, size) || Refuse(InsufficientStorage, "Not stored", "");
    }

    /// Keeps the first refusal, and stops taking the form; the rest of the body is still read.
    bool Refuse(Status status, std::string_view text, std::string why) {
        if (refusal) return false;
        refusal = status;
        reason = text;
        if (!why.empty()) Complain(fmt::format("Refused an upload ({}): {}", unsigned{status}, why));
        draft.reset();
        return false;
    }

    SaveStore& store;
    MHD_Connection* connection;
    Kind kind;
    MHD_PostProcessor* form = nullptr;
    std::optional<SaveStore::Draft> draft;
    std::optional<PartMarks> marks;
    bool begun = false;
    std::string partKey;
    uint64_t partEnd = 0;
    bool inFile = false;
    Status refusal{};
    std::string_view reason;
};

/// Answers from the head alone where it can, and otherwise starts an exchange that reads the body.
bool Begin(SaveStore& store, MHD_Connection* connection, std::string_view url, std::string_view method,
           void** exchange) {
    const Route* route = nullptr;
    for (const Route& candidate : routes)
        if (candidate.path == url) route = &candidate;
    if (!route) return Reply(connection, NotFound, "Not found");
    if (method != route->method) {
        if (route->kind == Kind::Upload)
            return RefuseUpload(connection, MethodNotAllowed, "Method not allowed",
                                fmt::format("it came as {}", method), route->method);
        return Reply(connection, MethodNotAllowed, "Method not allowed", route->method);
    }

    // The bounds are checked against the stated length, so a body that could be longer is refused.
    const char* const stated = FieldOf(connection, MHD_HTTP_HEADER_CONTENT_LENGTH);
    const bool measured = stated && !FieldOf(connection, MHD_HTTP_HEADER_TRANSFER_ENCODING) &&
                          !FieldOf(connection, MHD_HTTP_HEADER_CONTENT_ENCODING);
    const bool upload = route->kind == Kind::Upload;
    if (!measured && (upload || stated || FieldOf(connection, MHD_HTTP_HEADER_TRANSFER_ENCODING))) {
        if (upload)
            return RefuseUpload(connection, LengthRequired, "Length required",
                                "its length is not stated, or it comes in chunks or encoded");
        return Reply(connection, LengthRequired, "Length required");
    }
    uint64_t length = 0;
    if (stated) {
        const std::string_view text = stated;
        if (std::from_chars(text.data(), text.data() + text.size(), length).ptr !=
            text.data() + text.size()) {
            if (upload)
                return RefuseUpload(connection, BadRequest, "Bad length",
                                    fmt::format("its length \"{}\" is no number", text.substr(0, 40)));
            return Reply(connection, BadRequest, "Bad length");
        }
    }
    if (length > largestForm) {
        if (upload)
            return RefuseUpload(connection, ContentTooLarge, "Too large",
                                fmt::format("its form of {} bytes is larger than {}", length, largestForm));
        return Reply(connection, ContentTooLarge, "Too large");
    }
    auto* const open = new Exchange(store, connection, route->kind);
    *exchange = open;
    // With no body to wait for, it is answered at once.
    return length > 0 || upload || open->Finish();
}

}  // namespace

bool AnswerTransfer(SaveStore& store, MHD_Connection* connection, const char* url, const char* method,
                    const char* data, size_t* size, void** exchange) {
    if (!*exchange) return Begin(store, connection, url, method, exchange);
    auto& open = *static_cast<Exchange*>(*exchange);
    if (*size == 0) return open.Finish();
    open.Take(data, *size);
    *size = 0;
    return true;
}

void EndTransfer(void* exchange, std::string_view unfinished) {
    auto* const ended = static_cast<Exchange*>(exchange);
    if (ended && !ended->Loss().empty() && !unfinished.empty())
        Complain(fmt::format("{} ended unfinished: {}", ended->Loss(), unfinished));
    delete ended;
}

}  // namespace Ombrisel2
