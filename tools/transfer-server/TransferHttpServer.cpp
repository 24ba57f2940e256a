/*
 * Runs the HTTP library's daemon with a small pool of threads and holds every connection to
 * deadlines that a second, watching thread enforces. The library calls into `Callbacks`: `Notify`
 * records a connection as it opens, `Answer` checks the head and passes the request on to
 * `AnswerTransfer`, `Completed` ends the exchange, and `Notify` then drops the record. The
 * watchdog reads the same records under the server's mutex and shuts down the sockets of those
 * that are late. What is refused or cut goes through `Complain`, which limits the rate of lines.
 */
#include "transfer-server/TransferHttpServer.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include <fmt/format.h>
#include <microhttpd.h>
#include <netdb.h>
#include <sys/socket.h>

#include "engine/base/Log.h"
#include "transfer-server/Endpoints.h"

namespace Ombrisel2 {

using Clock = std::chrono::steady_clock;

// A second begins with the first line told after the last one ran out. Of 25 lines in one second,
// ten are told and 15 counted; the next line after it ends with "(15 more left out before)". The
// state is shared by all callers, so the mutex covers it whole.
void Complain(std::string line) {
    constexpr size_t linesASecond = 10;
    static std::mutex mutex;
    static Clock::time_point second;
    static size_t told = 0;
    static size_t withheld = 0;
    const std::scoped_lock lock(mutex);
    const Clock::time_point now = Clock::now();
    if (now - second >= std::chrono::seconds(1)) {
        second = now;
        told = 0;
    }
    if (++told > linesASecond) {
        ++withheld;
        return;
    }
    if (withheld > 0) line += fmt::format(" ({} more left out before)", std::exchange(withheld, 0));
    Log::Tell(std::move(line));
}

// What the library calls, on its own threads; `self` is the server given to `Start`. They are
// static because the library takes plain function pointers.
struct Callbacks {
    /// Checks the head on the request's first call, before the exchange sees it.
    static MHD_Result Answer(void* self, MHD_Connection* connection, const char* url, const char* method,
                             const char*, const char* data, size_t* size, void** exchange) {
        auto& server = *static_cast<TransferHttpServer*>(self);
        // The library calls again for the same request as its body arrives, and `exchange` is null
        // until `AnswerTransfer` has kept something there.
        if (!*exchange) {
            // Frees the connection from `headTime`, leaving only `exchangeTime`. It is set even
            // for a head about to be refused, since that too has come whole.
            if (const MHD_ConnectionInfo* info =
                    MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
                info && info->socket_context)
                static_cast<TransferHttpServer::Tracked*>(info->socket_context)->headWhole = true;
            if (!HeadWithinBounds(connection)) {
                Complain(fmt::format(
                    "Refused a request (431) to {}: its head has more than {} fields, a line "
                    "of more than {} bytes or more than {} bytes of fields",
                    std::string_view(url).substr(0, 80), TransferHttpServer::largestHeadFields,
                    TransferHttpServer::largestField, TransferHttpServer::largestHeadFieldsBytes));
                return RefuseHead(connection);
            }
        }
        return AnswerTransfer(server.store, connection, url, method, data, size, exchange) ? MHD_YES : MHD_NO;
    }

    static bool HeadWithinBounds(MHD_Connection* connection) {
        struct Measure {
            size_t fields = 0;
            size_t longest = 0;
            size_t bytes = 0;
        } measure;
        MHD_get_connection_values_n(
            connection, MHD_HEADER_KIND,
            [](void* self, MHD_ValueKind, const char*, size_t nameSize, const char*, size_t valueSize) {
                auto& measure = *static_cast<Measure*>(self);
                // The 2 stands for the colon and space, and the 2 added below for the line's end:
                // "Host: a.b" is 4 + 2 + 3 = 9 bytes long and counts 11 towards the total.
                const size_t line = nameSize + 2 + valueSize;
                ++measure.fields;
                measure.longest = std::max(measure.longest, line);
                measure.bytes += line + 2;
                return MHD_YES;
            },
            &measure);
        return measure.fields <= TransferHttpServer::largestHeadFields &&
               measure.longest <= TransferHttpServer::largestField &&
               measure.bytes <= TransferHttpServer::largestHeadFieldsBytes;
    }

    static MHD_Result RefuseHead(MHD_Connection* connection) {
        static constexpr std::string_view text = "Request header fields too large";
        // The text is static, so the library can use it in place without copying or freeing it.
        MHD_Response* const response = MHD_create_response_from_buffer(
            text.size(), const_cast<char*>(text.data()), MHD_RESPMEM_PERSISTENT);
        if (!response) return MHD_NO;
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "text/plain");
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
        const MHD_Result queued =
            MHD_queue_response(connection, MHD_HTTP_REQUEST_HEADER_FIELDS_TOO_LARGE, response);
        // Gives up only this method's own reference; a queued response is kept by the library
        // until it is sent.
        MHD_destroy_response(response);
        return queued;
    }

    static void Completed(void*, MHD_Connection* connection, void** exchange,
                          MHD_RequestTerminationCode code) {
        const MHD_ConnectionInfo* const info =
            MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
        // The watchdog has said why it closed the connection.
        const bool cut = info && info->socket_context &&
                         static_cast<const TransferHttpServer::Tracked*>(info->socket_context)->cut;
        // The pointer is cleared as it is handed over, so the exchange cannot be ended twice. The
        // reason's string lives until the call returns, which is as long as the view of it may be
        // used.
        EndTransfer(std::exchange(*exchange, nullptr), cut ? "" : WhyUnfinished(code));
    }

    static std::string WhyUnfinished(MHD_RequestTerminationCode code) {
        switch (code) {
            case MHD_REQUEST_TERMINATED_COMPLETED_OK: return "";
            case MHD_REQUEST_TERMINATED_TIMEOUT_REACHED:
                return fmt::format(
                    "its client was too slow: it sent or took nothing for a while, or the "
                    "exchange passed its {} s",
                    TransferHttpServer::exchangeTime.count());
            case MHD_REQUEST_TERMINATED_DAEMON_SHUTDOWN: return "the server stopped";
            case MHD_REQUEST_TERMINATED_CLIENT_ABORT: return "its client closed the connection";
            default: return "its connection failed or missed its deadline";
        }
    }

    // Owns each `Tracked` from opening to close. Taking the mutex to erase and delete it means the
    // watchdog, which holds the same mutex while it goes through the set, never meets a freed
    // record.
    static void Notify(void* self, MHD_Connection* connection, void** context,
                       MHD_ConnectionNotificationCode code) {
        auto& server = *static_cast<TransferHttpServer*>(self);
        const std::scoped_lock lock(server.mutex);
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            const MHD_ConnectionInfo* const info =
                MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
            // The context then stays null, which is why its other readers check it first.
            if (!info) return;
            auto* const tracked =
                new TransferHttpServer::Tracked{.socket = info->connect_fd, .opened = Clock::now()};
            server.open.insert(tracked);
            *context = tracked;
        } else if (auto* const tracked = static_cast<TransferHttpServer::Tracked*>(*context)) {
            // The library closes the socket only after this, so no other connection can have its number.
            server.open.erase(tracked);
            delete tracked;
            *context = nullptr;
        }
    }

    static void Log(void*, const char* format, va_list arguments) {
        // A longer message is cut to 511 characters and still ends in a null.
        char line[512];
        std::vsnprintf(line, sizeof line, format, arguments);
        std::string text = line;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        Complain(std::move(text));
    }
};

TransferHttpServer::TransferHttpServer(SaveStore& store) : store(store) {}

// Assigning an empty thread asks the old one to stop and joins it. The daemon is stopped here
// rather than left to the members' destruction, because closing its connections calls `Notify`,
// which still needs the mutex and the set.
TransferHttpServer::~TransferHttpServer() {
    // The watchdog goes first, so that nothing shuts a socket down while the library closes them all.
    watchdog = {};
    if (daemon) MHD_stop_daemon(daemon);
}

// Only the first address that the host resolves to is used, so a name with both an IPv4 and an
// IPv6 address is served on one of them.
int TransferHttpServer::Start(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE;
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
        error != 0) {
        Log::Tell(fmt::format("Cannot listen on {}: {}", host, gai_strerror(error)));
        return -1;
    }
    sockaddr_storage address{};
    std::memcpy(&address, found->ai_addr, found->ai_addrlen);
    freeaddrinfo(found);

    // The IPv6 flag must agree with the family of the address passed below.
    const unsigned flags = MHD_USE_EPOLL_INTERNAL_THREAD | MHD_USE_ERROR_LOG |
                           (address.ss_family == AF_INET6 ? MHD_USE_IPv6 : 0);
    // The logger comes first so that trouble with the later options is told through it. The list
    // is variadic, so each value must have exactly the type that the library reads, hence the cast
    // of the timeout. The address already carries the port, taken from `getaddrinfo`.
    daemon = MHD_start_daemon(flags, static_cast<uint16_t>(port), nullptr, nullptr, &Callbacks::Answer, this,
                              MHD_OPTION_EXTERNAL_LOGGER, &Callbacks::Log, this, MHD_OPTION_SOCK_ADDR,
                              &address, MHD_OPTION_THREAD_POOL_SIZE, threadCount, MHD_OPTION_CONNECTION_LIMIT,
                              connectionLimit, MHD_OPTION_PER_IP_CONNECTION_LIMIT, addressConnectionLimit,
                              MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(idleTime.count()),
                              MHD_OPTION_CONNECTION_MEMORY_LIMIT, connectionMemory,
                              MHD_OPTION_NOTIFY_CONNECTION, &Callbacks::Notify, this,
                              MHD_OPTION_NOTIFY_COMPLETED, &Callbacks::Completed, this, MHD_OPTION_END);
    if (!daemon) return -1;
    watchdog = std::jthread([this](const std::stop_token& stop) { Watch(stop); });
    // Asked of the daemon because with port 0 the system has chosen the number.
    const MHD_DaemonInfo* const info = MHD_get_daemon_info(daemon, MHD_DAEMON_INFO_BIND_PORT);
    return info ? info->port : -1;
}

// Holds the mutex except while waiting, so connections can open and close only between rounds. A
// round comes about every 100 ms, so a deadline may be passed by roughly that much.
void TransferHttpServer::Watch(const std::stop_token& stop) {
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    // A wait that is stopped returns at once, so the stop is asked after it rather than waited for again.
    while (!stop.stop_requested()) {
        wake.wait_for(lock, stop, std::chrono::milliseconds(100), [] { return false; });
        const Clock::time_point now = Clock::now();
        for (Tracked* const tracked : open) {
            const auto age = now - tracked->opened;
            // At 6 s, a connection whose head is not whole is closed, while one whose head came at
            // 3 s is left until 20 s. One already cut stays in the set until the library closes
            // it, and is skipped so that it is not told of again each round.
            if (tracked->cut || (age < exchangeTime && (tracked->headWhole || age < headTime))) continue;
            // The library sees the connection end, and closes it itself.
            shutdown(tracked->socket, SHUT_RDWR);
            tracked->cut = true;
            Complain(
                tracked->headWhole
                    ? fmt::format("Closed a connection whose exchange took more than {} s",
                                  exchangeTime.count())
                    : fmt::format("Closed a connection whose head took more than {} s", headTime.count()));
        }
    }
}

}  // namespace Ombrisel2
