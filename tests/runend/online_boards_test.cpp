// The real game and its real HTTP client, against a real server on loopback.

#include "platform/curl/curl_http.hpp"
#include "run_end.hpp"

#include <httplib.h>

#include <mutex>
#include <thread>

namespace murk {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Respond = std::function<void(httplib::Response&)>;

// A loopback server that records each request to the score script and lets the given function fill
// in the reply. It listens on a thread of its own from the end of the constructor until the
// destructor.
class Server {
public:
    explicit Server(const Respond& respond) {
        server_.Post("/handle_score.php",
                     [this, respond](const httplib::Request& request, httplib::Response& response) {
                         {
                             // The handler runs on a thread of the server while the test reads the
                             // list from its own. Recording comes before the reply, so a client
                             // that has its reply can count on finding its request here.
                             const std::scoped_lock lock{mutex_};
                             requests_.push_back(request);
                         }
                         respond(response);
                     });
        // One request per connection, so that no worker is left waiting on an idle one when the
        // server stops.
        server_.set_keep_alive_max_count(1);
        // The system picks a free port. Binding comes before the thread starts, so the port is
        // known by the time settings() can be called.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::jthread{[this] { server_.listen_after_bind(); }};
        // A stop() that came before the server was running would have no effect, and the
        // destructor would then wait forever for the thread.
        while (!server_.is_running())
            std::this_thread::yield();
    }
    ~Server() { server_.stop(); }

    [[nodiscard]] std::string settings() const {
        return "[Services]\nboard_token1=0123456789abcdef0123456789\nboard_host=127.0.0.1:" +
               std::to_string(port_) + '\n';
    }
    [[nodiscard]] std::vector<httplib::Request> requests() {
        const std::scoped_lock lock{mutex_};
        return requests_;
    }

private:
    std::mutex mutex_;
    std::vector<httplib::Request> requests_;
    httplib::Server server_;
    int port_ = 0;
    // Declared last and so destroyed first: the thread is joined while the server, the list and
    // the mutex that it uses still exist.
    std::jthread thread_;
};

/// Holds the game's next frame until the real client has its reply, so that no test races the network.
class PatientHttp final : public Http {
public:
    int post(const std::string& url) override {
        is_awaiting_ = true;
        return client_.post(url);
    }

    void collect(std::vector<Reply>& replies) override {
        // Only a frame that follows a post waits; the others return at once without asking the
        // client.
        if (!std::exchange(is_awaiting_, false)) return;
        // The list may already hold replies, so growth is what ends the wait. A failed request
        // must also yield a reply, or the frame would hang.
        for (const auto before = replies.size(); replies.size() == before; std::this_thread::sleep_for(1ms))
            client_.collect(replies);
    }

private:
    CurlHttp client_;
    bool is_awaiting_ = false;
};

Respond with(std::string body, int status = 200) {
    // The closure owns the body and can be called repeatedly: one visit needs it for the
    // submission and again for the board.
    return [body = std::move(body), status](httplib::Response& response) {
        response.status = status;
        response.set_content(body, "text/html");
    };
}

/// A body that never ends, in pieces of that size.
Respond streaming(std::size_t piece, std::chrono::milliseconds pause) {
    return [=](httplib::Response& response) {
        response.set_chunked_content_provider("text/html",
                                              [=](std::size_t /*offset*/, httplib::DataSink& sink) {
                                                  std::this_thread::sleep_for(pause);
                                                  // The sink is not told that the body is done, so the
                                                  // stream goes on until a write fails because the
                                                  // client has gone.
                                                  return sink.write(std::string(piece, ' ').data(), piece);
                                              });
    };
}

struct Visit {
    std::string told;
    std::vector<std::string> board;
};

/// Dies with 1250 points, submits, and arrives at the board.
Visit submit_to(const std::string& settings, const std::string& name = "Ann") {
    PatientHttp http;
    Play play{{}, Room::playroom, {.device = Device::android, .more_settings = settings, .http = &http}};
    die_and_submit(play, 1250, name).run_until(Room::leaderroom);
    // Braces evaluate from left to right: the message is read first, and only then does the frame
    // run that fetches the board.
    return {play.host.dialogs.shown.back(), board_texts(play.run())};
}

TEST(OnlineBoards, TheServiceGetsExactlyTheTwoRequests) {
    const std::string script = "/handle_score.php?tagid=0123456789abcdef0123456789";
    // A space becomes %20 and a plus %2B, so neither can be taken for the other; ë is sent as its
    // two UTF-8 bytes, C3 AB. An empty name still sends its parameter.
    for (const auto& [name, encoded] : {std::pair{"Ann", "Ann"},
                                        {"", ""},
                                        {"a b&score=9?#", "a%20b%26score%3D9%3F%23"},
                                        {"Zoë+100%\r\n/", "Zo%C3%AB%2B100%25%0D%0A%2F"}}) {
        Server server{with(R"({"p1":"Ann","s1":"1250"})")};
        const Visit visit = submit_to(server.settings(), name);
        EXPECT_EQ(visit.told, "Score Submitted!");
        EXPECT_THAT(visit.board, ElementsAre("Ann", "1250"));

        const auto requests = server.requests();
        ASSERT_EQ(requests.size(), 2);
        EXPECT_EQ(requests[0].target, script + "&player=" + encoded + "&score=1250");
        EXPECT_EQ(requests[0].get_param_value("player"), name);
        EXPECT_EQ(requests[1].target, script + "&getscore=10");
        EXPECT_EQ(requests[0].body + requests[1].body, "");
    }
}

TEST(OnlineBoards, BadRepliesLeaveTheBoardBlank) {
    // The flag tells whether the submission counts as accepted. The same reply answers both
    // requests, so a status of 200 with a useless body is a success followed by a blank board.
    const std::tuple<const char*, Respond, bool> cases[]{
        {"web page", with("<a href='/'>Moved</a>"), true},
        {"deep", with(R"({"p1":)" + std::string(30000, '[') + std::string(30000, ']') + '}'), true},
        {"not UTF-8", with("{\"p1\":\"\xc3\x28\",\"s1\":5}"), true},
        {"wrong types", with(R"({"p1":true,"s1":{},"p2":[],"s2":null})"), true},
        {"server error", with("Sorry", 500), false},
        {"redirect", [](httplib::Response& response) { response.set_redirect("/handle_score.php"); }, false},
        {"huge", with(R"({"p1":"Ann"})" + std::string(1 << 20, ' ')), false},
        {"endless", streaming(4096, 0ms), false},
    };
    for (const auto& [what, respond, is_accepted] : cases) {
        const Server server{respond};
        const Visit visit = submit_to(server.settings());
        EXPECT_EQ(visit.told == "Score Submitted!", is_accepted) << what;
        EXPECT_THAT(visit.board, ElementsAre()) << what;
    }
}

TEST(OnlineBoards, NoConnectionIsAFailure) {
    // The temporary server is gone at the end of this statement, so the address it leaves behind
    // has nobody listening.
    const std::string closed_port = Server{with("")}.settings();
    EXPECT_EQ(submit_to(closed_port).told, "The score could not be submitted.");
}

TEST(OnlineBoards, ATrickleHoldsUpNoFrameAndIsGivenUp) {
    Server server{streaming(1, 50ms)};
    CurlHttp http;
    Play play{{}, Room::leaderroom, {.more_settings = server.settings(), .http = &http}};
    // The plain client is used here, since the patient one would hold up the frame. Frames run
    // until the server has seen the request, so the click below leaves the room with the reply
    // still pending.
    while (server.requests().empty())
        play.run();
    EXPECT_EQ(play.click(Kind::object107).run().room(), Room::menuroom);

    std::vector<Reply> replies;
    // No more frames run, so the test collects the reply itself. Status 0 is how the client
    // reports a request it gave up.
    for (; replies.empty(); std::this_thread::sleep_for(10ms))
        http.collect(replies);
    EXPECT_EQ(replies[0].values.number("status"), 0);
}

} // namespace
} // namespace murk
