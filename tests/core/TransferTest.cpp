#include <csignal>
#include <fstream>
#include <future>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/job/JobMethod.h"
#include "core/service/Cloud.h"
#include "core/service/ServiceSettings.h"
#include "engine/backend/Desktop.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "support/LoopbackServer.h"
#include "support/Sanitized.h"
#include "support/ServicesTest.h"
#include "support/TransferServer.h"
#include "transfer-server/Endpoints.h"
#include "transfer-server/TransferHttpServer.h"

namespace Ombrisel2 {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

/// Stands for a save: every byte value, behind the mark that makes it valid here.
std::string SaveOf(size_t size, char salt = 0) {
    std::string bytes = "SAVE";
    while (bytes.size() < size) bytes += static_cast<char>(bytes.size() + salt);
    return bytes;
}

class Transfer : public ServicesTest {
protected:
    Transfer() {
        saveAccess->isValid = [](std::string_view bytes) { return bytes.starts_with("SAVE"); };
        Files::WriteSafely(file, mine);
    }

    Cloud* CloudAt(const std::string& url) {
        serviceSettings->transferService = url;
        return Add<Cloud>();
    }

    /// Gives the code, which is empty exactly when it failed.
    std::string Upload(Cloud* cloud, const std::string& prevCode = "") {
        std::optional<std::string> answer;
        cloud->SaveCloud(file, "1.0 β", prevCode, [&](bool ok, const std::string& code) {
            EXPECT_EQ(ok, !code.empty());
            answer = code;
        });
        Await([&] { return answer.has_value(); });
        return answer.value_or("");
    }

    bool Download(Cloud* cloud, const std::string& code) {
        std::optional<bool> answer;
        cloud->LoadCloud(file, code, "1.0", [&](bool ok) { answer = ok; });
        Await([&] { return answer.has_value(); });
        return answer.value_or(false);
    }

    void ExpectBothWaysFail(Cloud* cloud) {
        EXPECT_EQ(Upload(cloud, "ABCD2345"), "");
        EXPECT_FALSE(Download(cloud, "ABCD2345"));
        EXPECT_EQ(Files::Read(file), mine);
    }

    const std::filesystem::path file = engine.platform.dataFolder / "savedata.dat";
    const std::string mine = SaveOf(300'000);
};

TEST_F(Transfer, ASaveGoesUpAndComesBackThroughTheServer) {
    const TransferServer server(scratch.path / "store");
    Cloud* cloud = CloudAt(server.url);
    const std::string first = Upload(cloud);
    EXPECT_THAT(first, MatchesRegex("[A-Z0-9]{8}"));
    Files::WriteSafely(file, "another game");
    EXPECT_TRUE(Download(cloud, first));
    EXPECT_EQ(Files::Read(file), mine);

    const std::string second = Upload(cloud, first);
    EXPECT_FALSE(Download(cloud, first));
    EXPECT_TRUE(Download(cloud, second));
    EXPECT_TRUE(log.Contains("Kill = ") && log.Contains("DL "));
    EXPECT_FALSE(log.Contains(first) || log.Contains(second));
}

TEST_F(Transfer, ADownloadThatCannotBeWrittenKeepsTheOldSaveAndSaysWhyOnStandardError) {
    const TransferServer server(scratch.path / "store");
    Cloud* cloud = CloudAt(server.url);
    const std::string code = Upload(cloud);
    Files::WriteSafely(file, "another game");
    std::filesystem::create_symlink("/dev/full", file.string() + ".tmp");

    testing::internal::CaptureStderr();
    EXPECT_FALSE(Download(cloud, code));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                AllOf(HasSubstr("could not be saved"), HasSubstr(file.string()), HasSubstr("No space left")));
    EXPECT_EQ(Files::Read(file), "another game");
    EXPECT_THAT(errors.lines, ElementsAre(HasSubstr("Cannot write")));
}

TEST_F(Transfer, TheServerAnswersCurlAndGuardsItsFolder) {
    const TransferServer server(scratch.path / "store");
    const auto curl = [&](const std::string& script, const std::string& options = "") {
        return Process(
                   fmt::format("curl -s --noproxy '*' {} '{}/ombrisel2/php/{}'", options, server.url, script))
            .ReadLine();
    };
    const std::string form = fmt::format("-F 'file=@{};filename=../escaped' -F ver=1", file.string());
    const std::string reply = curl("filesave.php", form);
    ASSERT_THAT(reply, MatchesRegex("Key=[A-Z0-9]{8}"));
    EXPECT_TRUE(Download(CloudAt(server.url), reply.substr(4)));
    EXPECT_FALSE(std::filesystem::exists(scratch.path / "escaped"));

    const std::string status = "-o /dev/null -w '%{http_code}' ";
    Files::WriteSafely(scratch.path / "SECRT.dat", mine);
    EXPECT_EQ(curl("fileload.php?file=../SECRT", status), "404");
    curl("filedel.php?file=../SECRT");
    EXPECT_TRUE(std::filesystem::exists(scratch.path / "SECRT.dat"));

    EXPECT_EQ(curl("filesave.php", status + "-F ver=1"), "400");
    std::filesystem::resize_file(file, 9 << 20);
    EXPECT_EQ(curl("filesave.php", status + form), "413");
    EXPECT_NE(curl("filesave.php", status + "-H 'Transfer-Encoding: chunked' " + form), "200");
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(scratch.path / "store")), 1);
}

/// A client's connection to a port of this machine, from any loopback address.
class Connection {
public:
    explicit Connection(int port, const std::string& from = "127.0.0.1", int receiveBuffer = 0)
        : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in source{.sin_family = AF_INET};
        inet_pton(AF_INET, from.c_str(), &source.sin_addr);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (receiveBuffer > 0)
            setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        open = bind(socket, reinterpret_cast<sockaddr*>(&source), sizeof source) == 0 &&
               connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    Connection(const Connection&) = delete;
    ~Connection() { close(socket); }

    bool Send(std::string_view bytes) const {
        return send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    /// All of the answer once the server has closed the connection; nothing if it resets it or waits 10
    /// seconds.
    std::string Answer() const {
        const timeval wait{.tv_sec = 10, .tv_usec = 0};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        std::string answer;
        char part[4096];
        ssize_t got = 0;
        while ((got = recv(socket, part, sizeof part, 0)) > 0) answer.append(part, static_cast<size_t>(got));
        return got == 0 ? answer : "";
    }

    /// Whether the server keeps the connection open with nothing sent on it yet.
    bool Held() const {
        char byte = 0;
        const ssize_t got = recv(socket, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
        return open && got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }

protected:
    int socket;
    bool open = false;
};

/// A client that sends its request a line at a time, and as a rule never its end.
class TricklingClient : public Connection {
public:
    explicit TricklingClient(int port, std::string_view code = "ABCD2345") : Connection(port) {
        open = open && Send(fmt::format("GET /ombrisel2/php/fileload.php?file={} HTTP/1.1\r\n", code));
    }

    /// Sends one more header line; whether the server still listens.
    bool Trickle() {
        for (char answer[512]; open;) {
            const ssize_t got = recv(socket, answer, sizeof answer, MSG_DONTWAIT);
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
            open = got > 0;
        }
        return open = open && Send("X-Slow: yes\r\n");
    }
};

TEST_F(Transfer, TheServerAnswersOthersWhileClientsTrickleAndDropsThemSoon) {
    const TransferServer server(scratch.path / "store");
    Cloud* cloud = CloudAt(server.url);
    const std::string code = Upload(cloud);
    const int port = server.Port();
    std::vector<std::unique_ptr<TricklingClient>> slow;
    for (int i = 0; i < 40; ++i) slow.push_back(std::make_unique<TricklingClient>(port));

    const auto start = std::chrono::steady_clock::now();
    cloud->timeLimit = 2s;
    for (int round = 0; round < 3; ++round) {
        for (auto& client : slow) EXPECT_TRUE(client->Trickle());
        EXPECT_TRUE(Download(cloud, code));
        std::this_thread::sleep_for(300ms);
    }
    // None keeps its worker for long, though each sends more well within the time allowed for a pause.
    while (std::erase_if(slow, [](auto& client) { return !client->Trickle(); }), !slow.empty()) {
        if (std::chrono::steady_clock::now() - start > 9s) break;
        std::this_thread::sleep_for(250ms);
    }
    EXPECT_EQ(slow.size(), 0u);
}

/// A figure of a process's memory in KiB, such as its resident size now or at its peak.
long StatusKiB(pid_t process, std::string_view name) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(name) && line[name.size()] == ':')
            return std::stol(line.substr(name.size() + 1));
    ADD_FAILURE() << "No " << name << " in the status of process " << process;
    return 0;
}

TEST_F(Transfer, TheServerRefusesAFloodOfHeaderLinesAndHoldsLittleOfIt) {
    const TransferServer server(scratch.path / "store");
    const std::string code = Upload(CloudAt(server.url));
    const int port = server.Port();
    // Parsed whole, a head of 8 MiB of short lines costs some 130 MiB, and one of long lines 12.
    for (const std::string& line : {std::string("Xa: b\r\n"), "X-Long: " + std::string(8000, 'y') + "\r\n"}) {
        SCOPED_TRACE(line.substr(0, 8));
        std::string lines;
        while (lines.size() < (64 << 10)) lines += line;
        const long before = StatusKiB(server.process.Id(), "VmHWM");
        std::vector<std::string> answers(4);
        {
            std::vector<std::jthread> floods;
            for (std::string& answer : answers)
                floods.emplace_back([&lines, port, &out = answer] {
                    const TricklingClient client(port);
                    for (size_t sent = 0; sent + lines.size() < (8 << 20) && client.Send(lines);)
                        sent += lines.size();
                    client.Send("\r\n");
                    out = client.Answer();
                });
        }
        for (const std::string& answer : answers) EXPECT_THAT(answer, StartsWith("HTTP/1.1 431"));
        // All the floods at once held less than half of the largest save; the sanitizers' allocator adds
        // its own bookkeeping to every block, so there the bound is only well below what a parsed flood
        // would cost.
        EXPECT_LT(StatusKiB(server.process.Id(), "VmHWM") - before, isSanitized ? 32 << 10 : 4096);
    }
    EXPECT_TRUE(Download(CloudAt(server.url), code));
}

TEST_F(Transfer, TheServerHoldsAnUploadOnceAndGivesItBack) {
    const TransferServer server(scratch.path / "store");
    const pid_t id = server.process.Id();
    Files::WriteSafely(file, SaveOf(largestUpload - (4 << 10)));
    Cloud* cloud = CloudAt(server.url);
    const long resident = StatusKiB(id, "VmRSS");
    ASSERT_NE(Upload(cloud), "");
    for (int i = 0; i < 3; ++i) ASSERT_NE(Upload(cloud), "");
    // The sanitizers' allocator pads every block and holds freed ones back, which is what is measured.
    if (isSanitized) GTEST_SKIP() << "The sanitizers' allocator is measured, not the server's";
    // Grown as it came, and copied again to be stored, an upload was held twice over.
    EXPECT_LT(StatusKiB(id, "VmHWM") - resident, static_cast<long>(largestUpload * 3 / 2 / 1024));
    EXPECT_LT(StatusKiB(id, "VmRSS") - resident, static_cast<long>(largestUpload / 2 / 1024));
}

TEST_F(Transfer, TheServerTakesAHeadUpToAHundredFieldsOf8000BytesAnd32KiB) {
    const TransferServer server(scratch.path / "store");
    const int port = server.Port();
    struct Head {
        int fields;
        size_t length;
        std::string_view lineEnd;
        std::string_view status;
    };
    // Served, the download finds no such save.
    const Head heads[] = {{100, 1, "\r\n", "HTTP/1.1 404"},  {101, 1, "\r\n", "HTTP/1.1 431"},
                          {4, 7900, "\r\n", "HTTP/1.1 404"}, {5, 7900, "\r\n", "HTTP/1.1 431"},
                          {1, 7993, "\r\n", "HTTP/1.1 404"}, {1, 7994, "\r\n", "HTTP/1.1 431"},
                          {3, 1, "\n", "HTTP/1.1 404"}};
    for (const Head& head : heads) {
        SCOPED_TRACE(fmt::format("{} fields of {}", head.fields, head.length));
        std::string lines;
        for (int i = 0; i < head.fields; ++i)
            lines += fmt::format("X-{:03}: {}{}", i, std::string(head.length, 'v'), head.lineEnd);
        const TricklingClient client(port);
        ASSERT_TRUE(client.Send(lines.append(head.lineEnd)));
        EXPECT_THAT(client.Answer(), StartsWith(head.status));
    }
}

TEST_F(Transfer, TheServerSendsASaveOnceAndWholeWhateverRangesAreAsked) {
    const TransferServer server(scratch.path / "store");
    const std::string code = Upload(CloudAt(server.url));
    std::string ranges = "Range: bytes=0-";
    while (ranges.size() < 6000) ranges += ",0-";
    // Read, a field that does not parse, or names a part past any save, is refused as unsatisfiable.
    const std::string fields[] = {ranges,
                                  "Range: bytes=0-9",
                                  "Range: bytes=-5",
                                  "Range: bytes=zz-yy",
                                  "Range: bytes=0-" + std::string(26, '9'),
                                  "Range: bytes=9-0",
                                  "Range: lines=0-9",
                                  "range: bytes=zz-yy"};
    for (const std::string& field : fields) {
        SCOPED_TRACE(field.substr(0, 24));
        const std::string answer =
            Process(fmt::format("curl -s --noproxy '*' -o /dev/null -w '%{{http_code}} %{{size_download}}' "
                                "-H '{}' '{}/ombrisel2/php/fileload.php?file={}'",
                                field, server.url, code))
                .ReadLine();
        EXPECT_EQ(answer, fmt::format("200 {}", mine.size()));
    }
}

TEST_F(Transfer, TheServerSendsASaveWholeToARequestWithABodyThatItDoesNotRead) {
    const TransferServer server(scratch.path / "store");
    Files::WriteSafely(file, SaveOf(4 << 20));
    const std::string code = Upload(CloudAt(server.url));
    // Closed with the body unread, the connection was reset, and the save cut short on its way.
    const TricklingClient client(server.Port(), code);
    ASSERT_TRUE(client.Send("Content-Length: 200000\r\n\r\n" + std::string(200000, 'b')));
    const std::string answer = client.Answer();
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 200"));
    EXPECT_TRUE(answer.ends_with(SaveOf(4 << 20))) << answer.size();
}

/// The head of a form's part that holds a file.
std::string FilePart(std::string_view name = "file", std::string_view filename = "savedata.dat") {
    return fmt::format(
        "Content-Disposition: form-data; name=\"{}\"; filename=\"{}\"\r\nContent-Type: "
        "application/octet-stream",
        name, filename);
}

/// An upload of a form of these parts, each a head and its content, between marks of `boundary`, under a
/// type that names `named`.
std::string UploadOf(const std::vector<std::pair<std::string, std::string>>& parts,
                     std::string_view boundary = "------------------------ombrisel2",
                     std::string_view named = "") {
    std::string body;
    for (const auto& [head, content] : parts)
        body += fmt::format("--{}\r\n{}\r\n\r\n{}\r\n", boundary, head, content);
    body += fmt::format("--{}--\r\n", boundary);
    return fmt::format(
        "POST /ombrisel2/php/filesave.php HTTP/1.1\r\nContent-Type: multipart/form-data; "
        "boundary={}\r\nContent-Length: {}\r\n\r\n{}",
        named.empty() ? boundary : named, body.size(), body);
}

TEST_F(Transfer, TheServerAnswersEachFormAndHeadByItsBounds) {
    const TransferServer server(scratch.path / "store");
    const std::string save = SaveOf(5000);
    const auto field = [](const std::string& name, std::string_view value = "1") {
        return std::pair(fmt::format("Content-Disposition: form-data; name=\"{}\"", name),
                         std::string(value));
    };
    std::vector<std::pair<std::string, std::string>> sixteen = {{FilePart(), save}};
    for (int i = 1; i < 16; ++i) sixteen.push_back(field(fmt::format("p{}", i)));
    std::vector<std::pair<std::string, std::string>> seventeen = sixteen;
    seventeen.push_back(field("ver"));
    // The form's parser reports only what parts hold, so these are counted by the lines that open them.
    std::vector<std::pair<std::string, std::string>> empties = {{FilePart(), save}};
    for (int i = 0; i < 10000; ++i) empties.push_back(field("v", ""));
    const std::string large = "100000000";
    struct Case {
        std::string_view what;
        std::string request;
        std::string_view status;
    };
    // Those with a large length stated send no body: answered only once it came, they would get nothing.
    const Case cases[] = {
        {"a save of 8 MiB", UploadOf({{FilePart(), SaveOf(largestUpload)}, field("ver")}), "HTTP/1.1 200"},
        {"a byte more", UploadOf({{FilePart(), SaveOf(largestUpload + 1)}}), "HTTP/1.1 413"},
        {"a form too large",
         "POST /ombrisel2/php/filesave.php HTTP/1.1\r\nContent-Length: " + std::to_string(largestForm + 1) +
             "\r\n\r\n",
         "HTTP/1.1 413"},
        {"16 parts", UploadOf(sixteen), "HTTP/1.1 200"},
        {"17 parts", UploadOf(seventeen), "HTTP/1.1 413"},
        {"10,000 empty parts of one name", UploadOf(empties), "HTTP/1.1 413"},
        // A boundary that the parser and the count could read apart is refused, however many parts it has.
        {"a boundary in quotes", UploadOf({{FilePart(), save}}, "xyz", "\"xyz\""), "HTTP/1.1 200"},
        {"two boundaries", UploadOf(empties, "xyz", "yyy; boundary=xyz"), "HTTP/1.1 400"},
        {"a boundary in quotes and more", UploadOf(empties, "\"xyz\"; a=b", "\"xyz\"; a=b"), "HTTP/1.1 400"},
        {"a field name of 3,500", UploadOf({field(std::string(3500, 'a'), "x"), {FilePart(), save}}),
         "HTTP/1.1 200"},
        {"a file name of 4,000", UploadOf({{FilePart("file", std::string(4000, 'b')), save}}),
         "HTTP/1.1 200"},
        {"a file name of 8,100", UploadOf({{FilePart("file", std::string(8100, 'b')), save}}),
         "HTTP/1.1 200"},
        {"a file name of 8,200", UploadOf({{FilePart("file", std::string(8200, 'b')), save}}),
         "HTTP/1.1 400"},
        {"a file name of 60,000", UploadOf({{FilePart("file", std::string(60000, 'b')), save}}),
         "HTTP/1.1 400"},
        {"4,000 spaces after the colon",
         UploadOf({{"Content-Disposition:" + std::string(4000, ' ') + "form-data; name=\"file\"", save}}),
         "HTTP/1.1 200"},
        {"no file", UploadOf({field("ver")}), "HTTP/1.1 400"},
        {"a form of fields",
         "POST /ombrisel2/php/filesave.php HTTP/1.1\r\nContent-Type: "
         "application/x-www-form-urlencoded\r\nContent-Length: 12\r\n\r\nfile=SAVExyz",
         "HTTP/1.1 400"},
        {"an empty file", UploadOf({{FilePart(), ""}}), "HTTP/1.1 400"},
        {"no length", "POST /ombrisel2/php/filesave.php HTTP/1.1\r\n\r\n", "HTTP/1.1 411"},
        {"chunks", "POST /ombrisel2/php/filesave.php HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n",
         "HTTP/1.1 411"},
        {"an unknown path", "PUT /ombrisel2/php/other.php HTTP/1.1\r\nContent-Length: " + large + "\r\n\r\n",
         "HTTP/1.1 404"},
        {"a put", "PUT /ombrisel2/php/filesave.php HTTP/1.1\r\nContent-Length: " + large + "\r\n\r\n",
         "HTTP/1.1 405"},
        {"a post to a download",
         "POST /ombrisel2/php/fileload.php HTTP/1.1\r\nContent-Length: " + large + "\r\n\r\n",
         "HTTP/1.1 405"},
        {"a head", "HEAD /ombrisel2/php/filedel.php?file=ABCD2345 HTTP/1.1\r\n\r\n", "HTTP/1.1 405"},
        {"a query of 30,000",
         "GET /ombrisel2/php/fileload.php?file=" + std::string(30000, 'A') + " HTTP/1.1\r\n\r\n",
         "HTTP/1.1 404"},
        {"a query of 70,000",
         "GET /ombrisel2/php/fileload.php?file=" + std::string(70000, 'A') + " HTTP/1.1\r\n\r\n",
         "HTTP/1.1 414"},
    };
    size_t stored = 0;
    for (const Case& sent : cases) {
        SCOPED_TRACE(sent.what);
        const Connection client(server.Port());
        ASSERT_TRUE(client.Send(sent.request));
        const std::string answer = client.Answer();
        EXPECT_THAT(answer, StartsWith(sent.status));
        if (sent.status == "HTTP/1.1 405")
            EXPECT_THAT(answer, HasSubstr(sent.request.starts_with("PUT") ? "\r\nAllow: POST\r\n"
                                                                          : "\r\nAllow: GET\r\n"));
        stored += sent.status == "HTTP/1.1 200";
    }
    // Only the saves taken are left, and no part of the others.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(scratch.path / "store")), stored);
    Cloud* cloud = CloudAt(server.url);
    EXPECT_TRUE(Download(cloud, Upload(cloud)));
}

TEST_F(Transfer, TheServerSaysWhatItRefusesOfAnUploadAndWhatItDrops) {
    const std::filesystem::path told = scratch.path / "told.txt";
    const TransferServer server(scratch.path / "store", fmt::format("exec 2>'{}';", told.string()));
    const auto lines = [&] { return Split(Files::Read(told).value_or(""), '\n').size(); };
    std::vector<std::pair<std::string, std::string>> many;
    for (int i = 0; i < 20; ++i)
        many.push_back({fmt::format("Content-Disposition: form-data; name=\"v\""), ""});
    std::string fields;
    for (int i = 0; i < 101; ++i) fields += fmt::format("X-{}: v\r\n", i);
    const std::pair<std::string, std::string_view> refusals[] = {
        {"POST /ombrisel2/php/filesave.php HTTP/1.1\r\n\r\n", "Refused an upload (411)"},
        {"PUT /ombrisel2/php/filesave.php HTTP/1.1\r\nContent-Length: 5\r\n\r\n", "Refused an upload (405)"},
        {"POST /ombrisel2/php/filesave.php HTTP/1.1\r\nContent-Length: 1e5\r\n\r\n",
         "Failed to parse `Content-Length' header"},
        {UploadOf({{"Content-Disposition: form-data; name=\"ver\"", "1"}}), "Refused an upload (400)"},
        {UploadOf(many), "Refused an upload (413)"},
        {"GET /ombrisel2/php/fileload.php HTTP/1.1\r\n" + fields + "\r\n", "Refused a request (431)"},
    };
    for (const auto& [request, line] : refusals) {
        SCOPED_TRACE(line);
        const size_t before = lines();
        const Connection client(server.Port());
        ASSERT_TRUE(client.Send(request));
        client.Answer();
        // The server says at most ten lines a second, so each is given room to be said alone.
        std::this_thread::sleep_for(150ms);
        const std::string said = Files::Read(told).value_or("");
        EXPECT_GT(lines(), before);
        EXPECT_THAT(said, HasSubstr(line));
    }

    // A download may wait the exchange's time for its client to take it, and one dropped is said.
    Files::WriteSafely(file, SaveOf(4 << 20));
    const std::string code = Upload(CloudAt(server.url));
    {
        const Connection slow(server.Port(), "127.0.0.1", 4096);
        ASSERT_TRUE(slow.Send(fmt::format("GET /ombrisel2/php/fileload.php?file={} HTTP/1.1\r\n\r\n", code)));
        std::this_thread::sleep_for(6s);
        EXPECT_TRUE(slow.Answer().ends_with(SaveOf(4 << 20)));
    }
    {
        const Connection dropped(server.Port(), "127.0.0.1", 4096);
        ASSERT_TRUE(
            dropped.Send(fmt::format("GET /ombrisel2/php/fileload.php?file={} HTTP/1.1\r\n\r\n", code)));
        std::this_thread::sleep_for(200ms);
    }
    std::this_thread::sleep_for(300ms);
    EXPECT_THAT(Files::Read(told).value_or(""), HasSubstr("A download ended unfinished"));
}

/// Lets this process have at least `count` files open, as far as its hard limit allows.
void AllowFiles(rlim_t count) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::max(files.rlim_cur, std::min(files.rlim_max, count));
    setrlimit(RLIMIT_NOFILE, &files);
}

TEST_F(Transfer, TheServerServesAClientAtOnceBesideCrowdsThatSendOrReadNothing) {
    AllowFiles(4096);
    const TransferServer server(scratch.path / "store");
    Cloud* cloud = CloudAt(server.url);
    Files::WriteSafely(file, SaveOf(largestUpload));
    const std::string largest = Upload(cloud);
    Files::WriteSafely(file, mine);
    const long before = StatusKiB(server.process.Id(), "VmHWM");

    // None of the crowds comes from the client's address, and none from one address holds more than the
    // server takes from it.
    std::vector<std::unique_ptr<Connection>> idle;
    for (int i = 0; i < 1000; ++i)
        idle.push_back(std::make_unique<Connection>(server.Port(), fmt::format("127.0.1.{}", 1 + i / 50)));
    std::vector<std::unique_ptr<Connection>> notReading;
    for (int i = 0; i < 100; ++i) {
        notReading.push_back(
            std::make_unique<Connection>(server.Port(), fmt::format("127.0.2.{}", 1 + i / 50), 4096));
        EXPECT_TRUE(notReading.back()->Send(
            fmt::format("GET /ombrisel2/php/fileload.php?file={} HTTP/1.1\r\n\r\n", largest)));
    }
    std::vector<std::unique_ptr<Connection>> oneAddress;
    for (unsigned i = 0; i < TransferHttpServer::addressConnectionLimit + 50; ++i)
        oneAddress.push_back(std::make_unique<Connection>(server.Port(), "127.0.3.1"));
    std::this_thread::sleep_for(300ms);

    for (int round = 0; round < 3; ++round) {
        const auto start = std::chrono::steady_clock::now();
        const std::string code = Upload(cloud);
        EXPECT_TRUE(Download(cloud, code));
        const auto wait = std::chrono::steady_clock::now() - start;
        EXPECT_LT(wait, 1s) << std::chrono::duration_cast<std::chrono::milliseconds>(wait).count() << " ms";
    }
    EXPECT_EQ(std::ranges::count_if(idle, [](auto& client) { return client->Held(); }), 1000);
    EXPECT_EQ(std::ranges::count_if(oneAddress, [](auto& client) { return client->Held(); }),
              TransferHttpServer::addressConnectionLimit);
    // Each download is sent from its file: held in memory, the hundred would take 800 MiB.
    EXPECT_LT(StatusKiB(server.process.Id(), "VmHWM") - before,
              static_cast<long>((isSanitized ? 4 : 1) * largestUpload / 1024));
}

TEST_F(Transfer, SixtyFourOfTheLargestUploadsAtOnceFitInAGibibyteOfAddressSpace) {
    // The sanitizers reserve many times that for their own bookkeeping.
    const TransferServer server(scratch.path / "store", isSanitized ? "" : "ulimit -v 1048576;");
    const std::string upload = UploadOf({{FilePart(), SaveOf(largestUpload, 3)}});
    const long before = StatusKiB(server.process.Id(), "VmHWM");
    std::vector<std::string> answers(64);
    {
        std::vector<std::jthread> uploads;
        for (std::string& answer : answers)
            uploads.emplace_back([&, port = server.Port()] {
                const Connection client(port);
                if (client.Send(upload)) answer = client.Answer();
            });
    }
    std::vector<std::unique_ptr<Process>> downloads;
    for (const std::string& answer : answers) {
        ASSERT_THAT(answer, AllOf(StartsWith("HTTP/1.1 200"), HasSubstr("\r\n\r\nKey=")));
        downloads.push_back(std::make_unique<Process>(
            fmt::format("curl -s --noproxy '*' -o /dev/null -w '%{{http_code}} %{{size_download}}' "
                        "'{}/ombrisel2/php/fileload.php?file={}'",
                        server.url, answer.substr(answer.rfind("Key=") + 4))));
    }
    for (const auto& download : downloads)
        EXPECT_EQ(download->ReadLine(), fmt::format("200 {}", largestUpload));
    // Each upload went to its file as it came: held in memory, they would take 512 MiB.
    EXPECT_LT(StatusKiB(server.process.Id(), "VmHWM") - before,
              static_cast<long>((isSanitized ? 4 : 1) * largestUpload / 1024));
}

TEST_F(Transfer, AnUploadThatCannotBeWrittenIsRefusedAndLeavesNothing) {
    // Files of no more than 1 MiB, and a write past that fails rather than ends the server.
    const TransferServer server(scratch.path / "store", "ulimit -f 2048; trap '' XFSZ;");
    const Connection client(server.Port());
    ASSERT_TRUE(client.Send(UploadOf({{FilePart(), SaveOf(2 << 20)}})));
    EXPECT_THAT(client.Answer(), StartsWith("HTTP/1.1 507"));
    EXPECT_TRUE(std::filesystem::is_empty(scratch.path / "store"));
    Cloud* cloud = CloudAt(server.url);
    EXPECT_TRUE(Download(cloud, Upload(cloud)));
}

TEST_F(Transfer, TheServerSaysAtStartWhenItMayOpenTooFewFiles) {
    Process server(TransferServer::CommandLine(scratch.path / "store", "ulimit -n 1000;") + " 2>&1");
    EXPECT_THAT(server.ReadLine(), HasSubstr("Only 1000 files may be open"));
    EXPECT_THAT(server.ReadLine(), StartsWith("Listening on"));
}

TEST_F(Transfer, TheServerEndsSoonWhenAskedToStopWithConnectionsOpen) {
    TransferServer server(scratch.path / "store");
    const std::string code = Upload(CloudAt(server.url));
    const TricklingClient idle(server.Port(), code);
    const pid_t id = server.process.Id();
    ::kill(id, SIGTERM);
    // Ended, it stays a zombie until it is waited for; a server that does not end is killed with the test.
    const auto ended = [id] {
        std::ifstream stat(fmt::format("/proc/{}/stat", id));
        std::string pid, name, state;
        stat >> pid >> name >> state;
        return state == "Z";
    };
    const auto start = std::chrono::steady_clock::now();
    while (!ended() && std::chrono::steady_clock::now() - start < 5s) std::this_thread::sleep_for(20ms);
    EXPECT_TRUE(ended());
    if (ended()) EXPECT_EQ(server.process.Wait(), 0);
}

TEST_F(Transfer, TheDeleteComesFirstAndTheFormHasTheFileAndTheVersion) {
    const LoopbackServer server([](const Request&, Response& response) { response.body = "Key=NEW"; });
    EXPECT_EQ(Upload(CloudAt(server.url), "A&B=C"), "NEW");
    const std::vector<Request> requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].target, "/ombrisel2/php/filedel.php?file=A%26B%3DC&ver=1.0%20%CE%B2");
    const httplib::MultipartFormData part = requests[1].get_file_value("file");
    EXPECT_EQ(std::tuple(part.filename, part.content_type),
              std::tuple("savedata.dat", "application/octet-stream"));
    EXPECT_EQ(requests[1].get_file_value("ver").content, "1.0 β");
}

TEST_F(Transfer, ABadReplyFailsAndLeavesTheSave) {
    const std::pair<int, std::string> replies[] = {{500, "<html>" + std::string(5000, ' ')},
                                                   {200, "<html>" + std::string(5000, ' ')},
                                                   {200, "Key="},
                                                   {200, " Key=ABCD2345"},
                                                   {200, SaveOf(1000, 1)}};
    for (const auto& [status, body] : replies) {
        SCOPED_TRACE(body.substr(0, 12));
        const LoopbackServer server([&](const Request&, Response& response) {
            std::tie(response.status, response.body) = std::tie(status, body);
        });
        ExpectBothWaysFail(CloudAt(server.url));
    }

    const LoopbackServer justLongEnough(
        [](const Request&, Response& response) { response.body = SaveOf(1001); });
    EXPECT_TRUE(Download(CloudAt(justLongEnough.url), "ABCD2345"));
}

TEST_F(Transfer, ABrokenConnectionFailsAndLeavesTheSave) {
    ExpectBothWaysFail(CloudAt("http://127.0.0.1:1"));

    const LoopbackServer truncating([](const Request& request, Response& response) {
        const std::string half = request.method == "POST" ? "Key=ABCD" : SaveOf(2000, 1);
        response.set_content_provider(half.size() * 2, "text/plain",
                                      [half](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(half.data(), half.size());
                                          return false;
                                      });
    });
    ExpectBothWaysFail(CloudAt(truncating.url));

    std::promise<void> release;
    const LoopbackServer hanging(
        [released = release.get_future().share()](const Request&, Response&) { released.wait(); });
    Cloud* cloud = CloudAt(hanging.url);
    cloud->timeLimit = 100ms;
    ExpectBothWaysFail(cloud);

    // Nor does a request outlive its screen.
    cloud->LoadCloud(file, "ABCD2345", "1.0", [](bool) { ADD_FAILURE(); });
    Step();
    Destroy(cloud);
    Step();
    release.set_value();
    Step(10);
}

TEST_F(Transfer, AMissingSaveIsNotUploaded) {
    const LoopbackServer server([](const Request&, Response& response) { response.body = "Key=NEW"; });
    std::filesystem::remove(file);
    EXPECT_EQ(Upload(CloudAt(server.url)), "");
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(Transfer, ATextIsDeliveredOnlyFromASuccessfulReply) {
    const LoopbackServer server([](const Request& request, Response& response) {
        response.status = request.path == "/table" ? 200 : 404;
        response.body = "表";
    });
    std::vector<std::string> texts;
    for (const std::string& url :
         {server.url + "/table", server.url + "/absent", "file://" + file.string()}) {
        const auto fetch = Add<Component>()->StartRoutine(
            JobMethod::WWWGetText(url, [&](std::string text) { texts.push_back(text); }));
        Await([&] { return !fetch; });
    }
    EXPECT_THAT(texts, ElementsAre("表"));
    EXPECT_THAT(errors.lines, ElementsAre("Error:HTTP status 404", testing::StartsWith("Error:")));
}

}  // namespace
}  // namespace Ombrisel2
