/*
 * Builds the help dialog once, in init: tabs go into one list and pages into another, and the
 * position in the list is what links a tab to its page. Two pages are title-and-text lists filled
 * from numbered help keys, one is a scrolling text and one a column of information rows. A tap on
 * a tab runs cbTab, which shows the page of the same index and hides the others. A tap on an
 * information row runs cbItemInfo, which dials for row 6 and merely logs for the rest.
 */
#include "lobby/GMHelpUI.h"

#include <cstdio>
#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMEngine.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "lobby/GMAccountKit.h"
#include "lobby/GMInboxLayer.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMImageViewFrame.h"

namespace {

GMCommon* common() { return GMCommon::getInstance(); }
std::string help(const char* format, int n) {
  char key[64];
  // Each format must hold exactly one %d, which n fills.
  std::snprintf(key, sizeof key, format, n);
  return common()->GetStringHelpByKey(key);
}

// Entries per unfolding page, keyed from 0: luatchoi_0_t to luatchoi_7_t, each with its _c text.
// The information rows count from 1 instead.
constexpr int kRows = 8;
// Must stay the number of the hotline row in initInfo, since cbItemInfo compares against it and
// reads the number to dial from thongtin_6_2.
constexpr int kHotline = 6;

std::vector<GM_INBOX_DATA> entries(const char* title, const char* content) {
  std::vector<GM_INBOX_DATA> out;
  for (int i = 0; i < kRows; ++i) out.push_back({help(title, i), help(content, i)});
  return out;
}

}  // namespace

std::string GMHelpUI::hotline(std::string value) {
  GMCommon::replaceSpace(value);
  return value;
}

GMHelpUI* GMHelpUI::create(GMBaseScene* scene) {
  auto* dialog = new (std::nothrow) GMHelpUI();
  return engine::autoreleaseOrDelete(dialog, dialog && dialog->init(scene));
}

GMHelpUI::~GMHelpUI() {
  tabs_.clear();
  pages_.clear();
}

bool GMHelpUI::init(GMBaseScene* scene) {
  if (!initBig(scene, "HƯỚNG DẪN CHƠI GAME")) return false;
  const char* captions[] = {"tab_luatchoi", "tab_huongdan", "tab_dieukhoan", "tab_thongtin"};
  for (int i = 0; i < 4; ++i) initTab(i, common()->GetStringHelpByKey(captions[i]), this);
  initContent(this);
  // Selecting comes last because cbTab hides all but one of the pages, and they exist only once
  // initContent has run.
  if (!tabs_.empty()) cbTab(tabs_.at(0));
  return true;
}

void GMHelpUI::initTab(int index, const std::string& caption, engine::Node* parent) {
  GMButtonFrame* tab = addTab(caption, {128, 464.f - 84.f * static_cast<float>(index)}, parent);
  if (!tab) return;
  tab->addTouchEventListener([this, tab](engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::ENDED) cbTab(tab);
  });
  tabs_.pushBack(tab);
}

void GMHelpUI::initContent(engine::Node* parent) {
  auto add = [&](engine::Node* page) {
    // A page that could not be made still takes its place, so pages and tabs stay in step.
    if (!page) page = engine::Node::create();
    parent->addChild(page);
    pages_.pushBack(page);
  };
  // The order of the add calls must follow the captions in init: rules, guide, terms, information.
  add(GMInboxLayer::create(entries("luatchoi_%d_t", "luatchoi_%d_c")));
  add(GMInboxLayer::create(entries("huongdan_%d_t", "huongdan_%d_c")));

  engine::ui::ListView* terms = engine::ui::ListView::create();
  if (terms) {
    terms->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    terms->setBounceEnabled(true);
    terms->setContentSize({860, 492});
    terms->setAnchorPoint({0, 0});
    terms->setPosition({276, 53});
    if (engine::ui::Text* text =
            engine::ui::Text::create(common()->GetStringHelpByKey("dieukhoan_content"), kFontSystem2Medium, 28)) {
      text->setTextAreaSize({860, 1300});
      terms->pushBackCustomItem(text);
    }
  }
  add(terms);

  engine::Node* info = engine::Node::create();
  // Centre of the area the terms page fills: 276 + 860 / 2 = 706 and 53 + 492 / 2 = 299. The rows
  // are placed around this point, 85 apart, from 212.5 down to -212.5.
  info->setPosition(706, 299);
  initInfo(info);
  add(info);
}

void GMHelpUI::initInfo(engine::Node* parent) {
  const std::pair<const char*, float> rows[] = {
      {"chat_ic_namegame.png", 212.5f}, {"chat_ic_developer.png", 127.5f}, {"chat_ic_web.png", 42.5f},
      {"chat_ic_facebook.png", -42.5f}, {"chat_ic_email.png", -127.5f},    {"chat_ic_hotline.png", -212.5f}};
  for (int n = 1; n <= 6; ++n) {
    GMImageViewFrame* row = createItemInfo(rows[n - 1].first, n);
    if (!row) continue;
    row->setPosition({0, rows[n - 1].second});
    parent->addChild(row);
  }
}

GMImageViewFrame* GMHelpUI::createItemInfo(const std::string& icon, int number) {
  GMImageViewFrame* row = createItemInfo(icon, help("thongtin_%d_1", number), help("thongtin_%d_2", number));
  if (!row) return nullptr;
  row->setName("info_" + GMCommon::intToStr(number));
  row->setTouchEnabled(true);
  row->addTouchEventListener([this, number](engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::ENDED) cbItemInfo(number);
  });
  return row;
}

GMImageViewFrame* GMHelpUI::createItemInfo(const std::string& icon, const std::string& label, const std::string& value) {
  engine::Sprite* picture = GMImageManager::getInstance()->sprite(kKeyChat, icon);
  // Without its icon the whole row is dropped, whereas a label that fails to build only leaves its
  // side blank.
  if (!picture) return nullptr;
  GMImageViewFrame* row = GMImageViewFrame::create(kKeySysDialog, "sys_item_big.png");
  if (!row) return nullptr;
  picture->setPosition(45, 35);
  row->addChild(picture);
  if (engine::Label* l = account_kit::label(label, kFontSystem2Medium, 30)) {
    l->setAnchorPoint({0, 0.5f});
    l->setPosition(100, 35);
    row->addChild(l);
  }
  if (engine::Label* v = account_kit::label(value, kFontSystem2Medium, 30)) {
    // Anchored at its right edge, so a longer value grows left from x = 900 towards the label,
    // which grows right from x = 100.
    v->setAnchorPoint({1, 0.5f});
    v->setPosition(900, 35);
    row->addChild(v);
  }
  return row;
}

void GMHelpUI::cbItemInfo(int number) {
  engine::log("cbItemInfo %d", number);
  if (number != kHotline) return;
  GMEngine::getInstance()->callNumber(hotline(help("thongtin_%d_2", kHotline)));
}

void GMHelpUI::cbTab(engine::Node* tab) {
  const long chosen = tabs_.getIndex(tab);
  // An unchosen tab is made transparent, not invisible like a page, as it has to stay there to be
  // tapped.
  for (size_t i = 0; i < tabs_.size(); ++i) tabs_.at(i)->setOpacity(static_cast<long>(i) == chosen ? 255 : 0);
  for (size_t i = 0; i < pages_.size(); ++i) pages_.at(i)->setVisible(static_cast<long>(i) == chosen);
}

void GMHelpUI::forceCloseWithCallBack() {
  hideKeepingState();
}
