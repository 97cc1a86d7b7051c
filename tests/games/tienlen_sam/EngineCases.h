#pragma once

// The case tables the Tien Len and Sam engine tests both keep, one runner a question: each row
// written in the cards' diagram, read for the engine under test by its own reader (diagram::tl
// or diagram::sam, and tl1 or sam1 for a tapped card). The rows are each game's own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/games/tienlen_sam/SamHands.h"

namespace cases {

struct Fight {
  const char* table;
  const char* mine;
  bool legal;
};

template <class Engine, class Read>
void expectFights(const Engine& engine, Read read, const std::vector<Fight>& rows) {
  for (const Fight& row : rows) {
    SCOPED_TRACE(std::string(row.mine) + " on " + row.table);
    EXPECT_EQ(engine.isValidFight(read(row.mine), read(row.table)), row.legal);
  }
}

struct Dimming {
  const char* table;
  const char* hand;
  const char* undimmed;
};

template <class Engine, class Read>
void expectDimming(const Engine& engine, Read read, const std::vector<Dimming>& rows) {
  for (const Dimming& row : rows) {
    SCOPED_TRACE(std::string(row.hand) + " against " + row.table);
    EXPECT_EQ(diagram::showSet(engine.canFight(read(row.table), read(row.hand))), diagram::set(row.undimmed));
  }
}

struct Tap {
  const char* table;
  const char* hand;
  const char* tap;
  const char* proposal;  // in the order proposed
};

template <class Engine, class Read, class ReadOne>
void expectTaps(const Engine& engine, Read read, ReadOne readOne, const std::vector<Tap>& rows) {
  for (const Tap& row : rows) {
    SCOPED_TRACE(std::string("tap ") + row.tap + " in " + row.hand + " against " + row.table);
    EXPECT_EQ(diagram::show(engine.findFightCard(readOne(row.tap), read(row.hand), read(row.table))), row.proposal);
  }
}

struct Lead {
  const char* selection;
  const char* hand;
  const char* proposal;
};

template <class Engine, class Read>
void expectLeads(const Engine& engine, Read read, const std::vector<Lead>& rows) {
  for (const Lead& row : rows) {
    SCOPED_TRACE(std::string(row.selection) + " in " + row.hand);
    EXPECT_EQ(diagram::show(engine.findAutoCards(read(row.selection), {}, read(row.hand))), row.proposal);
  }
}

struct Selection {
  const char* selection;
  const char* table;
  const char* result;
};

template <class Engine, class Read>
void expectSelections(const Engine& engine, Read read, const std::vector<Selection>& rows) {
  for (const Selection& row : rows) {
    SCOPED_TRACE(row.selection);
    EXPECT_EQ(diagram::show(engine.verifySelectedCard(read(row.selection), read(row.table))), row.result);
  }
}

}  // namespace cases
