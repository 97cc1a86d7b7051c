#include "lobby/GMEmailUI.h"

#include <gtest/gtest.h>

#include "engine/ui/ListView.h"
#include "lobby/GMInboxLayer.h"
#include "tests/lobby/AccountFixture.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMImageViewFrame.h"

namespace {

TEST(GMEmailUIRules, ListBodyAndUrls) {
  // Id, first field, title, read flag, right-hand field; a row without its right-hand field (here
  // the piece after a trailing separator, and one cut short) is dropped.
  const auto mails = GMEmailUI::parseEmailList(
      "1\x01" "admin\x01" "Chào\x01" "1\x01" "20/12\x02"
      "7\x01" "admin\x01" "Quà\x01" "0\x01" "24/12\x02"
      "8\x01" "admin\x01" "Cụt\x02");
  ASSERT_EQ(mails.size(), 2u);
  EXPECT_EQ(mails[0].id, 1);
  EXPECT_EQ(mails[0].first, "admin");
  EXPECT_EQ(mails[0].title, "Chào");
  EXPECT_TRUE(mails[0].read);
  EXPECT_EQ(mails[0].right, "20/12");
  EXPECT_EQ(mails[1].id, 7);
  EXPECT_FALSE(mails[1].read);
  EXPECT_TRUE(mails[1].content.empty());
  EXPECT_TRUE(GMEmailUI::parseEmailList("").empty());

  EXPECT_EQ(GMEmailUI::listUrl("127.0.0.1", 8080, 1001), "http://127.0.0.1:8080/mail?command=400002&userId=1001");
  EXPECT_EQ(GMEmailUI::detailUrlPrefix("h", 1, 1001) + GMCommon::doubleToStr(3),
            "http://h:1/mail?command=400003&userId=1001&mailId=3");
}

class GMEmailUITest : public AccountFixture {
 protected:
  void SetUp() override {
    AccountFixture::SetUp();
    signInAs("tester");
    scene_ = runSelection();
    bar_ = barOf(scene_);
    ASSERT_NE(bar_, nullptr);
  }
  GMEmailUI* open() {
    bar_->cbOpenEmailDialog();
    return bar_->getEmailUI();
  }
  // After the pop-in and any scrolling have run.
  void touch(GMImageViewFrame* row) {
    stepFor(0.8);
    tapOn(row);
  }
  size_t mailRequests() const {
    size_t n = 0;
    for (const auto& r : http_->received()) n += r.path == "/mail";
    return n;
  }
  bool waitingShown() const {
    return !harness_->findAllIf([](engine::Node* n) { return n->getName() == "dialog_wait"; }, scene_).empty() ||
           scene_->getOpenDialogCount() > 0;
  }

  GMSelectGame* scene_ = nullptr;
  GMHeaderBarLayer* bar_ = nullptr;
};

TEST_F(GMEmailUITest, ListWithTheTokenThenAMailOpenedOnceAndTheBadgeOnClosing) {
  GMEmailUI* mail = open();
  ASSERT_NE(mail, nullptr);
  EXPECT_EQ(mail->getLocalZOrder(), 991);
  ASSERT_TRUE(settle([&] { return mail->listArrived(); }));
  const auto first = http_->received().at(0);
  EXPECT_EQ(first.path, "/mail");
  EXPECT_EQ(first.query.at("command"), "400002");
  EXPECT_EQ(first.query.at("userId"), "1001");
  EXPECT_EQ(first.authorization, "Bearer " + GMCommon::getInstance()->meData.token);
  EXPECT_EQ(first.query.count("token"), 0u);  // the token never goes in the URL
  ASSERT_EQ(mail->getTitleRows().size(), 3u);
  EXPECT_EQ(scene_->getOpenDialogCount(), 0u);  // the spinner went with the reply

  // The unread third mail: fetched, shown under its title, read.
  touch(mail->getTitleRows().at(2));
  ASSERT_TRUE(settle([&] { return mail->getContentRow() != nullptr; }));
  EXPECT_EQ(http_->received().back().query.at("mailId"), "3");
  EXPECT_EQ(mail->getListView()->getIndex(mail->getContentRow()), 3);
  EXPECT_TRUE(mail->getMails()[2].read);
  EXPECT_TRUE(book_->mail(1001, 3)->read);
  stepFor(0.5);
  ASSERT_TRUE(saveScreen("mail.png"));

  // Another title closes it; the first mail is fetched once, then shown again from memory.
  touch(mail->getTitleRows().at(0));
  ASSERT_TRUE(settle([&] { return mail->getContentRow() != nullptr; }));
  EXPECT_FALSE(GMInboxLayer::isRowOpen(mail->getTitleRows().at(2)));
  const size_t requests = mailRequests();
  touch(mail->getTitleRows().at(0));  // closes it
  EXPECT_EQ(mail->getContentRow(), nullptr);
  touch(mail->getTitleRows().at(0));
  EXPECT_NE(mail->getContentRow(), nullptr);
  EXPECT_EQ(mailRequests(), requests);

  mail->forceCloseWithCallBack();
  stepFor(0.3);
  EXPECT_FALSE(mail->isVisible());
  EXPECT_FALSE(bar_->getMailBadge()->isVisible());
  EXPECT_FALSE(GMCommon::getInstance()->meData.hasNewMail);

  // Reopening shows the same box, without a request.
  EXPECT_EQ(open(), mail);
  stepFor(0.3);
  EXPECT_TRUE(mail->isVisible());
  EXPECT_EQ(mailRequests(), requests);
}

TEST_F(GMEmailUITest, ClosingWithAnUnreadMailKeepsTheBadge) {
  GMCommon::getInstance()->meData.hasNewMail = false;
  bar_->getMailBadge()->setVisible(false);
  GMEmailUI* mail = open();
  ASSERT_TRUE(settle([&] { return mail->listArrived(); }));
  mail->forceCloseWithCallBack();
  EXPECT_TRUE(bar_->getMailBadge()->isVisible());
  EXPECT_TRUE(GMCommon::getInstance()->meData.hasNewMail);
}

TEST_F(GMEmailUITest, AFailedRequestFreesTheRowsAndLeavesBadgeAndLink) {
  GMEmailUI* mail = open();
  ASSERT_TRUE(settle([&] { return mail->listArrived(); }));
  http_->setPathMode("/mail", testserver::HttpScenario::PathMode::Error500);
  touch(mail->getTitleRows().at(2));
  EXPECT_FALSE(mail->getTitleRows().at(0)->isTouchEnabled());  // while the text is on its way
  ASSERT_TRUE(settle([&] { return mail->getTitleRows().at(0)->isTouchEnabled(); }));
  EXPECT_FALSE(GMInboxLayer::isRowOpen(mail->getTitleRows().at(2)));
  EXPECT_EQ(scene_->getOpenDialogCount(), 0u);
  // A failure message of the service: its text as a toast, the rows free again.
  http_->setPathMode("/mail", testserver::HttpScenario::PathMode::Failure);
  touch(mail->getTitleRows().at(2));
  ASSERT_TRUE(settle([&] { return !toastText().empty(); }));
  EXPECT_EQ(toastText(), "Hệ thống đang bận, vui lòng thử lại sau.");
  EXPECT_TRUE(mail->getTitleRows().at(1)->isTouchEnabled());
  mail->forceCloseWithCallBack();
  EXPECT_TRUE(bar_->getMailBadge()->isVisible());  // mail 3 is still unread
  // Past the spinner's own end the main link is still up.
  stepFor(30);
  EXPECT_TRUE(SFSConnection::getInstance()->isConnected());
}

TEST_F(GMEmailUITest, NoListMeansTheBadgeStaysAsItWas) {
  http_->setPathMode("/mail", testserver::HttpScenario::PathMode::Error500);
  GMEmailUI* mail = open();
  ASSERT_TRUE(http_->waitForRequests(1));
  ASSERT_TRUE(settle([&] { return scene_->getOpenDialogCount() == 0; }));
  mail->forceCloseWithCallBack();
  EXPECT_TRUE(bar_->getMailBadge()->isVisible());
  EXPECT_TRUE(GMCommon::getInstance()->meData.hasNewMail);
  stepFor(30);
  EXPECT_TRUE(SFSConnection::getInstance()->isConnected());
}

// A reply body naming another command id is not handed on under it.
TEST_F(GMEmailUITest, AReplyCannotPoseAsAnotherCommand) {
  GMEmailUI* mail = open();
  ASSERT_TRUE(settle([&] { return mail->listArrived(); }));
  drainQueue();
  mail->callbackHttp(std::string("10901\x01") + "1\x04" + "Đổi mật khẩu thành công", {"400003"});
  mail->callbackHttp(std::string("1000\x01") + "1\x04" + "1001", {"400002", "400003"});
  GMJsonMessage queued;
  EXPECT_FALSE(GMExtensionResponse::getInstance()->takeFront(queued)) << queued.getCMD();
  mail->callbackHttp(std::string("400003\x01") + "1\x04" + "3\x01text", {"400003"});
  ASSERT_TRUE(GMExtensionResponse::getInstance()->takeFront(queued));
  EXPECT_EQ(queued.getCMD(), "400003");
}

}  // namespace
