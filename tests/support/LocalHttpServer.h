/*
 * The constructor binds, listens and starts one background thread; that thread accepts a
 * connection, reads a single request, stores it, asks the handler for the reply, writes it and
 * shuts the socket down. The handler runs on that thread, so state it shares with the test needs
 * its own synchronisation. The stored requests are guarded by a mutex, the stop flag is atomic.
 * Destruction raises the flag, wakes the accept and joins.
 */
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

// A plain HTTP/1.1 server on 127.0.0.1 and an ephemeral port, one connection at a time, for the
// network tests. The handler decides each reply; every request is kept for the test to read.
class LocalHttpServer {
 public:
  using Request = boost::beast::http::request<boost::beast::http::string_body>;
  using Response = boost::beast::http::response<boost::beast::http::string_body>;
  using Handler = std::function<Response(const Request&)>;

  explicit LocalHttpServer(Handler handler) : handler_(std::move(handler)), acceptor_(io_) {
    namespace ip = boost::asio::ip;
    ip::tcp::endpoint endpoint(ip::make_address("127.0.0.1"), 0);
    acceptor_.open(endpoint.protocol());
    acceptor_.set_option(boost::asio::socket_base::reuse_address(true));
    acceptor_.bind(endpoint);
    acceptor_.listen();
    // Port 0 above lets the system choose; the real number exists only after the bind, so it is
    // read back here.
    port_ = acceptor_.local_endpoint().port();
    thread_ = std::thread([this] { run(); });
  }

  ~LocalHttpServer() {
    // Must precede the wake-up connection: run() tests the flag as soon as accept returns.
    stopping_ = true;
    // Wake the blocking accept with a connection of our own.
    boost::system::error_code ec;
    boost::asio::io_context wake;
    boost::asio::ip::tcp::socket socket(wake);
    socket.connect({boost::asio::ip::make_address("127.0.0.1"), port_}, ec);
    thread_.join();
  }

  unsigned short port() const { return port_; }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  // Returns a copy taken under the lock, so the test can walk it while the server thread appends.
  std::vector<Request> requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }

  static Response reply(unsigned status, std::string body, const Request& request) {
    Response response{static_cast<boost::beast::http::status>(status), request.version()};
    response.set(boost::beast::http::field::content_type, "application/octet-stream");
    response.body() = std::move(body);
    response.keep_alive(false);
    // Derives Content-Length from the body, so it has to follow the body assignment.
    response.prepare_payload();
    return response;
  }

  // A port where nothing listens: bound, then closed again.
  static unsigned short closedPort() {
    boost::asio::io_context io;
    boost::asio::ip::tcp::acceptor probe(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
    unsigned short port = probe.local_endpoint().port();
    probe.close();
    return port;
  }

 private:
  void run() {
    namespace http = boost::beast::http;
    while (!stopping_) {
      boost::asio::ip::tcp::socket socket(io_);
      boost::system::error_code ec;
      acceptor_.accept(socket, ec);
      // The destructor's own connection ends here: continue returns to the loop condition, which
      // is now false.
      if (ec || stopping_) continue;
      boost::beast::flat_buffer buffer;
      Request request;
      http::read(socket, buffer, request, ec);
      if (ec) continue;
      {
        std::lock_guard lock(mutex_);
        // Recorded before the reply is written, so a client holding its reply will find its
        // request in requests().
        requests_.push_back(request);
      }
      Response response = handler_(request);
      http::write(socket, response, ec);
      socket.shutdown(boost::asio::ip::tcp::socket::shutdown_both, ec);
    }
  }

  Handler handler_;
  boost::asio::io_context io_;
  boost::asio::ip::tcp::acceptor acceptor_;
  unsigned short port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::vector<Request> requests_;
  std::thread thread_;
};
