#include "lobby/GMGroup2Game.h"

#include <new>

#include "core/GMConstants.h"
#include "lobby/GMSelectGame.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMPressScale.h"

namespace {

// Heights of the two tiles' centres above the column picture's bottom edge: the picture is a thin
// bar where the two tiles meet, the bottom tile hanging below it.
constexpr float kTopY = 160;
constexpr float kBottomY = -120;
constexpr float kTouchedScale = 1.2f;

}  // namespace

GMGroup2Game* GMGroup2Game::create() {
  auto* group = new (std::nothrow) GMGroup2Game();
  return engine::autoreleaseOrDelete(group, group && group->init());
}

bool GMGroup2Game::initWith2Game(int indexTop, int indexBottom) {
  loadFrameTexture(kKeySelectGame, "sg2game.png");
  top_ = addGame(indexTop, kTopY);
  bottom_ = addGame(indexBottom, kBottomY);
  return true;
}

GMButtonFrame* GMGroup2Game::addGame(int index, float y) {
  if (index < 0 || index >= kSizeZone) return nullptr;
  const std::string& icon = kListZone[index].icon;
  GMButtonFrame* button = GMButtonFrame::create(kKeySelectGame, icon, kKeySelectGame, icon);
  if (!button) return nullptr;
  button->setPosition(getContentSize().width / 2, y);
  button->setTag(index);
  GMPressScale::attach(button, 1.0f, kTouchedScale, [this, index] {
    if (callbackGoGame_) {
      // A copy: going to a game may replace the scene that holds this column.
      std::function<void(int)> go = callbackGoGame_;
      go(index);
    }
  });
  addChild(button);
  return button;
}
