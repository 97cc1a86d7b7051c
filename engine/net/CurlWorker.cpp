#include "engine/net/CurlWorker.h"

#include <curl/curl.h>

#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"

namespace engine {

namespace {

std::once_flag g_globalInit;

// A transfer with no byte for this long is given up, so a stalled server cannot hold a reply
// (and the objects its callback keeps) for ever.
constexpr long kStallSeconds = 60;

}  // namespace

// Applies what every transfer of the program shares: http and https only (a URL from a server
// never reaches a file or another scheme), bounded redirects, the connect time-out, no signals.
void configureTransfer(CURL* easy, const std::string& url, char* errorBuffer) {
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeoutSeconds()));
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
}

CurlWorker& CurlWorker::shared() {
  static CurlWorker worker;
  return worker;
}

void CurlWorker::shutdown() { shared().stop(); }

CurlWorker::~CurlWorker() { stop(); }

void CurlWorker::start() {
  // Caller holds mutex_.
  if (thread_.joinable()) return;
  std::call_once(g_globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  multi_ = curl_multi_init();
  stopping_ = false;
  thread_ = std::thread([this] { run(); });
}

void CurlWorker::stop() {
  std::thread worker;
  {
    std::lock_guard lock(mutex_);
    if (!thread_.joinable()) return;
    stopping_ = true;
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    worker = std::move(thread_);
  }
  worker.join();
  std::vector<Job> dropped;
  {
    std::lock_guard lock(mutex_);
    dropped.swap(leftovers_);
    for (auto& job : incoming_) dropped.push_back(std::move(job));
    incoming_.clear();
    active_ = 0;
  }
  for (auto& job : dropped) curl_easy_cleanup(job.easy);
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
  multi_ = nullptr;
  // The contexts (and what their requests captured) die here, on the caller's thread.
  dropped.clear();
}

void CurlWorker::add(CURL* easy, std::shared_ptr<void> context, Completion done) {
  std::lock_guard lock(mutex_);
  start();
  incoming_.push_back(Job{easy, std::move(context), std::move(done)});
  ++active_;
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

size_t CurlWorker::activeTransfers() const {
  std::lock_guard lock(mutex_);
  return active_;
}

void CurlWorker::run() {
  CURLM* multi = static_cast<CURLM*>(multi_);
  std::map<CURL*, Job> running;
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) break;
      for (auto& job : incoming_) {
        CURL* easy = job.easy;
        curl_multi_add_handle(multi, easy);
        running.emplace(easy, std::move(job));
      }
      incoming_.clear();
    }
    int stillRunning = 0;
    curl_multi_perform(multi, &stillRunning);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      CURL* easy = message->easy_handle;
      CURLcode result = message->data.result;
      long status = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      curl_multi_remove_handle(multi, easy);
      auto it = running.find(easy);
      if (it == running.end()) {
        curl_easy_cleanup(easy);
        continue;
      }
      Job job = std::move(it->second);
      running.erase(it);
      // The worker lets go of the context before the completion posts it: once posted, the main
      // thread may be done with it at once, and the last owner must be the main thread, since a
      // request's callback holds the game's nodes, whose counts only the main thread may touch.
      job.context.reset();
      job.done(static_cast<int>(result), status);
      curl_easy_cleanup(easy);
      std::lock_guard lock(mutex_);
      --active_;
    }
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  std::lock_guard lock(mutex_);
  for (auto& [easy, job] : running) {
    curl_multi_remove_handle(multi, easy);
    leftovers_.push_back(std::move(job));
  }
}

}  // namespace engine
