#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <utility>  // before Asio: Boost 1.74's coroutine header uses std::exchange unincluded
#include <boost/asio.hpp>
#include <chrono>
#include <thread>

namespace testserver {

// The sanitizers' runtime opens descriptors of its own while it checks a call (a pipe to test
// whether memory is readable), so in a sanitizer build it reports a false fault while the process
// can open none. The accept-after-error tests run in the plain build only.
constexpr bool kSanitizerBuild =
#if defined(__SANITIZE_ADDRESS__)
    true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
    true;
#else
    false;
#endif
#else
    false;
#endif

// Connects to 127.0.0.1:port while the process can open no new descriptor, so the server's
// accept of that link fails (as past the file limit); the limit is back when this returns and
// the link waits in the listen queue. Returns the connected socket.
inline boost::asio::ip::tcp::socket connectWhileOutOfDescriptors(boost::asio::io_context& io, int port) {
  namespace asio = boost::asio;
  asio::ip::tcp::socket socket(io);
  socket.open(asio::ip::tcp::v4());
  rlimit old{};
  getrlimit(RLIMIT_NOFILE, &old);
  const int lowestFree = ::open("/dev/null", O_RDONLY);
  ::close(lowestFree);
  rlimit tight = old;
  tight.rlim_cur = static_cast<rlim_t>(lowestFree);
  setrlimit(RLIMIT_NOFILE, &tight);
  boost::system::error_code ec;
  socket.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)}, ec);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the server tries, and fails
  setrlimit(RLIMIT_NOFILE, &old);
  return socket;
}

}  // namespace testserver
