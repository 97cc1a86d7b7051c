#pragma once

// Steps the door-betting table scenes (Baccarat, Xoc Dia) take alike: the table chat, the invite
// and profile popups, the way back to the lobby, a refused bet's notice, the history answer to
// another player.
#include <functional>
#include <string>
#include <vector>

#include "casino/common/TableRules.h"
#include "net/GMUserInfoData.h"
#include "table/GMUserFreeData.h"

class GMBaseChat;
class GMBaseScene;
namespace engine {
class SpriteFrame;
}

namespace casino {

// Shows the table chat of `scene`, made and added on first use (`chat` is the one made before,
// or null); returns it, or null when it cannot be made. A line typed goes to the table
// `tableId` holds at that moment, then to `showMine`.
GMBaseChat* openTableChat(GMBaseScene& scene, GMBaseChat* chat, const double& tableId,
                          std::function<void(const std::string& line)> showMine);

// The invite popup over `scene`: one player or all of `players` invited to the table `tableId`
// holds when the button is touched.
void showInviteDialog(GMBaseScene& scene, const std::vector<GMUserFreeData>& players, const double& tableId);

// A player's profile over `scene`, offering the kick button on another player's profile, with
// `picture` (his seat's) when there is one; without it the popup keeps its own.
void showPlayerInfo(GMBaseScene& scene, const GMUserInfoData& info, double tableId, engine::SpriteFrame* picture);

// Replaces `scene` with the lobby, which shows `toast` (if any) once entered, and enters the
// game's zone again.
void backToLobby(GMBaseScene& scene, const std::string& toast);

// Whether `check` lets a bet go; a refusal's notice (with `doorLimit` for a full door) goes to
// `show`.
bool betGoes(BetCheck check, double doorLimit, const std::function<void(const std::string& notice)>& show);

// Answers another player's history request for the table `tableId`.
void sendHistory(double tableId, const std::vector<int>& codes);

}  // namespace casino
