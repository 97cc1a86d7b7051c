/*
 * Runs download tasks against a local HTTP server, with the fixture's callbacks writing one line
 * per outcome to done. Workers leave their results in the main thread's queue, so each test waits
 * for them with waitForPosted, drains the queue, and then checks the recorded lines, the bytes or
 * the files on disk. The server and the file check both call config(), which keeps the expected
 * content equal to what was served.
 */
#include "engine/net/Downloader.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/net/HttpClient.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/engine/net/NetTestSupport.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
namespace {

std::string config() {
  std::string text = "<?xml version=\"1.0\"?>\n<config>";
  for (int i = 0; i < 2000; ++i) text += "<item id=\"" + std::to_string(i) + "\"/>";
  return text + "</config>";
}

LocalHttpServer::Response route(const LocalHttpServer::Request& request) {
  if (request.target() == "/kakalot_config.xml") return LocalHttpServer::reply(200, config(), request);
  // The explicit length of 6 keeps the zero byte; built from the literal alone, the string would
  // end before it.
  if (request.target() == "/avatar.png") return LocalHttpServer::reply(200, std::string("\x89PNG\0\1", 6), request);
  return LocalHttpServer::reply(404, "gone", request);
}

class DownloaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setLogEcho(false);
    // Work left in the shared queue would count towards waitForPosted and end the wait too early.
    MainThread::clear();
    downloader.onFileTaskSuccess = [this](const DownloadTask& task) { done.push_back("file " + task.identifier); };
    downloader.onDataTaskSuccess = [this](const DownloadTask& task, std::vector<uint8_t>& data) {
      done.push_back("data " + task.identifier + " " + std::to_string(data.size()));
      bytes = data;
    };
    downloader.onTaskError = [this](const DownloadTask& task, int code, int internal, const std::string& text) {
      done.push_back("error " + task.identifier + " " + std::to_string(code) + " " + std::to_string(internal));
      EXPECT_FALSE(text.empty());
    };
  }
  void TearDown() override {
    // The client goes before the queue is cleared. In the opposite order a late reply could be
    // posted after the clearing and turn up in the next test.
    HttpClient::destroyInstance();
    MainThread::clear();
    setLogEcho(true);
  }
  LocalHttpServer server{route};
  ScratchFolder scratch;
  Downloader downloader;
  std::vector<std::string> done;
  std::vector<uint8_t> bytes;
};

TEST_F(DownloaderTest, AFileTaskSucceedsOnceTheWholeFileIsInPlace) {
  // Nothing here makes the kakalot subfolder, so the task has to create it.
  std::string path = scratch.path() + "kakalot/kakalot_config.xml";
  downloader.createDownloadFileTask(server.url("/kakalot_config.xml"), path, "kakalot");
  ASSERT_TRUE(waitForPosted());
  EXPECT_TRUE(done.empty());
  MainThread::drain();
  EXPECT_EQ(done, std::vector<std::string>{"file kakalot"});
  EXPECT_EQ(readAll(path), config());
  // A single entry means that no partial or temporary file stays beside the finished one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.path() + "kakalot"), {}), 1);
}

TEST_F(DownloaderTest, FailuresLeaveNoFileAndReportTheirCodes) {
  std::string path = scratch.path() + "missing.xml";
  downloader.createDownloadFileTask(server.url("/missing.xml"), path, "404");
  downloader.createDownloadFileTask("http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort()) + "/x",
                                    scratch.path() + "refused.xml", "refused");
  ASSERT_TRUE(waitForPosted(2));
  MainThread::drain();
  ASSERT_EQ(done.size(), 2u);
  // The two tasks may finish in either order, so the lines are sorted before they are compared.
  std::sort(done.begin(), done.end());
  // The first number is the downloader's own code and the second its cause: 2 comes with the HTTP
  // status, 1 with libcurl's result.
  EXPECT_EQ(done[0], "error 404 2 404");
  EXPECT_EQ(done[1], "error refused 1 7");  // libcurl's "could not connect"
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.path()), {}), 0);
}

TEST_F(DownloaderTest, ADataTaskGivesTheBytes) {
  downloader.createDownloadDataTask(server.url("/avatar.png"), "avatar");
  ASSERT_TRUE(waitForPosted());
  MainThread::drain();
  EXPECT_EQ(done, std::vector<std::string>{"data avatar 6"});
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0x89, 'P', 'N', 'G', 0, 1}));
}

TEST_F(DownloaderTest, NoCallbackReachesADownloaderThatIsGone) {
  bool called = false;
  {
    Downloader shortLived;
    shortLived.onDataTaskSuccess = [&](const DownloadTask&, std::vector<uint8_t>&) { called = true; };
    shortLived.createDownloadDataTask(server.url("/avatar.png"));
    // The reply is already queued when shortLived is destroyed at the closing brace. The drain
    // below still meets that work, which must do nothing; called sits outside the block so that it
    // can be checked afterwards.
    ASSERT_TRUE(waitForPosted());
  }
  MainThread::drain();
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace engine
