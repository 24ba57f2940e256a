#pragma once

#include <chrono>
#include <string>

#include <httplib.h>

namespace Ombrisel2 {

/// An HTTP server that a slow or greedy client cannot tie up. Each connection carries one exchange: its
/// request must arrive whole within `requestTime` of the connection being taken up, and the answer must have
/// left within `exchangeTime`; a connection that misses either is dropped. The head of a request is read
/// here, before the library parses it, and one of more than `largestHeadFields` fields, `largestHead` bytes
/// or a field longer than `largestField` is answered 431 and its connection closed, so that a head costs no
/// more once parsed than those few kilobytes. A Range field is left out of the head, so that every answer is
/// sent once, whole, whatever the field holds. Enough workers are kept that a few dozen clients which trickle
/// their requests leave others served.
class TransferHttpServer : public httplib::Server {
public:
    static constexpr std::chrono::seconds requestTime{5};
    static constexpr std::chrono::seconds exchangeTime{20};
    static constexpr size_t workerCount = 64;
    static constexpr size_t workerStack = 1 << 20;
    static constexpr size_t largestHeadFields = 100;
    /// The longest field line, without its end; the library refuses longer ones without saying why.
    static constexpr size_t largestField = 8000;
    /// With the request line and every line's end.
    static constexpr size_t largestHead = 32 << 10;

    /// `largestRequest` bounds the bytes read for one request, its head included.
    explicit TransferHttpServer(size_t largestRequest);

    /// Listens on `host`, and gives the port, or -1. Port 0 stands for any free one.
    int Bind(const std::string& host, int port);

private:
    bool process_and_close_socket(socket_t socket) override;

    size_t largestRequest;
};

}  // namespace Ombrisel2
