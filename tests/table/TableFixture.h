#pragma once

// A signed-in client at the test table: the main connection is up to a local game server that
// records every request, the table sheets are loaded, and the table lobby is the way back.
// Server messages are queued as if they had come in; requests are read off the server.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GMConstants.h"
#include "engine/audio/AudioEngine.h"
#include "table/GMBaseGameScene.h"
#include "tests/support/TableClientFixture.h"
#include "tests/support/TestTableScene.h"

class TableFixture : public TableClientFixture<TestTableScene> {
 protected:
  struct User {
    double id;
    std::string name;
    double money;
    bool ready = false;
    bool waiting = true;
  };
  // The test table's state: this table, the owner, whether a hand is on, and the users.
  void tableState(double owner, bool playing, const std::vector<User>& users) {
    std::vector<std::string> parts = {join({GMCommon::doubleToStr(kTable), GMCommon::doubleToStr(owner),
                                            playing ? "1" : "0", "12", "5000"},
                                           SEPERATOR_ELEMENT)};
    for (const User& u : users)
      parts.push_back(join({GMCommon::doubleToStr(u.id), u.name, GMCommon::doubleToStr(u.money), u.ready ? "1" : "0",
                            u.waiting ? "1" : "0"},
                           SEPERATOR_ELEMENT));
    receive("1105", true, join(parts, SEPERATOR_ARRAY));
  }
  // Seated with two others; `owner` says who owns the table.
  void seatedTable(double owner = 2002, bool playing = false) {
    tableState(owner, playing,
               {{kMe, "tester_me", 1500000, false, !playing}, {2002, "player_two", 90000}, {3003, "abc", 70000}});
  }

  template <class T>
  std::vector<T*> childrenOf(engine::Node* parent) const {
    std::vector<T*> found;
    for (engine::Node* child : parent->getChildren())
      if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
    return found;
  }
  template <class T>
  T* only() const {
    std::vector<T*> found = childrenOf<T>(harness_->runningScene());
    return found.size() == 1 ? found[0] : nullptr;
  }
};
