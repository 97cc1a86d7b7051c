#pragma once

// The table list of one game: each room's open tables plus one new-table tile per room, sorted
// by stake and fullness, with a switch that hides full tables. From here the player joins a
// table, opens a new one (with a balance check) or asks for a seat anywhere (quick play); the
// game's table scene takes over.

#include <optional>
#include <string>
#include <vector>

#include "engine/base/RefVector.h"
#include "lobby/GMItemTable.h"
#include "ui/GMBaseScene.h"

namespace engine {
class Label;
class Node;
}  // namespace engine
namespace engine::ui {
class ListView;
}
class GMCheckBoxFrame;
class GMClippingText;

class GMLobbyScene : public GMBaseScene {
 public:
  static GMLobbyScene* create();
  ~GMLobbyScene() override;
  void onEnter() override;
  bool init() override;
  void onBackButtonKey() override;
  void runServerMess_Slide(const std::string& text) override;
  void onChangeMoneySuccess() override { doRefreshRoom(); }
  void registerGMEvent() override;
  virtual bool getIsDisPlayFull() const { return IsDisPlayFull; }
  virtual void setIsDisPlayFull(bool display) { IsDisPlayFull = display; }

  void onGMEventEnterLobbyZone(GMJsonMessage message);
  void onReceiverListRoomInfo(const std::vector<GMItemRoomData>& rooms);
  void onReceiverListTableInfo(const std::vector<GMItemTableData>& records);
  void refreshDisplay();
  void addItemRoom(GMItemTable* tile, int row);
  void callBackEnterTable(GMItemTable* tile);
  void doQuickPlay();
  void doRefreshRoom();
  void disPlaySystemMessage(const std::string& text);
  void addIconDownUp(engine::Node* label);

  // Lower stakes first; within one stake fuller tables first, the new-table tile last.
  static float sortKey(const GMItemTableData& record);

  // The body of a zone's table list: rooms (type, stake, then tables), the last element of a
  // room possibly the zone's game id alone. Tables without an id or without players are left out.
  struct ZoneList {
    std::vector<GMItemRoomData> rooms;
    std::optional<int> gameId;
  };
  static ZoneList parseZoneList(const std::string& body);

  const engine::RefVector<GMItemTable>& getTiles() const { return tiles_; }
  engine::ui::ListView* getListView() const { return listView_; }
  GMCheckBoxFrame* getHideFullCheckBox() const { return hideFull_; }
  engine::Label* getTitleLabel() const { return title_; }
  GMClippingText* getSystemMessage() const { return systemMessage_; }

 protected:
  GMLobbyScene() = default;

 private:
  // Switches to the game's table scene; false (and a toast) when this client has none for it.
  bool goToTableScene();
  void buildScreen();

  engine::RefVector<GMItemTable> tiles_;
  bool IsDisPlayFull = true;
  bool built_ = false;
  engine::ui::ListView* listView_ = nullptr;
  engine::Label* title_ = nullptr;
  GMClippingText* systemMessage_ = nullptr;
  GMCheckBoxFrame* hideFull_ = nullptr;
};
