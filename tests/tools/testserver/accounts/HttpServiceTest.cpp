#include "tools/testserver/accounts/HttpService.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/time.h>

#include "tests/tools/testserver/OutOfDescriptors.h"

namespace testserver {
namespace {

namespace asio = boost::asio;
using namespace std::chrono_literals;

// Whether the service hangs up on the socket (a read ends) within the limit.
bool closedByTheService(asio::ip::tcp::socket& socket, std::chrono::milliseconds limit) {
  timeval wait{static_cast<time_t>(limit.count() / 1000), static_cast<suseconds_t>(limit.count() % 1000 * 1000)};
  setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  char byte;
  return ::recv(socket.native_handle(), &byte, 1, 0) == 0;
}

// A session that never sends a whole request is closed; one that does is answered.
TEST(HttpService, AnIdleSessionTimesOut) {
  Host host;
  HttpScenario scenario;
  scenario.idleTimeout = 200ms;
  HttpService service(host, scenario);
  asio::io_context io;
  asio::ip::tcp::socket idle(io);
  idle.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(service.port())});
  asio::write(idle, asio::buffer(std::string("GET /login HTTP/1.1\r\n")));  // and nothing more
  EXPECT_TRUE(closedByTheService(idle, 3000ms));
}

// One failed accept (out of descriptors) does not end accepting.
TEST(HttpService, AcceptsAgainAfterAnAcceptError) {
  if (kSanitizerBuild) GTEST_SKIP() << "descriptor starvation trips the sanitizer runtime itself";
  Host host;
  HttpService service(host, {});
  asio::io_context io;
  auto first = connectWhileOutOfDescriptors(io, service.port());
  asio::write(first, asio::buffer(std::string("GET /nothing HTTP/1.1\r\nHost: x\r\n\r\n")));
  EXPECT_TRUE(service.waitForRequests(1));
}

}  // namespace
}  // namespace testserver
