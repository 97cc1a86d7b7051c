// The pure helpers of the login scene: the body scramble, host lists, URLs and bodies, the JSON
// sniff and the registration rules.
#include <fstream>
#include <set>

#include "tests/support/LobbyFixture.h"

namespace {

// Copies exactly the bytes of the string. stringToVecChar appends a terminating zero, so a reply
// taken off the wire goes through this helper instead.
std::vector<char> bytes(const std::string& s) { return std::vector<char>(s.begin(), s.end()); }
std::string str(const std::vector<char>& v) { return std::string(v.begin(), v.end()); }

class LoginHelpers : public LobbyFixture {};

TEST_F(LoginHelpers, WriteKeyAndReadKeyByteTables) {
  // in and out are ints so that a byte above 127 can be written as 0 to 255. The results are cast
  // to unsigned char before the comparison because a signed char would turn 184 into -72.
  struct Case {
    char key;
    int in;
    int out;
  };
  // writeKey: +23, or +23-255 once the sum passes 127, then XOR with the key digit.
  const Case writes[] = {
      {'0', 'a', 72},    // 97+23=120, 120^48
      {'9', 'h', 70},    // 104+23=127: no wrap at 127 itself
      {'9', 'i', 184},   // 105+23=128 wraps: -127 -> 129, 129^57
      {'0', 'z', 162},   // 145 wraps: -110 -> 146, 146^48
      {'7', 0xC3, 236},  // a UTF-8 lead byte: -37 -> 219, 219^55
  };
  for (const Case& c : writes)
    EXPECT_EQ(static_cast<unsigned char>(GMLoginScene::writeKey(c.key, static_cast<char>(c.in), 23)), c.out)
        << c.key << " " << c.in;
  // readKey: XOR with the key digit, then -23 modulo 256, with no wrap of its own.
  const Case reads[] = {
      {'0', 72, 'a'},
      {'9', 70, 'h'},
      {'9', 184, 106},  // not 'i': the reply direction has no wrap
      {'0', '0', 233},  // 0 - 23 modulo 256
  };
  // In the third row 184 XOR 57 is 129, and 129 - 23 is 106. That is one above 'i' (105), because
  // writeKey takes off 255 and not 256 when it wraps, and readKey does not make up for the
  // difference.
  for (const Case& c : reads)
    EXPECT_EQ(static_cast<unsigned char>(GMLoginScene::readKey(c.key, static_cast<char>(c.in), 23)), c.out)
        << c.key << " " << c.in;
}

TEST_F(LoginHelpers, EncodeRepeatsTheKeyEveryTenBytesAndKeepsTheLength) {
  // The key vector ends in a zero as well, so the key has to repeat after ten bytes and not after
  // the size of the vector.
  const std::vector<char> key = GMLoginScene::stringToVecChar("1234567890");
  // Fifteen characters, so the key starts over inside the data: index 9 is 'a' and index 10 is
  // 'b'.
  const std::vector<char> data = GMLoginScene::stringToVecChar("username=abcdef");
  const std::vector<char> out = GMLoginScene::encode(key, data, 23);
  ASSERT_EQ(out.size(), data.size() - 1);  // the trailing zero is not data
  for (size_t i = 0; i < out.size(); ++i) EXPECT_EQ(out[i], GMLoginScene::writeKey(key[i % 10], data[i], 23)) << i;
  EXPECT_EQ(out[10], GMLoginScene::writeKey('1', 'b', 23));  // byte 10 takes key byte 0 again
}

// The two directions are not inverses of each other, so each is checked against its counterpart on
// the service side. The "~" and the Vietnamese letters give bytes that wrap, and the percent
// escapes must arrive as typed.
TEST_F(LoginHelpers, TheLoginServiceReadsWhatTheClientWritesAndBack) {
  const std::string key = "5038172946";
  const std::string plain = "username=ng%C6%B0%E1%BB%9Di&password=Mật khẩu~";
  const std::vector<char> sent = GMLoginScene::encode(GMLoginScene::stringToVecChar(key), GMLoginScene::stringToVecChar(plain));
  EXPECT_EQ(testserver::scramble::decodeRequest(key, str(sent), 23), plain);
  const std::string reply = "{\"result\":1,\"token\":\"tk\",\"name\":\"Người chơi\"}";
  const std::string wire = testserver::scramble::encodeReply(key, reply, 23);
  EXPECT_EQ(GMLoginScene::vecCharToString(GMLoginScene::decode(GMLoginScene::stringToVecChar(key), bytes(wire))), reply);
}

TEST_F(LoginHelpers, KeysAreTenDigitsAndVary) {
  std::set<std::string> seen;
  for (int i = 0; i < 20; ++i) {
    const std::string key = GMLoginScene::getKey();
    ASSERT_EQ(key.size(), 10u);
    for (char c : key) EXPECT_TRUE(c >= '0' && c <= '9');
    seen.insert(key);
  }
  // Needs at least 16 different keys in 20 draws. Up to four repeats are let through, so a chance
  // collision does not fail the run.
  EXPECT_GT(seen.size(), 15u);
}

TEST_F(LoginHelpers, HostListsBuiltFromSavedText) {
  GMCommon::getInstance()->httpHost = "login.local";
  GMCommon::getInstance()->httpPort = 8080;
  struct Case {
    std::string saved;
    std::vector<std::pair<std::string, int>> hosts;
  };
  // The built-in host leads in each row, followed by the saved ones in their order. The last row
  // also drops the empty piece between two dollars.
  const Case cases[] = {
      {"", {{"login.local", 8080}}},
      {"a.host#81", {{"login.local", 8080}, {"a.host", 81}}},
      // a piece without "#" and one with a third part are skipped
      {"a.host#81$nohash$c.host#83#x", {{"login.local", 8080}, {"a.host", 81}}},
      {"a.host#81$$b.host#82", {{"login.local", 8080}, {"a.host", 81}, {"b.host", 82}}},
  };
  for (const Case& c : cases) {
    engine::UserDefault::getInstance()->setStringForKey("saveHostHttp", c.saved);
    // Pairs have a ready comparison, and they leave the third member of the host struct out of it.
    std::vector<std::pair<std::string, int>> got;
    for (const auto& h : GMLoginScene::buildHostHttp()) got.emplace_back(h.host, h.port);
    EXPECT_EQ(got, c.hosts) << c.saved;
  }
}

// The separator stands between entries and not after each one, so one host gives no dollar at all.
TEST_F(LoginHelpers, SavedHostTextHasOneDollarPerGap) {
  GMLoginScene::saveHostHttp({{"a", 1, 0}, {"b", 22, 0}});
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("saveHostHttp"), "a#1$b#22");
  GMLoginScene::saveHostHttp({{"a", 1, 0}});
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("saveHostHttp"), "a#1");
  GMLoginScene::saveHostHttp({});
  // The default "x" would come back if the key were absent, so saving an empty list has to
  // overwrite the old text.
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("saveHostHttp", "x"), "");
}

TEST_F(LoginHelpers, UrlsAndBodies) {
  engine::UserDefault::getInstance()->setIntegerForKey("VerListGame", 4);
  engine::UserDefault::getInstance()->setIntegerForKey("VerListLogin", 2);
  GMCommon::getInstance()->clientVersionCode = 7;
  GMCommon::getInstance()->setPartnerID("p1");
  GMCommon::getInstance()->setRefCode("r 2");
  bridge_.deviceId = "dev-9";
  const GMSerVerLoginHttp host{"10.0.0.1", 8080, 0};
  // The two list versions come from UserDefault and the apk number from clientVersionCode. The
  // login and social URLs below end in this same text.
  EXPECT_EQ(GMLoginScene::buildGETDataGame(), "&listgame=4&listlogin=2&apk=7&isnewapk=1");
  EXPECT_EQ(GMLoginScene::loginUrl(host, "0123456789", 33),
            "http://10.0.0.1:8080/login?key=0123456789&size=33&listgame=4&listlogin=2&apk=7&isnewapk=1");
  EXPECT_EQ(GMLoginScene::loginSocialUrl(host, "0123456789", 20, "fb12"),
            "http://10.0.0.1:8080/loginsocial?key=0123456789&size=20&avatarid=fb12&listgame=4&listlogin=2&apk=7"
            "&isnewapk=1");
  // Registration sends neither the list versions nor the apk number, just the isnewapk flag.
  EXPECT_EQ(GMLoginScene::registerUrl("10.0.0.1", 8080, "0123456789", 90),
            "http://10.0.0.1:8080/register?key=0123456789&size=90&isnewapk=1");
  // Values go out as they stand: the login service never percent-decodes.
  EXPECT_EQ(GMLoginScene::loginBody("bé", "abc@123"), "username=bé&password=abc@123");
  EXPECT_EQ(GMLoginScene::loginSocialBody("zv_a@b.c"), "idSocial=zv_a@b.c");
  // The password travels as "pass" here but as "password" in the login body. The partner and
  // refcode values come from GMCommon and the device id from the bridge.
  EXPECT_EQ(GMLoginScene::registerBody("newbie", "p@1"),
            "username=newbie&pass=p@1&partner=p1&refcode=r 2&typedevice=1&imeidevice=dev-9");
}

// A sniff and not a parse: a brace directly followed by a quote is enough, even after other text
// and without a closing brace. A blank between the two already fails it.
TEST_F(LoginHelpers, JsonSniff) {
  EXPECT_TRUE(GMLoginScene::checkJson("{\"result\":1}"));
  EXPECT_TRUE(GMLoginScene::checkJson("garbage {\"x\""));
  EXPECT_FALSE(GMLoginScene::checkJson("{ \"result\":1}"));
  EXPECT_FALSE(GMLoginScene::checkJson("<html>maintenance</html>"));
  EXPECT_FALSE(GMLoginScene::checkJson(""));
}

TEST_F(LoginHelpers, RegistrationRulesInTheirOrder) {
  struct Case {
    std::string user, password, repeat, key;
  };
  // An empty key means the input is accepted. Both limits lie at six characters: "short" and
  // "12345" have five and fail, "player" and "secret" have six and pass. Several rows break more
  // than one rule, which fixes the order of the checks. "abczv_def" shows that "zv_" is banned
  // anywhere in the name, and the last row that digits, "_" and "." are allowed.
  const Case cases[] = {
      {"", "secret1", "secret1", "register_fail_null"},
      {"player", "", "", "register_fail_null"},
      {"abc", "x", "", "register_fail_null"},          // null before short
      {"short", "secret1", "secret1", "register_fail_short_user"},
      {"player", "12345", "12345", "register_fail_short_pass"},
      {"player", "secret1", "secret2", "register_fail_pass1_pass2"},
      {"my admin", "secret1", "secret1", "register_fail_baned"},  // banned before special
      {"SuperADMIN", "secret1", "secret1", "register_fail_baned"},
      {"abczv_def", "secret1", "secret1", "register_fail_baned"},
      {"my name", "secret1", "secret1", "register_fail_special"},
      {"my-name", "secret1", "secret1", "register_fail_special"},
      {"người_chơi", "secret1", "secret1", "register_fail_special"},
      {"player", "secret", "secret", ""},
      {"Player_1.x", "secret", "secret", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(GMLoginScene::registerError(c.user, c.password, c.repeat), c.key) << c.user;
}

TEST_F(LoginHelpers, BannedListEmptyPiecesBanNothingAndCaseIsIgnored) {
  const std::filesystem::path override = root_ / "override";
  std::filesystem::create_directories(override / "lang");
  // Replaces the whole file at each call. The later checks see the new list only if
  // checkBannedRegister reads it again, so caching the list would break this test.
  auto write = [&](const std::string& list) {
    std::ofstream out(override / "lang/register_config.plist");
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>listUserBanned</key><string>"
        << list << "</string></dict></plist>";
  };
  // The override has to win over the shipped register_config.plist, or the lists written here
  // would not be seen.
  engine::FileUtils::getInstance()->addSearchPath(override.string(), true);
  write("");
  // An empty piece is a substring of any name, so a search that kept it would ban everybody.
  EXPECT_FALSE(GMLoginScene::checkBannedRegister("player"));
  // "zv_" is banned even with an empty list, since social sign-ins use names with that prefix.
  EXPECT_TRUE(GMLoginScene::checkBannedRegister("zv_player"));
  // Splits into "Boss", an empty piece, "Cheat" and another empty piece after the last comma.
  write("Boss,,Cheat,");
  EXPECT_FALSE(GMLoginScene::checkBannedRegister("player"));
  // "Boss" matches inside "theboss1" and "Cheat" inside "CHEATER", so case is ignored on both the
  // list side and the name side.
  EXPECT_TRUE(GMLoginScene::checkBannedRegister("theboss1"));
  EXPECT_TRUE(GMLoginScene::checkBannedRegister("CHEATER"));
}

}  // namespace
