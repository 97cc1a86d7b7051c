#pragma once

// The constants every screen shares: fonts, sprite sheets, settings keys, separators, layering,
// dialog times, colours and the banned chat words. They are built before the first scene and
// never change.

#include <string>
#include <vector>

#include "engine/base/RefVector.h"
#include "engine/base/Types.h"
#include "engine/scene/Node.h"

// Fonts (TTF files, relative to the resources folder).
inline const std::string kFontSystem2BigBold = "fonts/Roboto-Black.ttf";
inline const std::string kFontSystem2Bold = "fonts/Roboto-Medium.ttf";
inline const std::string kFontSystem2Medium = "fonts/Roboto-Regular.ttf";
inline const std::string kFontSystem2Italic = "fonts/Roboto-Italic.ttf";
inline const std::string kFontSystem2ItalicBold = "fonts/RobotoCondensed-BoldItalic.ttf";

// Sprite sheets: the description file of each sheet and the key its frames are registered under.
inline const std::string kPathSysDialog = "sysdialog.plist";
inline const std::string kKeySysDialog = "sys_dialog";
inline const std::string kPathSysDialog_Extend = "sysdialog_extend.plist";
inline const std::string kKeySysDialog_Extend = "sysdialog_extend";
inline const std::string kPathRes = "res.plist";
inline const std::string kKeyRes = "res";
inline const std::string kPathCards = "cards.plist";
inline const std::string kKeyCards = "cards";
inline const std::string kPathLobby = "lobby.plist";
inline const std::string kKeyLobby = "lobby";
inline const std::string kPathPhom = "phom.plist";
inline const std::string kKeyPhom = "phom";
inline const std::string kPathSelectGame = "select_game.plist";
inline const std::string kKeySelectGame = "select_game";
inline const std::string kPathChat = "chat.plist";
inline const std::string kKeyChat = "chat";
inline const std::string kPathBinh = "binh.plist";
inline const std::string kKeyBinh = "binh";
inline const std::string kPathMiniGame = "mini_game.plist";
inline const std::string kKeyMiniGame = "mini_game";
inline const std::string kPathPoker = "poker.plist";
inline const std::string kKeyPoker = "poker";
inline const std::string kPathSam = "sam.plist";
inline const std::string kKeySam = "sam";
inline const std::string kPathLieng = "lieng.plist";
inline const std::string kKeyLieng = "lieng";
inline const std::string kPathXocDia = "xocdia.plist";
inline const std::string kKeyXocDia = "xocdia";
inline const std::string kPathBaccarat = "baccarat.plist";
inline const std::string kKeyBaccarat = "baccarat";

// Keys of the settings store. The defaults are the ones every reader passes.
inline const std::string k_Save_User = "username";      // text, default empty
inline const std::string k_Save_Pass = "password";      // key of the remembered password (kept in protected storage)
inline const std::string k_RememberPass = "rememberPass";  // bool, default true
inline const std::string kVibrate = "vibrate";          // bool, default true
inline const std::string kSoundOn = "sound_enable";     // bool, default true
inline const std::string kInviteOn = "invite_enable";   // bool, default true
inline const std::string kNewEmail = "has_new_email";   // bool, default false
inline const std::string kAutoReady = "kAutoReady";     // bool, default false

// Field separators of the message format: single bytes 0x01 to 0x05.
inline const std::string SEPERATOR_ELEMENT = "\x01";
inline const std::string SEPERATOR_ARRAY = "\x02";
inline const std::string SEPERATOR_DIFF_ARRAY = "\x03";
inline const std::string SEPERATOR_MID = "\x04";
inline const std::string SEPERATOR_N5 = "\x05";

// Layering: ordinary dialogs lie at 1000 over the dimming layer at 999, the reconnect layer at
// 1009, the mini-game menu at 998; large dialogs at 991 over the layer at 990, server notices at
// 992, the mini-game waiting spinner at 993.
inline constexpr int kZoderShadow = 999;
inline constexpr int kZoderShadowExtend = 990;

// Timing (seconds).
inline constexpr float kDialogTimeShow = 0.2f;
inline constexpr float kDialogTimeHiden = 0.15f;
inline constexpr float kTimeLoading = 4.5f;

// Cards on the tables: the scale of a card lying on the table away from the local hand, the time a
// selected hand card takes to rise or drop, a Phom turn in seconds, and the centre of the Phom
// table where the deck lies.
inline constexpr float kScaleCardsPhom = 0.6f;
inline constexpr float kPhomClickCardHands = 0.05f;
inline constexpr float kTimeThinkingPhom = 28.0f;
inline const engine::Vec2 kPhomPositionCardsCenter{640, 405};

// Two-currency mode: the game-server login reply carries the second balance and the
// table-opening request carries the currency field.
inline constexpr bool kEnable2Money = true;

// Colours.
inline constexpr engine::Color3B kColorButtonText{40, 40, 40};          // dark button captions
inline constexpr engine::Color4B kColorMoneyWin{251, 239, 35, 255};     // money won, floating money
inline constexpr engine::Color4B kColorMoneyLoss{255, 0, 0, 255};       // money lost
inline constexpr engine::Color4B kColorEffectText{0, 213, 235, 255};    // effect texts over the tables

// Words the in-table chat masks, in this order.
inline const std::vector<std::string> listChatBanned = {"dkm", "lon", "dit", "djt", "buoi", "vl", "vkl"};

// The empty node list a search returns when it finds nothing.
inline const engine::RefVector<engine::Node> vecNull;
