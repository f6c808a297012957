/*
 * Checks the HTTP client against servers on the local machine. A request returns at once, and its
 * response or error reaches the callback later, while the engine is stepped, on the thread that
 * steps it. RawHttpServer shows the exact bytes of a request or plays a misbehaving server, while
 * LocalHttpServer answers through ordinary routes. The fixture's helpers store the response in an
 * optional and step frames until it is filled. The remaining tests cover refused requests, limits
 * on time and size, awaiting from a task, and shutting down with a request in flight.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <future>
#include <optional>
#include <thread>

#include "RawHttpServer.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/io/HttpClient.h"
#include "engine/tasks/Task.h"
#include "fixtures/LocalHttpServer.h"

namespace {

using namespace std::chrono_literals;
using engine::FormFields;
using engine::HttpClient;
using engine::HttpHeaders;
using engine::HttpResponse;
using fixtures::LocalHttpServer;
using iotest::RawHttpServer;
using iotest::SplitRequest;

// Keeps the order and any repeats, as both are part of what is checked.
std::vector<std::string> Names(const iotest::RawRequest& request) {
  std::vector<std::string> names;
  for (const auto& header : request.headers) names.push_back(header.first);
  return names;
}

// Gives the first match, compared with exact case. The marker for an absent header keeps it apart
// from one that is present but empty.
std::string ValueOf(const iotest::RawRequest& request, const std::string& name) {
  for (const auto& header : request.headers)
    if (header.first == name) return header.second;
  return "<missing>";
}

class HttpClientTest : public ::testing::Test {
 protected:
  // The callback holds a reference to the slot, so the slot must live until the response has come.
  // It also notes the thread it ran on.
  engine::HttpCallback Into(std::optional<HttpResponse>& slot) {
    return [&slot, this](HttpResponse r) {
      deliveredOnThread = std::this_thread::get_id();
      slot = std::move(r);
    };
  }
  // Frames are cheap, so each one also gives the worker thread a moment.
  bool StepUntilArrived(const std::optional<HttpResponse>& slot) {
    return engine.StepUntil(
        [&] {
          // Tested before sleeping, so a response that is already there costs no extra wait.
          if (slot) return true;
          std::this_thread::sleep_for(1ms);
          return false;
        },
        20000);
  }

  // Lives longer than the local variables of a test body, so a request whose callback refers to
  // them must be finished before the body ends.
  engine::Engine engine;
  std::thread::id deliveredOnThread;
};

TEST_F(HttpClientTest, GetSendsTheHeadersInTheGivenOrderWithoutKeepAlive) {
  RawHttpServer raw;
  std::optional<HttpResponse> result;
  HttpHeaders headers = {{"api_version", "3"},
                         {"created_time", "1700000000"},
                         {"hash", "ab12"},
                         {"User-Agent", "lanebattle"},
                         {"Accept", "application/json"}};
  HttpClient::Get("http://127.0.0.1:" + std::to_string(raw.Port()) + "/location/get", headers, Into(result));
  EXPECT_FALSE(result) << "delivered inside the call";

  ASSERT_TRUE(StepUntilArrived(result));
  EXPECT_EQ(result->status, 200);
  EXPECT_EQ(result->body, "ok");
  EXPECT_EQ(result->error, "");
  // Delivery has to happen on the thread that steps the engine, not on the worker that did the
  // network exchange.
  EXPECT_EQ(deliveredOnThread, std::this_thread::get_id());

  ASSERT_EQ(raw.Requests().size(), 1u);
  iotest::RawRequest request = SplitRequest(raw.Requests()[0]);
  EXPECT_EQ(request.requestLine, "GET /location/get HTTP/1.1");
  // The client's own headers first, then exactly the given ones in their order; given names replace defaults.
  std::vector<std::string> names = Names(request);
  std::vector<std::string> expectedTail = {"api_version", "created_time", "hash", "User-Agent", "Accept"};
  ASSERT_GE(names.size(), expectedTail.size());
  // Only the last five names are compared, so the client may put any number of its own headers
  // before them.
  EXPECT_EQ(std::vector(names.end() - 5, names.end()), expectedTail) << raw.Requests()[0];
  // A default header of the same name must be replaced, not sent next to the given one.
  EXPECT_EQ(std::count(names.begin(), names.end(), "User-Agent"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "Accept"), 1);
  EXPECT_EQ(ValueOf(request, "api_version"), "3");
  EXPECT_EQ(ValueOf(request, "hash"), "ab12");
  EXPECT_EQ(ValueOf(request, "User-Agent"), "lanebattle");
  EXPECT_EQ(ValueOf(request, "Connection"), "close");
}

TEST_F(HttpClientTest, FormPostKeepsTheFieldOrderAndEncodesEveryField) {
  RawHttpServer raw;
  std::optional<HttpResponse> result;
  // The values mix characters that must be escaped, spaces at both ends, a two-byte UTF-8 letter
  // and the marks around which form encoding differs from URL encoding.
  FormFields fields = {{"auth_provider", "20"}, {"auth_token", "t+k/=&?"},     {"code", " ab c "},
                       {"game_id", "7"},        {"create_time", "1700000000"}, {"hash", "\xc3\xa9~*-._"}};
  HttpClient::PostForm("http://127.0.0.1:" + std::to_string(raw.Port()) + "/giftcode/check", {{"api_version", "2"}},
                       fields, Into(result));
  ASSERT_TRUE(StepUntilArrived(result));
  ASSERT_EQ(result->status, 200);

  iotest::RawRequest request = SplitRequest(raw.Requests().at(0));
  EXPECT_EQ(request.requestLine, "POST /giftcode/check HTTP/1.1");
  // Spaces become "+", so a real plus has to become %2B. The tilde is escaped, while "*", "-", "."
  // and "_" stay as they are.
  EXPECT_EQ(request.body,
            "auth_provider=20&auth_token=t%2Bk%2F%3D%26%3F&code=+ab+c+&game_id=7&create_time=1700000000"
            "&hash=%C3%A9%7E*-._");
  EXPECT_EQ(Names(request).back(), "api_version");
  EXPECT_EQ(ValueOf(request, "Content-Type"), "application/x-www-form-urlencoded");
  // The length counts the encoded body, not the field values before escaping.
  EXPECT_EQ(ValueOf(request, "Content-Length"), std::to_string(request.body.size()));
  EXPECT_EQ(ValueOf(request, "Connection"), "close");
}

TEST_F(HttpClientTest, AFormServerDecodesTheFieldsBackToTheirValues) {
  httplib::Params received;
  LocalHttpServer local([&](httplib::Server& routes) {
    routes.Post("/form", [&](const httplib::Request& req, httplib::Response& res) {
      // Filled in before the reply is sent, so the value is complete once the response has
      // arrived.
      received = req.params;
      res.set_content("{\"code\":0}", "application/json");
    });
  });
  FormFields fields = {{"z", "a b+c"}, {"a", "x&y=z"}, {"m", "\xc3\xa9"}, {"empty", ""}};
  std::optional<HttpResponse> result;
  HttpClient::PostForm(local.Url("/form"), {}, fields, Into(result));
  ASSERT_TRUE(StepUntilArrived(result));
  EXPECT_EQ(result->status, 200);
  EXPECT_EQ(result->body, "{\"code\":0}");
  httplib::Params expected = {{"z", "a b+c"}, {"a", "x&y=z"}, {"m", "\xc3\xa9"}, {"empty", ""}};
  // Params is a multimap sorted by key, so this compares names and values but not the order in
  // which they were sent.
  EXPECT_EQ(received, expected);
}

TEST_F(HttpClientTest, AnErrorStatusIsAResponseWithItsBody) {
  LocalHttpServer local([](httplib::Server& routes) {
    routes.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("boom", "text/plain");
    });
  });
  std::optional<HttpResponse> result;
  // The query is not part of the path, so the route for /fail still matches.
  HttpClient::Get(local.Url("/fail?x=1"), {}, Into(result));
  ASSERT_TRUE(StepUntilArrived(result));
  // A status of 500 is still an answer: the error text stays empty and the body is handed over.
  EXPECT_TRUE(result->HasResponse());
  EXPECT_EQ(result->status, 500);
  EXPECT_EQ(result->body, "boom");
  EXPECT_EQ(result->error, "");
}

TEST_F(HttpClientTest, NoListenerGivesAnErrorAndNoStatus) {
  int closedPort;
  {
    RawHttpServer probe;  // a port that was free a moment ago and has nobody listening now
    closedPort = probe.Port();
  }
  std::optional<HttpResponse> result;
  HttpClient::Get("http://127.0.0.1:" + std::to_string(closedPort) + "/", {}, Into(result));
  ASSERT_TRUE(StepUntilArrived(result));
  EXPECT_FALSE(result->HasResponse());
  // Status 0 together with an error text marks an exchange that brought no response.
  EXPECT_EQ(result->status, 0);
  EXPECT_NE(result->error, "");
}

TEST_F(HttpClientTest, AStalledServerRunsIntoTheReadTimeout) {
  std::promise<void> release;
  // Shared, because the future is copied into the outer lambda and again into the route handler.
  std::shared_future<void> released = release.get_future().share();
  LocalHttpServer local([released](httplib::Server& routes) {
    routes.Get("/slow", [released](const httplib::Request&, httplib::Response& res) {
      released.wait();
      res.set_content("late", "text/plain");
    });
  });
  std::optional<HttpResponse> result;
  HttpClient::Get(local.Url("/slow"), {}, Into(result), {.connectTimeout = 2000ms, .readTimeout = 100ms});
  bool arrived = StepUntilArrived(result);
  // Released before the assertion, which would leave the test on failure: the server is destroyed
  // before the promise, and its handler would still be waiting.
  release.set_value();
  ASSERT_TRUE(arrived);
  EXPECT_FALSE(result->HasResponse());
  EXPECT_NE(result->error, "");
}

// Writes text to the client until it goes away (or the server stops); a gap between writes when given.
void SendUntilRefused(int socket, const std::string& head, const std::string& repeated,
                      std::chrono::milliseconds gap = 0ms) {
  // MSG_NOSIGNAL makes a write to a closed connection return an error; otherwise SIGPIPE would end
  // the test process.
  if (::send(socket, head.data(), head.size(), MSG_NOSIGNAL) < 0) return;
  while (::send(socket, repeated.data(), repeated.size(), MSG_NOSIGNAL) > 0) std::this_thread::sleep_for(gap);
}

// Replies that never end, or end far past the body limit: each request ends with an error while it is read (the
// body counted as it arrives, an announced length refused at once, one deadline for the whole exchange), never with
// the reply held whole. A body at the limit is taken.
TEST_F(HttpClientTest, HostileRepliesEndAtTheBodyLimitOrTheDeadline) {
  // The expected error texts below contain this number, so they must be changed together with it.
  constexpr std::size_t kLimit = 1000;
  const std::string ok = "HTTP/1.1 200 OK\r\n";
  struct Case {
    const char* name;
    RawHttpServer::Reply reply;
    const char* error;  // empty: a response
  };
  // Headers count towards the limit too: each filler line is 512 bytes, so the second one already
  // passes 1000. The chunk size "10" is hexadecimal and stands for the 16 bytes that follow it.
  const Case cases[] = {
      {"announced length over the limit",
       [&](int s) {
         // Only the head is sent, so the error has to come from the announced length and not from
         // counted bytes.
         const std::string head = ok + "Content-Length: 2000000000\r\n\r\n";
         ::send(s, head.data(), head.size(), MSG_NOSIGNAL);
         char byte;
         ::recv(s, &byte, 1, 0);  // until the client hangs up: refused at once, it does not wait for the deadline
       },
       "the reply is longer than 1000 bytes"},
      {"endless chunked body",
       [&](int s) { SendUntilRefused(s, ok + "Transfer-Encoding: chunked\r\n\r\n", "10\r\n0123456789abcdef\r\n"); },
       "the reply is longer than 1000 bytes"},
      {"endless body without a length",
       [&](int s) { SendUntilRefused(s, ok + "Connection: close\r\n\r\n", std::string(512, 'x')); },
       "the reply is longer than 1000 bytes"},
      {"endless headers", [&](int s) { SendUntilRefused(s, ok, "X-Filler: " + std::string(500, 'h') + "\r\n"); },
       "the reply is longer than 1000 bytes"},
      {"a byte at a time for ever", [&](int s) { SendUntilRefused(s, ok + "Content-Length: 999\r\n\r\n", "x", 20ms); },
       "no whole reply within 400 ms"},
      {"body at the limit",
       [&](int s) {
         // Exactly the limit, so this case would fail if the limit itself were refused.
         const std::string reply = ok + "Content-Length: 1000\r\nConnection: close\r\n\r\n" + std::string(kLimit, 'y');
         ::send(s, reply.data(), reply.size(), MSG_NOSIGNAL);
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new server for each case, as the way it replies is fixed when it is built.
    RawHttpServer raw(c.reply);
    std::optional<HttpResponse> result;
    // The connect and read timeouts are far above the deadline, so they cannot end a case first. A
    // byte every 20 ms would keep a read timeout from firing, and 999 of them would take about 20
    // seconds; the deadline ends it after 400 ms.
    HttpClient::Get("http://127.0.0.1:" + std::to_string(raw.Port()) + "/gift", {}, Into(result),
                    {.connectTimeout = 10s, .readTimeout = 10s, .deadline = 400ms, .maxBodyBytes = kLimit});
    ASSERT_TRUE(StepUntilArrived(result));
    // An empty error text marks the case that must succeed.
    if (*c.error == '\0') {
      EXPECT_EQ(result->status, 200);
      EXPECT_EQ(result->body, std::string(kLimit, 'y'));
    } else {
      EXPECT_FALSE(result->HasResponse());
      EXPECT_NE(result->error.find(c.error), std::string::npos) << result->error;
    }
  }
}

TEST_F(HttpClientTest, BadRequestsFailOnTheMainLoopWithoutSending) {
  RawHttpServer raw;
  // Used by the cases with a correct address, so a request wrongly let through would reach the
  // server and be recorded.
  std::string base = "http://127.0.0.1:" + std::to_string(raw.Port());
  struct Case {
    std::string url;
    HttpHeaders headers;
    const char* why;
  };
  // Each entry has one thing wrong, and the last field is a part of the message that must name it.
  // The line break in the header value would otherwise start a second header.
  const Case cases[] = {
      {"https://127.0.0.1/", {}, "only http://"},
      {"http://127.0.0.1:99999/", {}, "port"},
      {base + "/a b", {}, "space"},
      {base + "/", {{"hash", "x\r\nInjected: 1"}}, "line break"},
      {base + "/", {{"bad name", "x"}}, "bad header name"},
  };
  for (const Case& c : cases) {
    std::optional<HttpResponse> result;
    HttpClient::Get(c.url, c.headers, Into(result));
    // Even an error known from the start is not delivered inside the call, so callers can rely on
    // one order of events.
    EXPECT_FALSE(result);
    ASSERT_TRUE(StepUntilArrived(result));
    EXPECT_EQ(result->status, 0);
    EXPECT_NE(result->error.find(c.why), std::string::npos) << result->error;
  }
  EXPECT_TRUE(raw.Requests().empty());
}

TEST_F(HttpClientTest, ACallbackThatThrowsIsLoggedAndTheFrameGoesOn) {
  RawHttpServer raw;
  engine::LogCapture log;
  bool ran = false;
  HttpClient::Get("http://127.0.0.1:" + std::to_string(raw.Port()) + "/", {}, [&](HttpResponse) {
    // Set before the throw, since the wait below ends on this flag.
    ran = true;
    throw std::runtime_error("handler failed");
  });
  EXPECT_TRUE(engine.StepUntil(
      [&] {
        if (!ran) std::this_thread::sleep_for(1ms);
        return ran;
      },
      20000));
  EXPECT_TRUE(log.Contains(engine::LogType::Exception, "handler failed"));
  // The engine must be able to go on to the next frame after the exception.
  EXPECT_NO_THROW(engine.Step());
}

// The addresses are taken by value so that the coroutine keeps its own copies; the caller's
// temporaries are gone by the time the second request is made.
engine::Task<std::string> FetchBoth(std::string first, std::string second) {
  HttpResponse a = co_await HttpClient::GetAsync(first, HttpHeaders());
  FormFields fields = {{"k", "v"}};
  // Sent only after the first response has been awaited, so the server sees the two requests in a
  // fixed order.
  HttpResponse b = co_await HttpClient::PostFormAsync(second, HttpHeaders(), fields);
  co_return std::to_string(a.status) + " " + a.body + ", " + std::to_string(b.status) + " " + b.body;
}

TEST_F(HttpClientTest, TasksAwaitTheResponsesOnTheMainLoop) {
  RawHttpServer raw;
  std::string base = "http://127.0.0.1:" + std::to_string(raw.Port());
  engine::Task<std::string> task = FetchBoth(base + "/one", base + "/two");
  // No frame has run since the call, so the first response cannot have been delivered yet.
  EXPECT_FALSE(task.IsCompleted());
  ASSERT_TRUE(engine.StepUntil(
      [&] {
        if (!task.IsCompleted()) std::this_thread::sleep_for(1ms);
        return task.IsCompleted();
      },
      20000));
  EXPECT_EQ(task.Result(), "200 ok, 200 ok");
  ASSERT_EQ(raw.Requests().size(), 2u);
  // The second recorded request is the form post, with its single field as the body.
  EXPECT_EQ(SplitRequest(raw.Requests()[1]).body, "k=v");
}

// Does not use the fixture, because the engine has to be destroyed in the middle of the test.
TEST(HttpClientLifetime, DestroyingTheEngineAbortsARequestInFlight) {
  std::promise<void> entered;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  LocalHttpServer local([&entered, released](httplib::Server& routes) {
    routes.Get("/hang", [&entered, released](const httplib::Request&, httplib::Response& res) {
      // A promise can be set only once, so the handler may be entered by a single request.
      entered.set_value();
      released.wait();
      res.set_content("late", "text/plain");
    });
  });
  // Declared outside the scope of the engine, so the flag can still be read after the engine is
  // gone.
  bool called = false;
  {
    engine::Engine engine;
    HttpClient::Get(local.Url("/hang"), {}, [&](HttpResponse) { called = true; },
                    {.connectTimeout = 10000ms, .readTimeout = 60000ms});
    // Waits until the server is handling the request; otherwise the engine could be destroyed
    // before anything was in flight.
    entered.get_future().wait();
  }  // must return without waiting for the 60-second read timeout
  // Lets the handler finish, so that the server can shut down when the test ends.
  release.set_value();
  EXPECT_FALSE(called);
}

}  // namespace
