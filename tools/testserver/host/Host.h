#pragma once

#include <utility>  // before Asio: Boost 1.74's coroutine header uses std::exchange unincluded
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <thread>

namespace testserver {

// The network thread the stand-in services run on. Services (the frame servers, later an HTTP
// service) are built on its io_context and do all their socket work there.
class Host {
 public:
  Host();
  ~Host();  // stops the thread; destroy the services first
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  boost::asio::io_context& io() { return io_; }

 private:
  boost::asio::io_context io_;
  boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work_;
  std::thread thread_;
};

// Opens the acceptor listening on 127.0.0.1 at the wanted port (0: any free one). Returns the port
// it got, or 0 with the acceptor closed when the port cannot be had.
int listenOnLoopback(boost::asio::ip::tcp::acceptor& acceptor, int wanted);
// Binds the holder to the port on 127.0.0.1 without listening: connects are refused and nothing
// else takes the port meanwhile.
void holdLoopbackPort(boost::asio::ip::tcp::acceptor& holder, int port);

}  // namespace testserver
