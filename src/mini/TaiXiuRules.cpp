/*
 * Turns the server's delimited and JSON texts into plain records, and computes from totals,
 * amounts and limits what the strip, the keypad, the bet checks and the road charts show. The
 * delimited messages are read field by field through GMJsonMessageData, so the order of the read
 * calls is the field order of the message. The JSON pages check a member's presence and type
 * before its getter runs, because rapidjson asserts on a missing member or a wrong type. No state
 * is kept between calls: rounds live in the caller's History, whose five lists must stay equal in
 * length and order.
 */
#include "mini/TaiXiuRules.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cstdio>

#include "core/GMMoneyText.h"
#include "net/GMExtensionResponse.h"
#include "net/GMJsonMessageData.h"

namespace TaiXiuRules {

namespace {

// Prints neither an exponent nor a decimal point, so for an amount of 0 or more the length of the
// text is its digit count, which capped and the erase key rely on. A number longer than the buffer
// is cut to 63 characters, still far above the ten-digit cap.
std::string whole(double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%.0f", x);
  return text;
}

// An empty text gives no numbers at all, so the size checks of the callers see 0.
std::vector<std::string> numbers(const std::string& text) {
  if (text.empty()) return {};
  return GMJsonMessageData::split(text, ',');
}

bool parse(const std::string& body, rapidjson::Document& doc) { return GMExtensionResponse::parseJson(body, doc); }

// False also for a number outside 32 bits: 3000000000 fails here and passes isInt64. The value
// must be an object, which the callers check first.
bool isInt(const rapidjson::Value& o, const char* name) {
  auto m = o.FindMember(name);
  return m != o.MemberEnd() && m->value.IsInt();
}
bool isInt64(const rapidjson::Value& o, const char* name) {
  auto m = o.FindMember(name);
  return m != o.MemberEnd() && m->value.IsInt64();
}
bool isText(const rapidjson::Value& o, const char* name) {
  auto m = o.FindMember(name);
  return m != o.MemberEnd() && m->value.IsString();
}
// Call only after isText. The explicit length keeps a text that contains a zero character whole.
std::string textOf(const rapidjson::Value& o, const char* name) {
  const auto& v = o[name];
  return std::string(v.GetString(), v.GetStringLength());
}

// Zero counts as Xỉu, so a row whose side was left at its default shows that word.
const char* sideWord(int side) { return side > 0 ? "Tài" : "Xỉu"; }

}  // namespace

void History::clear() {
  ids.clear();
  totals.clear();
  dice1.clear();
  dice2.clear();
  dice3.clear();
}

// At 120 rounds the oldest 20 go before the new one is added, so the size falls to 101 and grows
// to 120 again. A longer loaded history loses 20 at each call until it is below the mark. The same
// cut on all five lists keeps index i the same round in each.
void addResult(History& h, int id, int die1, int die2, int die3) {
  if (h.totals.size() >= kHistoryTrimAt) {
    for (auto* list : {&h.ids, &h.totals, &h.dice1, &h.dice2, &h.dice3})
      list->erase(list->begin(), list->begin() + static_cast<long>(std::min(kHistoryTrim, list->size())));
  }
  h.dice1.push_back(die1);
  h.dice2.push_back(die2);
  h.dice3.push_back(die3);
  h.totals.push_back(die1 + die2 + die3);
  h.ids.push_back(id);
}

Info readInfo(const std::string& body) {
  GMJsonMessageData data(body);
  Info info;
  info.room = data.readInt();
  info.session0 = data.readInt();
  info.session1 = data.readInt();
  info.seconds = data.readInt();
  // Only the exact text "true" means open; an empty or different text reads as closed.
  info.open = data.readUTF() == "true";
  readStakes(data.readUTF(), info.stakes);
  info.historyText = data.readUTF();
  return info;
}

void readStakes(const std::string& text, double (&stakes)[4]) {
  const std::vector<std::string> parts = numbers(text);
  // All or nothing: "5,0,7" gives four zeros rather than three stakes and a gap. Numbers after the
  // fourth are ignored.
  for (int i = 0; i < 4; ++i)
    stakes[i] = parts.size() >= 4 ? GMJsonMessageData::toDouble(parts[static_cast<size_t>(i)]) : 0;
}

void readHistory(const std::string& text, History& history) {
  if (text.empty()) return;
  // Cleared before the count is checked, so a text with a wrong count leaves an empty history, not
  // the old one.
  history.clear();
  const std::vector<std::string> parts = numbers(text);
  if (parts.size() % 5 != 0) return;
  std::vector<int> n(parts.size());
  for (size_t i = 0; i < parts.size(); ++i) n[i] = GMJsonMessageData::toInt(parts[i]);
  // Groups come newest first: walking back from the end appends the oldest round first.
  for (size_t k = parts.size(); k-- > 0;) {
    // For "0,1,2,3,77,0,4,5,6,76" the ids become 76, 77 and the totals 15, 6. The total is summed
    // from the dice at k + 1 to k + 3, which exist because the count is a multiple of five; the
    // number at k itself is not used.
    switch (k % 5) {
      case 1: history.dice1.push_back(n[k]); break;
      case 2: history.dice2.push_back(n[k]); break;
      case 3: history.dice3.push_back(n[k]); break;
      case 4: history.ids.push_back(n[k]); break;
      default: history.totals.push_back(n[k + 1] + n[k + 2] + n[k + 3]); break;
    }
  }
}

Update readUpdate(const std::string& body) {
  GMJsonMessageData data(body);
  Update u;
  u.seconds = data.readInt();
  u.open = data.readUTF() == "true";
  u.taiTotal = data.readDouble();
  u.taiPlayers = data.readInt();
  u.xiuTotal = data.readDouble();
  u.xiuPlayers = data.readInt();
  return u;
}

Result readResult(const std::string& body) {
  GMJsonMessageData data(body);
  Result r;
  r.id = data.readInt();
  // The side comes from the message and is not derived from the dice.
  r.tai = data.readInt() != 0;
  const std::vector<std::string> dice = numbers(data.readUTF());
  for (size_t i = 0; i < 3 && i < dice.size(); ++i) {
    const int die = GMJsonMessageData::toInt(dice[i]);
    // A value outside 1 to 6 is stored as 0 and adds nothing to total(): "3,7,2" gives 3, 0, 2 and
    // a total of 5.
    r.dice[i] = die >= 1 && die <= 6 ? die : 0;
  }
  return r;
}

Prize readPrize(const std::string& body) {
  GMJsonMessageData data(body);
  Prize p;
  p.session = data.readInt();
  p.mainCurrency = data.readBool();
  p.amount = data.readDouble();
  return p;
}

BetReply readBetReply(const std::string& body) {
  GMJsonMessageData data(body);
  BetReply r;
  r.status = data.readInt();
  r.amount = data.readDouble();
  r.side = data.readInt();
  r.text = data.readUTF();
  return r;
}

std::vector<StripMark> strip(const std::vector<int>& totals) {
  const size_t n = totals.size();
  const size_t shown = n < 20 ? n : kStripMarks;
  std::vector<StripMark> marks;
  for (size_t k = 0; k < shown; ++k) {
    // With 25 totals, 19 are shown and the indexes run from 6 to 24, oldest mark first. The tag is
    // a position, not a session id, so it stops matching once the history is trimmed or replaced.
    const size_t index = n - shown + k;
    marks.push_back({static_cast<int>(index), isTai(totals[index])});
  }
  return marks;
}

namespace {
// 9999999999 passes, 10000000000 gives nothing. The caller can thus tell a refused key from one
// that leaves the amount as it was.
std::optional<double> capped(double candidate) {
  if (whole(candidate).size() > kAmountMostDigits) return std::nullopt;
  return candidate;
}
}  // namespace

std::optional<double> pressQuick(double amount, int value) { return capped(amount + value); }

// Digits shift the amount left: 12 then 5 gives 125, and "000" turns 1234567 into 1234567000,
// while 12345678 would need eleven digits and is refused. Erase works on the printed text, so 125
// becomes 12 and a single digit becomes 0. An unknown key returns the amount unchanged.
std::optional<double> pressDigit(double amount, int key) {
  if (key == kKeyThousand) return capped(amount * 1000);
  if (key == kKeyErase) {
    std::string digits = whole(amount);
    digits.pop_back();
    return digits.empty() ? 0 : GMJsonMessageData::toDouble(digits);
  }
  if (key < 0 || key > 9) return amount;
  return capped(amount * 10 + key);
}

std::string currencyWord(bool mainCurrency) { return mainCurrency ? "Au" : "Xu"; }

// The minimum is tested first and leaves the keypad open, since the player can still type more.
// Past the limit the keypad closes: a limit other than 0 is named as the most that can be staked,
// and with a limit of 0 the text names the blocked amount when there is one. hideKeypad is written
// on every path, so its earlier value does not matter.
std::optional<std::string> betRefusal(double amount, double limit, double blocked, bool mainCurrency,
                                      bool& hideKeypad) {
  hideKeypad = false;
  const std::string word = currencyWord(mainCurrency);
  if (amount < 100) return "Số tiền đặt cược phải lớn hơn 100 " + word;
  if (amount <= limit) return std::nullopt;
  hideKeypad = true;
  if (limit != 0) return "Bạn chỉ đặt được tối đa " + GMMoneyText::addDot(limit) + " " + word;
  if (blocked > 0) return "Bạn không đủ tiền để đặt cửa! Bạn cần có tối thiểu " + GMMoneyText::addDot(blocked) + " " + word;
  return std::string("Bạn không đủ tiền để đặt cửa!");
}

// Only the side with the larger total gets a refund: the given one, or the difference when that is
// 0. Totals 500 and 300 with refund 0 give Tai 200. Equal totals give none, whatever refund says.
Refunds refunds(double tongtai, double tongxuu, double refund) {
  Refunds r;
  if (tongtai > tongxuu)
    r.tai = refund != 0 ? refund : tongtai - tongxuu;
  else if (tongtai < tongxuu)
    r.xiu = refund != 0 ? refund : tongxuu - tongtai;
  return r;
}

Road road(const std::vector<int>& totals) {
  Road out;
  // The road's window: from the newest round back to at most 20 columns.
  size_t first = totals.size();
  int columns = 0, marks = 0;
  // Matches neither 0 nor 1, so the newest round always opens the first column.
  int side = -1;
  for (size_t i = totals.size(); i-- > 0;) {
    if (columns > kRoadColumns - 1) break;
    const int s = isTai(totals[i]) ? 1 : 0;
    if (s != side || marks == kRoadRows) {
      ++columns;
      marks = 1;
      side = s;
    } else {
      ++marks;
    }
    first = i;
  }
  // The second pass runs forward, because columns are numbered from the oldest round shown and
  // that is known only after the walk back. Totals 12, 13, 8 give dots at (215, 480), (215, 450)
  // and (245, 480). A seventh equal side in a row starts a new column at the top.
  int c = 0, r = 0;
  for (size_t i = first; i < totals.size(); ++i) {
    const bool tai = isTai(totals[i]);
    if (i != first) {
      if (tai != isTai(totals[i - 1]) || r == kRoadRows - 1) {
        ++c;
        r = 0;
      } else {
        ++r;
      }
    }
    out.road.push_back({215.f + 30.f * static_cast<float>(c), 480.f - 30.f * static_cast<float>(r), tai});
    (tai ? out.roadTai : out.roadXiu)++;
  }
  // The bead plate holds the newest 120 rounds.
  const size_t start = totals.size() > kBeadRounds ? totals.size() - kBeadRounds : 0;
  // Filled down each column of six, whatever the side: k = 7 lands in column 1, row 1, at (245,
  // 200).
  for (size_t i = start; i < totals.size(); ++i) {
    const size_t k = i - start;
    const bool tai = isTai(totals[i]);
    out.bead.push_back({215.f + 30.f * static_cast<float>(k / kRoadRows), 230.f - 30.f * static_cast<float>(k % kRoadRows), tai});
    (tai ? out.beadTai : out.beadXiu)++;
  }
  return out;
}

std::vector<Dot> chart(const std::vector<int>& values, float originY, float step) {
  std::vector<Dot> points;
  // Also guards the subtraction below, which is unsigned and would wrap with fewer values.
  if (values.size() < kChartRounds) return points;
  const size_t from = values.size() - kChartRounds;
  for (size_t k = 0; k < kChartRounds; ++k) {
    const int v = values[from + k];
    // The flag uses the threshold for totals, so a die value of 6 or less gives false. The last
    // point, k = 16, has x = 895.
    points.push_back({415.f + 30.f * static_cast<float>(k), originY + step * static_cast<float>(v), isTai(v)});
  }
  return points;
}

// An element missing one of the nine members is skipped, but a member of the wrong type only
// leaves its field at the default and the row stays. The page's currency is the last readable one,
// or -1. If no row is taken the result is nothing, so a returned page has at least one row.
std::optional<HistoryPage> readHistoryPage(const std::string& body) {
  rapidjson::Document doc;
  if (!parse(body, doc) || !doc.IsArray()) return std::nullopt;
  HistoryPage page;
  bool taken = false;
  static const char* const kMembers[] = {"dat",    "moneyType", "cuadat", "timeInput", "ketqua",
                                         "prize",  "refund",    "thoigian", "phien"};
  for (const auto& e : doc.GetArray()) {
    if (!e.IsObject()) continue;
    bool all = true;
    for (const char* m : kMembers) all = all && e.HasMember(m);
    if (!all) continue;
    HistoryRow row;
    if (isInt(e, "phien")) row.phien = e["phien"].GetInt();
    if (isText(e, "thoigian")) row.thoigian = textOf(e, "thoigian");
    if (isInt(e, "cuadat")) row.cuadat = e["cuadat"].GetInt();
    if (isInt64(e, "dat")) row.dat = static_cast<double>(e["dat"].GetInt64());
    if (isInt(e, "ketqua")) row.ketqua = e["ketqua"].GetInt();
    if (isInt64(e, "prize")) row.prize = static_cast<double>(e["prize"].GetInt64());
    if (isInt64(e, "refund")) row.refund = static_cast<double>(e["refund"].GetInt64());
    if (isInt(e, "moneyType")) page.moneyType = e["moneyType"].GetInt();
    page.rows.push_back(std::move(row));
    taken = true;
  }
  if (!taken) return std::nullopt;
  // Stable, so rows of the same session keep the order they were received in.
  std::stable_sort(page.rows.begin(), page.rows.end(),
                   [](const HistoryRow& a, const HistoryRow& b) { return a.phien > b.phien; });
  return page;
}

// A cell is pushed even when its text is empty; leaving one out would shift all later cells by a
// column.
std::vector<std::string> historyCells(const HistoryPage& page) {
  std::vector<std::string> cells;
  for (const HistoryRow& r : page.rows) {
    cells.push_back(std::to_string(r.phien));
    cells.push_back(r.thoigian);
    cells.push_back(sideWord(r.cuadat));
    cells.push_back(GMMoneyText::convertMoney(r.dat));
    cells.push_back(sideWord(r.ketqua));
    cells.push_back(GMMoneyText::convertMoney(r.prize));
    cells.push_back(GMMoneyText::convertMoney(r.refund));
  }
  return cells;
}

// An empty "data" array gives nothing, yet a page without cells is possible when no element has
// both members. If the second of three elements lacks "acc", the positions shown are 1 and 3. A
// wrongly typed member becomes an empty cell, which keeps three cells to a row.
std::optional<RankPage> readRankPage(const std::string& body) {
  rapidjson::Document doc;
  if (!parse(body, doc) || !doc.IsObject()) return std::nullopt;
  const rapidjson::Value& root = doc;  // const iterators: C++20 finds the others ambiguous
  auto data = root.FindMember("data");
  if (data == root.MemberEnd() || !data->value.IsArray() || data->value.Empty() || !isInt(doc, "moneytype"))
    return std::nullopt;
  RankPage page;
  page.moneyType = doc["moneytype"].GetInt();
  int position = 0;
  for (const auto& e : data->value.GetArray()) {
    ++position;  // an element without the members still takes its number
    if (!e.IsObject() || !e.HasMember("acc") || !e.HasMember("money")) continue;
    page.cells.push_back(std::to_string(position));
    page.cells.push_back(isText(e, "acc") ? textOf(e, "acc") : "");
    page.cells.push_back(isInt64(e, "money") ? GMMoneyText::addDot(static_cast<double>(e["money"].GetInt64())) : "");
  }
  return page;
}

// Stricter than the history page: one missing or wrongly typed member rejects the whole page. All
// checks come before the first getter, so no half-filled page is returned.
std::optional<RoundPage> readRoundPage(const std::string& body) {
  rapidjson::Document doc;
  if (!parse(body, doc) || !doc.IsObject()) return std::nullopt;
  for (const char* m : {"phien", "result", "box1", "box2", "box3"})
    if (!isInt(doc, m)) return std::nullopt;
  for (const char* m : {"tongtai", "tongxuu", "refund"})
    if (!isInt64(doc, m)) return std::nullopt;
  if (!isText(doc, "date")) return std::nullopt;
  RoundPage p;
  p.phien = doc["phien"].GetInt();
  p.date = textOf(doc, "date");
  p.result = doc["result"].GetInt();
  p.box[0] = doc["box1"].GetInt();
  p.box[1] = doc["box2"].GetInt();
  p.box[2] = doc["box3"].GetInt();
  p.tongtai = static_cast<double>(doc["tongtai"].GetInt64());
  p.tongxuu = static_cast<double>(doc["tongxuu"].GetInt64());
  p.refund = static_cast<double>(doc["refund"].GetInt64());
  return p;
}

}  // namespace TaiXiuRules
