#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class HttpRequest;

// What came back: success means the transfer went through and the status is 2xx. A refused or
// timed-out connect has status 0 and the reason in errorBuffer.
struct HttpResponse {
  std::shared_ptr<HttpRequest> request;
  bool succeed = false;
  long responseCode = 0;
  std::vector<uint8_t> data;
  std::string errorBuffer;
  std::string dataAsString() const { return std::string(data.begin(), data.end()); }
};

// One request: GET or POST to an http:// or https:// URL, with header lines ("Name: value") and,
// for a POST, a body of any bytes. The callback runs on the main thread during a frame; the
// request, and whatever its callback captured, stays alive until then.
class HttpRequest {
 public:
  enum class Type { GET, POST };
  using Callback = std::function<void(const HttpResponse&)>;

  static std::shared_ptr<HttpRequest> create() { return std::make_shared<HttpRequest>(); }

  void setRequestType(Type type) { type_ = type; }
  Type getRequestType() const { return type_; }
  void setUrl(std::string url) { url_ = std::move(url); }
  const std::string& getUrl() const { return url_; }
  void setHeaders(std::vector<std::string> headers) { headers_ = std::move(headers); }
  const std::vector<std::string>& getHeaders() const { return headers_; }
  void setRequestData(const void* data, size_t size);
  void setRequestData(std::vector<uint8_t> data) { body_ = std::move(data); }
  const std::vector<uint8_t>& getRequestData() const { return body_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  const std::string& getTag() const { return tag_; }
  void setResponseCallback(Callback callback) { callback_ = std::move(callback); }
  const Callback& getResponseCallback() const { return callback_; }

 private:
  friend class HttpClient;
  Type type_ = Type::GET;
  std::string url_;
  std::vector<std::string> headers_;
  std::vector<uint8_t> body_;
  std::string tag_;
  Callback callback_;
};

// Sends requests on the network worker (libcurl) and hands every reply to engine::MainThread,
// which the director drains once a frame, so a callback never runs inside send().
class HttpClient {
 public:
  // The most a reply may hold once decoded (a compressed reply expands as it arrives): a larger
  // one fails as a request, with nothing of it kept, rather than filling memory.
  static constexpr size_t kMaxReplyBytes = 4 * 1024 * 1024;

  static HttpClient* getInstance();
  // Stops the worker; replies not yet delivered are dropped without their callbacks.
  static void destroyInstance();

  void send(std::shared_ptr<HttpRequest> request);

  // How long a connect may take, for every request of the program (8 s unless set). The program
  // sets it once at start; later values apply to requests sent afterwards.
  void setTimeoutForConnect(int seconds);
  int getTimeoutForConnect() const;

 private:
  HttpClient() = default;
};

}  // namespace engine
