#include "transfer-server/TransferHttpServer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <string_view>

#include <netdb.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Ombrisel2 {
namespace {

using Clock = std::chrono::steady_clock;

/// What came of reading the head of a request. A head is cut when the client closes, fails, or runs out of
/// time or bytes before its end.
enum class Head { Whole, TooLarge, Cut };

/// Whether a line of a head is the Range field, whose name may be written in either case.
bool IsRange(std::string_view line) {
    constexpr std::string_view name = "range:";
    return line.size() >= name.size() &&
           std::ranges::equal(line.substr(0, name.size()), name, [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

/// Reads and writes one connection until its deadlines, and reads no more than its limit.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(socket_t socket, Clock::time_point readBy, Clock::time_point writeBy, size_t readLimit)
        : sock(socket), readBy(readBy), writeBy(writeBy), readLimit(readLimit) {}

    bool is_readable() const override {
        return headRead < head.size() || held < filled || Await(POLLIN, readBy);
    }
    bool is_writable() const override { return Await(POLLOUT, writeBy); }

    ssize_t read(char* ptr, size_t size) override {
        if (headRead < head.size()) return Give(head.data(), headRead, head.size(), ptr, size);
        if (held == filled) {
            if (const ssize_t got = Fill(); got <= 0) return got;
        }
        return Give(buffer.data(), held, filled, ptr, size);
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (!Await(POLLOUT, writeBy)) return -1;
        return Retry([&] { return ::send(sock, ptr, size, MSG_NOSIGNAL); });
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        AddressOf(&getpeername, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        AddressOf(&getsockname, ip, port);
    }
    socket_t socket() const override { return sock; }

    /// Reads the head of the request through its blank line, and puts in its place the copy that the library
    /// then reads: empty lines before the request line are skipped, each line ends in CRLF, and a Range field
    /// is left out. Stops as soon as the head is too large, so that it never holds more than the largest.
    Head ReadHead() {
        std::string line;
        size_t size = 0;
        size_t fields = 0;
        for (;;) {
            if (held == filled && Fill() <= 0) return Head::Cut;
            const char* const start = buffer.data() + held;
            const char* const end = buffer.data() + filled;
            const char* const lineEnd = std::find(start, end, '\n');
            const size_t count = static_cast<size_t>(lineEnd - start) + (lineEnd < end ? 1 : 0);
            size += count;
            if (size > TransferHttpServer::largestHead) return Head::TooLarge;
            line.append(start, lineEnd);
            held += count;
            if (lineEnd == end) continue;

            if (line.ends_with('\r')) line.pop_back();
            const bool requestLine = head.empty();
            if (line.empty() && !requestLine) {
                head += "\r\n";
                return Head::Whole;
            }
            if (!requestLine && (++fields > TransferHttpServer::largestHeadFields ||
                                 line.size() > TransferHttpServer::largestField)) {
                return Head::TooLarge;
            }
            if (!line.empty() && (requestLine || !IsRange(line))) head.append(line).append("\r\n");
            line.clear();
        }
    }

    /// Answers that the head is too large, and finishes as `FinishAnswer` does.
    void RefuseHead() {
        constexpr std::string_view answer =
            "HTTP/1.1 431 Request Header Fields Too Large\r\n"
            "Connection: close\r\nContent-Type: text/plain\r\nContent-Length: 31\r\n\r\n"
            "Request header fields too large";
        for (size_t sent = 0; sent < answer.size();) {
            const ssize_t wrote = write(answer.data() + sent, answer.size() - sent);
            if (wrote <= 0) return;
            sent += static_cast<size_t>(wrote);
        }
        FinishAnswer();
    }

    /// Ends the sending side, then reads and drops what the client still sends until it closes, the read's
    /// deadline or the limit: a connection closed with bytes unread is reset, and the answer lost with it.
    void FinishAnswer() {
        ::shutdown(sock, SHUT_WR);
        while (Fill() > 0) {
        }
    }

private:
    /// Copies what it can of `from[taken, end)` to `to`.
    static ssize_t Give(const char* from, size_t& taken, size_t end, char* to, size_t size) {
        const size_t count = std::min(size, end - taken);
        std::copy_n(from + taken, count, to);
        taken += count;
        return static_cast<ssize_t>(count);
    }

    /// Takes the next bytes from the socket in place of the buffer's: how many came, 0 once the client has
    /// closed, -1 on an error or past the deadline or the limit.
    ssize_t Fill() {
        if (!Await(POLLIN, readBy)) return -1;
        const ssize_t got = Retry([&] { return ::recv(sock, buffer.data(), buffer.size(), 0); });
        if (got <= 0) return got;
        totalRead += static_cast<size_t>(got);
        if (totalRead > readLimit) return -1;
        held = 0;
        filled = static_cast<size_t>(got);
        return got;
    }

    /// Whether the socket became ready for `events` before `deadline`.
    bool Await(short events, Clock::time_point deadline) const {
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return false;
            pollfd entry{sock, events, 0};
            const int ready = ::poll(&entry, 1, static_cast<int>(left));
            if (ready < 0 && errno == EINTR) continue;
            return ready > 0 && (entry.revents & (events | POLLHUP)) != 0 && (entry.revents & POLLNVAL) == 0;
        }
    }

    template <class Call>
    static ssize_t Retry(Call call) {
        ssize_t result = 0;
        do result = call();
        while (result < 0 && errno == EINTR);
        return result;
    }

    void AddressOf(int (*query)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (query(sock, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
        std::array<char, NI_MAXHOST> host{};
        std::array<char, NI_MAXSERV> service{};
        if (getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host.data(), host.size(),
                        service.data(), service.size(), NI_NUMERICHOST | NI_NUMERICSERV) != 0)
            return;
        ip = host.data();
        port = std::atoi(service.data());
    }

    socket_t sock;
    Clock::time_point readBy;
    Clock::time_point writeBy;
    size_t readLimit;
    size_t totalRead = 0;
    std::array<char, 4096> buffer{};
    size_t held = 0;
    size_t filled = 0;
    std::string head;
    size_t headRead = 0;
};

}  // namespace

TransferHttpServer::TransferHttpServer(size_t largestRequest) : largestRequest(largestRequest) {
    // The workers' stacks are made small only while the pool starts them: the usual 8 MiB apiece would take
    // half of a 1 GiB address space, and a worker needs a small part of one.
    new_task_queue = [] {
        pthread_attr_t usual;
        pthread_attr_t small;
        const bool set = pthread_getattr_default_np(&usual) == 0 && pthread_attr_init(&small) == 0 &&
                         pthread_attr_setstacksize(&small, workerStack) == 0 &&
                         pthread_setattr_default_np(&small) == 0;
        auto* const pool = new httplib::ThreadPool(workerCount);
        if (set) pthread_setattr_default_np(&usual);
        return pool;
    };
}

int TransferHttpServer::Bind(const std::string& host, int port) {
    // The library's own options would let a second server share a port that is taken.
    set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    if (port == 0)
        port = bind_to_any_port(host);
    else if (!bind_to_port(host, port))
        port = -1;
    // The library's queue of connections that wait to be taken up is so short that a handful of clients
    // which connect at once make the others wait for their second try.
    if (port >= 0) ::listen(svr_sock_, SOMAXCONN);
    return port;
}

bool TransferHttpServer::process_and_close_socket(socket_t socket) {
    const Clock::time_point start = Clock::now();
    DeadlineStream stream(socket, start + requestTime, start + exchangeTime, largestRequest);
    bool answered = false;
    switch (stream.ReadHead()) {
        case Head::Whole: {
            bool closed = false;
            answered = process_request(stream, true, closed, nullptr);
            // The library answers some requests without reading their bodies, a GET's among them.
            if (answered) stream.FinishAnswer();
            break;
        }
        case Head::TooLarge:
            stream.RefuseHead();
            answered = true;
            break;
        case Head::Cut: break;
    }
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    return answered;
}

}  // namespace Ombrisel2
