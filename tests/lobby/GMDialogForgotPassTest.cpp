// Password recovery: the name rules as toasts, then the SMS dialog.
#include "lobby/GMDialogForgotPass.h"
#include "tests/support/LobbyFixture.h"
#include "ui/GMButtonFrame.h"

namespace {

class ForgotPass : public LobbyFixture {
 protected:
  // Goes through the login scene's own opener and finds the dialog by its node name. A failed
  // lookup stays null through the cast, so a test can check for it.
  GMDialogForgotPass* open(GMLoginScene* scene) {
    scene->showDialogFogetPass();
    return static_cast<GMDialogForgotPass*>(scene->getChildByName("dialog_forgot_pass"));
  }
};

TEST_F(ForgotPass, NameRulesShowToastsAndKeepTheDialog) {
  GMLoginScene* scene = runLogin();
  GMDialogForgotPass* dialog = open(scene);
  ASSERT_NE(dialog, nullptr);
  struct Case {
    std::string name, key;
  };
  // Besides the empty name, these are five letters, a blank inside a name that is long enough, and
  // letters outside ASCII. The last two share one message.
  for (const Case& c : {Case{"", "forgot_pass_err1"}, Case{"abcde", "forgot_pass_err2"},
                        Case{"ab cdef", "forgot_pass_err3"}, Case{"người_chơi", "forgot_pass_err3"}}) {
    dialog->getNameBox()->setText(c.name);
    dialog->callBackYes();
    EXPECT_EQ(toastText(scene), text(c.key)) << c.name;
    // The same node must survive a refusal, because the next case types into it again.
    EXPECT_EQ(scene->getChildByName("dialog_forgot_pass"), dialog);
  }
}

TEST_F(ForgotPass, ValidNameOffersTheRecoverySms) {
  GMCommon::getInstance()->setEnablePayment(true);
  GMLoginScene* scene = runLogin();
  GMDialogForgotPass* dialog = open(scene);
  dialog->getNameBox()->setText("Tester_1");
  dialog->callBackYes();
  harness_->step();
  EXPECT_EQ(scene->getChildByName("dialog_forgot_pass"), nullptr);
  auto* sms = static_cast<GMDialog*>(scene->getChildByName("dialog_forgot_sms"));
  ASSERT_NE(sms, nullptr);
  // The expected text is built from the same string resource, with # replaced by the name, so
  // rewording the resource does not break the test.
  std::string expected = text("foget_pass_content");
  GMCommon::replaceString(expected, "#", "Tester_1");
  EXPECT_EQ(sms->getContentLabel()->getString(), expected);
  sms->getCallBackOnConfirm()();
  ASSERT_EQ(bridge_.count("sendSMS"), 1u);
  EXPECT_EQ(bridge_.calls().back().args, (std::vector<std::string>{"8079", "ZV MK Tester_1"}));
}

TEST_F(ForgotPass, WithoutPaymentNoSmsCanBeSent) {
  GMCommon::getInstance()->setEnablePayment(false);
  GMLoginScene* scene = runLogin();
  GMDialogForgotPass* dialog = open(scene);
  dialog->getNameBox()->setText("tester");
  dialog->callBackYes();
  auto* sms = static_cast<GMDialog*>(scene->getChildByName("dialog_forgot_sms"));
  ASSERT_NE(sms, nullptr);
  EXPECT_FALSE(sms->getConfirmButton()->isVisible());
  // The callback is run although its button is hidden, which shows that the callback itself sends
  // nothing without payment and does not rely on the button being out of reach.
  sms->getCallBackOnConfirm()();
  EXPECT_EQ(bridge_.count("sendSMS"), 0u);
}

}  // namespace
