#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tools/testserver/host/Host.h"
#include "tools/testserver/host/Scenario.h"
#include "tools/testserver/host/Wire.h"

namespace testserver {

// A stand-in for the game server or the mini-game server: listens on 127.0.0.1, reads the
// client's frames, records every message and plays its scenario (replies by command id, pushes
// on connect, chunked writes, drops, refusals, silence). Thread-safe: tests call it from their
// own thread while it runs on the host's.
class FrameServer {
 public:
  FrameServer(Host& host, std::string name, ServerScenario scenario);
  ~FrameServer();
  FrameServer(const FrameServer&) = delete;
  FrameServer& operator=(const FrameServer&) = delete;

  int port() const { return port_; }
  const std::string& name() const { return name_; }

  // Runs an action on every open link now (its "after" still applies).
  void push(const Action& action);
  void push(const std::vector<std::string>& values) { push(Action{0, values, {}, {}, false, {}, {}}); }
  void dropAll();
  // Writes one envelope of these values to one link (numbered as in `Received`); nothing when
  // that link is closed. Safe from any thread, also from a responder.
  void sendTo(int link, const std::vector<std::string>& values);
  // Called on the network thread when a link closes (by either side).
  void setOnClose(std::function<void(int link)> onClose);
  void setRefuse(bool refuse);
  void setSilent(bool silent);
  void setReplies(const std::string& cmd, std::vector<Action> actions);
  // Decides the reply to a command on the network thread: actions to run in place of the
  // scenario's replies, or nothing to let the scenario answer.
  using Responder = std::function<std::optional<std::vector<Action>>(const wire::Message&)>;
  void setResponder(const std::string& cmd, Responder responder);
  // The same, told which link (numbered as in `Received`) the message came on.
  using LinkResponder = std::function<std::optional<std::vector<Action>>(int link, const wire::Message&)>;
  void setLinkResponder(const std::string& cmd, LinkResponder responder);
  // Prints a line per link and per message received (command id and field count only: fields
  // may hold credentials), for a person running the program.
  void setEcho(bool echo);

  struct Received {
    int link = 0;  // 1 for the first accepted link, and so on
    wire::Message message;
  };
  std::vector<Received> received() const;
  void clearReceived();
  int accepted() const;
  int openLinks() const;
  // Waits (real time) until `count` messages with the command id arrived, or the limit passes.
  bool waitForMessage(const std::string& cmd, size_t count = 1,
                      std::chrono::milliseconds limit = std::chrono::milliseconds(3000)) const;
  bool waitFor(const std::function<bool()>& condition,
               std::chrono::milliseconds limit = std::chrono::milliseconds(3000)) const;

 private:
  struct State;
  std::shared_ptr<State> state_;
  std::string name_;
  int port_ = 0;
};

}  // namespace testserver
