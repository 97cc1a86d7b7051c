#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

typedef void CURL;

namespace engine {

// The one network thread behind HttpClient and Downloader: a libcurl multi handle driving every
// transfer at once, so a slow reply never holds up the others. Callers hand it a configured easy
// handle and a completion run on the worker thread; the completion posts to the main thread.
class CurlWorker {
 public:
  // Called on the worker with libcurl's result and the HTTP status (0 when none came back).
  using Completion = std::function<void(int curlCode, long status)>;

  static CurlWorker& shared();
  // Stops the thread and drops unfinished transfers, whose completions never run. Their captures
  // are released on the calling thread. The next add() starts a new thread.
  static void shutdown();

  // Takes ownership of `easy`, and of `context`, which lives while the transfer runs; the worker
  // lets go of it just before the completion runs, so the completion holds what it still needs.
  void add(CURL* easy, std::shared_ptr<void> context, Completion done);
  size_t activeTransfers() const;

  ~CurlWorker();

 private:
  CurlWorker() = default;
  void start();
  void stop();
  void run();

  struct Job {
    CURL* easy;
    std::shared_ptr<void> context;
    Completion done;
  };
  mutable std::mutex mutex_;
  std::vector<Job> incoming_;
  std::thread thread_;
  bool stopping_ = false;
  void* multi_ = nullptr;  // CURLM*, made and freed on the caller of start()/stop()
  size_t active_ = 0;
  std::vector<Job> leftovers_;  // unfinished at stop, destroyed outside the worker
};

// The seconds libcurl waits for a connection, for every request of the program.
int connectTimeoutSeconds();

// Sets what every transfer shares: the URL, http and https only, redirects, the connect time-out,
// the stall limit, no signals, and where libcurl writes its error text (CURL_ERROR_SIZE bytes).
void configureTransfer(CURL* easy, const std::string& url, char* errorBuffer);

}  // namespace engine
