/*
 * Checks when and how often HttpClient calls back, mostly over a scripted transport whose delays
 * are counted in frames. The fixture notes each result with its frame; a callback must not run
 * inside Send or Abort but on a later frame, and once per request. The last tests cover
 * FinishPending, which delivers the answers of one pool without further frames. They use a
 * transport with real threads as well, because waiting makes sense only where an answer can arrive
 * while the main thread blocks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/routine/MainThread.h"
#include "engine/time/Time.h"

using engine::FakeHttpTransport;
using engine::HttpClient;
using engine::HttpOutcome;
using engine::HttpRequest;
using engine::HttpResult;

namespace {

// A result together with the frame its callback ran in, so a test can compare that with the frame
// of the send.
struct Delivery {
  HttpResult result;
  std::uint64_t frame = 0;
};

class HttpClientTest : public testing::Test {
 protected:
  engine::HeadlessHost host;
  // The test keeps its own share of the fake to script and inspect it, even after the client is
  // gone.
  std::shared_ptr<FakeHttpTransport> fake = std::make_shared<FakeHttpTransport>();
  // Held by pointer so that a test can destroy the client while requests are pending.
  std::unique_ptr<HttpClient> client = std::make_unique<HttpClient>(fake);
  std::vector<Delivery> deliveries;

  engine::HttpRequestId Send(HttpRequest request) {
    return client->Send(std::move(request), [this](const HttpResult& r) {
      deliveries.push_back({r, engine::Time::FrameCount()});
    });
  }
};

TEST_F(HttpClientTest, AnImmediateAnswerStillComesOnALaterFrame) {
  // The script is matched by prefix, so it answers /user/signin too. A delay of 0 frames makes the
  // answer ready as early as the fake allows.
  fake->Script("https://api.example.test/", HttpResult::Answer(200, "OK", "{}"), 0);
  host.Step();
  const std::uint64_t sentIn = engine::Time::FrameCount();
  Send(HttpRequest::Get("https://api.example.test/user/signin"));
  // Even a ready answer must not call back from inside Send.
  EXPECT_TRUE(deliveries.empty());
  host.Step(3);
  ASSERT_EQ(deliveries.size(), 1u);
  EXPECT_GT(deliveries[0].frame, sentIn);
  EXPECT_EQ(deliveries[0].result.body, "{}");
}

TEST_F(HttpClientTest, ARequestSentDuringTheDrainIsNotAnsweredInIt) {
  fake->Script("https://api.example.test/", HttpResult::Answer(200, "OK"), 0);
  std::uint64_t sentIn = 0;
  // The posted function runs while a step drains the main-thread queue, so the request is sent
  // from inside that drain. Were its answer delivered there too, both frame numbers would be
  // equal.
  engine::MainThread::Post([&] {
    sentIn = engine::Time::FrameCount();
    Send(HttpRequest::Get("https://api.example.test/a"));
  });
  host.Step(4);
  ASSERT_EQ(deliveries.size(), 1u);
  EXPECT_GT(deliveries[0].frame, sentIn);
}

TEST_F(HttpClientTest, DelaysAreCountedInFrames) {
  fake->Script("https://slow.example.test/", HttpResult::Answer(200, "OK"), 5);
  Send(HttpRequest::Get("https://slow.example.test/"));
  // With a delay of 5, five steps deliver nothing. The two further steps leave open whether the
  // answer comes on the sixth or the seventh.
  host.Step(5);
  EXPECT_TRUE(deliveries.empty());
  host.Step(2);
  EXPECT_EQ(deliveries.size(), 1u);
}

TEST_F(HttpClientTest, ScriptedAnswersAndFailuresComeInOrderPerPrefix) {
  // Two scripts for one prefix form a queue: the first request to a.test takes the 500 and the
  // second the time-out, while b.test has a queue of its own.
  fake->Script("https://a.test/", HttpResult::Answer(500, "Internal Server Error"));
  fake->Script("https://a.test/", HttpResult::Failure(HttpOutcome::ProcessingTimeout, "slow"));
  fake->Script("https://b.test/", HttpResult::Failure(HttpOutcome::ConnectTimeout, "down"));
  Send(HttpRequest::Get("https://a.test/1"));
  Send(HttpRequest::Get("https://a.test/2"));
  Send(HttpRequest::Get("https://b.test/"));
  // Nothing is scripted for this prefix, so the fake answers with a transport error that names the
  // URL.
  Send(HttpRequest::Get("https://c.test/"));
  host.Step(3);
  ASSERT_EQ(deliveries.size(), 4u);
  EXPECT_EQ(deliveries[0].result.status, 500);
  // A status of 500 is a delivered answer, yet it does not count as success.
  EXPECT_FALSE(deliveries[0].result.Succeeded());
  EXPECT_EQ(deliveries[1].result.outcome, HttpOutcome::ProcessingTimeout);
  EXPECT_EQ(deliveries[2].result.outcome, HttpOutcome::ConnectTimeout);
  EXPECT_EQ(deliveries[3].result.outcome, HttpOutcome::TransportError);
  EXPECT_NE(deliveries[3].result.error.find("https://c.test/"), std::string::npos);
}

TEST_F(HttpClientTest, TheFakeRecordsWhatWasSent) {
  Send(HttpRequest::PostText("https://a.test/kpx/upload", "{\"data\":\"x\"}", {{"Content-Type", "application/json"}}));
  client->SetPoolLimit("analytics", 2);
  // No frame was stepped, so the request must have reached the transport within Send.
  ASSERT_EQ(fake->Requests().size(), 1u);
  EXPECT_EQ(fake->Requests()[0].method, engine::HttpMethod::Post);
  EXPECT_EQ(fake->Requests()[0].body, "{\"data\":\"x\"}");
  EXPECT_EQ(fake->Requests()[0].headers[0].second, "application/json");
  EXPECT_EQ(fake->PoolLimit("analytics"), 2);
}

TEST_F(HttpClientTest, AnAbortedRequestGetsItsCallbackOnceAsAborted) {
  fake->Script("https://a.test/", HttpResult::Answer(200, "OK"), -1);  // never answers by itself
  const auto hanging = Send(HttpRequest::Get("https://a.test/"));
  client->Abort(hanging);
  // The second abort of the same id must not add a second callback.
  client->Abort(hanging);
  // An abort does not call back on the spot either; its callback waits for a later frame like an
  // answer.
  EXPECT_TRUE(deliveries.empty());
  host.Step(2);
  ASSERT_EQ(deliveries.size(), 1u);
  EXPECT_EQ(deliveries[0].result.outcome, HttpOutcome::Aborted);
  // Both the transport and the client must have let go of the request, or aborted ones would pile
  // up.
  EXPECT_EQ(fake->OpenCount(), 0u);
  EXPECT_EQ(client->PendingCount(), 0u);
}

TEST_F(HttpClientTest, AbortingAnArrivedButUndeliveredAnswerGivesAborted) {
  fake->Script("https://b.test/", HttpResult::Answer(200, "OK"), 0);
  // Sent during the drain, the answer arrives in the same drain and waits
  // for the next frame; the abort comes in between.
  engine::MainThread::Post([&] {
    const auto id = Send(HttpRequest::Get("https://b.test/"));
    // The id is captured by copy because the outer function, which owns it, has returned by the
    // time this one runs.
    engine::MainThread::Post([&, id] { client->Abort(id); });
  });
  host.Step(3);
  ASSERT_EQ(deliveries.size(), 1u);
  EXPECT_EQ(deliveries[0].result.outcome, HttpOutcome::Aborted);
}

TEST_F(HttpClientTest, AbortAllEndsEveryPendingRequest) {
  // A delay of -1 keeps the fallback from answering, so what arrives below can come only from
  // AbortAll.
  fake->SetFallback({HttpResult::Answer(200, "OK"), -1});
  for (int i = 0; i < 3; ++i) Send(HttpRequest::Get("https://a.test/" + std::to_string(i)));
  client->AbortAll();
  host.Step(2);
  ASSERT_EQ(deliveries.size(), 3u);
  for (const auto& d : deliveries) EXPECT_EQ(d.result.outcome, HttpOutcome::Aborted);
}

TEST_F(HttpClientTest, ADestroyedClientCallsNothingBack) {
  fake->Script("https://a.test/", HttpResult::Answer(200, "OK"), 0);
  Send(HttpRequest::Get("https://a.test/"));
  Send(HttpRequest::Get("https://b.test/"));
  // This hits the request to b.test only if a new client numbers its requests from 1 in the order
  // of sending.
  client->Abort(2);
  // One request has a ready answer and the other an abort on its way; neither may reach a callback
  // once the client is destroyed.
  client.reset();
  host.Step(3);
  EXPECT_TRUE(deliveries.empty());
}

}  // namespace

// Answers each request from a thread of its own after `delay`, or never.
class ThreadedTransport : public engine::HttpTransport {
 public:
  explicit ThreadedTransport(std::optional<std::chrono::milliseconds> delay) : delay_(delay) {}
  ~ThreadedTransport() override {
    // Waits out the sleeping threads, so no completion runs after the transport is gone.
    for (std::thread& thread : threads_) thread.join();
  }
  // Without a delay the completion is dropped uncalled; a delay of zero calls it inside Start, on
  // the caller's thread; any other delay calls it from a new thread after the sleep.
  void Start(engine::HttpRequestId, const HttpRequest&, Completion done) override {
    if (!delay_) return;
    if (delay_->count() == 0) {
      done(HttpResult::Answer(200, "OK", "at once"));
      return;
    }
    // The delay and the completion are moved or copied into the thread, which therefore touches
    // nothing of this object.
    threads_.emplace_back([delay = *delay_, done = std::move(done)] {
      std::this_thread::sleep_for(delay);
      done(HttpResult::Answer(200, "OK", "later"));
    });
  }
  void Cancel(engine::HttpRequestId) override {}
  void SetPoolLimit(const std::string&, int) override {}

 private:
  std::optional<std::chrono::milliseconds> delay_;
  std::vector<std::thread> threads_;
};

TEST_F(HttpClientTest, AtTheQuitThePoolsAnswersAreTakenAtOnceOrWaitedForWithinTheBudget) {
  struct Case {
    const char* name;
    std::optional<std::chrono::milliseconds> delay;
    // The number FinishPending must return: requests of the pool still without an answer when it
    // gives up.
    std::size_t unanswered;
    // Null where no callback is expected.
    const char* body;
  };
  const Case cases[] = {
      {"an answer already in, sent this very frame", std::chrono::milliseconds(0), 0, "at once"},
      {"an answer that comes while waiting", std::chrono::milliseconds(30), 0, "later"},
      {"an answer that never comes", std::nullopt, 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto transport = std::make_shared<ThreadedTransport>(c.delay);
    HttpClient quitting(transport);
    std::vector<std::string> bodies;
    HttpRequest request = HttpRequest::Get("https://analytics.example.test/v2/in-app-behavior");
    request.pool = "analytics";
    quitting.Send(request, [&](const HttpResult& r) { bodies.push_back(r.body); });
    // Another pool's request is neither delivered nor waited for.
    quitting.Send(HttpRequest::Get("https://api.example.test/user"),
                  [&](const HttpResult& r) { bodies.push_back("other pool: " + r.body); });
    // The 5000 ms are ample for the answer due after 30 ms, while the request that stays silent
    // uses up its 50 ms and is counted as 1. The request outside the pool does not enter the
    // count.
    EXPECT_EQ(quitting.FinishPending("analytics", std::chrono::milliseconds(c.delay ? 5000 : 50)), c.unanswered);
    EXPECT_EQ(bodies, c.body ? std::vector<std::string>{c.body} : std::vector<std::string>{});
    // The main thread's later drain does not deliver it twice.
    std::this_thread::sleep_for(std::chrono::milliseconds(c.delay ? c.delay->count() + 10 : 0));
    engine::MainThread::Drain();
    host.Step(2);
    if (c.body) {
      // The drain may now deliver the other request, but its text starts with "other pool: " and
      // so does not match this count.
      EXPECT_EQ(std::count(bodies.begin(), bodies.end(), std::string(c.body)), 1);
    }
  }
}

TEST_F(HttpClientTest, AtTheQuitAScriptedTransportIsNotWaitedFor) {
  fake->Script("https://api.example.test/", HttpResult::Answer(200, "OK"), 5);
  HttpRequest request = HttpRequest::Get("https://api.example.test/a");
  request.pool = "analytics";
  Send(request);
  // The fake's answers move on with frames, and none pass while this call blocks. It must
  // therefore return at once with 1 unanswered; a real wait would hold the test for an hour.
  EXPECT_EQ(client->FinishPending("analytics", std::chrono::hours(1)), 1u);
  EXPECT_TRUE(deliveries.empty());
}
