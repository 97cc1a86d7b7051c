#include "ResourceScanner.h"

#include <gtest/gtest.h>

using resources_check::Reference;
using Kind = resources_check::Reference::Kind;

namespace {

std::vector<Reference> scan(const std::string& code) {
  return resources_check::scanSource(code, "a.cpp", resources_check::collectConstants(code));
}

std::string describe(const std::vector<Reference>& refs) {
  std::string out;
  for (auto& r : refs) {
    const char* k = r.kind == Kind::Frame ? "frame" : r.kind == Kind::File ? "file" : r.kind == Kind::LangKey ? "key" : "help";
    out += std::string(out.empty() ? "" : "; ") + k + " " + (r.sheetKey.empty() ? "" : r.sheetKey + "::") + r.name +
           (r.pattern ? " (pattern)" : "") + (r.prefix ? " (prefix)" : "");
  }
  return out;
}

}  // namespace

TEST(ResourceScanner, TakesOnlyTheLiteralsThatNameResources) {
  struct Case {
    const char* code;
    const char* found;
  };
  const Case cases[] = {
      // frames, with the key of the call when there is one
      {R"(inline const std::string kKeyRes = "res"; auto s = img->sprite(kKeyRes, "toast.png");)", "frame res::toast.png"},
      // a mini-game key is the sheet file itself
      {R"(auto s = img->sprite("baucua.plist", "ico_close.png");)", "file baucua.plist; frame baucua.plist::ico_close.png"},
      {R"(auto f = img->spriteFrame("res::waiting.png");)", "frame res::waiting.png"},
      {R"(setImage("poker%d.png", id);)", "frame poker%d.png (pattern)"},
      {R"(auto s = Sprite::create("loading/load_logo.png");)", "frame loading/load_logo.png"},
      {R"(img->spriteFrame(key, "phom_user_bg.png");)", "frame phom_user_bg.png"},
      // pieces of names built at run time are left alone
      {R"(name = prefix + "_bet.png"; other = "poker" + std::to_string(n) + ".png";)", ""},
      // files, with a folder constant resolved
      {R"(const std::string kSoundFolder = "audio/sound_ogg/"; play(kSoundFolder + "click.mp3");)",
       "file audio/sound_ogg/click.mp3"},
      {R"(read("lang/host_config.plist"); load("money1.fnt");)", "file lang/host_config.plist; file money1.fnt"},
      {R"(play(folder + "click.mp3");)", ""},  // a folder the scanner cannot know
      // language and help keys: only inside the lookup call
      {R"(t = c->getStringforKey("ok"); u = c->GetStringHelpByKey("tab_huongdan");)", "key ok; help tab_huongdan"},
      {R"(t = c->getStringforKey("name_zone_" + std::to_string(id));)", "key name_zone_ (prefix)"},
      {R"(t = c->getStringforKey(format("ui_info_%d", row));)", "key ui_info_%d (pattern)"},
      {R"(t = c->getStringforKey(real ? "money_real" : "money_free");)", "key money_real; key money_free"},
      {R"(std::string GMCommon::getStringforKey(const std::string& key) const { return table["x"]; })", ""},
      // calls that hand a key on to the lookup, and a named key constant in the lookup
      {R"(addItem(true, "setting_sound", {234, 366}, cb); buildOffer(this, "invite_title", "invite_ok", cb);)",
       "key setting_sound; key invite_title; key invite_ok"},
      {R"(static constexpr const char* kReadyOk = "ready_ok"; t = c->getStringforKey(mine ? kReadyOk : kOther);)",
       "key ready_ok"},
      // unrelated strings, comments and logs are not resources
      {R"(log("Sprite with resource [%s] not created."); send("1105"); // "old.png"
          /* getStringforKey("gone") */ auto x = "username";)",
       ""},
  };
  for (const Case& c : cases) EXPECT_EQ(describe(scan(c.code)), c.found) << c.code;
}

TEST(ResourceScanner, GivesTheLineOfEachReference) {
  auto refs = scan("int a;\n\nauto s = sprite(\"res\", \"toast.png\");\n");
  ASSERT_EQ(refs.size(), 1u);
  EXPECT_EQ(refs[0].where, "a.cpp:3");
}

TEST(ResourceScanner, PrintfFormsBecomeRegularExpressions) {
  EXPECT_EQ(resources_check::patternToRegex("avartar00%02d.png"), "avartar00[0-9]+\\.png");
  EXPECT_EQ(resources_check::patternToRegex("%s%d.png"), ".*[0-9]+\\.png");
  EXPECT_EQ(resources_check::patternToRegex("a+b"), "a\\+b");
}

TEST(SheetIndex, FollowsTheLoadingOrderOfTheImageManager) {
  resources_check::SheetIndex index;
  index.addSheet("cards", {"poker1.png"}, true);
  index.addSheet("sam", {"sam_win.png"}, true);
  index.addSheet("taixiu.plist", {"tx_close.png"}, false);
  auto ref = [](std::string key, std::string name) {
    Reference r;
    r.kind = Kind::Frame;
    r.sheetKey = std::move(key);
    r.name = std::move(name);
    return r;
  };
  EXPECT_TRUE(index.finds(ref("cards", "poker1.png")));
  EXPECT_TRUE(index.finds(ref("sam", "poker1.png")));           // an earlier sheet's frame
  EXPECT_FALSE(index.finds(ref("cards", "sam_win.png")));       // a later sheet's frame
  EXPECT_TRUE(index.finds(ref("taixiu.plist", "sam_win.png")));  // mini-game sheets load last
  EXPECT_FALSE(index.finds(ref("sam", "tx_close.png")));
  EXPECT_FALSE(index.finds(ref("nosuch", "poker1.png")));
  EXPECT_TRUE(index.finds(ref("", "tx_close.png")));
  Reference pattern = ref("cards", "poker%d.png");
  pattern.pattern = true;
  EXPECT_TRUE(index.finds(pattern));
}
