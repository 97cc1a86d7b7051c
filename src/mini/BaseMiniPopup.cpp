/*
 * Supplies the pieces from which the popups assemble themselves: a background with its close
 * button, a pair of currency tabs over two tables, and a final step that registers the popup,
 * makes it draggable and raises it. The background comes first because the tabs and tables are
 * attached to it, and finishBuilding last, as the drag handle has to exist by then.
 */
#include "mini/BaseMiniPopup.h"

#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/render/Sprite.h"
#include "mini/MiniGameManager.h"
#include "core/GMCommon.h"
#include "engine/render/Label.h"
#include "ui/BaseTable.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMCheckBoxFrame.h"

engine::Sprite* BaseMiniPopup::addPopupBackground() {
  engine::Sprite* background = engine::Sprite::create("bkg-popup.png");
  if (!background) {
    // An empty sprite of fixed size keeps an area to drag by and the close button in its place
    // when the picture cannot be loaded.
    background = engine::Sprite::create();
    background->setContentSize({1000, 568});
  }
  background->setPosition(0, 0);
  addChild(background);
  addCloseButton(background, {950, 560});
  return background;
}

void BaseMiniPopup::addCloseButton(engine::Node* parent, const engine::Vec2& position) {
  GMButtonFrame* close =
      GMButtonFrame::create(kKeySysDialog_Extend, "sys_button_x2.png", kKeySysDialog_Extend, "sys_button_x2.png");
  if (!close) return;
  close->setName("close");
  close->setPosition(position);
  close->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::ENDED) Close();
  });
  parent->addChild(close);
}

void BaseMiniPopup::finishBuilding(engine::Node* handle) {
  MiniGameManager::getInstance()->addEventTouchMiniGame(this);
  addTouchMoveListerner(handle);
  MiniGameManager::getInstance()->changeZOrderMiniGame(this);
}

void BaseMiniPopup::addCurrencyTables(engine::Node* background, BaseTable*& freeTable, BaseTable*& mainTable) {
  GMCheckBoxFrame* tabs[2] = {nullptr, nullptr};  // free, main
  const char* keys[2] = {"money_free", "money_real"};
  const float xs[2] = {600, 400};
  for (int i = 0; i < 2; ++i) {
    GMCheckBoxFrame* tab = GMCheckBoxFrame::create(kKeyRes, "remember1.png", kKeyRes, "remember2.png");
    // A tab that cannot be made ends the method before either table is assigned, so the caller's
    // two pointers keep the values they had.
    if (!tab) return;
    tab->setScale(0.8f);
    tab->setPosition({xs[i], 555});
    const engine::Size size = tab->getContentSize();
    if (engine::Label* label =
            engine::Label::createWithTTF(GMCommon::getInstance()->getStringforKey(keys[i]), kFontSystem2Bold, 34)) {
      label->setName("moneyName");
      label->setTextColor(i == 1 ? engine::Color4B{255, 255, 0, 255} : engine::Color4B{255, 255, 255, 255});
      label->setPosition(size.width / 2 - 80, size.height / 2);
      tab->addChild(label);
    }
    background->addChild(tab);
    tabs[i] = tab;
  }
  freeTable = BaseTable::create();
  mainTable = BaseTable::create();
  for (BaseTable* table : {freeTable, mainTable}) {
    table->setPosition(500, 294);
    background->addChild(table);
  }
  freeTable->setName("freeTable");
  mainTable->setName("mainTable");
  freeTable->setVisible(false);
  BaseTable* tables[2] = {freeTable, mainTable};
  // Captured by value: the local arrays are gone when a tab is pressed later, while the nodes they
  // point to live on as children of the background. The chosen tab takes no touches, so pressing
  // it again cannot untick it.
  auto select = [tabs, tables](int chosen) {
    for (int i = 0; i < 2; ++i) {
      tabs[i]->setSelected(i == chosen);
      tabs[i]->setTouchEnabled(i != chosen);
      tables[i]->setVisible(i == chosen);
    }
  };
  // Index 1 is the main currency, at x 400 left of the free one at 600.
  select(1);
  for (int i = 0; i < 2; ++i)
    tabs[i]->addEventListener([select, i](engine::Ref*, engine::ui::CheckBox::EventType) { select(i); });
}
