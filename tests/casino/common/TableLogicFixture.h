#pragma once

// The set-up a door-betting table's logic tests share: the game's logic, fresh, entered well
// after the last test's entries (a fresh entry, not a spam join).
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/testing/Harness.h"

namespace casino_test {

template <class Logic>
class TableLogicFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    logic = Logic::getInstance();
    static uint64_t later = 0;
    later += 100'000;
    harness.setWallClock(engine::Harness::kWallClockStart + later);
    logic->init();
  }
  engine::Harness harness;
  Logic* logic = nullptr;
};

}  // namespace casino_test
