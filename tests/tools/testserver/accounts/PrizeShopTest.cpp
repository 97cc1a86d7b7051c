/*
 * Checks the prize shop's offers, pictures, redemptions and captions against a small account book.
 * A redemption finds an offer by id, takes its price from the account and adds a pending row to
 * that account's history; a cancellation finds the row by its id and gives the price back. The
 * shop holds the rows and the book holds the money, so both have to be looked at to know what a
 * call did.
 */
#include "tools/testserver/accounts/PrizeShop.h"

#include <gtest/gtest.h>

#include "tools/testserver/accounts/AccountBook.h"

namespace {

using testserver::PrizeShop;

// Gives a test its own book with the single account 1001, so money spent in one test cannot show
// in another.
std::shared_ptr<testserver::AccountBook> book(bool activated, double money) {
  testserver::Account a;
  a.id = 1001;
  a.user = "tester";
  a.money = money;
  a.activated = activated;
  auto accounts = std::make_shared<testserver::AccountBook>();
  accounts->add(a);
  return accounts;
}

TEST(PrizeShop, OffersOfEachKindWithTheReserveAndServedPictures) {
  PrizeShop shop;
  EXPECT_EQ(shop.offers(1).size(), 7u);
  EXPECT_EQ(shop.offers(2).size(), 5u);
  EXPECT_TRUE(shop.offers(3).empty());
  const std::string body = shop.offersBody(2, "http://127.0.0.1:8080");
  // The head of the body ends at the first 0x03; for kind 2 it is "2", 0x01 and the reserve.
  EXPECT_EQ(body.substr(0, body.find('\x03')), "2\x01" + std::to_string(PrizeShop::kReserve));
  EXPECT_NE(body.find("\x01http://127.0.0.1:8080/award/icons/phone.png"), std::string::npos);
  // Every device picture is drawn; nothing outside the folder is served.
  for (const auto& o : shop.offers(2)) {
    auto png = shop.icon(o.icon.substr(std::string(PrizeShop::kIconFolderPath).size()));
    ASSERT_TRUE(png) << o.icon;
    // The PNG signature opens with a non-text byte, so its letters sit at offsets 1 to 3.
    EXPECT_EQ(png->substr(1, 3), "PNG");
  }
  for (const char* bad : {"../PrizeShop.h", "", "a/b.png", "..png", "x.png"}) EXPECT_FALSE(shop.icon(bad)) << bad;
}

TEST(PrizeShop, RedeemChargesKeepsAPendingRowAndCancelRefundsItOnce) {
  PrizeShop shop;
  auto accounts = book(true, 100000);
  const auto card = shop.offers(1)[1];  // 22000

  // 78000 left after the price stays above the reserve.
  auto r = shop.redeem(*accounts, 1001, card.id);
  // On success the code is the price itself; the refusals below give 2 or 3 instead.
  EXPECT_EQ(r.code, 22000);
  EXPECT_EQ(accounts->findById(1001)->money, 78000);
  ASSERT_EQ(shop.history(1001).size(), 1u);
  const auto row = shop.history(1001)[0];
  EXPECT_EQ(row.status, 1);
  // The literals break after 0x01 because a hex escape swallows all hex digits that follow it:
  // joined up, the price 22000 would become part of the escape.
  EXPECT_EQ(shop.historyBody(1001), "1\x01" "1\x01" + card.name + "\x01" "22000\x01" "1\x01" "Đang chờ xử lý\x01" "29/12/2026");

  // Below the reserve after the price, unknown offers and unknown accounts are refused unchanged.
  const auto dear = shop.offers(1)[2];  // 110000 of the 78000 left
  EXPECT_EQ(shop.redeem(*accounts, 1001, dear.id).code, 2);
  EXPECT_EQ(shop.redeem(*accounts, 1001, 999).code, 2);
  EXPECT_EQ(shop.redeem(*accounts, 5, card.id).code, 2);
  EXPECT_EQ(accounts->findById(1001)->money, 78000);

  EXPECT_EQ(shop.cancel(*accounts, 1001, row.id + 0.7), 22000);  // the whole part names the row
  EXPECT_FALSE(shop.cancel(*accounts, 1001, row.id));             // once
  EXPECT_FALSE(shop.cancel(*accounts, 2002, row.id));             // another's row
  // A cancelled row stays in the history and goes from status 1 to 2.
  EXPECT_EQ(shop.history(1001)[0].status, 2);
}

TEST(PrizeShop, AnAccountNotActivatedIsToldToActivateFirst) {
  PrizeShop shop;
  auto accounts = book(false, 5000000);
  auto r = shop.redeem(*accounts, 1001, shop.offers(1)[0].id);
  EXPECT_EQ(r.code, 3);
  ASSERT_EQ(r.fields.size(), 3u);
  EXPECT_EQ(r.fields[1], "8079");
  EXPECT_EQ(r.fields[2], "ZV ACTIVE tester");
  EXPECT_EQ(accounts->findById(1001)->money, 5000000);
  EXPECT_TRUE(shop.history(1001).empty());
}

TEST(PrizeShop, CaptionsFileHoldsTheSevenKeys) {
  const std::string xml = PrizeShop::configFile();
  for (int i = 1; i <= 7; ++i) EXPECT_NE(xml.find("<key>kakalot_00" + std::to_string(i) + "</key>"), std::string::npos);
}

}  // namespace
