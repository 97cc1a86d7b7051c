#pragma once

// A plug-in's table services as a record, for dealer tests without a host: what was sent, the
// turns started, the delayed calls (run when a test says) and the hand's money.

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tools/testserver/host/TablePlugin.h"

namespace testserver {

// The host's services as a record: what was sent, and the delayed calls run when a test says.
class RecordingContext : public TableContext {
 public:
  struct Sent {
    std::string to;  // a user id, "all" or "all but <id>"
    std::string cmd;
    Fields fields;
    bool refused = false;
  };
  struct Later {
    double at;
    std::function<void(TableContext&)> call;
  };

  const TableView& table() const override { return view; }
  const GameConfig& config() const override { return gameConfig; }
  std::mt19937& rng() override { return random; }
  double now() const override { return clock; }
  void sendTo(double user, const std::string& cmd, const Fields& fields) override { sent.push_back({num(user), cmd, fields}); }
  void sendToAll(const std::string& cmd, const Fields& fields) override { sent.push_back({"all", cmd, fields}); }
  void sendToAllBut(double user, const std::string& cmd, const Fields& fields) override {
    sent.push_back({"all but " + num(user), cmd, fields});
  }
  void refuse(double user, const std::string& cmd, const std::string& text) override {
    sent.push_back({num(user), cmd, {text}, true});
  }
  void startTurn(double user, double seconds) override {
    turns.push_back({user, seconds});
    turnUser = user;
    turnSeconds = seconds;
  }
  void stopTurn() override { turnUser = 0; }
  void after(double seconds, std::function<void(TableContext&)> call) override { later.push_back({clock + seconds, call}); }
  void afterThink(double, std::function<void(TableContext&)> call) override { later.push_back({clock + 1, call}); }
  double moveMoney(double, double delta) override { return delta; }
  void finishHand(const std::vector<std::pair<double, double>>& c) override { changes = c; }
  void setOwner(double user) override { view.owner = user; }
  void log(const std::string&) override {}

  // Runs the delayed calls due by `until`, in time order, recording when each ran.
  void runUntil(double until) {
    for (;;) {
      auto next = std::min_element(later.begin(), later.end(), [](const Later& a, const Later& b) { return a.at < b.at; });
      if (next == later.end() || next->at > until) break;
      Later due = *next;
      later.erase(next);
      clock = due.at;
      const size_t before = sent.size();
      due.call(*this);
      for (size_t i = before; i < sent.size(); ++i) sentAt.push_back({sent[i].cmd, clock});
    }
    clock = until;
  }
  std::vector<Sent> of(const std::string& cmd) const {
    std::vector<Sent> out;
    for (const Sent& s : sent)
      if (s.cmd == cmd && !s.refused) out.push_back(s);
    return out;
  }

  TableView view;
  GameConfig gameConfig;
  std::mt19937 random{7};
  double clock = 0;
  std::vector<Sent> sent;
  std::vector<Later> later;
  std::vector<std::pair<std::string, double>> sentAt;
  std::vector<std::pair<double, double>> changes;
  std::vector<std::pair<double, double>> turns;  // (user, seconds) of each turn started
  double turnUser = 0;  // whose turn the last startTurn gave, 0 after stopTurn
  double turnSeconds = 0;
};

}  // namespace testserver
