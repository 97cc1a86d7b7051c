#include "lobby/GMUserChangePassDialog.h"

#include <gtest/gtest.h>

#include "net/GMSendData.h"

namespace {

// Applied in order: the first rule that fails names the error.
TEST(GMUserChangePassDialogRules, FirstFailingRuleInOrder) {
  const std::string signIn = GMSendData::passwordDigest("matkhau1");
  struct Case {
    const char* old;
    const char* fresh;
    const char* repeat;
    const char* error;
  } cases[] = {
      {"", "", "", "register_fail_null"},                      // every rule fails; the first speaks
      {"matkhau1", "matkhau2", "", "register_fail_null"},
      {"matkhau1", "abcde", "abcdx", "register_fail_short_pass"},  // short and differing
      {"matkhau1", "abcdef", "abcdeg", "register_fail_pass1_pass2"},
      {"sai", "matkhau1", "matkhau1", "change_pass_error1"},   // wrong old, though equal to the new
      {"matkhau1", "matkhau1", "matkhau1", "change_pass_error2"},
      {"matkhau1", "abcdef", "abcdef", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GMUserChangePassDialog::passwordError(c.old, c.fresh, c.repeat, signIn), c.error) << c.old << "/" << c.fresh;
  // The record holds no clear text: the typed password itself never matches.
  EXPECT_EQ(GMUserChangePassDialog::passwordError("matkhau1", "abcdef", "abcdef", "matkhau1"), "change_pass_error1");
  EXPECT_NE(signIn, "matkhau1");
  EXPECT_NE(signIn, GMSendData::md5Hex("matkhau1"));  // salted
}

}  // namespace
