/*
 * Reads the end message in two parts, a header and a list of records, and holds the ranking and
 * badge rules for showing them. The field reads must follow the order of the message, since each
 * one takes the next value.
 */
#include "games/phom_maubinh/GMUserPhomEndGame.h"

#include <algorithm>

#include "core/GMConstants.h"
#include "net/GMJsonMessageData.h"

GMPhomEndGame GMPhomEndGame::parse(const std::string& body) {
  GMPhomEndGame end;
  const std::vector<std::string> parts = GMJsonMessageData::split(body, SEPERATOR_DIFF_ARRAY[0]);
  // complete stays false here, which is how a caller tells a body without a record list from a
  // real result.
  if (parts.size() < 2) return end;
  GMJsonMessageData header(parts[0]);
  end.winnerId = header.readDouble();
  end.type = header.readInt();
  end.ownerId = header.readDouble();
  end.complete = true;
  for (const std::string& element : GMJsonMessageData::split(parts[1], SEPERATOR_ARRAY[0])) {
    if (element.empty()) continue;
    GMJsonMessageData data(element);
    GMUserPhomEndGame record;
    record.userId = data.readDouble();
    record.score = data.readInt();
    record.cards = data.readUTF();
    record.moneyChange = data.readDouble();
    record.money = data.readDouble();
    record.notEnoughMoney = data.readBool();
    record.isLeave = data.readBool();
    record.isWinner = record.userId == end.winnerId;
    if (record.isWinner) end.special = record;
    end.records.push_back(record);
  }
  return end;
}

std::vector<GMUserPhomEndGame> GMPhomEndGame::ranked(std::vector<GMUserPhomEndGame> records) {
  // Stable: equal scores must not trade badges from one run to the next, and a winner with 0
  // points must still come first.
  std::stable_sort(records.begin(), records.end(), [](const GMUserPhomEndGame& a, const GMUserPhomEndGame& b) {
    if (a.isWinner != b.isWinner) return a.isWinner;
    return a.score < b.score;
  });
  return records;
}

int GMPhomEndGame::rankBadge(int i, int n) {
  if (i == 0) return 1;
  // Four records give badges 1, 2, 3, 4; three give 1, 2, 4, since the last place takes 4 whatever
  // its number.
  return i == n - 1 ? 4 : std::min(i + 1, 3);
}
