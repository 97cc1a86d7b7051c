// Every popup and window is built headless on the shipped sheets and its node tree walked: a child
// placed in a picture's own space (a dialog's frame, a window's background, a panel inside them)
// must have its anchor inside that picture, so a frame drawn too small for the places the code
// gives fails here with the frame's name and the child.
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/MainThread.h"
#include "engine/net/HttpClient.h"
#include "tools/sheetgen/Manifest.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/testing/Screenshot.h"
#include "engine/ui/ImageView.h"
#include "lobby/GMDialogForgotPass.h"
#include "lobby/GMDialogWaitLogin.h"
#include "lobby/GMEmailUI.h"
#include "lobby/GMChangeFreeMoneyUI.h"
#include "lobby/GMHelpUI.h"
#include "lobby/GMHistoriesUI.h"
#include "lobby/GMKakalot.h"
#include "lobby/KakalotConfirm2.h"
#include "lobby/KakalotConfirmCancel2.h"
#include "lobby/GMPayUI2.h"
#include "lobby/GMRankUI.h"
#include "lobby/GMPopupUpdateClient.h"
#include "lobby/GMUserChangePassDialog.h"
#include "lobby/GMUserEditDisPlayName.h"
#include "lobby/GMUserMeInfoUI.h"
#include "mini/GMDialogWaitMiniGame.h"
#include "mini/GMDialogWaitReconnectMiniGame.h"
#include "mini/MiniGameManager.h"
#include "mini/Baucua.h"
#include "mini/PhucSinh.h"
#include "mini/Caothap.h"
#include "mini/Poker.h"
#include "mini/PopupHelpMiniGame.h"
#include "mini/PopupHistoryMini.h"
#include "mini/PopupInfoMini.h"
#include "mini/TaiXiu.h"
#include "mini/TaiXiuPopupGuide.h"
#include "mini/TaiXiuPopupHistory.h"
#include "mini/TaiXiuPopupRank.h"
#include "mini/TaiXiuPopupRound.h"
#include "mini/TaiXiuPopupSoiCau.h"
#include "games/betting/GMDialogSettingLieng.h"
#include "games/poker/PopupBuyIn.h"
#include "games/xito/XiToChooseCardPopup.h"
#include "games/lieng/GMLiengBuyIn.h"
#include "games/lieng/GMLiengPopupOpenCard.h"
#include "table/GMBaseChat.h"
#include "table/GMDialogInvite.h"
#include "games/tienlen_sam/GMDialogSettingSam.h"
#include "games/tienlen_sam/GMDialogSettingTLMN.h"
#include "games/phom_maubinh/GMDialogSettingPhom.h"
#include "games/phom_maubinh/GMDialogSettingBinh.h"
#include "table/GMDialogSetting.h"
#include "table/GMInviteOwner.h"
#include "table/GMListPlayer.h"
#include "table/GMUserInfoUI.h"
#include "ui/GMDialogWaitReconnect.h"
#include "ui/GMRankLayer.h"
#include "table/GMInviteMe.h"
#include "tests/support/ClientFixture.h"
#include "ui/GMDialog.h"
#include "ui/GMDialogExtend.h"
#include "ui/GMDialogSystem.h"
#include "ui/GMDialogWait.h"
#include "tests/support/LoadSheets.h"

namespace fs = std::filesystem;

namespace {

// A variable that is set but empty still counts as set and gives an empty path.
const fs::path kSources = std::getenv("GM_SCAN_SOURCES") ? std::getenv("GM_SCAN_SOURCES") : GM_SOURCE_DIR;

// Sheet key -> frame list, for the sheets every screen has (the loading scene's).
const std::vector<std::pair<std::string, std::string>> kSheets = {
    {"cards", "cards"},         {"lobby", "lobby"},       {"sys_dialog", "sysdialog"},
    {"sysdialog_extend", "sysdialog_extend"}, {"select_game", "select_game"}, {"res", "res"},
    {"phom", "phom"},           {"chat", "chat"},         {"binh", "binh"},
    {"poker", "poker"},         {"mini_game", "mini_game"}, {"sam", "sam"},
    {"lieng", "lieng"},         {"xocdia", "xocdia"},     {"baccarat", "baccarat"},
    {"taixiu.plist", "taixiu"}, {"tx_animations.plist", "tx_animations"},
    {"caothap.plist", "caothap"}, {"minipoker.plist", "minipoker"}};

// Lets null through, so a failed create reaches the test's own null check and does not crash here.
// The chosen spot has no bearing on the result: misplaced() judges children against their parent,
// and the screen itself is not a child in that walk.
engine::Node* centred(engine::Node* node) {
  if (node) node->setPosition(640, 400);
  return node;
}

// Every popup and window class, built as its callers build it. A class that derives from a popup
// or window base, or is named as a dialog, must be listed: the inventory test below says which.
struct Screen {
  // Must be spelled as the class is in its header, because the inventory test compares the two as
  // text. It also names the failure trace and the picture file.
  const char* name;
  // May return null, which fails the test. A lambda that builds by hand must give up its own
  // reference, as the autorelease calls below do, since the test just adds the node and later
  // removes it.
  std::function<engine::Node*(GMBaseScene*)> build;
};
const std::vector<Screen> kScreens = {
    {"GMDialog", [](GMBaseScene* s) { return centred(GMDialog::create(s)); }},
    {"GMDialogExtend", [](GMBaseScene* s) { return centred(GMDialogExtend::create(s)); }},
    {"GMDialogSystem", [](GMBaseScene* s) { return GMDialogSystem::create(s, "Nội dung thông báo"); }},
    {"GMDialogWait", [](GMBaseScene* s) { return centred(GMDialogWait::create(s)); }},
    {"GMDialogWaitLogin", [](GMBaseScene* s) { return GMDialogWaitLogin::create(s); }},
    {"GMDialogWaitReconnect", [](GMBaseScene*) { return GMDialogWaitReconnect::create(); }},
    {"GMDialogWaitMiniGame", [](GMBaseScene* s) { return GMDialogWaitMiniGame::create(s); }},
    {"GMDialogWaitReconnectMiniGame", [](GMBaseScene*) { return GMDialogWaitReconnectMiniGame::create(); }},
    {"GMDialogForgotPass", [](GMBaseScene* s) { return GMDialogForgotPass::create(s); }},
    {"GMPopupUpdateClient", [](GMBaseScene* s) { return centred(GMPopupUpdateClient::create(s, true)); }},
    {"GMInviteMe", [](GMBaseScene* s) { return centred(GMInviteMe::create(s)); }},
    {"GMDialogSetting", [](GMBaseScene* s) { return centred(GMDialogSetting::create(s)); }},
    {"GMDialogSettingLieng", [](GMBaseScene* s) { return centred(GMDialogSettingLieng::create(s, true)); }},
    {"TaiXiu", [](GMBaseScene* s) -> engine::Node* {
       // What make() returns still needs init here. The comma in the return calls autorelease
       // first and then yields the window.
       TaiXiu* window = TaiXiu::make();
       window->init(s);
       return window->autorelease(), window;
     }},
    {"Baucua", [](GMBaseScene* s) -> engine::Node* {
       Baucua* window = Baucua::make();
       window->init(s);
       return window->autorelease(), window;
     }},
    {"PhucSinh", [](GMBaseScene* s) -> engine::Node* {
       PhucSinh* window = PhucSinh::make();
       window->init(s);
       return window->autorelease(), window;
     }},
    {"TaiXiuPopupGuide", [](GMBaseScene* s) { return centred(TaiXiuPopupGuide::create(s)); }},
    {"TaiXiuPopupHistory", [](GMBaseScene* s) { return centred(TaiXiuPopupHistory::create(s)); }},
    {"TaiXiuPopupRank", [](GMBaseScene* s) { return centred(TaiXiuPopupRank::create(s)); }},
    {"TaiXiuPopupRound", [](GMBaseScene* s) { return centred(TaiXiuPopupRound::create(s)); }},
    {"TaiXiuPopupSoiCau", [](GMBaseScene* s) { return centred(TaiXiuPopupSoiCau::create(s)); }},
    {"GMDialogSettingTLMN",
     [](GMBaseScene* s) { return centred(GMDialogSettingTLMN::create(s, false, true, false, true)); }},
    {"GMDialogSettingSam", [](GMBaseScene* s) { return centred(GMDialogSettingSam::create(s, false, true, true)); }},
    {"GMDialogSettingPhom",
     [](GMBaseScene* s) { return centred(GMDialogSettingPhom::create(s, true, false, true, false)); }},
    {"GMDialogSettingBinh", [](GMBaseScene* s) { return centred(GMDialogSettingBinh::create(s, true, false)); }},
    {"GMDialogInvite", [](GMBaseScene* s) {
       GMDialogInvite* d = GMDialogInvite::create(s);
       // Two sample entries go in before the walk, so whatever the dialog builds from them is
       // judged too.
       if (d) d->showWithDAta({{11, "nguoi_choi_mot", 5000}, {12, "nguoi_choi_hai", 7000}});
       return centred(d);
     }},
    {"GMInviteOwner", [](GMBaseScene* s) { return centred(GMInviteOwner::create(s)); }},
    {"GMListPlayer", [](GMBaseScene* s) {
       GMListPlayer* d = GMListPlayer::create(s);
       if (d) d->getRankLayer()->setRankData({{11, "nguoi_choi_mot", 5000}});
       return d;
     }},
    {"GMBaseChat", [](GMBaseScene* s) { return GMBaseChat::create(s); }},
    {"GMUserInfoUI", [](GMBaseScene* s) {
       return centred(GMUserInfoUI::create(s, {2002, "nguoi_choi_hai", 9000, 0, "", "", "", 0}, true, 77));
     }},
    {"GMEmailUI", [](GMBaseScene* s) { return GMEmailUI::create(s); }},
    {"GMHelpUI", [](GMBaseScene* s) { return GMHelpUI::create(s); }},
    {"GMChangeFreeMoneyUI", [](GMBaseScene* s) { return GMChangeFreeMoneyUI::create(s); }},
    {"GMHistoriesUI", [](GMBaseScene* s) { return GMHistoriesUI::create(s); }},
    {"GMKakalot", [](GMBaseScene* s) { return GMKakalot::create(s); }},
    {"KakalotConfirm2", [](GMBaseScene* s) { return KakalotConfirm2::create(s, "Thẻ VIETTEL 50K"); }},
    {"KakalotConfirmCancel2", [](GMBaseScene* s) { return KakalotConfirmCancel2::create(s); }},
    {"GMRankUI", [](GMBaseScene* s) { return GMRankUI::create(s); }},
    {"GMPayUI2", [](GMBaseScene* s) { return GMPayUI2::create(s); }},
    {"GMUserMeInfoUI", [](GMBaseScene* s) { return centred(GMUserMeInfoUI::create(s, GMUserInfoData{})); }},
    {"GMUserEditDisPlayName", [](GMBaseScene* s) { return GMUserEditDisPlayName::create(s); }},
    {"GMUserChangePassDialog", [](GMBaseScene*) { return GMUserChangePassDialog::create(); }},
    {"XiToChooseCardPopup", [](GMBaseScene*) -> engine::Node* {
       XiToChooseCardPopup* d = XiToChooseCardPopup::create();
       if (d) d->showView("1#14", 5);
       return centred(d);
     }},
    {"PopupBuyIn", [](GMBaseScene*) -> engine::Node* {
       PopupBuyIn* d = PopupBuyIn::create();
       if (d) d->setVisible(true);
       return centred(d);
     }},
    {"GMLiengBuyIn", [](GMBaseScene*) -> engine::Node* {
       GMLiengBuyIn* popup = GMLiengBuyIn::create();
       if (popup) popup->setVisible(true);
       return centred(popup);
     }},
    {"GMLiengPopupOpenCard", [](GMBaseScene*) -> engine::Node* {
       GMLiengPopupOpenCard* popup = GMLiengPopupOpenCard::create();
       if (popup) popup->setVisible(true);
       return centred(popup);
     }},
    {"Caothap", [](GMBaseScene* s) -> engine::Node* {
       Caothap* window = Caothap::make();
       window->init(s);
       return window->autorelease(), window;
     }},
    {"Poker", [](GMBaseScene* s) -> engine::Node* {
       Poker* window = Poker::make();
       window->init(s);
       return window->autorelease(), window;
     }},
    {"PopupHelpMiniGame", [](GMBaseScene* s) { return PopupHelpMiniGame::create(s); }},
    {"PopupHistoryMini", [](GMBaseScene* s) {
       PopupHistoryMini* p = PopupHistoryMini::create(s);
       // One made-up row is passed straight to the callback, so the check does not wait for a
       // server.
       if (p) p->onLoadHistorySuccess(R"({"data":[{"acc":"thantai88","money":5000000}]})");
       return p;
     }},
    {"PopupInfoMini", [](GMBaseScene* s) {
       PopupInfoMini* p = PopupInfoMini::create(s);
       if (p) p->onLoadInfoSuccess(R"({"data":[{"phien":1,"thoigian":"2016-5-7T9:4:8","phong":1,"ketqua":"Doi","dat":100,"prize":0}]})");
       return p;
     }},
};
// Bases never shown as they are.
const std::set<std::string> kBases = {"GMBaseDialog", "BaseMiniGame", "BaseMiniPopup"};

// Binary mode keeps the bytes as they are; a file that cannot be opened gives an empty string.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Class name -> its direct bases (unqualified), from the class heads under src/.
std::map<std::string, std::vector<std::string>> classHeads() {
  // Matches a class with a base list. In "friend class ui::Item;" a colon follows a name as well,
  // and excluding the semicolon keeps that from running on to the next brace. An "enum class Kind
  // : int {" matches too, which does no harm because int leads to no popup.
  static const std::regex head(R"(\bclass\s+(\w+)\s*(?:final\s*)?:\s*([^{;]+)\{)");
  // Takes the last name of one list item: "public engine::ui::ImageView" gives "ImageView", and
  // template arguments after the name are left out.
  static const std::regex base(R"((?:public|protected|private)?\s*(?:\w+::)*(\w+)\s*(?:<[^>]*>)?\s*$)");
  std::map<std::string, std::vector<std::string>> out;
  for (auto& e : fs::recursive_directory_iterator(kSources)) {
    if (!e.is_regular_file() || e.path().extension() != ".h") continue;
    // Needs a name of its own: the regex iterator keeps pointing into this string for the whole
    // loop.
    const std::string code = readFile(e.path());
    for (std::sregex_iterator m(code.begin(), code.end(), head), end; m != end; ++m) {
      std::stringstream list((*m)[2].str());
      for (std::string item; std::getline(list, item, ',');) {
        std::smatch b;
        // Bases are added to what is there, so two classes with the same unqualified name share
        // one entry.
        if (std::regex_search(item, b, base)) out[(*m)[1]].push_back(b[1]);
      }
    }
  }
  return out;
}

// Says whether a class is one the frame check must build, by its own name or through a chain of
// bases. For X derived from Y derived from GMBaseDialog, X and Y miss the name test, the walk goes
// up, and GMBaseDialog is found in kBases at depth 2. The bases themselves also answer true, so
// the caller takes them out.
bool isPopupOrWindow(const std::string& name, const std::map<std::string, std::vector<std::string>>& heads, int depth = 0) {
  if (kBases.count(name) || name.rfind("GMDialog", 0) == 0 || name.rfind("GMPopup", 0) == 0) return true;
  auto it = heads.find(name);
  // A name without an entry ends its chain: no base list was read for it under the source folder.
  // The depth limit stops a loop, such as an a::X derived from b::X, which the unqualified names
  // turn into X derived from X.
  if (it == heads.end() || depth > 20) return false;
  for (const std::string& b : it->second)
    if (isPopupOrWindow(b, heads, depth + 1)) return true;
  return false;
}

std::string className(const engine::Node* node) {
  int status = 0;
  // The demangler allocates with malloc, hence free as the deleter. On failure it returns null,
  // which unique_ptr does not pass to the deleter, and the raw type name is used.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status), std::free);
  return status == 0 ? name.get() : typeid(*node).name();
}

// Null means that there is no picture to stand on, and misplaced() then walks through the node
// without judging its direct children.
engine::SpriteFrame* pictureOf(engine::Node* node) {
  if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) return sprite->getSpriteFrame();
  if (auto* image = dynamic_cast<engine::ui::ImageView*>(node)) return image->getSpriteFrame();
  return nullptr;
}

class FramePlacesTest : public ClientFixture {
 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    std::vector<std::pair<std::string, std::string>> sheets;
    // loadSheets takes the file first and the key second, the reverse of kSheets: {"sys_dialog",
    // "sysdialog"} becomes {"sysdialog.plist", "sys_dialog"}.
    for (auto& [key, list] : kSheets) sheets.emplace_back(list + ".plist", key);
    ASSERT_TRUE(loadSheets(harness(), sheets));
    // A registered frame is the same object under every key, so one pass names them all.
    for (auto& [key, list] : kSheets)
      for (const sheetgen::FrameSpec& f : sheetgen::readManifest(std::string(GM_SHEETS_DIR) + "/" + list + ".txt").frames)
        if (engine::SpriteFrame* frame = GMImageManager::getInstance()->spriteFrame(key, f.name))
          frameNames_.emplace(frame, key + "::" + f.name);
    scene_ = run(GMBaseScene::create());
    // A fatal failure in SetUp keeps the test body from running, so the tests may use scene_
    // without a check.
    ASSERT_NE(scene_, nullptr);
  }

  void TearDown() override {
    GMImageManager::getInstance()->reset();
    // The windows ask for their pages as they are built; requests still out hold them, and so
    // does the window registry, which each window joins at the end of its building.
    engine::HttpClient::destroyInstance();
    // Follows the client's end, so tasks queued up to that moment go too.
    engine::MainThread::clear();
    MiniGameManager::getInstance()->getListMiniGame().clear();
    ClientFixture::TearDown();
  }

  // Builds the text used for both sides of a report line. A label "out" without a node name reads
  // engine::Label "out"; a sprite adds its sheet key and frame name, as in
  // sysdialog_extend::sys_button_x2.png.
  std::string describe(engine::Node* node) {
    std::string out = className(node);
    if (auto* label = dynamic_cast<engine::Label*>(node)) out += " \"" + label->getString() + "\"";
    if (engine::SpriteFrame* frame = pictureOf(node)) {
      auto it = frameNames_.find(frame);
      out += " " + (it != frameNames_.end() ? it->second : std::string("(unnamed picture)"));
    }
    if (!node->getName().empty()) out += " named " + node->getName();
    return out;
  }

  // One line for every child whose anchor lies outside the picture it is placed on.
  std::vector<std::string> misplaced(engine::Node* node) {
    std::vector<std::string> out;
    const engine::Size size = node->getContentSize();
    // A size of zero is left out: it would report any child not placed exactly at the origin.
    const bool framed = pictureOf(node) && size.width > 0 && size.height > 0;
    for (engine::Node* child : node->getChildren()) {
      const engine::Vec2 at = child->getPosition();
      // The edges are included: on a 100 by 50 frame (100, 0) passes and (100.5, 0) is reported.
      // Just the anchor point is tested, so a wide child may reach past the edge.
      if (framed && (at.x < 0 || at.y < 0 || at.x > size.width || at.y > size.height)) {
        char line[256];
        // snprintf cuts a line longer than 255 characters and still ends it with a zero. %g prints
        // a whole size without decimals, which the test below relies on for "(72x72)".
        std::snprintf(line, sizeof line, "frame %s (%gx%g): %s at (%.2f, %.2f)", describe(node).c_str(), size.width,
                      size.height, describe(child).c_str(), at.x, at.y);
        out.push_back(line);
      }
      for (std::string& deeper : misplaced(child)) out.push_back(std::move(deeper));
    }
    return out;
  }

  GMBaseScene* scene_ = nullptr;
  // Keyed by the frame's address. The first sheet key to reach a frame gives it its name, since
  // emplace does not overwrite.
  std::map<engine::SpriteFrame*, std::string> frameNames_;
};

// The screens share one scene, and each is taken off before the next is built. Misplaced children
// are gathered per screen with EXPECT, so one bad screen does not hide the rest; a screen that
// cannot be built stops the test.
TEST_F(FramePlacesTest, EveryChildStandsOnTheFrameItIsPlacedOn) {
  // GM_FRAME_SHOTS=<folder> also writes a picture of each screen there, to look at.
  const char* shots = std::getenv("GM_FRAME_SHOTS");
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    engine::Node* node = screen.build(scene_);
    ASSERT_NE(node, nullptr);
    scene_->addChild(node, 1000);
    // One step runs before the walk, so changes the nodes make during it are measured too.
    harness().step();
    std::string report;
    for (const std::string& line : misplaced(node)) report += "\n  " + line;
    EXPECT_TRUE(report.empty()) << screen.name << " places children outside their frame:" << report;
    if (shots) engine::Screenshot::save(std::string(shots) + "/" + screen.name + ".png");
    // A game window goes as the player's close takes it: out of the registry and its scene.
    if (auto* window = dynamic_cast<BaseMiniGame*>(node)) window->Close();
    else node->removeFromParent();
  }
}

// Checks the check itself: on a loaded 72 by 72 frame one child must pass and one must be
// reported, or the test above could pass by finding nothing.
TEST_F(FramePlacesTest, AChildOffItsFrameIsReportedWithBothNames) {
  engine::Sprite* frame = GMImageManager::getInstance()->sprite("sysdialog_extend", "sys_button_x2.png");
  ASSERT_NE(frame, nullptr);
  engine::Label* inside = engine::Label::createWithTTF("in", kFontSystem2Medium, 20);
  engine::Label* outside = engine::Label::createWithTTF("out", kFontSystem2Medium, 20);
  inside->setPosition(72, 0);  // on the edge still counts as on the frame
  // Half a point above the edge at 72; x is well inside, so the report can come from y alone.
  outside->setPosition(36, 72.5f);
  frame->addChild(inside);
  frame->addChild(outside);
  const std::vector<std::string> lines = misplaced(frame);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("sysdialog_extend::sys_button_x2.png (72x72)"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("\"out\" at (36.00, 72.50)"), std::string::npos) << lines[0];
}

// Reads source text, so it needs neither client nor scene. With a class GMDialogFoo derived from
// GMDialog in a header and no entry in kScreens, missing becomes " GMDialogFoo" and the test
// fails.
TEST(FramePlacesInventory, EveryPopupAndWindowClassIsBuiltByTheFrameCheck) {
  const auto heads = classHeads();
  // An empty map would have nothing to miss and pass, so a class known to be there is asked for
  // first.
  ASSERT_TRUE(heads.count("GMDialogExtend")) << "no class heads read from " << kSources;
  std::set<std::string> built;
  for (const Screen& s : kScreens) built.insert(s.name);
  std::string missing;
  for (auto& [name, bases] : heads)
    if (isPopupOrWindow(name, heads) && !built.count(name) && !kBases.count(name)) missing += " " + name;
  EXPECT_TRUE(missing.empty()) << "add these popups or windows to kScreens of the frame check:" << missing;
}

}  // namespace
