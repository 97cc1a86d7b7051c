/*
 * Checks the prize shop, first through its static rules and then as a player uses it. The fixture
 * opens the shop from the header bar; offers and the first history come over HTTP from /award,
 * while redeeming, cancelling and the refreshed history go over the home server's message link.
 * Tests compare the client's balance with the server's account book after each step. The offers
 * live in the static lists mData1 and mData2, which outlast a shop, so they are cleared around
 * each test.
 */
#include "lobby/GMKakalot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/FileUtils.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "lobby/GMLoginScene.h"
#include "lobby/Kakalot2Item2.h"
#include "lobby/KakalotConfirm2.h"
#include "lobby/KakalotConfirmCancel2.h"
#include "net/GMCommandID.h"
#include "tests/lobby/AccountFixture.h"
#include "ui/GMDialogSystem.h"
#include "ui/GMPayTab2.h"
#include "ui/GMToast.h"

namespace {

// One offer as the server writes it: id, name, price and picture link joined by \x01. The caller
// puts \x02 between offers.
std::string offer(int id, const std::string& name, const std::string& value, const std::string& icon = "") {
  return std::to_string(id) + "\x01" + name + "\x01" + value + "\x01" + icon;
}

TEST(GMKakalotRules, OfferListsNeedBothPartsAndKeepOnlyPricedOffers) {
  // The part before \x03 carries the kind and the reserve, the part after it the offers. The
  // second offer costs 0 and is dropped, leaving two of three.
  auto items = GMKakalot::parseListItem("1\x01" "20000\x03" + offer(1, "Thẻ VIETTEL 50K", "55000") + "\x02" +
                                        offer(2, "Thẻ MOBI 0K", "0") + "\x02" + offer(3, "Loa", "900000", "http://a/b.png"));
  ASSERT_TRUE(items);
  EXPECT_EQ(items->kind, 1);
  EXPECT_EQ(items->reserve, 20000);
  ASSERT_EQ(items->offers.size(), 2u);
  EXPECT_EQ(items->offers[1].icon, "http://a/b.png");
  // Without the \x03 the offers part is missing and the whole reply is refused, though the header
  // alone is well formed.
  EXPECT_FALSE(GMKakalot::parseListItem("1\x01" "20000"));
  EXPECT_FALSE(GMKakalot::parseListItem(""));

  std::vector<KakalotValue2> offers = {{1, "a", 30, ""}, {2, "b", 10, ""}, {3, "c", 20, ""}, {4, "d", 10, ""}};
  GMKakalot::sortItemByValue(offers);
  // Cheapest first, and equal prices keep their order: ids 2 and 4 both cost 10, and 2 was listed
  // before 4.
  EXPECT_EQ(offers[0].id, 2);
  EXPECT_EQ(offers[1].id, 4);
  EXPECT_EQ(offers[3].id, 1);

  // The second row carries 0 where the first has 22000, so it is left out like an unpriced offer.
  const auto rows = GMKakalot::parseInbox("12\x01" "1\x01" "Thẻ\x01" "22000\x01" "1\x01" "Chờ\x01" "29/12\x02"
                                          "13\x01" "2\x01" "Bad\x01" "0\x01" "1\x01" "x\x01" "y");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].id, 12);
  EXPECT_EQ(rows[0].status, 1);
  EXPECT_EQ(rows[0].text2, "29/12");
}

// Every listed offer stands in a column: a short last column keeps what is left.
TEST(GMKakalotRules, ColumnsHoldEveryOffer) {
  for (size_t n = 1; n <= 7; ++n) {
    const auto cards = GMKakalot::columns(std::vector<KakalotValue2>(n), 3);
    // The count is rounded up: 7 cards give (7 + 2) / 3 = 3 columns, the last holding 7 % 3 = 1.
    // With 6 the remainder is 0 and the last column is full.
    EXPECT_EQ(cards.size(), (n + 2) / 3) << n;
    EXPECT_EQ(cards.back().size(), n % 3 ? n % 3 : 3) << n;
  }
  for (size_t n = 1; n <= 5; ++n) {
    const auto devices = GMKakalot::columns(std::vector<KakalotValue2>(n), 2);
    EXPECT_EQ(devices.size(), (n + 1) / 2) << n;
  }
}

TEST(GMKakalotRules, NamesAddressesRefusalAndPictureFiles) {
  const struct {
    const char* name;
    const char* picture;
    const char* word;
  } cards[] = {{"Thẻ VIETTEL 50K", "sys_viettel.png", "50K"},
               {"Thẻ VINAPHONE 20K ", "sys_vinaphone.png", "20K"},
               {"MOBIFONE", "sys_mobifone.png", "MOBIFONE"},
               {"VINA VIETTEL", "sys_viettel.png", "VIETTEL"},
               {"Loa", "", "Loa"}};
  // VIETTEL wins when a name also contains VINA, and a name of no known network gives an empty
  // picture. The last word ignores a trailing space, and a name of one word is its own last word.
  for (const auto& c : cards) {
    EXPECT_EQ(GMKakalot::networkPicture(c.name), c.picture) << c.name;
    EXPECT_EQ(GMKakalot::lastWord(c.name), c.word) << c.name;
  }
  const auto urls = GMKakalot::urls("10.0.0.5", 8080, 1001);
  // Cards and devices share a command and differ only in itemType.
  EXPECT_EQ(urls.cards, "http://10.0.0.5:8080/award?command=400004&userId=1001&itemType=1");
  EXPECT_EQ(urls.devices, "http://10.0.0.5:8080/award?command=400004&userId=1001&itemType=2");
  EXPECT_EQ(urls.history, "http://10.0.0.5:8080/award?command=400007&userId=1001");

  // The arguments are balance, price and reserve. Paying 80000 out of 100000 leaves exactly the
  // reserve of 20000, which is allowed; paying 90000 leaves 10000 and is refused.
  EXPECT_FALSE(KakalotConfirm2::refusal(100000, 80000, 20000));
  EXPECT_TRUE(KakalotConfirm2::refusal(100000, 90000, 20000));

  // Links that end alike still get files of their own, all directly in the writable folder.
  const std::string a = Kakalot2Item2::getPathFileOfLink("http://x/a/3456.jpg");
  const std::string b = Kakalot2Item2::getPathFileOfLink("http://x/b/3456.png");
  EXPECT_NE(a, b);
  // The name is appended to the writable path, so a slash in it would lead into another folder.
  // The ending is .png whatever the link ends with.
  for (const std::string& name : {a, b, Kakalot2Item2::getPathFileOfLink("../../etc")}) {
    EXPECT_EQ(name.find('/'), std::string::npos) << name;
    EXPECT_EQ(name.substr(name.size() - 4), ".png") << name;
  }
  EXPECT_TRUE(Kakalot2Item2::IsURL("https://a/b.png"));
  EXPECT_FALSE(Kakalot2Item2::IsURL("file:///etc/passwd"));
  // The scheme has to stand at the start; "http" further along does not count.
  EXPECT_FALSE(Kakalot2Item2::IsURL("ftp://http/x.png"));
}

class GMKakalotTest : public AccountFixture {
 protected:
  // Offers left by an earlier test would stop the shop from asking for them, so the lists are
  // emptied before anything opens.
  void SetUp() override {
    AccountFixture::SetUp();
    GMKakalot::clearAllData();
    // The captions file as the sign-in downloads it.
    std::filesystem::create_directories(std::filesystem::path(writable()) / "kakalot");
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // shop can read it.
    std::ofstream(writable() + "kakalot/kakalot_config.xml") << testserver::PrizeShop::configFile();
  }
  void TearDown() override {
    GMKakalot::clearAllData();
    AccountFixture::TearDown();
  }
  static std::string writable() { return engine::FileUtils::getInstance()->getWritablePath(); }

  // The first call signs in and builds the selection scene; later calls reuse its bar, so a test
  // can close and reopen the shop within one sign-in. Returns null when no bar was found, which
  // callers check.
  GMKakalot* open() {
    if (!bar_) {
      signInAs("tester");
      GMCommon::getInstance()->setEnableChangeKakalot(true);
      scene_ = runSelection();
      bar_ = barOf(scene_);
    }
    if (!bar_) return nullptr;
    bar_->cbOpenKakalotDialog();
    stepFor(0.2);
    return bar_->getKakalotUI();
  }
  // Counts requests to /award by command: 400004 asks for offers, cards and devices alike, and
  // 400007 for the history.
  size_t awardRequests(const std::string& command) const {
    size_t n = 0;
    for (const auto& r : http_->received())
      if (r.path == "/award" && r.query.count("command") && r.query.at("command") == command) ++n;
    return n;
  }
  template <class T>
  T* named(engine::Node* root, const std::string& name) {
    // Takes the first node of that name under the root. The result is null both when there is none
    // and when it is of another type.
    auto found = harness_->findAllIf([&](engine::Node* n) { return n->getName() == name; }, root);
    return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
  }
  bool anyToast(const std::string& text) {
    // Looks through all toasts in the tree, since more than one may be showing. The filter has
    // already checked the type, which the static_cast relies on.
    for (engine::Node* n : harness_->findAllIf([](engine::Node* n) { return dynamic_cast<GMToast*>(n) != nullptr; }))
      if (auto* toast = static_cast<GMToast*>(n); toast->getLabel() && toast->getLabel()->getString() == text) return true;
    return false;
  }

  GMSelectGame* scene_ = nullptr;
  GMHeaderBarLayer* bar_ = nullptr;
};

TEST_F(GMKakalotTest, CardsAskedOncePerSignInWithTheTokenInColumnsOfThree) {
  GMKakalot* shop = open();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->getLocalZOrder(), 991);
  // Seven cards, three to a column, make three columns.
  ASSERT_TRUE(settle([&] { return shop->getCardList()->getItems().size() == 3; }));
  EXPECT_EQ(awardRequests("400004"), 1u);
  EXPECT_EQ(http_->received().back().authorization, "Bearer " + GMCommon::getInstance()->meData.token);
  EXPECT_EQ(http_->received().back().query.at("itemType"), "1");
  // Touches are let through again once the reply is in.
  EXPECT_FALSE(shop->getBlockTouch());
  EXPECT_EQ(GMCommon::getInstance()->kakalotReserve, testserver::PrizeShop::kReserve);
  // Sorted by price; the seventh card is in the third column.
  ASSERT_EQ(GMKakalot::mData1.size(), 7u);
  EXPECT_EQ(GMKakalot::mData1.front().value, 11000);
  EXPECT_EQ(GMKakalot::mData1.back().value, 1100000);
  // Two full columns hold six cards, which leaves one for the third.
  EXPECT_EQ(shop->getCardList()->getItems().at(2)->getChildren().size(), 1u);
  stepFor(0.3);
  ASSERT_TRUE(saveScreen("prize_cards.png"));

  // Closed and opened again: the kept cards, no request.
  shop->forceCloseWithCallBack();
  stepFor(0.3);
  open();
  stepFor(0.3);
  // Still one: the reopened shop fills its list from mData1.
  EXPECT_EQ(awardRequests("400004"), 1u);
  EXPECT_EQ(bar_->getKakalotUI(), shop);

  // A new sign-in starts without offers.
  GMLoginScene* login = GMLoginScene::create();
  ASSERT_NE(login, nullptr);
  // Creating the login scene is enough to empty the list; it is not run here.
  EXPECT_TRUE(GMKakalot::mData1.empty());
}

TEST_F(GMKakalotTest, DevicePicturesAreDownloadedOnceThenShownFromTheirFiles) {
  GMKakalot* shop = open();
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(settle([&] { return !GMKakalot::mData1.empty(); }));
  shop->onClickTab(shop->getTabs().at(2));
  ASSERT_TRUE(settle([&] { return shop->getDeviceList()->getItems().size() == 3; }));
  auto* phone = named<Kakalot2Item2>(shop, "device_11");
  ASSERT_NE(phone, nullptr);
  // The test counts on device 11 being the first of mData2: the file awaited belongs to the front
  // offer, the icon to that widget.
  const std::string file = writable() + Kakalot2Item2::getPathFileOfLink(GMKakalot::mData2.front().icon);
  // The file on disk and the picture in the widget are both awaited, as either alone would not
  // prove the download was shown.
  ASSERT_TRUE(settle([&] { return std::filesystem::exists(file) && phone->getIcon()->getContentSize().width > 0; }));
  // The picture is scaled to a width of 227, whatever the size of the file.
  EXPECT_FLOAT_EQ(phone->getIcon()->getContentSize().width * phone->getIcon()->getScaleX(), 227);
  stepFor(0.3);
  ASSERT_TRUE(saveScreen("prize_devices.png"));

  // A widget made again reads the file: no download.
  const size_t before = http_->requestCount();
  Kakalot2Item2* again = Kakalot2Item2::create("Điện thoại", 5000000, GMKakalot::mData2.front().icon, nullptr);
  ASSERT_NE(again, nullptr);
  // Checked before any frame is stepped, so the picture has to come from the file during create.
  EXPECT_GT(again->getIcon()->getContentSize().width, 0);
  stepFor(0.2);
  EXPECT_EQ(http_->requestCount(), before);
}

TEST_F(GMKakalotTest, RedeemHistoryAndCancelWithRefund) {
  GMKakalot* shop = open();
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(settle([&] { return !GMKakalot::mData1.empty(); }));
  const double before = GMCommon::getInstance()->meData.money;  // 1500000
  // A copy, so the checks below do not depend on the shared list staying as it is.
  const KakalotValue2 card = GMKakalot::mData1.front();  // 11000

  // A tap on the card, then OK.
  stepFor(0.3);
  tapOn(named<engine::Node>(shop, "card_" + std::to_string(card.id)));
  // Handles the tap without moving time on, so the confirmation exists before it is looked for.
  harness_->step(0);
  auto* confirm = find<KakalotConfirm2>();
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->getIDOfItem(), card.id);
  ASSERT_TRUE(saveScreen("prize_confirm.png"));
  confirm->callBackYes();
  ASSERT_TRUE(home_->waitForMessage(cmdKakalotRedeem, 1));
  // Only the id is sent; the price is not part of the request.
  EXPECT_EQ(fieldsOf(*home_, cmdKakalotRedeem).back(), (std::vector<std::string>{std::to_string(card.id)}));
  ASSERT_TRUE(settle([&] { return GMCommon::getInstance()->meData.money == before - card.value; }));
  // The client's balance and the server's book must agree: 1500000 - 11000 = 1489000.
  EXPECT_EQ(book_->findByName("tester")->money, before - card.value);
  EXPECT_EQ(toastText(), "Đổi thưởng thành công, vui lòng chờ xử lý.");
  stepFor(0.2);
  EXPECT_FALSE(find<KakalotConfirm2>());

  // The history, from the award service, with the pending row's cancel link.
  shop->onClickTab(shop->getTabs().at(3));
  ASSERT_TRUE(settle([&] { return shop->getHistoryList()->getItems().size() == 1; }));
  EXPECT_EQ(awardRequests("400007"), 1u);
  stepFor(0.3);
  ASSERT_TRUE(saveScreen("prize_history.png"));
  auto* link = named<engine::ui::Text>(shop->getHistoryList(), "cancel_link");
  ASSERT_NE(link, nullptr);
  tapOn(link);
  harness_->step(0);
  auto* cancel = find<KakalotConfirmCancel2>();
  ASSERT_NE(cancel, nullptr);
  // The link carries the id of the history entry, not that of the card redeemed.
  EXPECT_EQ(cancel->getIDOfItem(), shop->getInbox().front().id);
  cancel->callBackYes();
  ASSERT_TRUE(home_->waitForMessage(cmdKakalotCancel, 1));
  ASSERT_TRUE(settle([&] { return GMCommon::getInstance()->meData.money == before; }));
  EXPECT_EQ(book_->findByName("tester")->money, before);
  // The history comes again over the link, the row no longer cancellable.
  ASSERT_TRUE(home_->waitForMessage(cmdKakalotInbox, 1));
  // Emptiness is tested first because front() on an empty list is undefined. The cancelled row
  // stays in the history with status 2 and loses its link.
  ASSERT_TRUE(settle([&] { return !shop->getInbox().empty() && shop->getInbox().front().status == 2; }));
  EXPECT_FALSE(named<engine::ui::Text>(shop->getHistoryList(), "cancel_link"));
}

TEST_F(GMKakalotTest, RefusedLocallyBelowTheReserveAndActivationFirst) {
  GMKakalot* shop = open();
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(settle([&] { return !GMKakalot::mData1.empty(); }));
  // 1500000 - 1100000 leaves more than the reserve; a balance of 100000 does not.
  GMCommon::getInstance()->meData.money = 100000;
  // Made directly instead of through a card, so the price can be chosen: 90000 is what counts,
  // though the id belongs to a card of 11000.
  KakalotConfirm2* confirm = KakalotConfirm2::create(scene_, "Thẻ");
  confirm->setMoneyOfItem(90000);
  confirm->setIDOfItem(GMKakalot::mData1.front().id);
  scene_->addChild(confirm);
  confirm->callBackYes();
  harness_->step(0);
  // The amount named is price plus reserve: 90000 + 20000 = 110000.
  EXPECT_TRUE(anyToast("Bạn cần có ít nhất 110.000 Au để đổi phần thưởng này."));
  stepFor(0.3);
  // Refused before anything reached the server, and the dialog closes all the same.
  EXPECT_TRUE(fieldsOf(*home_, cmdKakalotRedeem).empty());
  EXPECT_FALSE(find<KakalotConfirm2>());

  // An account not activated: the server's text with the number and message it chose.
  GMCommon::getInstance()->meData.money = 1500000;
  // Changed in the server's book only, so the request does go out and the refusal comes back from
  // there.
  book_->setActivated(1001, false);
  confirm = KakalotConfirm2::create(scene_, "Thẻ");
  confirm->setMoneyOfItem(11000);
  confirm->setIDOfItem(GMKakalot::mData1.front().id);
  scene_->addChild(confirm);
  confirm->callBackYes();
  GMDialogSystem* dialog = nullptr;
  ASSERT_TRUE(settle([&] { return (dialog = find<GMDialogSystem>()) != nullptr; }));
  const std::string shown = dialog->getContentLabel()->getString();
  EXPECT_NE(shown.find("8079"), std::string::npos) << shown;
  EXPECT_NE(shown.find("ZV ACTIVE tester"), std::string::npos) << shown;
  // Confirming hands the number and the message to the platform bridge, in that order.
  dialog->getcbConfirm()();
  ASSERT_EQ(bridge_.count("sendSMS"), 1u);
  EXPECT_EQ(bridge_.calls().back().args, (std::vector<std::string>{"8079", "ZV ACTIVE tester"}));
  // Nothing was charged, as the server refused the redemption.
  EXPECT_EQ(book_->findByName("tester")->money, 1500000);
}

TEST_F(GMKakalotTest, AFailedCardListLeavesTheTabsUsable) {
  http_->setPathMode("/award", testserver::HttpScenario::PathMode::Error500);
  GMKakalot* shop = open();
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(http_->waitForRequests(1));
  // The block on touches must be lifted after a failure too, or no tab could be tapped again.
  ASSERT_TRUE(settle([&] { return !shop->getBlockTouch(); }));
  EXPECT_TRUE(shop->getCardList()->getItems().empty());
  shop->onClickTab(shop->getTabs().at(0));
  EXPECT_TRUE(shop->getTabs().at(0)->IsOpen());
  // Filled while /award still fails, so this tab does not depend on that service.
  EXPECT_EQ(shop->getAgentList()->getItems().size(), 1u);
  http_->setPathMode("/award", testserver::HttpScenario::PathMode::Answer);
  // No cards were kept from the failed request, so going back to their tab asks again.
  shop->onClickTab(shop->getTabs().at(1));
  ASSERT_TRUE(settle([&] { return shop->getCardList()->getItems().size() == 3; }));
}

}  // namespace
