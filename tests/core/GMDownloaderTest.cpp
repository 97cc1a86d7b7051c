/*
 * Downloads go through the GMDownloader singleton to a local HTTP server, or to a file already on
 * disk, and results come back through its imageReady and fileReady handlers. Each handler receives
 * the identifier given with the request, which is how a test tells answers apart. Network answers
 * need frames to be stepped, so the tests poll with waitFor. An existing file is answered inside
 * the call itself.
 */
#include "core/GMDownloader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/LocalHttpServer.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "tests/support/ClientFixture.h"

namespace {

class GMDownloaderTest : public ClientFixture {
 protected:
  // The downloader outlives each test while the handlers capture that test's locals by reference,
  // so both are cleared before the base fixture winds down.
  void TearDown() override {
    GMDownloader::getInstance()->imageReady = nullptr;
    GMDownloader::getInstance()->fileReady = nullptr;
    ClientFixture::TearDown();
  }

  // Builds real PNG bytes by saving an image and reading the file back. The temp path is the same
  // for each call, which works because the bytes are returned before the next call overwrites it.
  static std::string png(int width, int height) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width * height * 4), 90);
    engine::Image image;
    image.initWithRawData(rgba.data(), width, height);
    const std::string path = (std::filesystem::temp_directory_path() / "gm_downloader_picture.png").string();
    image.saveToFile(path);
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Sleeps at most 3000 times for 1 ms, so a download that gets no answer fails the test after a
  // few seconds instead of hanging it.
  bool waitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 3000 && !done(); ++i) {
      harness().step();
      if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
};

TEST_F(GMDownloaderTest, PicturesOfDifferentUrlsNeverShareACacheName) {
  const std::vector<std::string> urls = {
      "https://graph.example/v2.7/1001/picture?type=large",
      "https://graph.example/v2.7/1002/picture?type=large",
      "http://award.example/icons/a/phone.png",
      "http://award.example/icons/b/phone.png",
      "http://award.example/icons/b/phone.png?v=2",
  };
  std::set<std::string> names;
  for (const std::string& url : urls) names.insert(GMDownloader::cacheNameForURL(url));
  EXPECT_EQ(names.size(), urls.size());
  EXPECT_EQ(GMDownloader::cacheNameForURL(urls[2]), GMDownloader::cacheNameForURL(urls[2])) << "stable";
  // A name is 16 characters plus a lower-case extension, 16 + 4 = 20 here. A URL without an
  // extension gets .png.
  EXPECT_EQ(GMDownloader::cacheNameForURL("http://a/b/c.JPG").substr(16), ".jpg");
  EXPECT_EQ(GMDownloader::cacheNameForURL(urls[0]).substr(16), ".png");
  EXPECT_EQ(GMDownloader::cacheNameForURL(urls[0]).size(), 20u);
}

TEST_F(GMDownloaderTest, TwoPicturesAtTheSameFileNameStayApart) {
  const std::map<std::string, std::string> bodies = {{"/v2.7/1/picture", png(4, 4)}, {"/v2.7/2/picture", png(6, 3)}};
  LocalHttpServer server([&](const LocalHttpServer::Request& request) {
    std::string target(request.target());
    auto it = bodies.find(target);
    return LocalHttpServer::reply(it == bodies.end() ? 404 : 200, it == bodies.end() ? "" : it->second, request);
  });
  std::map<std::string, engine::Size> got;
  // The two pictures differ in size, so a mix-up under one file name would show as 4x4 where 6x3
  // is expected.
  GMDownloader::getInstance()->imageReady = [&](const std::string& id, engine::Sprite* sprite) {
    got[id] = sprite->getContentSize();
  };
  GMDownloader::getInstance()->downloadImage(server.url("/v2.7/1/picture"), "one");
  GMDownloader::getInstance()->downloadImage(server.url("/v2.7/2/picture"), "two");
  ASSERT_TRUE(waitFor([&] { return got.size() == 2; }));
  EXPECT_EQ(got["one"], engine::Size(4, 4));
  EXPECT_EQ(got["two"], engine::Size(6, 3));
  // The texture is cached under the name derived from the URL, not under the identifier "one".
  EXPECT_NE(engine::TextureCache::getInstance()->getTextureForKey(
                GMDownloader::cacheNameForURL(server.url("/v2.7/1/picture"))),
            nullptr);
}

TEST_F(GMDownloaderTest, ExistingFileIsReadyAtOnceAndErrorsAreLogged) {
  std::filesystem::create_directories(root_ / "writable/icons");
  std::ofstream(root_ / "writable/icons/ready.png", std::ios::binary) << png(5, 5);
  std::vector<std::string> ready;
  GMDownloader::getInstance()->fileReady = [&](const std::string& id, engine::Sprite*) { ready.push_back(id); };
  // No frame is stepped before the check, so the handler must run within this call.
  GMDownloader::getInstance()->downloadFile("http://127.0.0.1:1/never", "icons/", "ready.png");
  EXPECT_EQ(ready, std::vector<std::string>{"ready.png"});

  LocalHttpServer server([](const LocalHttpServer::Request& request) { return LocalHttpServer::reply(404, "", request); });
  engine::LogCapture log;
  GMDownloader::getInstance()->downloadFile(server.url("/missing.xml"), "kakalot/", "missing.xml");
  ASSERT_TRUE(waitFor([&] { return log.contains("Failed to download : " + server.url("/missing.xml")); }));
  // The second number is the HTTP status the server sent.
  EXPECT_TRUE(log.contains("identifier(missing.xml) error code(2), internal error code(404)"));
  EXPECT_FALSE(std::filesystem::exists(root_ / "writable/kakalot/missing.xml"));
  // A failed download is not asked for again while the test waits.
  EXPECT_EQ(server.requests().size(), 1u);
}

}  // namespace
