#pragma once

#include <string>

#include "core/Singleton.h"
#include "net/GMJsonMessage.h"

// Builds every request to the main game server: one operation per request, writing its command
// id and fields in a fixed order and sending it on the main connection. A request made while the
// connection is down is lost; replies arrive through the received-message queue under the same id.
class GMSendData : public Singleton<GMSendData> {
 public:
  virtual bool getGMReconnect() const { return GMReconnect; }
  virtual void setGMReconnect(bool value) { GMReconnect = value; }

  void send(const GMJsonMessage& message);

  // Sign-in and account.
  void ping();
  void loginWithToken(const std::string& userName, const std::string& token);
  void enterZone(int gameId, double value);
  void changeMoneyType();
  void requestCurrentMoney();
  void changePassword(const std::string& oldPassword, const std::string& newPassword, const std::string& confirm);
  // The display-name change sends the name between two texts the client leaves empty.
  void editUserInfo(const std::string& first, const std::string& displayName, const std::string& third);
  void changeAvartar(const std::string& avatarId);
  void getplayerInfo(double userId);
  void requestChangeZevaToXu(double amount);
  void paymentByCards(bool mainCurrency, const std::string& provider, const std::string& code, const std::string& serial);
  void requestListSMSDesc();
  void requestDecsSMSActiveAccount();
  void requestKakalot(int itemId);
  void requestKakalotInbox();
  void requestCancelKakalot(double itemId);

  // Lobby and table.
  void enterNewTable(int tableValue, int roomValue, double stake, double buyIn);
  void enterTable(double tableId);
  void sitDown(double tableId, double buyIn);
  void quickPlay(int gameId);
  void leaveTable(double tableId);
  void startGame(double tableId);
  void ready(double tableId, bool isReady);
  void chat(double tableId, const std::string& text);
  void listUserFree();
  void invite(double tableId, double userId);
  void declineAllInvite();
  void acceptInvite(double tableId, double inviterId);
  void kickUser(double tableId, double userId);
  void reconnect();

  // Card games.
  void danhBai(int gameId, double tableId, const std::string& cards, bool pass);
  void baoSam(double tableId, bool declare);
  void changeSettingTLMN(double tableId, int maxUsers, double settingsBet, bool showCards);
  void fireCard(int gameId, double tableId, int cardId);
  void receiverCard(double tableId);
  void eattingCard(double tableId);
  void downPHOM(double tableId, int uType, const std::string& melds, int cardId);
  void guiPHOM(double tableId, double ownerId, int cardId, int meldIndex);
  // The table sends both first flags true.
  void changeSettingPhom(double tableId, int seats, double value, bool firstFlag, bool secondFlag, bool taiGuiUDen);
  void changeSettingBINH(double tableId, int seats, double value);
  void binhSortDone(double tableId, bool done, const std::string& cards);
  void binhBaoBinh(double tableId, const std::string& cards);
  void latBai(double tableId, int cardId, int position);
  void bet(double gameId, double tableId, double amount);
  void requestBringMoney(double tableId, double amount);
  void keCua(double tableId, double userId, double amount);
  void danhBien(double tableId, double fromId, double toId, double amount);
  void datGa(double tableId, double userId);
  void banChuong(double tableId, double userId);
  void muaChuong(double tableId, double sellerId, double buyerId);
  void requestXocDiaListPlayer(double myUserId, double tableId);
  void slotGame(int userId, int slotId);
  void outSlotGame(int userId, int slotId);
  void betSlots(int bet, bool currency, int bet2, const std::string& lines, int slotId, int level);

  // The lowercase hexadecimal MD5 of a text, as the password change sends it.
  static std::string md5Hex(const std::string& text);
  // How the signed-in record keeps the password once the sign-in is done: a digest with a salt
  // drawn once per run, so the clear text is neither held for the run nor comparable across runs.
  static std::string passwordDigest(const std::string& password);

 private:
  friend class Singleton<GMSendData>;
  GMSendData() = default;

  bool GMReconnect = false;
};
