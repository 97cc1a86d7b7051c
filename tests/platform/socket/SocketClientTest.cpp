/*
 * Runs SocketClient against a real TCP peer on the loopback interface, so links, bytes and closes
 * pass through the system's own sockets. The peer works on its own thread and shares its socket,
 * counter and received bytes with the test under one mutex, with a condition variable to wake the
 * waits. On the client side a test registers a SocketEvents recorder, connects, and pumps with
 * pumpUntil until the recorder or the client shows what it expects. Where an event must not come,
 * the test sleeps or pumps for a fixed time and then checks that nothing was recorded.
 */
#include "platform/socket/SocketClient.h"

#include <gtest/gtest.h>

#include <utility>  // before Asio: Boost 1.74's coroutine header uses std::exchange unincluded
#include <boost/asio.hpp>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/base/Log.h"
#include "tests/support/SocketEvents.h"

namespace platform {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;

// A bare TCP peer on 127.0.0.1: accepts one link at a time, records what it reads, writes and
// closes on request.
class Peer {
 public:
  // Port 0 lets the system pick a free port, so peers alive together do not collide. The acceptor
  // listens before the thread starts, so a client may connect as soon as the constructor returns.
  Peer() : acceptor_(io_, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
    port_ = acceptor_.local_endpoint().port();
    thread_ = std::thread([this] { run(); });
  }
  ~Peer() {
    // Set before the link is shut down, so that when the ended read breaks the inner loop, run()
    // sees it and leaves instead of accepting again.
    stop_ = true;
    closeLink();
    // A blocking accept only wakes for a connection.
    boost::system::error_code ec;
    tcp::socket wake(io_);
    // The result is ignored: run() may have left already, and a throw from a destructor would end
    // the program.
    wake.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port_), ec);
    thread_.join();
  }
  int port() const { return port_; }

  // Counts the links accepted since the start, not the open ones, so after a reconnect
  // waitAccepted(2) is the call that waits for the new link.
  bool waitAccepted(int count = 1) {
    std::unique_lock lock(mutex_);
    return cv_.wait_for(lock, 3s, [&] { return accepted_ >= count; });
  }
  std::string received() {
    std::lock_guard lock(mutex_);
    return received_;
  }
  bool waitReceived(size_t bytes) {
    std::unique_lock lock(mutex_);
    return cv_.wait_for(lock, 3s, [&] { return received_.size() >= bytes; });
  }
  void write(const std::string& bytes) {
    std::lock_guard lock(mutex_);
    if (socket_) asio::write(*socket_, asio::buffer(bytes));
  }
  void closeLink() {
    std::lock_guard lock(mutex_);
    if (socket_) {
      boost::system::error_code ec;
      // Shutdown rather than close: it ends the blocking read in run() while the socket object
      // stays valid for that thread.
      socket_->shutdown(tcp::socket::shutdown_both, ec);
    }
  }

 private:
  void run() {
    while (!stop_) {
      auto socket = std::make_shared<tcp::socket>(io_);
      boost::system::error_code ec;
      acceptor_.accept(*socket, ec);
      if (ec || stop_) return;
      {
        std::lock_guard lock(mutex_);
        socket_ = socket;
        ++accepted_;
      }
      cv_.notify_all();
      std::array<char, 4096> buffer;
      for (;;) {
        // The read blocks, so the mutex is taken after it; held across the read it would stall
        // write(), closeLink() and the waits.
        size_t n = socket->read_some(asio::buffer(buffer), ec);
        if (ec) break;
        std::lock_guard lock(mutex_);
        received_.append(buffer.data(), n);
        cv_.notify_all();
      }
    }
  }

  asio::io_context io_;
  tcp::acceptor acceptor_;
  int port_ = 0;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::condition_variable cv_;
  std::shared_ptr<tcp::socket> socket_;
  int accepted_ = 0;
  std::string received_;
};

using test::pumpUntil;
using test::SocketEvents;

// A port on 127.0.0.1 that nothing listens on.
int closedPort() {
  asio::io_context io;
  // The acceptor takes a free port and gives it up again when the function returns, so a
  // connection to that number is refused.
  tcp::acceptor acceptor(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
  return acceptor.local_endpoint().port();
}

TEST(SocketClient, EventsWaitForProcessEventsAndBytesTravelUnchanged) {
  Peer peer;
  SocketClient client;
  SocketEvents seen;
  seen.listen(client);
  client.connect("127.0.0.1", peer.port());
  ASSERT_TRUE(peer.waitAccepted());
  std::this_thread::sleep_for(20ms);
  EXPECT_TRUE(seen.connections.empty());  // nothing is delivered before the pump
  ASSERT_TRUE(pumpUntil(client, [&] { return !seen.connections.empty(); }));
  EXPECT_EQ(seen.connections, std::vector<bool>{true});
  EXPECT_TRUE(client.isConnected());

  // The explicit length keeps the zero bytes; read as a C string the literal would end after its
  // first byte. The frame is 5 + 4 + 1 + 5 = 15 bytes.
  std::string bytes = std::string("\x01\x00\x00\x00\x05", 5) + "zero" + std::string(1, '\0') + "byte\xff";
  client.sendGMData(bytes);
  ASSERT_TRUE(peer.waitReceived(bytes.size()));
  EXPECT_EQ(peer.received(), bytes);

  peer.write(std::string("abc\0def", 7));
  ASSERT_TRUE(pumpUntil(client, [&] { return seen.data.size() == 7; }));
  EXPECT_EQ(seen.data, std::string("abc\0def", 7));

  peer.closeLink();
  ASSERT_TRUE(pumpUntil(client, [&] { return seen.lost == 1; }));
  EXPECT_FALSE(client.isConnected());
}

TEST(SocketClient, FailedConnectReportsFalse) {
  SocketClient client;
  SocketEvents seen;
  seen.listen(client);
  client.connect("127.0.0.1", closedPort());
  ASSERT_TRUE(pumpUntil(client, [&] { return !seen.connections.empty(); }));
  EXPECT_EQ(seen.connections, std::vector<bool>{false});
  EXPECT_FALSE(client.isConnected());
  EXPECT_EQ(seen.lost, 0);
}

TEST(SocketClient, DisconnectRaisesNoLostEventAndDropsTheLinksQueuedEvents) {
  Peer peer;
  SocketClient client;
  SocketEvents seen;
  seen.listen(client);
  client.connect("127.0.0.1", peer.port());
  ASSERT_TRUE(pumpUntil(client, [&] { return !seen.connections.empty(); }));
  ASSERT_TRUE(peer.waitAccepted());
  peer.write("pending");
  std::this_thread::sleep_for(50ms);  // queued on the network thread, not yet delivered
  client.disconnect();
  EXPECT_FALSE(client.isConnected());
  // A condition that never holds makes pumpUntil run its full 100 ms, so an event left in the
  // queue would be delivered and seen.
  pumpUntil(client, [] { return false; }, 100ms);
  EXPECT_EQ(seen.data, "");
  EXPECT_EQ(seen.lost, 0);
  client.sendGMData(std::string("lost"));  // not connected: nothing happens
}

TEST(SocketClient, DropConnectionRaisesOneLostEventAndDiscardsPendingData) {
  Peer peer;
  SocketClient client;
  SocketEvents seen;
  seen.listen(client);
  client.connect("127.0.0.1", peer.port());
  ASSERT_TRUE(pumpUntil(client, [&] { return !seen.connections.empty(); }));
  ASSERT_TRUE(peer.waitAccepted());
  peer.write("pending");
  std::this_thread::sleep_for(50ms);
  client.dropConnection();
  EXPECT_FALSE(client.isConnected());
  pumpUntil(client, [] { return false; }, 100ms);
  EXPECT_EQ(seen.lost, 1);
  EXPECT_EQ(seen.data, "");
}

TEST(SocketClient, RefusesFramesAboveTheLimitWithALogLine) {
  Peer peer;
  SocketClient client;
  SocketEvents seen;
  seen.listen(client);
  client.connect("127.0.0.1", peer.port());
  ASSERT_TRUE(pumpUntil(client, [&] { return !seen.connections.empty(); }));
  engine::setLogEcho(false);
  engine::LogCapture capture;
  // One byte above the limit, then exactly at it. The refused message goes first, so any byte of
  // it that got out would stand before the y's.
  client.sendGMData(std::string(10001, 'x'));
  client.sendGMData(std::string(10000, 'y'));
  engine::setLogEcho(true);
  ASSERT_TRUE(peer.waitReceived(10000));
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(peer.received(), std::string(10000, 'y'));
  EXPECT_TRUE(capture.contains("Message size is too big: 10001, the server limit is: 10000"));
  EXPECT_EQ(seen.errors, 0);  // the caller is not told
}

TEST(SocketClient, RemovedListenersHearNothing) {
  Peer peer;
  SocketClient client;
  SocketEvents seen;
  seen.listen(client);
  client.removeAllEventListeners();
  client.connect("127.0.0.1", peer.port());
  // The recorder no longer hears anything, so the wait watches the client's own state.
  ASSERT_TRUE(pumpUntil(client, [&] { return client.isConnected(); }));
  pumpUntil(client, [] { return false; }, 50ms);
  EXPECT_TRUE(seen.connections.empty());
}

TEST(SocketClient, TwoClientsAreIndependent) {
  Peer peerA, peerB;
  SocketClient a, b;
  SocketEvents seenA, seenB;
  seenA.listen(a);
  seenB.listen(b);
  a.connect("127.0.0.1", peerA.port());
  b.connect("127.0.0.1", peerB.port());
  ASSERT_TRUE(pumpUntil(a, [&] { return !seenA.connections.empty(); }));
  ASSERT_TRUE(pumpUntil(b, [&] { return !seenB.connections.empty(); }));
  ASSERT_TRUE(peerB.waitAccepted());
  a.disconnect();
  peerB.write("to b");
  ASSERT_TRUE(pumpUntil(b, [&] { return seenB.data == "to b"; }));
  EXPECT_TRUE(b.isConnected());
  EXPECT_FALSE(a.isConnected());
  EXPECT_EQ(seenA.lost, 0);
}

TEST(SocketClient, ReconnectStartsAFreshLink) {
  Peer peer;
  SocketClient client;
  SocketEvents seen;
  seen.listen(client);
  client.connect("127.0.0.1", peer.port());
  ASSERT_TRUE(pumpUntil(client, [&] { return seen.connections.size() == 1; }));
  client.connect("127.0.0.1", peer.port());
  // The peer accepts again after its read loop on the first link has ended, so the second accept
  // also shows that the client let go of the old link.
  ASSERT_TRUE(peer.waitAccepted(2));
  ASSERT_TRUE(pumpUntil(client, [&] { return seen.connections.size() == 2; }));
  EXPECT_EQ(seen.lost, 0);  // the replaced link is not reported lost
  EXPECT_TRUE(client.isConnected());
}

}  // namespace
}  // namespace platform
