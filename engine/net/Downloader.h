#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct DownloadTask {
  std::string identifier;
  std::string requestURL;
  std::string storagePath;  // empty for a data task
};

// Fetches URLs over http or https on the network worker. A file task writes to a temporary beside
// its path and renames it into place once the whole body arrived with a 2xx status, so a failed
// download never leaves a partial file under the real name. Callbacks run on the main thread
// during a frame, and never after the Downloader is gone.
class Downloader {
 public:
  enum ErrorCode {
    kErrorNetwork = 1,     // internal code: libcurl's
    kErrorHttpStatus = 2,  // internal code: the HTTP status
    kErrorFile = 3,        // internal code: errno of the failed file operation
    kErrorInvalid = 4,     // an empty URL or path
  };

  Downloader();
  ~Downloader();
  Downloader(const Downloader&) = delete;
  Downloader& operator=(const Downloader&) = delete;

  std::function<void(const DownloadTask&)> onFileTaskSuccess;
  std::function<void(const DownloadTask&, std::vector<uint8_t>& data)> onDataTaskSuccess;
  std::function<void(const DownloadTask&, int errorCode, int errorCodeInternal, const std::string& errorStr)> onTaskError;

  std::shared_ptr<const DownloadTask> createDownloadFileTask(const std::string& url, const std::string& storagePath,
                                                             const std::string& identifier = "");
  std::shared_ptr<const DownloadTask> createDownloadDataTask(const std::string& url, const std::string& identifier = "");

  struct Callbacks;  // internal: what posted replies reach while the Downloader lives

 private:
  std::shared_ptr<Callbacks> callbacks_;
  std::shared_ptr<const DownloadTask> start(std::shared_ptr<DownloadTask> task);
};

}  // namespace engine
