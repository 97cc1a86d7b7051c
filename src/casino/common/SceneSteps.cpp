/*
 * Carries out steps that table scenes share: chat, invite and profile popups, the return to the
 * lobby, the verdict on a bet and the sending of the history. The functions keep no state of their
 * own and work on the scene and values passed in. Each popup goes on the scene above
 * kZoderShadowExtend, and if it cannot be created the step ends there.
 */
#include "casino/common/SceneSteps.h"

#include "casino/common/TableRules.h"
#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "lobby/GMLobbyScene.h"
#include "net/GMCommandID.h"
#include "net/GMSendData.h"
#include "table/GMBaseChat.h"
#include "table/GMDialogInvite.h"
#include "table/GMUserInfoUI.h"
#include "ui/GMBaseScene.h"

namespace casino {

// Keep the returned chat and pass it in next time: it is created and wired only when `chat` is
// null, and a later `showMine` is ignored. The callback refers to the caller's `tableId` and reads
// it at each send, so that variable must outlive the chat.
GMBaseChat* openTableChat(GMBaseScene& scene, GMBaseChat* chat, const double& tableId,
                          std::function<void(const std::string& line)> showMine) {
  if (!chat) {
    chat = GMBaseChat::create(&scene);
    if (!chat) return nullptr;
    scene.addChild(chat, kZoderShadowExtend + 1);
    chat->setCallBackChat([&tableId, showMine = std::move(showMine)](const std::string& line) {
      if (line.empty()) return;
      GMSendData::getInstance()->chat(tableId, line);
      showMine(line);
    });
  }
  chat->show();
  return chat;
}

void showInviteDialog(GMBaseScene& scene, const std::vector<GMUserFreeData>& players, const double& tableId) {
  GMDialogInvite* dialog = GMDialogInvite::create(&scene);
  if (!dialog) return;
  dialog->showWithDAta(players);
  scene.addChild(dialog, kZoderShadowExtend + 1);
  dialog->setPosition(scene.getVisibleSize().width / 2, scene.getVisibleSize().height / 2);
  dialog->setCallBackOnInvite([&tableId](double userId) { GMSendData::getInstance()->invite(tableId, userId); });
  // `players` is copied because the caller's list may be gone when the button is pressed. The
  // table id is still held by reference and must outlive the dialog.
  dialog->setCallBackOnConfirm([&tableId, players] {
    for (const GMUserFreeData& player : players) GMSendData::getInstance()->invite(tableId, player.userId);
  });
  dialog->show();
}

void showPlayerInfo(GMBaseScene& scene, const GMUserInfoData& info, double tableId, engine::SpriteFrame* picture) {
  // The door tables offer the kick on anyone's profile, as a table owner's (the popup leaves it
  // off the player's own).
  GMUserInfoUI* popup = GMUserInfoUI::create(&scene, info, true, tableId);
  if (!popup) return;
  scene.addChild(popup, kZoderShadowExtend + 1);
  popup->setPosition(scene.getVisibleSize().width / 2, scene.getVisibleSize().height / 2);
  if (picture) popup->changeAvartar(picture);
  popup->show();
}

void backToLobby(GMBaseScene& scene, const std::string& toast) {
  GMCommon* common = GMCommon::getInstance();
  GMLobbyScene* lobby = GMLobbyScene::create();
  if (lobby) {
    // Set before the scenes are swapped, so the callback is in place when the lobby is entered.
    if (!toast.empty()) lobby->setCallBackOnEnter([lobby, toast] { lobby->showGMToast(toast); });
    common->replaceScene(&scene, lobby);
  }
  // Sent even when no lobby scene could be created.
  GMSendData::getInstance()->enterZone(common->meData.gameId, 0);
}

bool betGoes(BetCheck check, double doorLimit, const std::function<void(const std::string& notice)>& show) {
  const GMCommon* common = GMCommon::getInstance();
  switch (check) {
    case BetCheck::NotEnoughMoney:
      show(common->getStringforKey("xocdia_not_enough_money_to_bet"));
      return false;
    case BetCheck::DoorLimit:
      show(noMoreBetText(common->getStringforKey("xocdia_no_more_bet"), GMCommon::addDot(doorLimit)));
      return false;
    case BetCheck::Ok:
      return true;
  }
  // Reached only by a value outside the three cases, which counts as a refusal without a notice.
  return false;
}

void sendHistory(double tableId, const std::vector<int>& codes) {
  GMJsonMessage reply(cmdTransHistory);
  reply.writeDouble(tableId);
  reply.writeUTF(historyText(codes));
  GMSendData::getInstance()->send(reply);
}

}  // namespace casino
