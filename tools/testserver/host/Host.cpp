#include "tools/testserver/host/Host.h"

namespace testserver {

// The work guard exists before the thread starts, so run() does not return while no service has
// queued anything yet.
Host::Host() : work_(io_.get_executor()), thread_([this] { io_.run(); }) {}

Host::~Host() {
  work_.reset();
  io_.stop();
  thread_.join();
}

int listenOnLoopback(boost::asio::ip::tcp::acceptor& acceptor, int wanted) {
  namespace asio = boost::asio;
  using tcp = asio::ip::tcp;
  boost::system::error_code ec;
  tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(wanted));
  acceptor.open(endpoint.protocol(), ec);
  if (ec) return 0;
  acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
  acceptor.bind(endpoint, ec);
  if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    acceptor.close(ec);
    return 0;
  }
  // Asks the socket instead of returning wanted, because for 0 the system picks the port.
  return acceptor.local_endpoint().port();
}

void holdLoopbackPort(boost::asio::ip::tcp::acceptor& holder, int port) {
  namespace asio = boost::asio;
  using tcp = asio::ip::tcp;
  boost::system::error_code ec;
  tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port));
  holder.open(endpoint.protocol(), ec);
  holder.set_option(tcp::acceptor::reuse_address(true), ec);
  holder.bind(endpoint, ec);
}

}  // namespace testserver
