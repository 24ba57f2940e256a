#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>

struct MHD_Daemon;

namespace Ombrisel2 {

class SaveStore;

/// Writes a line on standard error, as the server says what it refuses or fails at; under a flood, at most
/// ten lines a second, the next one told saying how many were left out.
void Complain(std::string line);

/// The transfer requests, served by an event-driven HTTP library: a connection that is idle or slow costs a
/// descriptor and its few kilobytes, never a thread, and a download is sent from its file.
///
/// Each connection carries one exchange. Its head must have come whole within `headTime` of its opening and
/// the exchange have ended within `exchangeTime`, and it may go `idleTime` without a byte either way; a
/// connection that misses any is closed without an answer. A head may hold `largestHeadFields` fields, each
/// line at most `largestField` bytes and all of them `largestHeadFieldsBytes`, or it is answered 431; the
/// whole head, with the request line, must also fit in the connection's `connectionMemory`, or the library
/// answers 431 itself. At most `connectionLimit` connections are served at once and `addressConnectionLimit`
/// from one address; the library closes those past the second as soon as they are taken, and takes none past
/// the first until one ends.
class TransferHttpServer {
public:
    static constexpr std::chrono::seconds headTime{5};
    static constexpr std::chrono::seconds exchangeTime{20};
    static constexpr std::chrono::seconds idleTime{5};
    static constexpr unsigned threadCount = 4;
    static constexpr unsigned connectionLimit = 2048;
    static constexpr unsigned addressConnectionLimit = 128;
    static constexpr size_t connectionMemory = 64 << 10;
    static constexpr size_t largestHeadFields = 100;
    /// The longest field line, without its end.
    static constexpr size_t largestField = 8000;
    /// All the field lines with their ends.
    static constexpr size_t largestHeadFieldsBytes = 32 << 10;
    /// A socket and a file for every connection, and a few for the library's threads and the rest.
    static constexpr unsigned descriptorsNeeded = connectionLimit * 2 + 64;

    /// Serves from `store`, which must outlive it.
    explicit TransferHttpServer(SaveStore& store);
    TransferHttpServer(const TransferHttpServer&) = delete;
    ~TransferHttpServer();

    /// Listens on `host` and serves, and gives the port, or -1 after saying why. Port 0 stands for any free
    /// one.
    int Start(const std::string& host, int port);

private:
    friend struct Callbacks;

    /// What the deadlines need of an open connection.
    struct Tracked {
        int socket;
        std::chrono::steady_clock::time_point opened;
        std::atomic<bool> headWhole = false;
        /// Set by the watchdog once it has closed the connection and said why.
        std::atomic<bool> cut = false;
    };

    /// Closes the connections past their deadlines until stopped.
    void Watch(const std::stop_token& stop);

    SaveStore& store;
    MHD_Daemon* daemon = nullptr;
    std::mutex mutex;
    std::unordered_set<Tracked*> open;
    std::jthread watchdog;
};

}  // namespace Ombrisel2
