#include <chrono>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/http/Http.h"
#include "platform/http/Url.h"
#include "tests/support/Harness.h"

namespace platform {
namespace {

using testing::HasSubstr;

// Takes one connection on the loopback and, between frames, says exactly the bytes that it is given.
class RawServer {
public:
    RawServer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(listener, generic, length) || listen(listener, 1) || getsockname(listener, generic, &length)) {
            throw std::runtime_error("no loopback");
        }
        url = fmt::format("http://127.0.0.1:{}/path", ntohs(address.sin_port));
    }
    ~RawServer() {
        close(connection);
        close(listener);
    }

    // Without a reply, it listens and hangs. The reply goes once the request is heard and `delay` has passed.
    HttpResponse Serve(const HttpRequest& request, std::optional<std::string> reply,
                       std::chrono::milliseconds delay = {}) {
        const auto replyAt = std::chrono::steady_clock::now() + delay;
        const Task<HttpResponse> response = Http::Send(request);
        while (!response.IsDone()) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Listen();
            if (!reply || heard.empty() || !heard.ends_with(request.body)) continue;
            if (std::chrono::steady_clock::now() < replyAt) continue;
            send(connection, reply->data(), reply->size(), MSG_NOSIGNAL);
            shutdown(connection, SHUT_WR);
            reply.reset();
        }
        return response.Result();
    }

    std::string url;
    std::string heard;

private:
    void Listen() {
        if (connection < 0) connection = accept(listener, nullptr, nullptr);
        std::array<char, 4096> buffer;
        const ssize_t count = recv(connection, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (count > 0) heard.append(buffer.data(), static_cast<size_t>(count));
    }

    int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int connection = -1;
};

TEST(Http, AFormGoesOutAndTheAnswerComesBack) {
    RawServer server;
    HttpRequest request = HttpRequest::PostForm(server.url, {{"name", "a b&c"}, {"é", "="}});
    request.headers["Authorization"] = "Bearer x";
    const HttpResponse response = server.Serve(request, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi");

    EXPECT_TRUE(response.Succeeded());
    EXPECT_EQ(response.body, "hi");
    EXPECT_THAT(server.heard, testing::StartsWith("POST /path "));
    EXPECT_THAT(server.heard, HasSubstr("\r\nAuthorization: Bearer x\r\n"));
    EXPECT_THAT(server.heard, testing::EndsWith("\r\n\r\nname=a%20b%26c&%C3%A9=%3D"));
    EXPECT_EQ(Url::DecodeForm(request.body + "&x+y=%zz%4"),
              (FormFields{{"name", "a b&c"}, {"é", "="}, {"x y", "%zz%4"}}));
}

TEST(Http, EveryBadServerEndsInItsKindOfError) {
    const std::pair<std::optional<std::string>, HttpResult> cases[] = {
        {"HTTP/1.1 500 Oops\r\nContent-Length: 0\r\n\r\n", HttpResult::ProtocolError},
        {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nshort", HttpResult::ConnectionError},
        {"HTTP/1.1 200 OK\r\n\r\n" + std::string(101, 'x'), HttpResult::DataProcessingError},
        {"HTTP/1.1 302 Found\r\nLocation: file:///etc/hostname\r\n\r\n", HttpResult::ConnectionError},
        {"garbage\r\n", HttpResult::ConnectionError},
        {"", HttpResult::ConnectionError},
        {std::nullopt, HttpResult::ConnectionError},
    };
    for (const auto& [reply, expected] : cases) {
        RawServer server;
        HttpRequest request = HttpRequest::Get(server.url);
        request.maxReplyBytes = 100;
        request.timeoutSeconds = reply ? 20 : 0.2f;
        const HttpResponse response = server.Serve(request, reply);
        EXPECT_EQ(response.result, expected) << reply.value_or("hanging");
        EXPECT_NE(response.error, "");
        EXPECT_EQ(Http::OpenRequests(), 0);
    }
}

TEST(Http, ARequestWithoutATimeOutWaitsForASlowAnswer) {
    RawServer server;
    HttpRequest request = HttpRequest::Get(server.url);
    request.timeoutSeconds = HttpRequest::NoTimeOut;
    const HttpResponse response =
        server.Serve(request, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi", std::chrono::milliseconds(300));
    EXPECT_TRUE(response.Succeeded()) << response.error;
    EXPECT_EQ(response.body, "hi");
}

TEST(Http, LosingTheNetworkEndsOpenRequests) {
    const RawServer server;
    const Task<HttpResponse> open = Http::Send(HttpRequest::Get(server.url));
    RunFrames(3);
    EXPECT_EQ(Http::OpenRequests(), 1);
    Http::SetReachable(false);
    EXPECT_EQ(Finish(open).result, HttpResult::ConnectionError);
    EXPECT_EQ(Http::OpenRequests(), 0);
}

TEST(Http, ALocalServerAnswersItsOwnOriginOnALaterFrame) {
    const LogCapture log;
    Http::ServeLocally("http://127.0.0.1:1", [](const HttpRequest& request) {
        if (request.url.ends_with("broken")) throw std::runtime_error("broken");
        return HttpResponse::Answer(204);
    });
    HttpRequest probe = HttpRequest::Get("http://127.0.0.1:1/probe");
    const Task<HttpResponse> answer = Http::Send(probe);
    EXPECT_FALSE(answer.IsDone());
    EXPECT_EQ(Finish(answer).status, 204);
    EXPECT_EQ(Finish(Http::Send(HttpRequest::Get("http://127.0.0.1:1/broken"))).status, 500);

    probe.headers["X"] = "a\r\nY: b";
    EXPECT_EQ(Finish(Http::Send(probe)).result, HttpResult::ConnectionError);

    Http::Send(HttpRequest::Get("http://127.0.0.1:12/probe"));
    EXPECT_EQ(Http::OpenRequests(), 1);
}

TEST(Http, AnInvalidNameIsRefusedWithoutALookup) {
    for (const auto& [url, host] : std::vector<std::pair<std::string, std::string>>{
             {"https://backend.invalid/probe/2", "backend.invalid"},
             {"http://me:secret@Some.Host.:8080/a?b#c", "some.host"},
             {"http://[::1]:80/", "[::1]"},
             {"https://example.com", "example.com"},
             {"no address", ""},
         }) {
        EXPECT_EQ(Url::Host(url), host) << url;
    }

    const Task<HttpResponse> answer = Http::Send(HttpRequest::Get("https://backend.invalid/probe/2"));
    EXPECT_EQ(Http::OpenRequests(), 0);
    const HttpResponse response = Finish(answer);
    EXPECT_EQ(response.result, HttpResult::ConnectionError);
    EXPECT_THAT(response.error, HasSubstr("backend.invalid"));
    EXPECT_EQ(Finish(Http::Send(HttpRequest::Get("https://x.INVALID./a"))).result, HttpResult::ConnectionError);
}

} // namespace
} // namespace platform
