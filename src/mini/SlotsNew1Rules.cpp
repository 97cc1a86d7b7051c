/*
 * Pure tables and functions that turn slot data into values a scene can show. Paylines are held as
 * row numbers and become drawable segments through lineShape. Result text passes through numbers
 * into ids, which reelResult then splits by reel. The split helper serves both numbers and
 * jackpotOf, so the two treat commas alike. Nothing here keeps state between calls, and the tables
 * are constant.
 */
#include "mini/SlotsNew1Rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/GMMoneyText.h"
#include "mini/SlotReel.h"
#include "net/GMExtensionResponse.h"

namespace SlotsNew1Rules {

namespace {
constexpr int T = 0, M = 1, B = 2;

// The parts of a comma-separated text; an empty text is one empty part.
std::vector<std::string> split(const std::string& text) {
  // Holds at least one part on return, and empty parts keep their place: "3,,5" gives "3", "" and
  // "5".
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return parts;
    start = comma + 1;
  }
}
}  // namespace

// A line's number is its position here plus one, and kTrialLines and getStrLines use the same
// numbers, so reordering entries would change what they mean.
const std::array<LineRows, kLines> kLineRows = {{
    {T, T, T, T, T}, {M, M, M, M, M}, {B, B, B, B, B}, {M, M, T, M, M}, {M, M, B, M, M},
    {T, T, M, T, T}, {B, B, M, B, B}, {T, B, T, B, T}, {B, T, B, T, B}, {M, T, B, T, M},
    {B, M, T, M, B}, {T, M, B, M, T}, {M, B, M, T, M}, {M, T, M, B, M}, {B, M, M, M, B},
    {T, M, M, M, T}, {M, B, B, B, M}, {M, T, T, T, M}, {B, B, M, T, T}, {T, T, M, B, B},
}};

// One index picks a single outcome from this table, kTrialIds and kTrialLines together. Entry 0,
// for example, pairs multiplier 54 with the first id text and the first line list, so the three
// must keep the same order.
const std::array<int, kTrialOutcomes> kTrialPrizeMultipliers = {54, 58, 36, 28, 16, 44, 31, 17, 19, 21,
                                                                13, 48, 80, 24, 22, 11, 53, 26, 12, 20,
                                                                100, 39, 32, 18, 5, 25, 29, 6, 3, 7};

const std::array<const char*, kTrialOutcomes> kTrialIds = {
    "6,7,6,7,7,5,5,5,6,5,6,6,7,6,6", "5,7,7,5,7,5,7,5,5,5,5,2,3,2,3", "5,6,5,7,7,6,6,3,6,6,6,6,2,7,5",
    "6,7,3,5,6,5,2,5,7,5,6,2,7,2,7", "7,6,6,5,1,7,7,5,3,6,5,6,5,6,2", "2,6,1,6,6,5,5,7,5,6,6,6,2,6,1",
    "7,3,6,5,5,7,6,5,7,6,5,6,6,7,7", "2,3,6,5,7,7,6,7,6,3,6,3,6,2,7", "6,7,7,6,7,6,5,7,5,5,7,7,3,7,5",
    "6,6,7,5,2,2,1,1,1,2,7,2,6,6,6", "5,2,1,5,5,6,1,2,1,6,2,3,6,3,6", "2,5,5,2,7,5,6,1,6,5,3,7,5,3,1",
    "2,7,6,5,2,7,2,2,1,5,2,7,7,2,7", "5,6,6,2,5,2,1,7,5,7,3,5,7,5,6", "5,7,6,1,1,5,6,6,6,6,2,2,3,3,5",
    "6,6,7,3,7,6,5,6,7,1,1,2,5,7,6", "7,6,6,6,6,6,5,5,7,6,5,6,3,3,6", "6,7,3,6,1,7,6,6,5,6,3,6,3,1,6",
    "2,7,3,5,5,5,6,1,6,7,6,6,3,6,5", "6,6,5,1,5,7,3,6,6,2,6,1,5,6,5", "5,5,5,5,6,5,3,1,5,7,6,5,5,7,5",
    "6,5,6,3,6,5,6,5,6,6,3,5,3,6,7", "2,2,2,6,6,6,5,5,3,6,7,6,5,2,7", "5,6,7,7,6,3,3,5,3,7,5,6,5,6,3",
    "2,5,7,6,5,7,7,7,5,3,5,2,7,2,1", "6,6,5,5,5,6,2,6,7,7,2,1,7,6,2", "5,3,5,6,6,7,7,1,6,6,7,5,6,5,7",
    "7,7,5,7,6,7,6,7,1,5,3,5,3,2,7", "7,1,3,1,2,6,5,5,7,7,3,5,7,6,3", "6,1,7,7,3,2,3,6,7,6,5,6,5,3,5",
};

const std::array<const char*, kTrialOutcomes> kTrialLines = {
    "1,3,4,5,7,8,11,13,14,15,20", "1,4,5,6,10,13,14,15,16,18,19", "1,4,5,10,11,13,14,15,17,18",
    "1,10,13,14,18", "8,9,14,17,18,19", "1,2,3,4,5,6,7,8,9,10,13,14,17,18,19",
    "4,5,6,17,19", "4,5,11,12,15", "1,4,5,7,8,11,15,19",
    "3,9,13,17,20", "2,5,6,10,17", "4,5,10,14,17,18",
    "6,7,8,12,15,16,19,20", "8,12,16", "1,4,5,11,15,16",
    "6,14,20", "2,4,6,8,9,10,13,14,15,17,18,19", "1,6,7,13,15,16,19,20",
    "3,7,11,15", "6,7,14,15,16,20", "2,3,4,5,6,8,9,10,11,12,13,17,18,20",
    "1,2,4,5,8,9,11,12,13,14,16", "2,8,10,13,17,18,19,20", "1,4,5,8,11,15",
    "8", "2,6,11,14,15,20", "5,8,10,12",
    "6,20", "11", "3,9,13",
};

// For i = 7 the reel is 1 and the place is 2, giving x = 165.2 + 82.6 = 247.8 and y = 158 + 79 =
// 237, the centre of the middle row.
std::array<float, 2> getCellPosition(int i) {
  return {static_cast<float>(i / kSpritesPerReel) * kCellWidth + kCellWidth / 2, placeY(i % kSpritesPerReel)};
}

LineShape lineShape(int line) {
  LineShape shape{};
  // The index is not range-checked, so the line must be 1 to 20.
  const LineRows& rows = kLineRows[static_cast<size_t>(line - 1)];
  for (int k = 0; k < kReels; ++k)
    shape.points[static_cast<size_t>(k)] = {100.0f * static_cast<float>(k), 100.0f - 100.0f * static_cast<float>(rows[static_cast<size_t>(k)])};
  for (size_t k = 0; k + 1 < kReels; ++k) {
    const auto& a = shape.points[k];
    const auto& b = shape.points[k + 1];
    // A flat segment is 100 long, a one-row change about 141.4 and a two-row change about 223.6.
    shape.lengths[k] = std::hypot(b[0] - a[0], b[1] - a[1]);
    shape.angles[k] = SlotReel::getLineRotation(a[0], a[1], b[0], b[1], 100);
    // Adding the relative angles up to segment k gives back its absolute angle, which suits
    // segments that each inherit the turn of the one before.
    shape.relative[k] = k == 0 ? shape.angles[k] : shape.angles[k] - shape.angles[k - 1];
  }
  return shape;
}

std::vector<int> reelResult(const std::vector<int>& ids, int reel) {
  std::vector<int> out;
  // Ids come in row order, so one reel's symbols lie kReels apart. With the first trial outcome,
  // reel 1 reads indices 11, 6 and 1 and yields 6, 5, 7.
  for (int row = kRows - 1; row >= 0; --row) {
    const size_t at = static_cast<size_t>(row * kReels + reel);
    out.push_back(at < ids.size() ? ids[at] : 0);
  }
  return out;
}

std::vector<int> numbers(const std::string& text) {
  std::vector<int> out;
  // Without this test, split's single empty part would be read as one 0.
  if (text.empty()) return out;
  // A part that does not start with a number becomes 0 rather than being dropped, so later values
  // keep their positions.
  for (const std::string& part : split(text)) out.push_back(std::atoi(part.c_str()));
  return out;
}

std::string getStrLines(const std::vector<int>& flags) {
  std::string out;
  for (size_t i = 0; i < flags.size(); ++i)
    if (flags[i] == 1) out += (out.empty() ? "" : ",") + std::to_string(i + 1);
  return out;
}

int countLines(const std::vector<int>& flags) {
  int count = 0;
  for (int flag : flags) count += flag == 1;
  return count;
}

int nextBetLevel(int bet) {
  for (int level = 0; level < 3; ++level)
    if (kBets[level] == bet) return (level + 1) % 3;
  return -1;
}

double jackpotOf(const std::string& list, int level) {
  const std::vector<std::string> parts = split(list);
  // The negative test comes first because a negative level cast to size_t would become a huge
  // index.
  if (level < 0 || static_cast<size_t>(level) >= parts.size()) return 0;
  return std::atof(parts[static_cast<size_t>(level)].c_str());
}

Banner bannerFor(int type, double win, int spinBet) {
  if (type == -1) return Banner::Jackpot;
  if (type != 0) return Banner::None;
  // Testing spinBet first avoids a division by zero. At a bet of 100, a win of 5000 gives exactly
  // 50 and is a big win, while 4999 is a plain win.
  if (spinBet > 0 && win / spinBet >= 50) return Banner::BigWin;
  return win > 0 ? Banner::Win : Banner::None;
}

std::optional<RankPage> parseRankPage(const std::string& body) {
  rapidjson::Document document;
  if (!GMExtensionResponse::parseJson(body, document) || !document.IsObject()) return std::nullopt;
  const rapidjson::Value& root = document;  // const iterators: C++20 finds the others ambiguous
  const auto data = root.FindMember("data");
  // The emptiness test must precede rows[0], which needs at least one element.
  if (data == root.MemberEnd() || !data->value.IsArray() || data->value.Empty()) return std::nullopt;
  const auto& rows = data->value;
  if (!rows[0].IsObject()) return std::nullopt;
  RankPage page;
  // Names come from the first row alone and leave out the row number, so they number one fewer
  // than that row's cells.
  for (const auto& member : rows[0].GetObject()) page.members.emplace_back(member.name.GetString());
  int number = 0;
  for (const auto& row : rows.GetArray()) {
    page.cells.push_back(std::to_string(++number));
    if (!row.IsObject()) continue;
    for (const auto& member : row.GetObject()) {
      // IsNumber is also true for doubles, so IsDouble has to be asked first. Whole numbers are
      // clamped because casting a double outside the int range is undefined: 3000000000 becomes
      // 2147483647. Null, booleans and nested values still add an empty cell, which keeps the
      // following cells in their columns.
      const auto& v = member.value;
      if (v.IsString()) page.cells.emplace_back(v.GetString());
      else if (v.IsDouble()) page.cells.push_back(GMMoneyText::doubleToStr(v.GetDouble()));
      else if (v.IsNumber()) page.cells.push_back(GMMoneyText::intToStr(static_cast<int>(std::clamp(v.GetDouble(), -2147483648.0, 2147483647.0))));
      else page.cells.emplace_back();
    }
  }
  return page;
}

}  // namespace SlotsNew1Rules
