#pragma once

// The base of the mini-games' draggable popups (guides, histories, rankings, round details, road
// charts): a BaseMiniGame with no server events, no room and no sheet of its own, so that it is
// built inside init. It gives the popups their "bkg-popup.png" background centred on the popup
// with the close button at (950, 560), and ends their building the way every window ends it.

#include <new>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "mini/BaseMiniGame.h"

namespace engine {
class Sprite;
}
class BaseTable;

class BaseMiniPopup : public BaseMiniGame {
 public:
  void registerGMEvent(GMBaseScene*) override {}
  void removeAllGMEvent(GMBaseScene*) override {}
  void subscribeRequest() override {}
  void initLoadingPlist() override {}

 protected:
  BaseMiniPopup() = default;

  // Constructed, initialised on the scene (built), autoreleased.
  template <class T>
  static T* createPopup(GMBaseScene* scene) {
    T* popup = new (std::nothrow) T();
    return engine::autoreleaseOrDelete(popup, popup && popup->init(scene));
  }

  // The background (a 1000 x 568 plate when the picture is missing) and its close button.
  engine::Sprite* addPopupBackground();
  // The large dialogs' close button on the parent, calling Close().
  void addCloseButton(engine::Node* parent, const engine::Vec2& position);
  // The currency tabs and their two tables of the history and ranking popups: the main currency's
  // shown, its tab selected; selecting a tab shows its table only.
  void addCurrencyTables(engine::Node* background, BaseTable*& freeTable, BaseTable*& mainTable);
  // Registered with the window registry, draggable by the handle, brought to the front.
  void finishBuilding(engine::Node* handle);
};
