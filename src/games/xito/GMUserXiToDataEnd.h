#pragma once

// One player's result of a Xi To hand, in the wire's order. `handType` is type x 100 + rank.

#include "games/betting/GMUserBetDataEnd.h"

struct GMUserXiToDataEnd : GMUserBetDataEnd {};
