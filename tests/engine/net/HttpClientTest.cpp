#include "engine/net/HttpClient.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/engine/net/NetTestSupport.h"

namespace engine {
namespace {

namespace http = boost::beast::http;

LocalHttpServer::Response route(const LocalHttpServer::Request& request) {
  std::string target(request.target());
  if (target == "/hello") return LocalHttpServer::reply(200, "xin chào", request);
  if (target == "/echo") return LocalHttpServer::reply(201, request.body(), request);
  return LocalHttpServer::reply(404, "no such page", request);
}

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setLogEcho(false);
    MainThread::clear();
  }
  void TearDown() override {
    HttpClient::destroyInstance();
    MainThread::clear();
    setLogEcho(true);
  }

  // Sends and returns the reply, checking that it waited for the main thread's drain.
  HttpResponse roundTrip(std::shared_ptr<HttpRequest> request) {
    HttpResponse got;
    bool called = false;
    request->setResponseCallback([&](const HttpResponse& response) {
      called = true;
      got = response;
    });
    HttpClient::getInstance()->send(request);
    EXPECT_FALSE(called);  // never inside send()
    EXPECT_TRUE(waitForPosted());
    EXPECT_FALSE(called);  // the worker finished, but the reply waits for the frame
    MainThread::drain();
    EXPECT_TRUE(called);
    return got;
  }

  LocalHttpServer server{route};
};

TEST_F(HttpClientTest, GetDeliversStatusAndBodyOnTheMainThread) {
  auto request = HttpRequest::create();
  request->setUrl(server.url("/hello"));
  request->setTag("greeting");
  HttpResponse response = roundTrip(request);
  EXPECT_TRUE(response.succeed);
  EXPECT_EQ(response.responseCode, 200);
  EXPECT_EQ(response.dataAsString(), "xin chào");
  EXPECT_EQ(response.request->getTag(), "greeting");
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0].method(), http::verb::get);
}

TEST_F(HttpClientTest, PostSendsABinaryBodyAndHeadersUnchanged) {
  std::vector<uint8_t> body;
  for (int i = 0; i < 3000; ++i) body.push_back(static_cast<uint8_t>(i * 7));  // every byte value, zeros too
  auto request = HttpRequest::create();
  request->setRequestType(HttpRequest::Type::POST);
  request->setUrl(server.url("/echo"));
  request->setHeaders({"Content-Type: application/json; charset=utf-8", "X-Client: gm"});
  request->setRequestData(body);
  HttpResponse response = roundTrip(request);
  EXPECT_TRUE(response.succeed);  // 201 is a success too
  EXPECT_EQ(response.responseCode, 201);
  EXPECT_EQ(response.data, body);
  auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  const auto& seen = requests[0];
  EXPECT_EQ(seen.method(), http::verb::post);
  EXPECT_EQ(seen[http::field::content_type], "application/json; charset=utf-8");
  EXPECT_EQ(seen["X-Client"], "gm");
  EXPECT_EQ(seen.body(), std::string(body.begin(), body.end()));
}

TEST_F(HttpClientTest, FailuresAreReportedAsFailures) {
  auto notFound = HttpRequest::create();
  notFound->setUrl(server.url("/nothing"));
  HttpResponse response = roundTrip(notFound);
  EXPECT_FALSE(response.succeed);
  EXPECT_EQ(response.responseCode, 404);
  EXPECT_EQ(response.dataAsString(), "no such page");
  EXPECT_NE(response.errorBuffer, "");

  auto refused = HttpRequest::create();
  refused->setUrl("http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort()) + "/");
  response = roundTrip(refused);
  EXPECT_FALSE(response.succeed);
  EXPECT_EQ(response.responseCode, 0);
  EXPECT_NE(response.errorBuffer, "");

  // Only http and https: a URL from a server never reads a local file.
  auto local = HttpRequest::create();
  local->setUrl("file:///etc/hostname");
  response = roundTrip(local);
  EXPECT_FALSE(response.succeed);
  EXPECT_TRUE(response.data.empty());
}

TEST_F(HttpClientTest, TheRequestKeepsItsCapturesUntilTheCallbackRan) {
  auto owner = std::make_shared<int>(7);
  std::weak_ptr<int> watch = owner;
  int seen = 0;
  auto request = HttpRequest::create();
  request->setUrl(server.url("/hello"));
  request->setResponseCallback([owner, &seen](const HttpResponse&) { seen = *owner; });
  HttpClient::getInstance()->send(request);
  request.reset();
  owner.reset();
  ASSERT_TRUE(waitForPosted());
  EXPECT_FALSE(watch.expired());  // still held by the request in flight
  MainThread::drain();
  EXPECT_EQ(seen, 7);
  EXPECT_TRUE(watch.expired());  // released once the callback ran
}

// Callbacks capture the game's nodes, whose reference counts only the main thread may touch: a
// request's captures go with its last owner, which must be the main thread's reply, never the
// worker finishing up after it. The main thread drains as fast as it can, to meet the worker
// in that window.
TEST_F(HttpClientTest, WhatACallbackCapturedIsReleasedOnTheMainThread) {
  const std::thread::id main = std::this_thread::get_id();
  std::atomic<int> released{0}, releasedElsewhere{0};
  constexpr int kRequests = 300;
  int answered = 0;
  for (int i = 0; i < kRequests; ++i) {
    std::shared_ptr<int> capture(new int(i), [&, main](int* p) {
      if (std::this_thread::get_id() != main) ++releasedElsewhere;
      ++released;
      delete p;
    });
    auto request = HttpRequest::create();
    request->setUrl(i % 2 ? server.url("/hello") : "http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort()) + "/");
    request->setResponseCallback([capture, &answered](const HttpResponse&) { ++answered; });
    HttpClient::getInstance()->send(request);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while ((answered < kRequests || released < kRequests) && std::chrono::steady_clock::now() < deadline) MainThread::drain();
  EXPECT_EQ(answered, kRequests);
  EXPECT_EQ(released, kRequests);
  EXPECT_EQ(releasedElsewhere, 0);
}

TEST_F(HttpClientTest, ManyRequestsAtOnceAllAnswer) {
  int answered = 0;
  for (int i = 0; i < 20; ++i) {
    auto request = HttpRequest::create();
    request->setUrl(server.url(i % 2 ? "/hello" : "/nothing"));
    request->setResponseCallback([&answered](const HttpResponse&) { ++answered; });
    HttpClient::getInstance()->send(request);
  }
  ASSERT_TRUE(waitForPosted(20));
  EXPECT_EQ(MainThread::drain(), 20u);
  EXPECT_EQ(answered, 20);
  EXPECT_EQ(HttpClient::getInstance()->getTimeoutForConnect(), 8);
}

}  // namespace
}  // namespace engine
