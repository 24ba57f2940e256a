#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <httplib.h>

namespace Ombrisel2 {

/// An HTTP server on a free port of this machine, which keeps every request and answers as the test says.
class LoopbackServer {
public:
    /// `answer` runs on another thread.
    explicit LoopbackServer(httplib::Server::Handler answer) {
        const httplib::Server::Handler handler = [this, answer](const httplib::Request& request,
                                                                httplib::Response& response) {
            {
                const std::scoped_lock lock(mutex);
                requests.push_back(request);
            }
            answer(request, response);
        };
        server.Get(".*", handler).Post(".*", handler);
        url = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        thread = std::jthread([this] { server.listen_after_bind(); });
        // A server that is not running yet would miss its stop.
        while (!server.is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() { server.stop(); }

    std::vector<httplib::Request> Requests() const {
        const std::scoped_lock lock(mutex);
        return requests;
    }

    std::string url;

private:
    httplib::Server server;
    mutable std::mutex mutex;
    std::vector<httplib::Request> requests;
    std::jthread thread;
};

}  // namespace Ombrisel2
