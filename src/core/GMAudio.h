#pragma once

// The one place that plays sounds: the player's sound switch and one operation per event, each
// bound to one short effect file under "audio/sound_ogg/", so that screens say what happened and
// never name files. Every effect plays once at full volume, and only while the switch is on.

#include <string>

#include "core/Singleton.h"

class GMAudio : public Singleton<GMAudio> {
 public:
  virtual bool getEnableAudio() const { return enableAudio_; }
  // Does not stop a sound that is playing and does not save the switch.
  virtual void setEnableAudio(bool enable) { enableAudio_ = enable; }

  void playSound(const std::string& file);
  void playMucsic(const std::string& file);
  // Nothing while the switch is off.
  void pauseAll();
  void resumeAll();
  void preLoadAll() {}
  void cbPreload(bool) {}

  // Hooks that play nothing.
  void repaceScene() {}
  void closePopUp() {}
  void closePopUpExtend() {}

  void clickUserInGame();
  void buttonClick();
  void showPopUp();
  void showPopUpExtend();
  void showToast();
  void userJoinTable();
  void userLeaveTable();
  void phom_StartGame();
  void phom_FireCard();
  void phom_GiveCard();
  void phom_EatCard();
  void phom_SendCard();
  void phom_SortCard();
  void phom_DownPhom();
  void phom_ancaychot();
  void phom_biancaychot();
  void addMoney();
  void subMoney();
  void phom_U();
  void phom_UTron();
  void phom_UDen();
  void phom_UKhan();
  void phom_nhat();
  void phom_nhi();
  void phom_ba();
  void phom_bet();
  void phom_mom();
  void binh_start();
  void binh_binhlung();
  void binh_binh();
  void binh_SoChi();
  void binh_thangsapham();
  void binh_thuasapham();
  void binh_thangsaplang();
  void binh_thuasaplang();
  void binh_hoacalang();
  void binh_endgame();
  void binh_sortdone();
  void bacay_chiabai();
  void bacay_start();
  void bacay_latbai();
  void poker_start();
  void poker_chia1Labai();
  void poker_money_raise();
  void poker_fold();
  void poker_win();
  void poker_lose();
  void chipIn();
  void xocdia_chipFly();
  void baccarat_chipFly();
  void xocdia_xocdia();

 private:
  friend class Singleton<GMAudio>;
  GMAudio();

  bool enableAudio_ = true;
};
