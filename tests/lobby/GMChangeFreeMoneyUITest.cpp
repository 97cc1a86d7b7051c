/*
 * Exercises the dialog that turns Au into Xu at ten Xu for one Au, first through its static rules
 * on plain values, then through a whole exchange against the local account services. The flow test
 * signs in, opens the dialog from the header bar and follows a request to the home server and its
 * reply back into meData, the dialog's labels and the bar. Its steps build on one another: the
 * balances checked are those left by the steps before, so they can't be reordered freely.
 */
#include "lobby/GMChangeFreeMoneyUI.h"

#include <gtest/gtest.h>

#include "engine/render/Label.h"
#include "net/GMCommandID.h"
#include "tests/lobby/AccountFixture.h"

namespace {

class GMChangeFreeMoneyUIRules : public CleanClientFixture {
 protected:
  void SetUp() override { setUpClient("gm_exchange_", GM_TEST_RESOURCES); }
  void TearDown() override { tearDownClient(); }
};

// An empty string means the exchange may go ahead. 50000 of 50000 passes, so the whole balance can
// be exchanged, while 50000 of 30000 is refused with the balance written into the toast.
TEST_F(GMChangeFreeMoneyUIRules, FirstRefusingRuleInOrder) {
  struct Case {
    double amount, balance;
    const char* toast;
  } cases[] = {
      {0, 30000, "Vui lòng nhập số tiền muốn đổi."},
      {-5, 0, "Vui lòng nhập số tiền muốn đổi."},  // the amount before the balance
      {50000, 0, "Bạn không còn Au để đổi."},
      {50000, -1, "Bạn không còn Au để đổi."},
      {50000, 30000, "Số tiền đổi vượt quá số dư hiện có: 30.000 Au"},
      {50000, 50000, ""},
      {1, 1500000, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GMChangeFreeMoneyUI::refusal(c.amount, c.balance), c.toast) << c.amount << " of " << c.balance;
}

TEST_F(GMChangeFreeMoneyUIRules, TypedTextAndResultLabel) {
  struct Case {
    const char* typed;
    double amount;
  } cases[] = {{"12345", 12345}, {"", 0}, {"abc", 0}, {"0.4", 0}, {"12.9", 12}, {"nan", 0}, {"inf", 0}, {"-3", -3}};
  // Fractions are cut, so 12.9 gives 12 and 0.4 gives 0. Text that is no finite number gives 0 as
  // well, which refusal() then turns away as a missing amount. The minus of -3 is kept, since
  // refusal() rejects negative amounts itself.
  for (const auto& c : cases) EXPECT_EQ(GMChangeFreeMoneyUI::wholeAmount(c.typed), c.amount) << c.typed;
  // The first argument is already the Xu amount and is not multiplied again; the rate is used for
  // the text shown when that amount is zero or less.
  EXPECT_EQ(GMChangeFreeMoneyUI::xuText(123450, 10), "123.450 Xu");
  EXPECT_EQ(GMChangeFreeMoneyUI::xuText(0, 10), "Au * 10");
  EXPECT_EQ(GMChangeFreeMoneyUI::xuText(-10, 10), "Au * 10");
}

class GMChangeFreeMoneyUITest : public AccountFixture {
 protected:
  // The reply is marked successful, so in the test below nothing but its user id can be the reason
  // the dialog ignores it.
  GMJsonMessage reply(double id, double main, double xu) {
    GMJsonMessage m(cmdChangeZevaToXu);
    m.writeDouble(id);
    m.writeDouble(main);
    m.writeDouble(xu);
    m.pack();
    m.setSuccess(true);
    return m;
  }
};

TEST_F(GMChangeFreeMoneyUITest, ExchangeMovesBothBalancesAndTheBarFollows) {
  signInAs("tester");  // 1,500,000 Au and 250,000 Xu in the book
  GMSelectGame* scene = runSelection();
  GMHeaderBarLayer* bar = barOf(scene);
  ASSERT_NE(bar, nullptr);
  bar->cbOpenChangeFreeMoneyDialog();
  GMChangeFreeMoneyUI* dialog = bar->getExchangeUI();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getLocalZOrder(), 991);
  stepFor(0.5);
  EXPECT_EQ(dialog->getBalanceLabel()->getString(), "1.500.000 Au");
  EXPECT_EQ(dialog->getResultLabel()->getString(), "Au * 10");
  ASSERT_TRUE(saveScreen("exchange.png"));

  // OK takes the box as it stands, editing ended or not.
  dialog->getAmountBox()->setText("50000");
  dialog->cbOk();
  ASSERT_TRUE(home_->waitForMessage("2016009", 1));
  // The fields are the user id and the amount in Au, not the Xu it will bring.
  EXPECT_EQ(fieldsOf(*home_, "2016009").back(), (std::vector<std::string>{"1001", "50000"}));
  ASSERT_TRUE(settle([&] { return toastText() == "Đổi thành công 50.000 Au lấy 500.000 Xu."; }));
  // 1,500,000 - 50,000 = 1,450,000 Au and 250,000 + 500,000 = 750,000 Xu; the client's record and
  // the book must agree on both.
  EXPECT_EQ(GMCommon::getInstance()->meData.money, 1450000);
  EXPECT_EQ(GMCommon::getInstance()->meData.moneyFree, 750000);
  EXPECT_EQ(book_->findByName("tester")->money, 1450000);
  EXPECT_EQ(book_->findByName("tester")->moneyFree, 750000);
  EXPECT_EQ(dialog->getBalanceLabel()->getString(), "1.450.000 Au");
  EXPECT_EQ(dialog->getAmountBox()->getText(), "");
  ASSERT_TRUE(settle([&] { return bar->getXuLabel()->getString() == GMCommon::convertMoney(750000); }));

  // Above the balance: refused here, nothing sent, the box emptied.
  home_->clearReceived();
  dialog->getAmountBox()->setText("2000000");
  // Ending the edit brings the result label up to date: 2,000,000 Au * 10 = 20,000,000 Xu, shown
  // even though the balance does not cover it.
  dialog->editBoxReturn(dialog->getAmountBox());
  EXPECT_EQ(dialog->getResultLabel()->getString(), "20.000.000 Xu");
  dialog->cbOk();
  EXPECT_EQ(toastText(), "Số tiền đổi vượt quá số dư hiện có: 1.450.000 Au");
  EXPECT_EQ(dialog->getAmountBox()->getText(), "");
  EXPECT_EQ(dialog->getMoneyCurrDisplay(), 0);
  // Nothing typed: no amount.
  dialog->cbOk();
  EXPECT_EQ(toastText(), "Vui lòng nhập số tiền muốn đổi.");
  // A request sent by mistake gets time to reach the server before the list, cleared above, is
  // checked to be still empty.
  stepFor(0.2);
  EXPECT_TRUE(fieldsOf(*home_, "2016009").empty());

  // The server's own refusal is shown as it says it (the book spent elsewhere meanwhile).
  ASSERT_TRUE(book_->move(1001, testserver::Currency::Main, -1420000));
  scene->removeChildByName("gm_toast");
  // The book is now down to 30,000 Au while the client still holds 1,450,000, so 50,000 passes the
  // local rule and it is the server that refuses.
  dialog->cbButtonQuick(50000, 500000);
  ASSERT_TRUE(settle([&] { return toastText() == "Số dư không đủ để đổi."; }));
  EXPECT_EQ(GMCommon::getInstance()->meData.money, 1450000);

  // A reply for someone else changes nothing.
  dialog->onGMEventChangeZevaToXu(reply(2002, 10, 20));
  EXPECT_EQ(GMCommon::getInstance()->meData.money, 1450000);
  EXPECT_EQ(dialog->getBalanceLabel()->getString(), "1.450.000 Au");

  // Closed, it stays in the scene; the next opening shows the balance as it is now.
  dialog->forceCloseWithCallBack();
  stepFor(0.5);
  EXPECT_EQ(dialog->getParent(), scene);
  GMCommon::getInstance()->meData.money = 30000;
  bar->cbOpenChangeFreeMoneyDialog();
  EXPECT_EQ(bar->getExchangeUI(), dialog);
  EXPECT_EQ(dialog->getBalanceLabel()->getString(), "30.000 Au");
  // Registered once however often it enters.
  EXPECT_TRUE(scene->hasGMEvent(cmdChangeZevaToXu));
}

}  // namespace
