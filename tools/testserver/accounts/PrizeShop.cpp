/*
 * Keeps two fixed offer lists and a per-account list of redemptions, and turns both into the
 * delimited bodies that clients read. A redeem checks the account, charges it through the account
 * book and then records a pending row; a cancel flips that row and pays the amount back. The mutex
 * guards the shop's own state and is not recursive, so code holding it must not call offers or
 * history.
 */
#include "tools/testserver/accounts/PrizeShop.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "tools/testserver/host/Wire.h"

namespace testserver {

namespace {

// Fields within a row are split by kField, rows by kItem, and the head of the offers body from its
// list by kPart.
constexpr char kField = '\x01';
constexpr char kItem = '\x02';
constexpr char kPart = '\x03';

}  // namespace

PrizeShop::PrizeShop() {
#ifdef GM_AWARD_ICONS_DIR
  // Without this macro the folder stays empty, and icon returns nothing until setIconFolder is
  // called.
  iconFolder_ = GM_AWARD_ICONS_DIR;
#endif
  // Listed out of price order: the shop sorts the cards itself.
  cards_ = {{1, "Thẻ VIETTEL 50K", 55000, ""},   {2, "Thẻ VINAPHONE 20K", 22000, ""},
            {3, "Thẻ MOBIFONE 100K", 110000, ""}, {4, "Thẻ VIETTEL 10K", 11000, ""},
            {5, "Thẻ VINAPHONE 200K", 220000, ""}, {6, "Thẻ MOBIFONE 500K", 550000, ""},
            {7, "Thẻ VIETTEL 1000K", 1100000, ""}};
  devices_ = {{11, "Điện thoại", 5000000, std::string(kIconFolderPath) + "phone.png"},
              {12, "Đồng hồ", 1500000, std::string(kIconFolderPath) + "watch.png"},
              {13, "Loa", 900000, std::string(kIconFolderPath) + "speaker.png"},
              {14, "Máy tính bảng", 8000000, std::string(kIconFolderPath) + "tablet.png"},
              {15, "Xe máy", 30000000, std::string(kIconFolderPath) + "bike.png"}};
}

std::vector<PrizeShop::Offer> PrizeShop::offers(int kind) const {
  std::lock_guard lock(mutex_);
  if (kind == 1) return cards_;
  if (kind == 2) return devices_;
  return {};
}

std::string PrizeShop::offersBody(int kind, const std::string& iconBase) const {
  // The head is written even for a kind without offers: kind 3 gives "3\x0120000\x03" and no rows.
  std::string body = std::to_string(kind) + kField + std::to_string(kReserve) + kPart;
  bool first = true;
  for (const Offer& o : offers(kind)) {
    if (!first) body += kItem;
    first = false;
    body += std::to_string(o.id) + kField + o.name + kField + wire::number(o.value) + kField +
            (o.icon.empty() ? "" : iconBase + o.icon);
  }
  return body;
}

// The checks run in order: account, offer, activation, balance. An account that is not activated
// therefore gets code 3 even when it could not pay.
PrizeShop::Redeemed PrizeShop::redeem(AccountBook& accounts, double accountId, int offerId) {
  auto account = accounts.findById(accountId);
  if (!account) return {2, {"Không tìm thấy tài khoản."}};
  std::optional<Offer> offer;
  // Card ids (1 to 7) and device ids (11 to 15) do not overlap, so at most one offer matches; a
  // new offer needs an id unused in both lists.
  for (int kind : {1, 2})
    for (const Offer& o : offers(kind))
      if (o.id == offerId) offer = o;
  if (!offer) return {2, {"Phần thưởng không tồn tại."}};
  if (!account->activated)
    return {3, {"Bạn cần kích hoạt tài khoản trước khi đổi thưởng. Soạn tin để kích hoạt.", "8079",
                "ZV ACTIVE " + account->user}};
  // The reserve must remain after the charge: a 55000 card needs 75000, since 75000 - 55000 =
  // 20000 passes while 74999 is refused.
  if (account->money - offer->value < kReserve) return {2, {"Số dư không đủ để đổi phần thưởng này."}};
  // The charge comes before the row is stored, so a refused move leaves no redemption behind.
  if (!accounts.move(accountId, Currency::Main, -offer->value, "Đổi thưởng " + offer->name)) return {2, {"Số dư không đủ để đổi phần thưởng này."}};
  std::lock_guard lock(mutex_);
  Redemption row;
  row.id = nextId_++;
  // The running counter doubles as the time value, which gives the order of redemptions rather
  // than a clock reading.
  row.when = row.id;
  row.prize = offer->name;
  row.amount = offer->value;
  row.date = "29/12/2026";
  rows_[accountId].push_back(row);
  // The code is the amount charged: it is always above 3 for a listed offer.
  return {static_cast<int>(offer->value), {"Đổi thưởng thành công, vui lòng chờ xử lý."}};
}

std::optional<double> PrizeShop::cancel(AccountBook& accounts, double accountId, double redemptionId) {
  double refund = 0;
  std::string prize;
  {
    std::lock_guard lock(mutex_);
    auto it = rows_.find(accountId);
    if (it == rows_.end()) return std::nullopt;
    // The requested id loses its fraction, so 3.7 finds row 3. Only a pending row of this same
    // account matches.
    auto row = std::find_if(it->second.begin(), it->second.end(),
                            [&](const Redemption& r) { return r.id == std::trunc(redemptionId) && r.status == 1; });
    if (row == it->second.end()) return std::nullopt;
    // The status changes under the lock before any money moves, so a second cancel of the same row
    // finds nothing pending and cannot refund twice.
    row->status = 2;
    refund = row->amount;
    prize = row->prize;
  }
  accounts.move(accountId, Currency::Main, refund, "Hoàn tiền hủy đổi thưởng " + prize);
  return refund;
}

std::vector<PrizeShop::Redemption> PrizeShop::history(double accountId) const {
  std::lock_guard lock(mutex_);
  auto it = rows_.find(accountId);
  return it == rows_.end() ? std::vector<Redemption>{} : it->second;
}

std::string PrizeShop::historyBody(double accountId) const {
  std::string body;
  // This walks a copy, so the lock is free while the text is built. Cancelled rows stay listed,
  // with status 2.
  for (const Redemption& r : history(accountId)) {
    if (!body.empty()) body += kItem;
    body += wire::number(r.id) + kField + wire::number(r.when) + kField + r.prize + kField + wire::number(r.amount) +
            kField + std::to_string(r.status) + kField + (r.status == 1 ? "Đang chờ xử lý" : "Đã hủy") + kField + r.date;
  }
  return body;
}

std::string PrizeShop::configFile() {
  const std::pair<const char*, const char*> captions[] = {
      {"kakalot_001", "Đổi thưởng"},         {"kakalot_002", "Lịch sử đổi"},
      {"kakalot_003", "Thẻ cào"},            {"kakalot_004", "ĐỔI THƯỞNG"},
      {"kakalot_005", "Hủy yêu cầu"},        {"kakalot_006", "HỦY ĐỔI THƯỞNG"},
      {"kakalot_007", "Bạn có chắc chắn muốn hủy yêu cầu đổi thưởng này?"}};
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
  // Captions go in without XML escaping, so a new one must not contain "&" or "<".
  for (const auto& [key, text] : captions)
    xml += std::string("  <key>") + key + "</key><string>" + text + "</string>\n";
  return xml + "</dict>\n</plist>\n";
}

void PrizeShop::setIconFolder(std::string folder) {
  std::lock_guard lock(mutex_);
  iconFolder_ = std::move(folder);
}

std::optional<std::string> PrizeShop::icon(const std::string& name) const {
  // Only the plain names of the list: nothing outside the folder.
  if (name.empty() || name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_-.") != std::string::npos ||
      name.find("..") != std::string::npos)
    return std::nullopt;
  // The folder is copied under the lock so that the file is read without holding it.
  std::string folder;
  {
    std::lock_guard lock(mutex_);
    folder = iconFolder_;
  }
  if (folder.empty()) return std::nullopt;
  std::ifstream in(folder + "/" + name, std::ios::binary);
  // A file that cannot be opened gives nothing, whereas an existing empty file gives an empty
  // string.
  if (!in) return std::nullopt;
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

}  // namespace testserver
