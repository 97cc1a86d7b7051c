/*
 * Sends HTTP requests through the shared CurlWorker and brings each reply back to the main thread.
 * send() wraps the request in a Transfer that holds everything libcurl points into, appendBody
 * collects the reply on the worker, and the completion fills in the status and error text. The
 * Transfer is then posted to the main thread, which runs the callback and lets go of it. The
 * connect time-out is the one setting shared by all requests, those of the Downloader included.
 */
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include <curl/curl.h>

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/net/CurlWorker.h"

namespace engine {

namespace {

// Atomic because it may be set on one thread while another configures a transfer.
std::atomic<int> g_connectTimeout{8};

// Owns what libcurl only points to: the header list, the error buffer and, through the request,
// the POST body. It has to outlive the transfer.
struct Transfer {
  std::shared_ptr<HttpRequest> request;
  HttpResponse response;
  curl_slist* headers = nullptr;
  char error[CURL_ERROR_SIZE] = {};
  bool tooLarge = false;
  ~Transfer() { curl_slist_free_all(headers); }
};

size_t appendBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  std::vector<uint8_t>& out = transfer->response.data;
  const size_t n = size * count;
  // Compares with the room left rather than adding, so nothing can overflow; the stored size never
  // exceeds the limit, so the subtraction cannot wrap. With 4194000 of 4194304 bytes stored, a
  // piece of 304 still fits and one of 305 ends the transfer.
  if (n > HttpClient::kMaxReplyBytes - out.size()) {
    transfer->tooLarge = true;
    out.clear();
    out.shrink_to_fit();
    return 0;  // libcurl ends the transfer with a write error
  }
  out.insert(out.end(), reinterpret_cast<uint8_t*>(data), reinterpret_cast<uint8_t*>(data) + n);
  return n;
}

}  // namespace

int connectTimeoutSeconds() { return g_connectTimeout.load(); }

void HttpRequest::setRequestData(const void* data, size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  // A null pointer gives an empty body whatever the size says.
  body_.assign(bytes, bytes + (data ? size : 0));
}

HttpClient* HttpClient::getInstance() {
  static HttpClient client;
  return &client;
}

// Stops the worker, not the client object: the instance stays usable and the next send() starts a
// new thread. The worker is shared, so unfinished Downloader transfers are dropped too.
void HttpClient::destroyInstance() { CurlWorker::shutdown(); }

// Zero and negative values become 1, because libcurl reads 0 as its own default time-out.
void HttpClient::setTimeoutForConnect(int seconds) { g_connectTimeout = std::max(1, seconds); }

int HttpClient::getTimeoutForConnect() const { return g_connectTimeout.load(); }

// The request is shared, not copied, and the worker reads its body directly, so the caller must
// leave it unchanged until the callback runs. A null request is ignored, with no callback.
void HttpClient::send(std::shared_ptr<HttpRequest> request) {
  if (!request) return;
  auto transfer = std::make_shared<Transfer>();
  transfer->request = request;
  transfer->response.request = request;

  CURL* easy = curl_easy_init();
  if (!easy) {
    transfer->response.errorBuffer = "cannot start a transfer";
    // Posted like any other reply, so the caller sees the failure in its callback, with status 0,
    // and not during send().
    MainThread::post([transfer] {
      if (transfer->request->callback_) transfer->request->callback_(transfer->response);
    });
    return;
  }
  configureTransfer(easy, request->url_, transfer->error);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());

  bool hasExpect = false;
  for (const auto& header : request->headers_) {
    transfer->headers = curl_slist_append(transfer->headers, header.c_str());
    // Compares the first 7 characters without regard to case, so "expect: 100-continue" counts as
    // the caller's own choice.
    if (strncasecmp(header.c_str(), "Expect:", 7) == 0) hasExpect = true;
  }
  if (request->type_ == HttpRequest::Type::POST) {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // The body is the request's own bytes, which the transfer keeps alive; any byte value goes.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request->body_.size()));
    // An empty vector's data() may be null, and a null pointer here would make libcurl ask its
    // read callback for the body, so a literal stands in for it.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request->body_.empty() ? "" : reinterpret_cast<const char*>(request->body_.data()));
    // No "Expect: 100-continue" round trip unless the caller asked for one.
    if (!hasExpect) transfer->headers = curl_slist_append(transfer->headers, "Expect:");
  } else {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  }
  // Set once the list is complete. libcurl does not copy it, which is why the Transfer frees it
  // and not this function.
  if (transfer->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

  Transfer* raw = transfer.get();
  // Mutable so that the completion can move its own reference into the posted work; otherwise the
  // worker could be the last to let go of the request and its captures.
  CurlWorker::shared().add(easy, transfer, [raw, transfer](int code, long status) mutable {
    HttpResponse& response = raw->response;
    response.responseCode = status;
    // Checked first, since libcurl would describe an oversized reply as no more than a write
    // error.
    if (raw->tooLarge) {
      response.errorBuffer = "reply larger than " + std::to_string(kMaxReplyBytes) + " bytes";
    } else if (code != CURLE_OK) {
      response.errorBuffer = raw->error[0] ? raw->error : curl_easy_strerror(static_cast<CURLcode>(code));
    } else if (status < 200 || status > 299) {
      response.errorBuffer = "HTTP status " + std::to_string(status);
    }
    // Needs both a clean transfer and a 2xx status. A 404 fails but keeps its body in data, so the
    // callback can read the server's error reply.
    response.succeed = code == CURLE_OK && status >= 200 && status <= 299;
    MainThread::post([transfer = std::move(transfer)]() mutable {
      const auto& callback = transfer->request->callback_;
      if (callback) callback(transfer->response);
      // The transfer, and with it the request unless the caller kept it, dies here on the main
      // thread, so what the callback captured is released there.
      transfer.reset();
    });
  });
}

}  // namespace engine
