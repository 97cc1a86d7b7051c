/*
 * Runs one TCP link at a time on a private network thread and turns what happens there into queued
 * events that the main thread delivers. Calls from the main thread post work to the io_context;
 * its handlers resolve, connect, read and write, and push events under the mutex. Each link has a
 * number, and raising the current number makes everything from older links stale, both in handlers
 * still running and in events already queued. The data therefore flows from read() through
 * pushData() into the queue, and from there through processEvents() to the listeners.
 */
#include "platform/socket/SocketClient.h"

#include <array>
#include <atomic>
#include <utility>  // before Asio: Boost 1.74's coroutine header uses std::exchange unincluded
#include <boost/asio.hpp>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/base/Log.h"

namespace platform {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace {

enum class EventType { Connection, ConnectionLost, Data, Error };

// The link number lets a late event be recognised as stale. The success flag has meaning for
// Connection only, data for Data only; a failed connect also fills text, but its listeners receive
// just the flag.
struct Event {
  uint64_t link = 0;
  EventType type = EventType::Error;
  bool success = false;
  std::vector<uint8_t> data;
  std::string text;
};

// One TCP link: everything here is touched by the network thread only.
struct Link {
  explicit Link(asio::io_context& io, uint64_t id) : id(id), socket(io), resolver(io) {}
  uint64_t id;
  tcp::socket socket;
  tcp::resolver resolver;
  std::array<uint8_t, 64 * 1024> readBuffer{};
  std::deque<std::vector<uint8_t>> writes;
  bool closed = false;

  // The flag is set first because cancelled operations still run their handlers, which return at
  // once when they see it. Errors are ignored since the socket may not be open or connected yet,
  // for example while the name is still being resolved.
  void close() {
    closed = true;
    resolver.cancel();
    boost::system::error_code ignored;
    socket.shutdown(tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
  }
};

}  // namespace

struct SocketClient::Impl {
  asio::io_context io;
  // Keeps io.run() from returning while no operation is pending; without it the thread would end
  // before the first connect().
  asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
  std::thread thread;

  // The link whose events may be delivered; bumping it orphans everything older.
  std::atomic<uint64_t> link{0};
  // Number of the link whose TCP connection is up, 0 for none. Link numbers start at 1, so 0 never
  // names a real link.
  std::atomic<uint64_t> connectedLink{0};
  std::atomic<bool> closing{false};

  // Guards queue and queuedBytes. The link number is also raised under it, so checking the number
  // and queueing an event is one step that bump() cannot split.
  std::mutex mutex;
  std::deque<Event> queue;
  size_t queuedBytes = 0;

  // Network thread only.
  std::shared_ptr<Link> current;

  // Main thread only.
  std::vector<ConnectionListener> onConnection;
  std::vector<ConnectionLostListener> onLost;
  std::vector<DataListener> onData;
  std::vector<ErrorListener> onError;

  // Started once every member is built.
  Impl() { thread = std::thread([this] { io.run(); }); }

  void push(Event event) {
    std::lock_guard lock(mutex);
    if (event.link == link.load()) queue.push_back(std::move(event));
  }

  // Queues what was read; false (nothing queued) when it would pass kMaxQueuedBytes.
  bool pushData(Event event) {
    std::lock_guard lock(mutex);
    if (event.link != link.load()) return true;
    // Filling the limit exactly is allowed. With 16,760,000 bytes queued, a read of 20,000 would
    // make 16,780,000, above 16,777,216, so it is refused.
    if (queuedBytes + event.data.size() > kMaxQueuedBytes) return false;
    queuedBytes += event.data.size();
    queue.push_back(std::move(event));
    return true;
  }

  // Starts a new link number, dropping the queued events of the old one. Main thread.
  uint64_t bump() {
    std::lock_guard lock(mutex);
    queue.clear();
    queuedBytes = 0;
    connectedLink.store(0);
    return ++link;
  }

  // Posted rather than done here, because current and its socket belong to the network thread.
  void closeCurrent() {
    asio::post(io, [this] {
      if (current) current->close();
      current.reset();
    });
  }

  // Host and port are captured by value, as the caller's string may be gone when the handler runs.
  // If connect() is called twice quickly, giving links 1 and 2, the handler for 1 may already find
  // 2 current and then starts nothing. The handlers hold the Link by shared_ptr, so it outlives
  // current being reset.
  void startConnect(const std::string& host, int port, uint64_t id) {
    asio::post(io, [this, host, port, id] {
      if (current) current->close();
      current.reset();
      if (id != link.load()) return;  // superseded before it started
      auto l = std::make_shared<Link>(io, id);
      current = l;
      l->resolver.async_resolve(
          host, std::to_string(port),
          [this, l](const boost::system::error_code& ec, tcp::resolver::results_type results) {
            if (l->closed) return;
            if (ec) {
              push({l->id, EventType::Connection, false, {}, ec.message()});
              return;
            }
            asio::async_connect(l->socket, results,
                                [this, l](const boost::system::error_code& ec, const tcp::endpoint&) {
                                  if (l->closed) return;
                                  if (ec) {
                                    push({l->id, EventType::Connection, false, {}, ec.message()});
                                    return;
                                  }
                                  boost::system::error_code ignored;
                                  // Turns off the delay that gathers small writes, so short frames
                                  // leave at once. A failure here does not stop the link.
                                  l->socket.set_option(tcp::no_delay(true), ignored);
                                  // Stored before the event is pushed, so a listener told of
                                  // success already finds isConnected() true. Should a newer link
                                  // have started meanwhile, the numbers differ and isConnected()
                                  // stays false.
                                  connectedLink.store(l->id);
                                  push({l->id, EventType::Connection, true, {}, {}});
                                  read(l);
                                });
          });
    });
  }

  // Only one read is pending at a time: the next starts after the bytes have been copied out of
  // readBuffer, which it overwrites. A read error, including the peer closing, ends in lost(), as
  // does a full queue.
  void read(const std::shared_ptr<Link>& l) {
    l->socket.async_read_some(asio::buffer(l->readBuffer),
                              [this, l](const boost::system::error_code& ec, size_t n) {
                                if (l->closed) return;
                                if (!ec) {
                                  Event event{l->id, EventType::Data, false, {}, {}};
                                  event.data.assign(l->readBuffer.begin(), l->readBuffer.begin() + n);
                                  if (pushData(std::move(event))) {
                                    read(l);
                                    return;
                                  }
                                  engine::log("SocketClient: more than %d bytes wait undelivered, the link is dropped",
                                              static_cast<int>(kMaxQueuedBytes));
                                  discardQueued(l->id);
                                }
                                lost(l);
                              });
  }

  void discardQueued(uint64_t id) {
    std::lock_guard lock(mutex);
    // A newer link may have started since the refused read, and its events must stay.
    if (id != link.load()) return;
    queue.clear();
    queuedBytes = 0;
  }

  void lost(const std::shared_ptr<Link>& l) {
    uint64_t expected = l->id;
    // Clears the number only if it is still this link's. This comes before the push, so a lost
    // listener finds isConnected() false.
    connectedLink.compare_exchange_strong(expected, 0);
    l->close();
    push({l->id, EventType::ConnectionLost, false, {}, {}});
  }

  // Sends the front message and chains to the next when it is done. The front must stay in the
  // deque until then, because the operation reads its bytes in place; adding at the back does not
  // move it.
  void write(const std::shared_ptr<Link>& l) {
    asio::async_write(l->socket, asio::buffer(l->writes.front()),
                      [this, l](const boost::system::error_code& ec, size_t) {
                        if (l->closed) return;
                        if (ec) {
                          // The read side notices the drop and reports it as lost.
                          push({l->id, EventType::Error, false, {}, ec.message()});
                          l->writes.clear();
                          return;
                        }
                        l->writes.pop_front();
                        if (!l->writes.empty()) write(l);
                      });
  }

  // Bytes meant for a link that has ended since the call are dropped. A size of 1 after the push
  // means no write is running, so one is started; otherwise the running write's handler reaches
  // this message in turn, and two writes never interleave.
  void send(std::vector<uint8_t> bytes, uint64_t id) {
    asio::post(io, [this, bytes = std::move(bytes), id]() mutable {
      if (!current || current->id != id || current->closed) return;
      current->writes.push_back(std::move(bytes));
      if (current->writes.size() == 1) write(current);
    });
  }

  // The order matters: the events go stale first, then the close is posted, and only then is the
  // work guard released. run() still executes the posted close before it runs out of work, and the
  // join waits for that.
  void shutdown() {
    bump();
    closing = true;
    closeCurrent();
    work.reset();
    if (thread.joinable()) thread.join();
  }
};

SocketClient::SocketClient() : impl_(std::make_shared<Impl>()) {}

SocketClient::~SocketClient() { impl_->shutdown(); }

void SocketClient::addConnectionListener(ConnectionListener listener) {
  impl_->onConnection.push_back(std::move(listener));
}
void SocketClient::addConnectionLostListener(ConnectionLostListener listener) {
  impl_->onLost.push_back(std::move(listener));
}
void SocketClient::addDataListener(DataListener listener) { impl_->onData.push_back(std::move(listener)); }
void SocketClient::addErrorListener(ErrorListener listener) { impl_->onError.push_back(std::move(listener)); }

void SocketClient::removeAllEventListeners() {
  impl_->onConnection.clear();
  impl_->onLost.clear();
  impl_->onData.clear();
  impl_->onError.clear();
}

void SocketClient::connect(const std::string& host, int port) {
  uint64_t id = impl_->bump();
  impl_->startConnect(host, port, id);
}

void SocketClient::disconnect() {
  impl_->bump();
  impl_->closeCurrent();
}

// The lost event carries the new link number, since push() would discard it under the old one.
// bump() must therefore come first.
void SocketClient::dropConnection() {
  uint64_t id = impl_->bump();
  impl_->push({id, EventType::ConnectionLost, false, {}, {}});
  impl_->closeCurrent();
}

// Can turn true before the connection event has been delivered, as the network thread sets the
// number itself.
bool SocketClient::isConnected() const {
  uint64_t connected = impl_->connectedLink.load();
  return connected != 0 && connected == impl_->link.load();
}

void SocketClient::sendGMData(const std::vector<uint8_t>& bytes) {
  if (!isConnected()) return;
  // 10,000 bytes still pass; 10,001 are refused whole, not cut.
  if (bytes.size() > kMaxMessageSize) {
    engine::log("Message size is too big: %d, the server limit is: %d", static_cast<int>(bytes.size()),
                static_cast<int>(kMaxMessageSize));
    return;
  }
  impl_->send(bytes, impl_->link.load());
}

void SocketClient::sendGMData(const std::string& bytes) {
  sendGMData(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

void SocketClient::processEvents() {
  // A listener may drop this client (a new connection replaces it); the state stays alive until
  // the loop ends and the loop stops once the client is gone.
  std::shared_ptr<Impl> impl = impl_;
  std::deque<Event> batch;
  {
    std::lock_guard lock(impl->mutex);
    // Taking the whole queue lets the listeners run without the mutex, so they may call connect()
    // or disconnect(), which lock it. Events that arrive meanwhile wait for the next call.
    batch.swap(impl->queue);
    impl->queuedBytes = 0;
  }
  for (Event& event : batch) {
    const uint64_t link = event.link;
    // bump() clears only the shared queue, not this batch, so stale events have to be skipped
    // here.
    if (impl->closing || link != impl->link.load()) continue;
    // Copies, so a listener may change the listeners; once one ends the link, the rest of its
    // events go nowhere.
    auto each = [&](auto listeners, auto&& call) {
      for (auto& listener : listeners) {
        if (impl->closing || link != impl->link.load()) return;
        call(listener);
      }
    };
    switch (event.type) {
      case EventType::Connection:
        each(impl->onConnection, [&](auto& l) { l(event.success); });
        break;
      case EventType::ConnectionLost:
        each(impl->onLost, [&](auto& l) { l(); });
        break;
      case EventType::Data:
        each(impl->onData, [&](auto& l) { l(event.data); });
        break;
      case EventType::Error:
        each(impl->onError, [&](auto& l) { l(event.text); });
        break;
    }
  }
}

}  // namespace platform
