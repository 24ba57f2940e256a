#include "transfer-server/TransferHttpServer.h"

#include <array>
#include <cerrno>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Ombrisel2 {
namespace {

using Clock = std::chrono::steady_clock;

/// Reads and writes one connection until its deadlines, and reads no more than its limit.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(socket_t socket, Clock::time_point readBy, Clock::time_point writeBy, size_t readLimit)
        : sock(socket), readBy(readBy), writeBy(writeBy), readLimit(readLimit) {}

    bool is_readable() const override { return held < filled || Await(POLLIN, readBy); }
    bool is_writable() const override { return Await(POLLOUT, writeBy); }

    ssize_t read(char* ptr, size_t size) override {
        if (held == filled) {
            if (!Await(POLLIN, readBy)) return -1;
            const ssize_t got = Retry([&] { return ::recv(sock, buffer.data(), buffer.size(), 0); });
            if (got <= 0) return got;
            totalRead += static_cast<size_t>(got);
            if (totalRead > readLimit) return -1;
            held = 0;
            filled = static_cast<size_t>(got);
        }
        const size_t count = std::min(size, filled - held);
        std::copy_n(buffer.data() + held, count, ptr);
        held += count;
        return static_cast<ssize_t>(count);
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

private:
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
};

}  // namespace

TransferHttpServer::TransferHttpServer(size_t largestRequest) : largestRequest(largestRequest) {
    new_task_queue = [] { return new httplib::ThreadPool(workerCount); };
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
    bool closed = false;
    // The game never asks for part of a save, and each range of several would be a copy of it in memory.
    const bool answered =
        process_request(stream, true, closed, [](httplib::Request& request) { request.ranges.clear(); });
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    return answered;
}

}  // namespace Ombrisel2
