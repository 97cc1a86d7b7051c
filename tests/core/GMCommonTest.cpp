/*
 * Pins down the helpers of GMCommon: money and number texts, string cutting, configuration files,
 * the reconnect clock, money notifications, popups and scene changes. The plain text and number
 * tests call static functions with tables of input and expected output. Others work on the
 * GMCommon singleton, so their fixtures first put the surroundings it reads into a known state: a
 * scratch resources folder, a manual clock, an emptied message queue or a test harness. The
 * folder, clock and queue are shared by the whole process, so their fixtures restore them in
 * TearDown.
 */
#include "core/GMCommon.h"

#include <gtest/gtest.h>

#include "app/GMAppHooks.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Layout.h"
#include "engine/render/Sprite.h"
#include "ui/GMBaseScene.h"
#include "mini/BaseMiniGame.h"
#include "mini/MiniGameManager.h"
#include "net/GMExtensionResponse.h"
#include "net/GMJsonMessage.h"
#include "net/GMJsonMessageData.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <thread>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace {

using Pieces = std::vector<std::string>;

struct MoneyCase {
  double amount;
  const char* shortForm;
};

// The unit is the largest one that fits, with decimals cut after the second and a zero in second
// place dropped: 1204 is 1.204K, cut to 1.20 and written 1.2K, while 999999 stays 999.99K instead
// of rounding up to 1M. Past Q the units stack, so 1e18 is a thousand Q, 1KQ. The sign stays in
// front and does not change the cut.
TEST(GMCommonMoney, ConvertMoneyCutsDecimalsAndPicksTheUnit) {
  const MoneyCase cases[] = {
      {0, "0"},
      {999, "999"},
      {12.5, "12.5"},
      {1000, "1K"},
      {1001, "1.0K"},  // a remainder below U/100 still shows one decimal 0
      {1005, "1.0K"},
      {1050, "1.05K"},
      {1204, "1.2K"},
      {1234, "1.23K"},
      {1500, "1.5K"},
      {1999, "1.99K"},  // truncated, never rounded
      {15000, "15K"},
      {999999, "999.99K"},
      {1000000, "1M"},
      {1999999, "1.99M"},
      {2340000, "2.34M"},
      {2500000, "2.5M"},
      {15000000, "15M"},
      {1e9, "1B"},
      {1.25e12, "1.25T"},
      {3e15, "3Q"},
      {1e18, "1KQ"},
      {1.5e18, "1.5KQ"},
      {-1500, "-1.5K"},
      {-200, "-200"},
  };
  for (const MoneyCase& c : cases) {
    EXPECT_EQ(GMCommon::convertMoney(c.amount), c.shortForm) << "amount " << c.amount;
  }
}

TEST(GMCommonMoney, ConvertMoneyOfANonFiniteAmountIsZero) {
  // A server field reading "inf" or "nan" must not recurse for ever or convert out of range.
  EXPECT_EQ(GMCommon::convertMoney(std::numeric_limits<double>::infinity()), "0");
  EXPECT_EQ(GMCommon::convertMoney(-std::numeric_limits<double>::infinity()), "0");
  EXPECT_EQ(GMCommon::convertMoney(std::nan("")), "0");
  EXPECT_EQ(GMCommon::convertMoney(GMCommon::strTodouble("inf")), "0");
}

TEST(GMCommonMoney, ConvertSmartMoneyIsSigned) {
  const MoneyCase cases[] = {{0, "+0"}, {-200, "-200"}, {12340, "+12.34K"}, {-1500000, "-1.5M"}};
  for (const MoneyCase& c : cases) {
    EXPECT_EQ(GMCommon::convertSmartMoney(c.amount), c.shortForm) << "amount " << c.amount;
  }
}

TEST(GMCommonMoney, AddDotGroupsThousands) {
  const MoneyCase amounts[] = {
      {1234567, "1.234.567"}, {999, "999"}, {0, "0"}, {1000, "1.000"},
      {-50000, "-50.000"},    {1234.6, "1.235"},  // "%.0f" rounds
      {12000, "12.000"},
  };
  for (const MoneyCase& c : amounts) {
    EXPECT_EQ(GMCommon::addDot(c.amount), c.shortForm) << "amount " << c.amount;
  }
  struct TextCase {
    const char* before;
    const char* after;
  };
  // The text overload edits its argument in place. A length that is a multiple of three gets no
  // leading dot: 123456 becomes 123.456, and fewer than four digits stay as they are.
  const TextCase texts[] = {{"1234", "1.234"}, {"123", "123"}, {"", ""}, {"123456", "123.456"},
                            {"1234567890", "1.234.567.890"}};
  for (const TextCase& c : texts) {
    std::string digits = c.before;
    GMCommon::addDot(digits);
    EXPECT_EQ(digits, c.after) << "text " << c.before;
  }
}

TEST(GMCommonNumbers, WrittenAndReadAsTheMessagesDo) {
  EXPECT_EQ(GMCommon::intToStr(-12), "-12");
  EXPECT_EQ(GMCommon::intToStr(0), "0");
  EXPECT_EQ(GMCommon::doubleToStr(1234.4), "1234");
  EXPECT_EQ(GMCommon::doubleToStr(-7), "-7");
  EXPECT_EQ(GMCommon::doubleToStr(1e20), "100000000000000000000");
  EXPECT_EQ(GMCommon::floatToStr(2.5f), "2.5");
  EXPECT_EQ(GMCommon::floatToStr(3.0f), "3");
  EXPECT_EQ(GMCommon::boolToStr(true), "1");
  EXPECT_EQ(GMCommon::boolToStr(false), "0");

  struct IntCase {
    const char* text;
    int value;
  };
  // Leading digits count and reading stops at the first other character, so "12_user" is 12. Text
  // without a leading number is 0, and a number too large for int is held at the nearest limit
  // instead of wrapping.
  const IntCase ints[] = {{"", 0},    {"12abc", 12}, {"12_user", 12}, {"-5", -5}, {"abc", 0},
                          {" 42", 42}, {"99999999999999", std::numeric_limits<int>::max()},
                          {"-99999999999999", std::numeric_limits<int>::min()}};
  for (const IntCase& c : ints) {
    EXPECT_EQ(GMCommon::strToInt(c.text), c.value) << "text '" << c.text << "'";
  }
  EXPECT_FALSE(GMCommon::strToBool("0"));
  EXPECT_TRUE(GMCommon::strToBool("1"));
  EXPECT_FALSE(GMCommon::strToBool("true"));  // read as a number, as the messages are
  EXPECT_DOUBLE_EQ(GMCommon::strTodouble(""), 0);
  EXPECT_DOUBLE_EQ(GMCommon::strTodouble("1500000"), 1500000);
  EXPECT_DOUBLE_EQ(GMCommon::strTodouble("2.5x"), 2.5);
  EXPECT_FLOAT_EQ(GMCommon::strToFloat("0.25"), 0.25f);
}

// A text with n separators gives n + 1 pieces, so positions can be relied on: "a$b$" has an empty
// third piece, and empty text gives one empty piece, not none. Dropping empty pieces would shift
// the fields behind them.
TEST(GMCommonText, SplitStringKeepsEmptyPiecesAndTheRemainder) {
  struct SplitCase {
    const char* text;
    const char* separator;
    Pieces pieces;
  };
  // The \x01 row is written as adjoining literals because a hex escape takes in every hex digit
  // after it: "\x01b" in one literal would be a single character, not a separator and a b.
  const SplitCase cases[] = {
      {"", "$", {""}},
      {"1#2", "#", {"1", "2"}},
      {"a$b$", "$", {"a", "b", ""}},
      {"$$", "$", {"", "", ""}},
      {"no separator", "#", {"no separator"}},
      {"a\x01" "b\x01" "c", "\x01", {"a", "b", "c"}},
      {"x::y::z", "::", {"x", "y", "z"}},
      {"abc", "", {"abc"}},  // an empty separator splits nothing
  };
  for (const SplitCase& c : cases) {
    EXPECT_EQ(GMCommon::splitString(c.text, c.separator), c.pieces) << "text '" << c.text << "'";
  }
}

// n counts bytes, not letters, and the result may be shorter than n. In the 22-byte row the text
// up to the space after Giang is 21 bytes and ở takes three more, so the cut falls inside that
// letter and the result ends at the space. A negative n gives an empty text, as 0 does.
TEST(GMCommonText, CutStringNeverSplitsAUtf8Character) {
  struct CutCase {
    const char* text;
    int n;
    const char* cut;
  };
  // "Nguyễn" is N g u y (1 byte each), ễ (3 bytes), n: 8 bytes in all.
  const CutCase cases[] = {
      {"abc", 5, "abc"},
      {"abcdef", 3, "abc"},
      {"abc", 3, "abc"},
      {"abc", 0, ""},
      {"Nguyễn", 4, "Nguy"},
      {"Nguyễn", 5, "Nguy"},  // would end inside ễ: the letter is left out
      {"Nguyễn", 6, "Nguy"},
      {"Nguyễn", 7, "Nguyễ"},
      {"Nguyễn", 8, "Nguyễn"},
      {"Đặng", 1, ""},
      {"Đặng", 2, "Đ"},
      {"Trần Hương Giang ở Hà Nội", 22, "Trần Hương Giang "},  // the 22-byte inviter-name cut
      {"abc", -1, ""},
  };
  for (const CutCase& c : cases) {
    EXPECT_EQ(GMCommon::cutString(c.text, c.n), c.cut) << "text '" << c.text << "' n " << c.n;
  }
}

TEST(GMCommonText, ReplaceStringResumesAfterTheInsertedText) {
  std::string s = "aaa";
  // The search goes on behind the inserted text; starting again at its beginning would find a new
  // "a" each time and never end.
  GMCommon::replaceString(s, "a", "aa");
  EXPECT_EQ(s, "aaaaaa");
  s = "Bạn nhận được # Xu";
  GMCommon::replaceString(s, "#", "10.000");
  EXPECT_EQ(s, "Bạn nhận được 10.000 Xu");
  s = "abc";
  GMCommon::replaceString(s, "", "x");
  EXPECT_EQ(s, "abc");
  s = " a b  c ";
  GMCommon::replaceSpace(s);
  EXPECT_EQ(s, "abc");
}

TEST(GMCommonText, CaseChangesLeaveVietnameseLettersAlone) {
  std::string s = "Xin chào Đức";
  GMCommon::toUpper(s);
  EXPECT_EQ(s, "XIN CHàO ĐứC");  // the multi-byte letters are left as they are
  std::string t = "ABC xyz";
  GMCommon::toLower(t);
  EXPECT_EQ(t, "abc xyz");
}

TEST(GMCommonText, SpecialCharactersAndSocialNames) {
  EXPECT_FALSE(GMCommon::IsSpecialCharacter("an_98.x"));
  EXPECT_FALSE(GMCommon::IsSpecialCharacter(""));
  EXPECT_TRUE(GMCommon::IsSpecialCharacter("an 98"));
  EXPECT_TRUE(GMCommon::IsSpecialCharacter("Hương"));
  EXPECT_TRUE(GMCommon::IsSpecialCharacter("a-b"));

  // An id survives the round trip through the prefix, "fb12345" to "12345" and back, while a name
  // without the prefix gives an empty id.
  EXPECT_EQ(GMCommon::getIDFacebookFromString("fb12345"), "12345");
  EXPECT_EQ(GMCommon::getIDFacebookFromString("player"), "");
  EXPECT_EQ(GMCommon::buildIDFacebook("12345"), "fb12345");
  EXPECT_EQ(GMCommon::buildEmailFacebook("12345"), "zv_12345");
}

TEST(GMCommonNumbers, RandomStaysInItsRange) {
  EXPECT_EQ(GMCommon::random(5, 5), 5);
  EXPECT_EQ(GMCommon::random(7, 3), 7);
  srand48(1);
  bool seen[7] = {};
  for (int i = 0; i < 2000; ++i) {
    const int r = GMCommon::random(1, 6);
    // Both limits are asserted, not expected, because r indexes seen next; its seven slots cover 0
    // to 6 and slot 0 stays unused.
    ASSERT_GE(r, 1);
    ASSERT_LE(r, 6);
    seen[r] = true;
  }
  for (int face = 1; face <= 6; ++face) EXPECT_TRUE(seen[face]) << face;
  // The distance between the limits is 4294967295, more than an int holds, so the width of the
  // range has to be worked out in a wider type.
  const int wide = GMCommon::random(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  (void)wide;  // a full-range draw must not overflow
}

// ---- Configuration ---------------------------------------------------------------------------

// A resources folder of its own, with only the files a case writes into it.
class GMCommonConfig : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::setLogEcho(false);
    // Process id and test name keep the folders of parallel runs apart; the removal below clears
    // what an interrupted run with the same id left behind.
    root_ = std::filesystem::temp_directory_path() /
            ("gm_common_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "lang");
    std::filesystem::create_directories(root_ / "writable");
    engine::FileUtils::getInstance()->setResourceRoot(root_.string());
    engine::FileUtils::getInstance()->setWritablePath((root_ / "writable").string() + "/");
    engine::UserDefault::destroyInstance();  // the next use reads the scratch folder's settings
  }
  void TearDown() override {
    // Dropped before the folder goes, so no later test meets settings loaded from it.
    engine::UserDefault::destroyInstance();
    engine::FileUtils::getInstance()->reset();
    std::filesystem::remove_all(root_);
  }

  // dictBody goes into the plist as it stands, unescaped, so it has to be valid XML of key and
  // value pairs. Opening the stream truncates, so a second call for the same path replaces the
  // file.
  void write(const std::string& relative, const std::string& dictBody) {
    std::filesystem::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                       "<plist version=\"1.0\"><dict>"
                                    << dictBody << "</dict></plist>\n";
  }

  // Only the version code varies, for the shop gate; ReadsTheFourResourceFiles checks the other
  // values literally, so the two have to change together.
  void writeHostConfig(int versionCode) {
    write("lang/host_config.plist",
          "<key>http_host</key><string>login.example.test</string>"
          "<key>http_port</key><integer>8080</integer>"
          "<key>server_host</key><string>game.example.test</string>"
          "<key>server_port</key><integer>9933</integer>"
          "<key>server_mini_host</key><string>mini.example.test</string>"
          "<key>server_mini_port</key><integer>9934</integer>"
          "<key>client_version_code_android</key><integer>" +
              std::to_string(versionCode) +
              "</integer>"
              "<key>client_version_name_android</key><string>1.0.5</string>");
  }

  std::filesystem::path root_;
};

TEST_F(GMCommonConfig, ReadsTheFourResourceFiles) {
  write("lang/vi.xml",
        "<key>sys_mess1</key><string>Chào mừng bạn đến với trò chơi</string>"
        "<key>name_zone_5</key><string>Tiến Lên</string>"
        "<key>ok</key><string>Đồng ý</string>");
  write("lang/help_vi.xml", "<key>help_tienlen</key><string>Luật chơi Tiến Lên</string>");
  write("lang/partner.plist",
        "<key>refCode</key><string>REF42</string><key>partnerID</key><string>p7</string>");
  writeHostConfig(5);
  // Saved before loading, because the shop gate compares it with the client version code just
  // written.
  engine::UserDefault::getInstance()->setIntegerForKey("server_version", 5);

  GMCommon* common = GMCommon::getInstance();
  common->loadConfiguration();

  EXPECT_EQ(common->getStringforKey("ok"), "Đồng ý");
  EXPECT_EQ(common->getStringforKey("no_such_key"), "");
  EXPECT_EQ(common->GetStringHelpByKey("help_tienlen"), "Luật chơi Tiến Lên");
  EXPECT_EQ(common->getRefCode(), "REF42");
  EXPECT_EQ(common->getPartnerID(), "p7");
  EXPECT_EQ(common->httpHost, "login.example.test");
  EXPECT_EQ(common->httpPort, 8080);
  EXPECT_EQ(common->serverHost, "game.example.test");
  EXPECT_EQ(common->serverPort, 9933);
  EXPECT_EQ(common->serverMiniHost, "mini.example.test");
  EXPECT_EQ(common->serverMiniPort, 9934);
  EXPECT_EQ(common->clientVersionCode, 5);
  EXPECT_EQ(common->clientVersionName, "1.0.5");
  EXPECT_FALSE(common->connectMiniOnEnter);
  EXPECT_EQ(common->getServerMessageSlide(), "Chào mừng bạn đến với trò chơi");
  // The zone name is found through the game id: 5 leads to the name_zone_5 entry written above.
  common->meData.gameId = 5;
  EXPECT_EQ(common->GetCurrentZone(), "Tiến Lên");
  // Server version 5 is not below the client's 5: both shops stay on.
  EXPECT_TRUE(common->getEnablePayment());
  EXPECT_TRUE(common->getEnableChangeKakalot());
}

// No file is written, so loading has to cope with an empty folder: texts come back empty and
// numbers 0, and a caller sees no failure.
TEST_F(GMCommonConfig, MissingFilesGiveEmptyValues) {
  GMCommon* common = GMCommon::getInstance();
  common->loadConfiguration();
  EXPECT_EQ(common->getStringforKey("ok"), "");
  EXPECT_EQ(common->GetStringHelpByKey("help_tienlen"), "");
  EXPECT_EQ(common->getRefCode(), "");
  EXPECT_EQ(common->getPartnerID(), "");
  EXPECT_EQ(common->httpHost, "");
  EXPECT_EQ(common->serverPort, 0);
  EXPECT_EQ(common->clientVersionCode, 0);
  EXPECT_EQ(common->getServerMessageSlide(), "");
  // Version code 0 against no saved server version (0): the gate leaves the shops on.
  EXPECT_TRUE(common->getEnablePayment());
  EXPECT_TRUE(common->getEnableChangeKakalot());
}

TEST_F(GMCommonConfig, MalformedFileGivesEmptyValues) {
  std::ofstream(root_ / "lang/vi.xml") << "<plist><dict><key>ok</key><string>broken";
  GMCommon* common = GMCommon::getInstance();
  common->loadConfiguration();
  EXPECT_EQ(common->getStringforKey("ok"), "");
}

// Both shops follow one comparison, server version >= client version code, with an unsaved server
// version read as 0: 0 >= 5 and 4 >= 5 turn them off, 5 >= 5 turns them on.
TEST_F(GMCommonConfig, ServerVersionGateSwitchesTheShops) {
  struct GateCase {
    int clientVersion;
    bool saved;
    int serverVersion;
    bool shopsOn;
  };
  const GateCase cases[] = {
      {5, false, 0, false},  // nothing saved yet: below the client, both off
      {5, true, 4, false},
      {5, true, 5, true},
      {5, true, 9, true},
      {0, true, -1, false},  // version code 0 switches them off only for a negative server version
  };
  GMCommon* common = GMCommon::getInstance();
  for (const GateCase& c : cases) {
    // Deleted first so that a row with nothing saved does not inherit the value of the row before.
    // The config file and the setting are both in place before the load.
    engine::UserDefault::getInstance()->deleteValueForKey("server_version");
    writeHostConfig(c.clientVersion);
    if (c.saved) engine::UserDefault::getInstance()->setIntegerForKey("server_version", c.serverVersion);
    common->loadConfiguration();
    EXPECT_EQ(common->getEnablePayment(), c.shopsOn) << "client " << c.clientVersion << " server " << c.serverVersion;
    EXPECT_EQ(common->getEnableChangeKakalot(), c.shopsOn) << "client " << c.clientVersion << " server " << c.serverVersion;
  }
}

TEST_F(GMCommonConfig, KakalotTextsAreReadFromTheWritableFolderOnEveryCall) {
  GMCommon* common = GMCommon::getInstance();
  // No load is needed: the first call finds no file and gives an empty text, and the next one sees
  // the file written in between, so the missing file is not remembered.
  EXPECT_EQ(common->getKakalotForKey("kakalot_title"), "");
  write("writable/kakalot/kakalot_config.xml", "<key>kakalot_title</key><string>Đổi thưởng</string>");
  EXPECT_EQ(common->getKakalotForKey("kakalot_title"), "Đổi thưởng");
  EXPECT_EQ(common->getKakalotForKey("other"), "");
}

TEST(GMCommonEmotions, TwentyOneCodesInIndexOrder) {
  const std::vector<std::string> codes = GMCommon::getInstance()->getEmotionDesc();
  // The position in the list is the emotion's index, so a code put anywhere but at the end
  // renumbers those behind it. ASSERT guards the reads up to index 20.
  ASSERT_EQ(codes.size(), 21u);
  EXPECT_EQ(codes[0], ":-x");
  EXPECT_EQ(codes[17], ":)");
  EXPECT_EQ(codes[20], ">:D<");
}

// ---- Time and notifications ------------------------------------------------------------------

class GMCommonClock : public ::testing::Test {
 protected:
  // A hand-moved clock lets the tests sit exactly on the six-second edge without waiting; it is
  // process-wide, so TearDown goes back to real time.
  void SetUp() override { engine::WallClock::setManual(1'000'000); }
  void TearDown() override { engine::WallClock::useReal(); }
};

TEST_F(GMCommonClock, EnnableReconnectAtMostOnceInSixSeconds) {
  GMCommon* common = GMCommon::getInstance();
  common->saveCurrentTimeMillisecs();
  engine::WallClock::advanceManual(5999);
  // At 5999 ms the answer is no, at 6000 ms yes. The refusal does not restart the wait, but the
  // yes does: 3000 ms later the answer is no again, and the time since the last save reads 3000,
  // not 9000.
  EXPECT_FALSE(common->ennableReconnect());
  engine::WallClock::advanceManual(1);
  EXPECT_TRUE(common->ennableReconnect());
  engine::WallClock::advanceManual(3000);
  EXPECT_FALSE(common->ennableReconnect());
  EXPECT_EQ(common->getDeltaTimeLastSaveMillisecs(), 3000);
  EXPECT_EQ(common->getDeltaTimeLastSave(), 3);
}

TEST_F(GMCommonClock, MillisecondReadingsSubtractAcrossTheWrap) {
  // The clock starts 1000 ms before 2^32. Moving on 2500 ms brings a 32-bit reading to 1500, and
  // 1500 - (2^32 - 1000) modulo 2^32 is again 2500; without the modulo the difference would be a
  // huge negative number.
  engine::WallClock::setManual((1ULL << 32) - 1000);
  GMCommon* common = GMCommon::getInstance();
  common->saveCurrentTimeMillisecs();
  engine::WallClock::advanceManual(2500);
  EXPECT_EQ(common->getDeltaTimeLastSaveMillisecs(), 2500);
}

class GMCommonNotification : public ::testing::Test {
 protected:
  void SetUp() override {
    installAppHooks();  // the received-message queue, as at start-up
    // The queue is a singleton, so messages left by an earlier test would be taken for this one's.
    drain();
  }
  void TearDown() override { drain(); }
  static void drain() {
    GMJsonMessage message;
    while (GMExtensionResponse::getInstance()->takeFront(message)) {
    }
  }
};

TEST_F(GMCommonNotification, AddMoneyNeverGoesBelowZero) {
  GMCommon* common = GMCommon::getInstance();
  common->meData.money = 500;
  common->meData.moneyFree = 70;
  common->notificationAddMoney(-1000, 0);
  EXPECT_EQ(common->meData.money, 0);
  EXPECT_EQ(common->meData.moneyFree, 70);

  GMJsonMessage message;
  ASSERT_TRUE(GMExtensionResponse::getInstance()->takeFront(message));
  EXPECT_EQ(message.getCMD(), "UPDATE_MY_MONEY");
  EXPECT_TRUE(message.getSuccess());
  GMJsonMessageData data(message.readDataReceiver());
  // The fields carry the new totals, not the changes, and are read in a fixed order: money first,
  // then the free money.
  EXPECT_EQ(data.readDouble(), 0);
  EXPECT_EQ(data.readDouble(), 70);

  // The change counts from the held 0, not from -500, so the result is 250; 70 - 100 is held at 0
  // as well. TearDown removes whatever this leaves in the queue.
  common->notificationAddMoney(250, -100);
  EXPECT_EQ(common->meData.money, 250);
  EXPECT_EQ(common->meData.moneyFree, 0);
}

TEST_F(GMCommonNotification, AvatarChangeIsAnEventWithoutFields) {
  GMCommon::getInstance()->notificationUpdateAvartar();
  GMJsonMessage message;
  ASSERT_TRUE(GMExtensionResponse::getInstance()->takeFront(message));
  EXPECT_EQ(message.getCMD(), "UPDATE_MY_AVARTAR");
  EXPECT_TRUE(message.getSuccess());
  EXPECT_FALSE(GMExtensionResponse::getInstance()->takeFront(message));
}


// ---- Geometry, animations and scene change ---------------------------------------------------

class GMCommonStage : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::setLogEcho(false);
    installAppHooks();  // the mini-game hand-over on a scene change, as at start-up
  }
  engine::Harness harness_;
};

TEST_F(GMCommonStage, AspectCorrectionAgainstTheDesignRatio) {
  GMCommon* common = GMCommon::getInstance();
  struct AspectCase {
    float frameWidth, frameHeight;
    float scaleX, scaleY;
  };
  // The design ratio is 1.6. 2400 / 1080 is 2.222, so X takes 1.6 / 2.222 = 0.72; 1024 / 768 is
  // 1.333, so Y takes 1.333 / 1.6 = 0.833. One axis shrinks and the other keeps its scale.
  const AspectCase cases[] = {
      {2400, 1080, 0.72f, 1.0f},  // wider than 1.6: X shrinks
      {1280, 800, 1.0f, 1.0f},
      {1024, 768, 1.0f, 0.8333333f},  // narrower: Y shrinks
  };
  for (const AspectCase& c : cases) {
    harness_.director().setFrameSize({c.frameWidth, c.frameHeight});
    const engine::Vec2 smooth = common->getScaleSmoothly(1.0f);
    EXPECT_NEAR(smooth.x, c.scaleX, 1e-4) << c.frameWidth << "x" << c.frameHeight;
    EXPECT_NEAR(smooth.y, c.scaleY, 1e-4) << c.frameWidth << "x" << c.frameHeight;
    engine::Node* node = engine::Node::create();
    node->setScale(2.0f);
    // The correction multiplies the scale the node already has: on the wide screen an X scale of 2
    // becomes 1.44.
    common->autoScaleNode(node);
    EXPECT_NEAR(node->getScaleX(), 2 * c.scaleX, 1e-4);
    EXPECT_NEAR(node->getScaleY(), 2 * c.scaleY, 1e-4);
  }
}

TEST_F(GMCommonStage, MoveTimesDistancesAndRects) {
  GMCommon* common = GMCommon::getInstance();
  // A move of no distance still takes 0.1 s. Time grows more slowly than distance: 50 units take
  // 0.5 s, and 1000, twenty times as far, take 3.2 s, not 10.
  EXPECT_FLOAT_EQ(common->smoothlyMoveTime({5, 5}, {5, 5}, 1.0f), 0.1f);
  EXPECT_FLOAT_EQ(common->smoothlyMoveTime({0, 0}, {1000, 0}, 0.1f), 3.2f);
  EXPECT_FLOAT_EQ(common->smoothlyMoveTime({0, 0}, {30, 40}, 0.1f), 0.5f);
  EXPECT_FLOAT_EQ(common->getDistance({0, 0}, {30, 40}), 50);
  engine::Node* node = engine::Node::create();
  node->setContentSize({100, 40});
  node->setPosition(200, 300);
  node->setScale(3);  // ignored
  // The position is taken as the centre of the unscaled size: 200 - 100 / 2 = 150 and 300 - 40 / 2
  // = 280.
  const engine::Rect rect = common->getRect(node);
  EXPECT_FLOAT_EQ(rect.origin.x, 150);
  EXPECT_FLOAT_EQ(rect.origin.y, 280);
  EXPECT_FLOAT_EQ(rect.size.width, 100);
  EXPECT_FLOAT_EQ(rect.size.height, 40);
}

TEST_F(GMCommonStage, PopInAndPopOut) {
  GMCommon* common = GMCommon::getInstance();
  engine::Scene* scene = engine::Scene::create();
  harness_.runScene(scene);
  engine::Node* node = engine::Node::create();
  node->setVisible(false);
  scene->addChild(node);
  // Visibility, opacity and scale are set within the call, before a frame runs; otherwise the
  // popup could flash up at full size first.
  common->createActionShowPopup(node, 0.2f);
  EXPECT_TRUE(node->isVisible());
  EXPECT_EQ(node->getOpacity(), 0);
  EXPECT_FLOAT_EQ(node->getScaleX(), 0.5f);
  harness_.advance(0.25);
  EXPECT_FLOAT_EQ(node->getScaleX(), 1.0f);
  EXPECT_EQ(node->getOpacity(), 255);

  common->createActionHiddenPopup(node, 0.15f);
  // The end state is the one the next pop-in starts from: hidden, half size and fully transparent.
  harness_.advance(0.2);
  EXPECT_FALSE(node->isVisible());
  EXPECT_FLOAT_EQ(node->getScaleX(), 0.5f);
  EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(GMCommonStage, ReplaceSceneIgnoresAMissingSceneAndStopsTheOldPumpAtOnce) {
  GMCommon* common = GMCommon::getInstance();
  GMBaseScene* first = GMBaseScene::create();
  harness_.runScene(first);
  EXPECT_TRUE(first->isUpdateScheduled());
  // A null on either side makes the call do nothing, even to the scene that was given: it stays
  // running and scheduled.
  common->replaceScene(nullptr, first);
  common->replaceScene(first, nullptr);
  harness_.step();
  EXPECT_EQ(harness_.runningScene(), first);
  EXPECT_TRUE(first->isUpdateScheduled());

  GMBaseScene* second = GMBaseScene::create();
  common->replaceScene(first, second);
  // The new scene becomes the running one only with the next step, so the old one's update is
  // stopped within the call rather than left on until then.
  EXPECT_FALSE(first->isUpdateScheduled());
  EXPECT_TRUE(first->getShadowLayerExtend()->isVisible());  // the old screen dims meanwhile
  harness_.step();
  EXPECT_EQ(harness_.runningScene(), second);
}

TEST_F(GMCommonStage, BuiltInAvatarsAreOneToEleven) {
  GMCommon* common = GMCommon::getInstance();
  EXPECT_EQ(common->getAvartarByID("0"), nullptr);
  EXPECT_EQ(common->getAvartarByID("12"), nullptr);
  EXPECT_EQ(common->getAvartarByID(""), nullptr);
}

TEST_F(GMCommonStage, HttpGetReleasesItsOwnerAndStaysSilentOnFailure) {
  engine::Node* owner = engine::Node::create();
  // Held by the test so that the count can still be read after the request drops its share.
  owner->retain();
  harness_.step();  // the autorelease pool lets go of its share
  // Read only after the pool has drained; earlier, the pool's own release would look like the
  // request letting go.
  const unsigned before = owner->getReferenceCount();
  bool called = false;
  // Nothing listens on port 1: the request fails.
  GMCommon::getInstance()->API_Minigame("http://127.0.0.1:1/history", [&](const std::string&) { called = true; }, owner);
  EXPECT_EQ(owner->getReferenceCount(), before + 1);
  // Frames are stepped while the request fails in the background. The wait gives up after 600
  // rounds of at least 5 ms, about three seconds, so a share that is not released fails the check
  // below instead of hanging the test.
  for (int i = 0; i < 600 && owner->getReferenceCount() > before; ++i) {
    harness_.step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(owner->getReferenceCount(), before);
  EXPECT_FALSE(called);
  owner->release();
}

// A mini-game window that records what a scene change does to it: the scene it is hooked to and
// how often it is closed. Close still runs the base version, so closing keeps its normal effect.
class StayingWindow : public BaseMiniGame {
 public:
  ENGINE_CREATE_FUNC(StayingWindow)
  void registerGMEvent(GMBaseScene* scene) override { hooked = scene; }
  void removeAllGMEvent(GMBaseScene*) override { hooked = nullptr; }
  void subscribeRequest() override {}
  void loadFinish() override {}
  void initLoadingPlist() override {}
  void Close() override {
    ++closes;
    BaseMiniGame::Close();
  }
  GMBaseScene* hooked = nullptr;
  int closes = 0;
};

TEST_F(GMCommonStage, SceneChangeHandsVisibleWindowsToASceneThatHostsThem) {
  GMCommon* common = GMCommon::getInstance();
  engine::RefVector<BaseMiniGame>& registry = MiniGameManager::getInstance()->getListMiniGame();
  GMBaseScene* first = GMBaseScene::create();
  harness_.runScene(first);
  StayingWindow* shown = StayingWindow::create();
  StayingWindow* hidden = StayingWindow::create();
  hidden->setVisible(false);
  // Differs from the 991 used in addChild below, so the later check shows that the new scene takes
  // the mini-game order and not the old child order.
  shown->setMiniZoder(992);
  for (StayingWindow* window : {shown, hidden}) {
    // Kept by the test, because closes is read after the window may have left its scene and the
    // registry; released at the end.
    window->retain();
    first->addChild(window, 991);
    window->registerGMEvent(first);
    registry.pushBack(window);
  }

  GMBaseScene* hosting = GMBaseScene::create();
  hosting->setEnableMiniGame(true);
  // The visible window moves to the new scene together with its hook, and the hidden one is closed
  // instead, leaving one entry in the registry. All this happens inside the call, before the new
  // scene runs.
  common->replaceScene(first, hosting);
  EXPECT_EQ(shown->getParent(), hosting);
  EXPECT_EQ(shown->getLocalZOrder(), 992);
  EXPECT_EQ(shown->hooked, hosting);
  EXPECT_EQ(shown->getGMSceneTarget(), hosting);
  EXPECT_EQ(hidden->closes, 1);
  EXPECT_EQ(registry.size(), 1u);
  harness_.step();

  GMBaseScene* plain = GMBaseScene::create();  // hosts no mini-games
  // The visible window has no scene to move to this time, so it is closed and the registry
  // empties.
  common->replaceScene(hosting, plain);
  EXPECT_EQ(shown->closes, 1);
  EXPECT_EQ(registry.size(), 0u);
  harness_.step();
  shown->release();
  hidden->release();
}

}  // namespace

// The scramble offset must match the login service's, so anything but 1..127 is refused and said.
TEST(GMHostConfigOffset, OnlyOneTo127IsTaken) {
  struct Case {
    engine::Value entry;  // null for no entry
    int offset;
    const char* logged;  // part of the error line, empty for none
  } cases[] = {
      {23, 23, ""},
      {1, 1, ""},
      {127, 127, ""},
      {engine::Value(), 0, "has no login_scramble_offset"},
      {0, 0, "login_scramble_offset 0 of lang/host_config.plist is outside 1..127"},
      {128, 0, "login_scramble_offset 128"},
      {-5, 0, "login_scramble_offset -5"},
      {"abc", 0, "outside 1..127"},
  };
  for (const Case& c : cases) {
    engine::ValueMap hosts{{"http_host", engine::Value("login.example.test")}};
    // A null row leaves the key out altogether, which is logged with a message of its own, unlike
    // a present value outside the range.
    if (!c.entry.isNull()) hosts["login_scramble_offset"] = c.entry;
    engine::LogCapture log;
    const GMHostConfig config = GMCommon::readHostConfig(hosts);
    // A refused offset becomes 0 and spoils only itself: the host name beside it is still read.
    EXPECT_EQ(config.httpHost, "login.example.test");
    EXPECT_EQ(config.loginScrambleOffset, c.offset) << c.offset << " " << c.logged;
    if (*c.logged) {
      EXPECT_TRUE(log.contains("configuration error")) << c.logged;
      EXPECT_TRUE(log.contains(c.logged)) << c.logged;
    } else {
      EXPECT_TRUE(log.lines().empty()) << c.offset;
    }
  }
}
