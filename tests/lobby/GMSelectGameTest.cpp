#include "lobby/GMSelectGame.h"

#include <gtest/gtest.h>

TEST(GMSelectGameTable, Lookups) { EXPECT_EQ(GMSelectGame::GetkSizeZoneByID(5), 4); }
