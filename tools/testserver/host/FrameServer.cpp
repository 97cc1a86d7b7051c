/*
 * Accepts client links on loopback, records their messages and answers from a scenario or from
 * responders. Links, scenario and responders belong to the network thread; public calls reach them
 * by posting work through onNetwork(), while the received messages and the counts are shared under
 * a mutex. Bytes become messages in read(), and the actions they cause pass through run() for the
 * delay, perform() for queueing and write() for sending one item at a time. Calls that wait for
 * the posted work must not come from the network thread, which would then wait for itself.
 */
#include "tools/testserver/host/FrameServer.h"

#include <boost/asio.hpp>
#include <cstdio>
#include <deque>
#include <future>

namespace testserver {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace {

// A chunk is followed by this pause so that the client reads it on its own.
constexpr int kChunkPauseMs = 30;

// Pending handlers hold a shared pointer to the link, so it outlives its removal from the list;
// they check open before going on.
struct Link {
  explicit Link(asio::io_context& io) : socket(io), pause(io) {}
  int id = 0;
  tcp::socket socket;
  asio::steady_timer pause;
  std::string inbox;
  std::array<char, 8192> buffer{};
  struct Item {
    std::string bytes;
    int pauseMs = 0;
    bool close = false;
  };
  std::deque<Item> writes;
  // True during a write and during the pause after it, so that a single chain of handlers empties
  // the queue.
  bool writing = false;
  bool open = true;
  std::vector<std::shared_ptr<asio::steady_timer>> timers;
};

}  // namespace

struct FrameServer::State : std::enable_shared_from_this<State> {
  State(asio::io_context& io, std::string name, ServerScenario scenario)
      : io(io), name(std::move(name)), acceptor(io), holder(io), scenario(std::move(scenario)) {}

  asio::io_context& io;
  std::string name;
  tcp::acceptor acceptor;
  // While refusing: bound to the port but not listening, so connects are refused and no other
  // server (another test's) can take the port meanwhile.
  tcp::acceptor holder;
  int port = 0;

  // Network thread only.
  ServerScenario scenario;
  std::vector<std::shared_ptr<Link>> links;
  bool stopped = false;
  bool echo = false;
  std::map<std::string, LinkResponder> responders;
  std::function<void(int)> onClose;

  // Shared with the test thread.
  mutable std::mutex mutex;
  mutable std::condition_variable changed;
  std::vector<Received> received;
  int accepted = 0;
  int open = 0;

  bool listen(int wanted) {
    const int got = listenOnLoopback(acceptor, wanted);
    if (got == 0) return false;
    port = got;
    return true;
  }

  void accept() {
    if (!acceptor.is_open()) return;
    auto self = shared_from_this();
    auto link = std::make_shared<Link>(io);
    acceptor.async_accept(link->socket, [self, link](const boost::system::error_code& ec) {
      // Closing the acceptor ends the pending accept with an error, which stops the chain;
      // setRefuse(false) starts it again.
      if (ec || self->stopped) return;
      {
        std::lock_guard lock(self->mutex);
        link->id = ++self->accepted;
        ++self->open;
      }
      self->changed.notify_all();
      boost::system::error_code ignored;
      link->socket.set_option(tcp::no_delay(true), ignored);
      self->links.push_back(link);
      if (self->echo) std::printf("[%s] link %d opened\n", self->name.c_str(), link->id);
      self->read(link);
      if (!self->scenario.silent)
        for (const auto& action : self->scenario.onConnect) self->run(link, action, false);
      self->accept();
    });
  }

  void setRefuse(bool refuse) {
    scenario.refuse = refuse;
    boost::system::error_code ec;
    if (refuse) {
      if (!acceptor.is_open()) return;
      // The listening socket closes first to free the port for the holder, and the holder closes
      // first on reopening. Links already open stay open.
      acceptor.close(ec);
      holdLoopbackPort(holder, port);
    } else if (!acceptor.is_open()) {
      holder.close(ec);
      if (listen(port)) accept();
    }
  }

  void read(const std::shared_ptr<Link>& link) {
    auto self = shared_from_this();
    link->socket.async_read_some(asio::buffer(link->buffer), [self, link](const boost::system::error_code& ec, size_t n) {
      if (!link->open) return;
      if (ec) {
        self->close(link);
        return;
      }
      // A read can end in the middle of a frame, so the inbox keeps its bytes from one read to the
      // next.
      link->inbox.append(link->buffer.data(), n);
      bool corrupt = false;
      for (const auto& text : wire::takeClientFrames(link->inbox, corrupt)) {
        auto values = wire::parseClientEnvelope(text);
        if (!values) {
          corrupt = true;
          break;
        }
        for (const auto& value : *values) {
          wire::Message message = wire::parseValue(value);
          if (self->echo) {
            std::printf("[%s] link %d <- %s (%zu fields)\n", self->name.c_str(), link->id, message.cmd.c_str(),
                        message.fields.size());
            std::fflush(stdout);
          }
          {
            // Recorded before it is answered and also when the server is silent, so a waiting test
            // may wake up before the reply is sent.
            std::lock_guard lock(self->mutex);
            self->received.push_back({link->id, message});
          }
          self->changed.notify_all();
          if (!self->scenario.silent) {
            auto responder = self->responders.find(message.cmd);
            if (responder != self->responders.end() && responder->second) {
              // A responder that returns a list, even an empty one, replaces the scripted replies;
              // one that returns nothing leaves the message to them.
              if (auto actions = responder->second(link->id, message)) {
                for (const auto& action : *actions) self->run(link, action, false);
                continue;
              }
            }
            auto reply = self->scenario.replies.find(message.cmd);
            if (reply != self->scenario.replies.end())
              for (const auto& action : reply->second) self->run(link, action, false);
          }
        }
      }
      if (corrupt) {
        self->close(link);
        return;
      }
      self->read(link);
    });
  }

  void run(const std::shared_ptr<Link>& link, const Action& action, bool forced) {
    if (action.after <= 0) {
      perform(link, action, forced);
      return;
    }
    auto timer = std::make_shared<asio::steady_timer>(io);
    timer->expires_after(std::chrono::microseconds(static_cast<int64_t>(action.after * 1e6)));
    // Kept so that close() can cancel it. A timer that had already expired still calls perform(),
    // which checks open.
    link->timers.push_back(timer);
    auto self = shared_from_this();
    timer->async_wait([self, link, action, forced](const boost::system::error_code& ec) {
      if (!ec) self->perform(link, action, forced);
    });
  }

  void perform(const std::shared_ptr<Link>& link, const Action& action, bool forced) {
    if (!link->open || stopped) return;
    // Pushes from the test are forced and go out even while the server is silent. Scripted replies
    // that come due during silence lose their bytes, but their drop, silent and refuse parts still
    // take effect.
    if (forced || !scenario.silent) {
      std::string bytes = action.raw;
      if (!action.values.empty()) bytes += wire::serverFrame(wire::envelope(action.values));
      size_t at = 0;
      // 10 bytes with chunks 3 and 4 go out as 3, 4 and 3, with a pause after the first two.
      for (size_t chunk : action.chunks) {
        if (at >= bytes.size()) break;
        size_t n = std::min(chunk, bytes.size() - at);
        link->writes.push_back({bytes.substr(at, n), kChunkPauseMs, false});
        at += n;
      }
      if (at < bytes.size()) link->writes.push_back({bytes.substr(at), 0, false});
    }
    // Queued behind the bytes, so they are sent before the link closes.
    if (action.drop) link->writes.push_back({{}, 0, true});
    if (action.silent) scenario.silent = *action.silent;
    if (action.refuse) setRefuse(*action.refuse);
    write(link);
  }

  void write(const std::shared_ptr<Link>& link) {
    if (link->writing || link->writes.empty() || !link->open) return;
    if (link->writes.front().close) {
      close(link);
      return;
    }
    link->writing = true;
    auto self = shared_from_this();
    // The buffer points into the front item, so that item stays in the queue until the write is
    // done; appending to a deque does not move it.
    asio::async_write(link->socket, asio::buffer(link->writes.front().bytes),
                      [self, link](const boost::system::error_code& ec, size_t) {
                        link->writing = false;
                        // close() has emptied the queue in that case, so front() must not be
                        // reached.
                        if (!link->open) return;
                        if (ec) {
                          self->close(link);
                          return;
                        }
                        int pause = link->writes.front().pauseMs;
                        link->writes.pop_front();
                        if (pause <= 0) {
                          self->write(link);
                          return;
                        }
                        // Still counts as writing, or an action arriving in the pause would send
                        // the next chunk early.
                        link->writing = true;
                        link->pause.expires_after(std::chrono::milliseconds(pause));
                        link->pause.async_wait([self, link](const boost::system::error_code&) {
                          link->writing = false;
                          self->write(link);
                        });
                      });
  }

  void close(const std::shared_ptr<Link>& link) {
    if (!link->open) return;
    // Set first, so that a second call returns at once and the link is counted down only once.
    link->open = false;
    if (echo) std::printf("[%s] link %d closed\n", name.c_str(), link->id);
    boost::system::error_code ec;
    link->socket.shutdown(tcp::socket::shutdown_both, ec);
    link->socket.close(ec);
    link->pause.cancel();
    for (auto& timer : link->timers) timer->cancel();
    link->timers.clear();
    link->writes.clear();
    std::erase(links, link);
    if (onClose) onClose(link->id);  // before the count drops, so a waiter sees it done
    {
      std::lock_guard lock(mutex);
      --open;
    }
    changed.notify_all();
  }

  void stop() {
    stopped = true;
    onClose = nullptr;  // shutting down is no drop
    boost::system::error_code ec;
    acceptor.close(ec);
    holder.close(ec);
    // Loops over a copy, since close() removes each link from the list.
    for (auto& link : std::vector(links)) close(link);
  }

  template <typename F>
  void onNetwork(F f) {
    // Runs later on the network thread; the captured pointer keeps the State alive until then.
    asio::post(io, [self = shared_from_this(), f = std::move(f)]() mutable { f(*self); });
  }
};

FrameServer::FrameServer(Host& host, std::string name, ServerScenario scenario)
    : state_(std::make_shared<State>(host.io(), name, scenario)), name_(std::move(name)) {
  // Listening starts on the caller's thread, so a failure throws here and the port is known on
  // return, even for a server that begins by refusing.
  if (!state_->listen(scenario.port))
    throw std::runtime_error(name_ + ": cannot listen on 127.0.0.1:" + std::to_string(scenario.port));
  port_ = state_->port;
  state_->onNetwork([refuse = scenario.refuse](State& s) {
    if (refuse)
      s.setRefuse(true);
    else
      s.accept();
  });
}

FrameServer::~FrameServer() {
  std::promise<void> done;
  state_->onNetwork([&done](State& s) {
    s.stop();
    done.set_value();
  });
  // The posted work holds done by reference, so this must wait for it; that needs a network thread
  // that is still running.
  done.get_future().wait();
}

void FrameServer::push(const Action& action) {
  state_->onNetwork([action](State& s) {
    for (auto& link : std::vector(s.links)) s.run(link, action, true);
  });
}

void FrameServer::sendTo(int link, const std::vector<std::string>& values) {
  Action action;
  action.values = values;
  state_->onNetwork([link, action](State& s) {
    for (auto& l : s.links)
      if (l->id == link) return s.run(l, action, true);
  });
}

void FrameServer::setOnClose(std::function<void(int link)> onClose) {
  std::promise<void> done;
  state_->onNetwork([onClose = std::move(onClose), &done](State& s) {
    s.onClose = onClose;
    done.set_value();
  });
  done.get_future().wait();
}

void FrameServer::dropAll() {
  // Does not wait: openLinks() may still count the links when this returns.
  state_->onNetwork([](State& s) {
    for (auto& link : std::vector(s.links)) s.close(link);
  });
}

void FrameServer::setRefuse(bool refuse) {
  std::promise<void> done;
  state_->onNetwork([refuse, &done](State& s) {
    s.setRefuse(refuse);
    done.set_value();
  });
  done.get_future().wait();
}

void FrameServer::setEcho(bool echo) {
  state_->onNetwork([echo](State& s) { s.echo = echo; });
}

void FrameServer::setSilent(bool silent) {
  state_->onNetwork([silent](State& s) { s.scenario.silent = silent; });
}

void FrameServer::setReplies(const std::string& cmd, std::vector<Action> actions) {
  std::promise<void> done;
  state_->onNetwork([cmd, actions = std::move(actions), &done](State& s) {
    s.scenario.replies[cmd] = actions;
    done.set_value();
  });
  done.get_future().wait();
}

void FrameServer::setResponder(const std::string& cmd, Responder responder) {
  // Wrapping an empty responder would give a function that tests true and throws when called, so
  // it is passed on as null, which brings the scripted replies back.
  if (!responder) return setLinkResponder(cmd, nullptr);
  setLinkResponder(cmd, [responder = std::move(responder)](int, const wire::Message& m) { return responder(m); });
}

void FrameServer::setLinkResponder(const std::string& cmd, LinkResponder responder) {
  std::promise<void> done;
  state_->onNetwork([cmd, responder = std::move(responder), &done](State& s) {
    s.responders[cmd] = responder;
    done.set_value();
  });
  done.get_future().wait();
}

std::vector<FrameServer::Received> FrameServer::received() const {
  std::lock_guard lock(state_->mutex);
  return state_->received;
}

void FrameServer::clearReceived() {
  std::lock_guard lock(state_->mutex);
  state_->received.clear();
}

int FrameServer::accepted() const {
  std::lock_guard lock(state_->mutex);
  return state_->accepted;
}

int FrameServer::openLinks() const {
  std::lock_guard lock(state_->mutex);
  return state_->open;
}

// Counts over all links since the last clearReceived(). A timeout returns false unless the count
// has been reached by then.
bool FrameServer::waitForMessage(const std::string& cmd, size_t count, std::chrono::milliseconds limit) const {
  std::unique_lock lock(state_->mutex);
  return state_->changed.wait_for(lock, limit, [&] {
    size_t n = 0;
    for (const auto& r : state_->received)
      if (r.message.cmd == cmd) ++n;
    return n >= count;
  });
}

// Polls without the lock, so the condition may call received() or openLinks(). The check after the
// deadline lets even a limit of 0 test it once.
bool FrameServer::waitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) const {
  auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return condition();
}

}  // namespace testserver
