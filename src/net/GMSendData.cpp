/*
 * Turns each client action into one GMJsonMessage and sends it over the main connection. A method
 * starts a message with its command id, writes the fields, and passes it to send, which wraps it
 * in the JSON envelope and hands it to SFSConnection. Account values are read from GMCommon at the
 * moment of the call. Fields carry no names, only positions, so adding, dropping or reordering a
 * write shifts the meaning of those after it. MD5 helpers at the end serve the password fields.
 */
#include "net/GMSendData.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <random>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMEngine.h"
#include "net/GMCommandID.h"
#include "net/SFSConnection.h"

namespace {

// Returns a copy, so a method that keeps it in a local takes all its account fields from one
// moment.
GM_ME_Data me() { return GMCommon::getInstance()->meData; }

GMJsonMessage message(const char* cmd) { return GMJsonMessage(cmd); }

// The many commands whose fields are all numbers written as doubles, in order.
GMJsonMessage doubles(const char* cmd, std::initializer_list<double> fields) {
  // {7, 1500, 200} becomes the fields "7", "1500" and "200". Since writeDouble prints no fraction
  // or exponent, an id held as a double looks the same as one written by writeInt; whole numbers
  // stay exact up to 2^53.
  GMJsonMessage m = message(cmd);
  for (double field : fields) m.writeDouble(field);
  return m;
}

std::string deviceId() { return GMEngine::getInstance()->getDeviceID(); }

}  // namespace

// The one way out for every message here, so the escaping and the log rule for secret commands in
// getDataSender apply to all of them.
void GMSendData::send(const GMJsonMessage& message) {
  SFSConnection::getInstance()->sendGMMessage(message.getDataSender("base"));
}

void GMSendData::ping() {
  GMJsonMessage m = message(cmdPing);
  m.writeBool(true);
  send(m);
}

// GMReconnectBase::connectSuccess calls this after each successful connect, with a name and token
// from one copy of the account data. The message has eleven fields, and the fixed numbers hold
// their places among them.
void GMSendData::loginWithToken(const std::string& userName, const std::string& token) {
  GMCommon* common = GMCommon::getInstance();
  GMJsonMessage m = message(cmdLogin);
  m.writeUTF(userName);
  m.writeUTF(token);
  // The constant fields are what the server expects of this client build.
  m.writeInt(2);
  m.writeInt(8);
  m.writeUTF(common->getPartnerID());
  m.writeUTF(common->getRefCode());
  m.writeInt(0);
  m.writeInt(8);
  m.writeUTF(deviceId());
  m.writeInt(0);
  m.writeInt(GMReconnect ? 1 : 0);
  send(m);
}

void GMSendData::enterZone(int gameId, double value) {
  GMJsonMessage m = message(cmdEnterZone);
  m.writeInt(gameId);
  m.writeInt(1);
  m.writeDouble(value);
  send(m);
}

void GMSendData::changeMoneyType() {
  GM_ME_Data data = me();
  GMJsonMessage m = message(cmdChangeMoneyType);
  m.writeDouble(data.userId);
  // With real money active now this writes "0", otherwise "1".
  m.writeBool(!data.isRealMoney);  // the currency to switch to
  send(m);
}

void GMSendData::requestCurrentMoney() {
  GMJsonMessage m = message(cmdCurrentMoney);
  m.writeDouble(me().userId);
  send(m);
}

void GMSendData::changePassword(const std::string& oldPassword, const std::string& newPassword,
                                const std::string& confirm) {
  GMJsonMessage m = message(cmdChangePassword);
  // The digests are sent instead of the typed texts. They must come from md5Hex and not
  // passwordDigest, whose salt differs from run to run and would give a value that nothing outside
  // this process could match. The new password and its confirmation are sent without being
  // compared here.
  m.writeUTF(md5Hex(oldPassword));
  m.writeUTF(md5Hex(newPassword));
  m.writeUTF(md5Hex(confirm));
  send(m);
}

void GMSendData::editUserInfo(const std::string& first, const std::string& displayName, const std::string& third) {
  // An empty text is still written: join keeps its separator, so the later fields stay in place.
  GMJsonMessage m = message(cmdChangeName);
  m.writeUTF(first);
  m.writeUTF(displayName);
  m.writeUTF(third);
  send(m);
}

void GMSendData::changeAvartar(const std::string& avatarId) {
  GMJsonMessage m = message(cmdChangeAvartar);
  // With an empty id the joined fields are empty too, and value() then gives the command id alone,
  // without the 0x04.
  m.writeUTF(avatarId);
  send(m);
}

void GMSendData::getplayerInfo(double userId) { send(doubles(cmdGetPlayerInfo, {userId})); }

void GMSendData::requestChangeZevaToXu(double amount) {
  GMJsonMessage m = message(cmdChangeZevaToXu);
  m.writeDouble(me().userId);
  m.writeDouble(amount);
  send(m);
}

void GMSendData::paymentByCards(bool mainCurrency, const std::string& provider, const std::string& code,
                                const std::string& serial) {
  std::string upper = serial;
  // The lambda takes unsigned char because std::toupper is undefined for negative values, which a
  // plain char can hold for bytes above 0x7F.
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  GMJsonMessage m = message(cmdPaymentByCards);
  m.writeUTF(provider);
  // The serial goes before the code, the reverse of the parameter order.
  m.writeUTF(upper);
  m.writeUTF(code);
  m.writeUTF(GMCommon::getInstance()->getRefCode());
  m.writeUTF(mainCurrency ? "2" : "1");
  send(m);
}

void GMSendData::requestListSMSDesc() {
  GMJsonMessage m = message(cmdSmsDesc);
  m.writeUTF(GMCommon::getInstance()->getPartnerID());
  send(m);
}

// No fields are written, so the value is just the command id.
void GMSendData::requestDecsSMSActiveAccount() { send(message(cmdSmsActiveAccount)); }

void GMSendData::requestKakalot(int itemId) {
  GMJsonMessage m = message(cmdKakalotRedeem);
  m.writeInt(itemId);
  send(m);
}

void GMSendData::requestKakalotInbox() { send(message(cmdKakalotInbox)); }

void GMSendData::requestCancelKakalot(double itemId) { send(doubles(cmdKakalotCancel, {itemId})); }

void GMSendData::enterNewTable(int tableValue, int roomValue, double stake, double buyIn) {
  // The fields do not follow the parameter order, and the last two are optional. For (1, 5, 100,
  // 2000) with kEnable2Money set, they are "5", "0", "100", "1", "2000"; without it the "1" is
  // left out and the buy-in moves up to fourth place. A buy-in of zero or less is omitted, not
  // written as "0".
  GMJsonMessage m = message(cmdEnterTableNew);
  m.writeInt(roomValue);
  m.writeInt(0);
  m.writeDouble(stake);
  if (kEnable2Money) m.writeInt(tableValue);
  if (buyIn > 0) m.writeDouble(buyIn);
  send(m);
}

void GMSendData::enterTable(double tableId) { send(doubles(cmdEnterTable, {tableId})); }

void GMSendData::sitDown(double tableId, double buyIn) {
  GMJsonMessage m = message(cmdDataTableGuest);
  m.writeDouble(tableId);
  // As in enterNewTable, no buy-in means no field: the message then holds the table id alone.
  if (buyIn > 0) m.writeDouble(buyIn);
  send(m);
}

void GMSendData::quickPlay(int gameId) {
  GMJsonMessage m = message(cmdQuickPlay);
  m.writeInt(gameId);
  send(m);
}

void GMSendData::leaveTable(double tableId) { send(doubles(cmdUserLeaveTable, {tableId})); }

void GMSendData::startGame(double tableId) { send(doubles(cmdStartGame, {tableId})); }

void GMSendData::ready(double tableId, bool isReady) {
  GMJsonMessage m = message(cmdUserReady);
  m.writeDouble(tableId);
  m.writeBool(isReady);
  send(m);
}

void GMSendData::chat(double tableId, const std::string& text) {
  GMJsonMessage m = message(cmdChat);
  m.writeDouble(tableId);
  // Passed on as typed; getDataSender escapes quotation marks and backslashes when it builds the
  // envelope.
  m.writeUTF(text);
  m.writeBool(false);
  send(m);
}

void GMSendData::listUserFree() {
  GMJsonMessage m = message(cmdListUserFree);
  m.writeBool(false);
  send(m);
}

void GMSendData::invite(double tableId, double userId) { send(doubles(cmdInvite, {tableId, userId})); }

void GMSendData::declineAllInvite() { send(message(cmdDeclineAllInvite)); }

void GMSendData::acceptInvite(double tableId, double inviterId) {
  // Both flags are fixed to true, so this can only accept; refusing goes through declineAllInvite,
  // a separate command.
  GMJsonMessage m = message(cmdAcceptInvite);
  m.writeDouble(tableId);
  m.writeBool(true);
  m.writeDouble(inviterId);
  m.writeBool(true);
  send(m);
}

void GMSendData::kickUser(double tableId, double userId) { send(doubles(cmdKickUser, {tableId, userId})); }

void GMSendData::reconnect() {
  // One copy serves the whole message, so name, user, table and game belong together.
  GM_ME_Data data = me();
  GMJsonMessage m = message(cmdReconnect);
  m.writeInt(4);
  m.writeUTF(data.userName);
  m.writeDouble(data.userId);
  m.writeDouble(data.tableId);
  m.writeInt(data.gameId);
  // Two values joined by an inner separator and written as a single field, the sixth of eight.
  m.writeUTF(GMCommon::intToStr(data.tableValue) + SEPERATOR_DIFF_ARRAY + "1");
  m.writeInt(7);
  m.writeInt(0);
  send(m);
}

void GMSendData::danhBai(int gameId, double tableId, const std::string& cards, bool pass) {
  GMJsonMessage m = message(cmdNextTurn);
  m.writeInt(gameId);
  m.writeDouble(tableId);
  // A pass is told by the missing field: two fields instead of three, and cards is ignored.
  // fireCard uses the same command with a numeric card id in this third place.
  if (!pass) m.writeUTF(cards);
  send(m);
}

void GMSendData::baoSam(double tableId, bool declare) {
  GMJsonMessage m = message(cmdBaoSam);
  m.writeDouble(tableId);
  m.writeBool(declare);
  send(m);
}

void GMSendData::changeSettingTLMN(double tableId, int maxUsers, double settingsBet, bool showCards) {
  // Three methods send cmdChangeSetting with different layouts: four fields here, six in
  // changeSettingPhom, three in changeSettingBINH. Only the table id, the integer and the amount
  // at the start are laid out alike.
  GMJsonMessage m = message(cmdChangeSetting);
  m.writeDouble(tableId);
  m.writeInt(maxUsers);
  m.writeDouble(settingsBet);
  m.writeBool(showCards);
  send(m);
}

void GMSendData::fireCard(int gameId, double tableId, int cardId) {
  GMJsonMessage m = message(cmdNextTurn);
  m.writeInt(gameId);
  m.writeDouble(tableId);
  m.writeInt(cardId);
  send(m);
}

void GMSendData::receiverCard(double tableId) { send(doubles(cmdBocBai, {tableId})); }

void GMSendData::eattingCard(double tableId) { send(doubles(cmdAnBai, {tableId})); }

void GMSendData::downPHOM(double tableId, int uType, const std::string& melds, int cardId) {
  GMJsonMessage m = message(cmdHaPhom);
  m.writeDouble(tableId);
  m.writeInt(uType);
  // Sent exactly as the caller built it; nothing here parses or checks the text.
  m.writeUTF(melds);
  m.writeInt(cardId);
  send(m);
}

void GMSendData::guiPHOM(double tableId, double ownerId, int cardId, int meldIndex) {
  GMJsonMessage m = message(cmdGuiPhom);
  m.writeDouble(tableId);
  m.writeDouble(ownerId);
  m.writeInt(cardId);
  m.writeInt(meldIndex);
  send(m);
}

void GMSendData::changeSettingPhom(double tableId, int seats, double value, bool firstFlag, bool secondFlag,
                                   bool taiGuiUDen) {
  GMJsonMessage m = message(cmdChangeSetting);
  m.writeDouble(tableId);
  m.writeInt(seats);
  m.writeDouble(value);
  m.writeBool(firstFlag);
  m.writeBool(secondFlag);
  m.writeBool(taiGuiUDen);
  send(m);
}

void GMSendData::changeSettingBINH(double tableId, int seats, double value) {
  GMJsonMessage m = message(cmdChangeSetting);
  m.writeDouble(tableId);
  m.writeInt(seats);
  m.writeDouble(value);
  send(m);
}

void GMSendData::binhSortDone(double tableId, bool done, const std::string& cards) {
  GMJsonMessage m = message(cmdSortDone);
  m.writeDouble(tableId);
  // When not done, only the table id is sent and cards is ignored.
  if (done) m.writeUTF(cards);
  send(m);
}

void GMSendData::binhBaoBinh(double tableId, const std::string& cards) {
  GMJsonMessage m = message(cmdBaoBinh);
  m.writeDouble(tableId);
  m.writeBool(true);
  m.writeUTF(cards);
  send(m);
}

void GMSendData::latBai(double tableId, int cardId, int position) {
  GMJsonMessage m = message(cmdLatBai);
  m.writeDouble(tableId);
  m.writeInt(cardId);
  m.writeInt(position);
  send(m);
}

// The game id goes through writeDouble here, yet gives the same text as writeInt: 12 becomes "12"
// either way.
void GMSendData::bet(double gameId, double tableId, double amount) { send(doubles(cmdBet, {gameId, tableId, amount})); }

void GMSendData::requestBringMoney(double tableId, double amount) { send(doubles(cmdBringMoney, {tableId, amount})); }

void GMSendData::keCua(double tableId, double userId, double amount) { send(doubles(cmdKeCua, {tableId, userId, amount})); }

void GMSendData::danhBien(double tableId, double fromId, double toId, double amount) {
  send(doubles(cmdDanhBien, {tableId, fromId, toId, amount}));
}

void GMSendData::datGa(double tableId, double userId) { send(doubles(cmdDatGa, {tableId, userId})); }

void GMSendData::banChuong(double tableId, double userId) { send(doubles(cmdBanChuong, {tableId, userId})); }

void GMSendData::muaChuong(double tableId, double sellerId, double buyerId) {
  send(doubles(cmdMuaChuong, {tableId, sellerId, buyerId}));
}

void GMSendData::requestXocDiaListPlayer(double myUserId, double tableId) {
  send(doubles(cmdXocDiaListPlayer, {myUserId, tableId}));
}

void GMSendData::slotGame(int userId, int slotId) {
  GMJsonMessage m = message(cmdSlotJoin);
  // The user id is an int here, while most account messages write it as a double; the text is the
  // same for ids that fit.
  m.writeInt(userId);
  m.writeInt(slotId);
  send(m);
}

void GMSendData::outSlotGame(int userId, int slotId) {
  GMJsonMessage m = message(cmdSlotLeave);
  m.writeInt(userId);
  m.writeInt(slotId);
  send(m);
}

void GMSendData::betSlots(int bet, bool currency, int bet2, const std::string& lines, int slotId, int level) {
  GMJsonMessage m = message(cmdSlotBet);
  m.writeInt(bet);
  m.writeBool(currency);
  m.writeInt(bet2);
  m.writeUTF(lines);
  // Fifth place here, after the lines text, whereas slotGame and outSlotGame write it second.
  m.writeInt(slotId);
  m.writeInt(level);
  send(m);
}

std::string GMSendData::passwordDigest(const std::string& password) {
  // Made once, at the first call, and kept until the process ends. Equal passwords therefore give
  // equal digests within one run but not across runs, so a digest must not be stored for later or
  // sent for comparison elsewhere.
  static const std::string salt = [] {
    std::random_device device;
    std::string out;
    for (int i = 0; i < 4; ++i) out += std::to_string(device());
    return out;
  }();
  return md5Hex(salt + password);
}

// RFC 1321.
std::string GMSendData::md5Hex(const std::string& text) {
  static constexpr uint32_t k[64] = {
      0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
      0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
      0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
      0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
      0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
      0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
      0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
      0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
  // Rotation for each round, indexed in step with k. The values run from 4 to 23, so 32 - r[i]
  // stays between 9 and 28 and neither shift below reaches the undefined width of 32.
  static constexpr int r[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
  std::string data = text;
  // Taken from the text before padding, since the length field must not count the padding.
  const uint64_t bits = static_cast<uint64_t>(text.size()) * 8;
  // The marker byte is added even when the text already fills a block; zeros then leave exactly 8
  // bytes for the length. 3 bytes grow to 4, then 56, then 64: one block. 56 bytes grow to 57,
  // then 120, then 128: two blocks.
  data += '\x80';
  while (data.size() % 64 != 56) data += '\0';
  // Lowest byte first: a 3-byte text has 24 bits, stored as 0x18 and seven zero bytes.
  for (int i = 0; i < 8; ++i) data += static_cast<char>((bits >> (8 * i)) & 0xFF);

  uint32_t h[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  // The padded size is a multiple of 64, so the last block is whole. h carries the result of each
  // block into the next.
  for (size_t block = 0; block < data.size(); block += 64) {
    uint32_t w[16];
    for (int i = 0; i < 16; ++i) {
      // Read as unsigned char so that bytes above 0x7F are not sign-extended into the higher bits.
      // Assembling by shifts gives the same word on any host: "abc" and the marker make
      // 0x80636261.
      const auto* p = reinterpret_cast<const unsigned char*>(data.data() + block + 4 * i);
      w[i] = uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
    }
    uint32_t a = h[0], b = h[1], c = h[2], d = h[3];
    for (int i = 0; i < 64; ++i) {
      uint32_t f;
      int g;
      if (i < 16) {
        f = (b & c) | (~b & d);
        g = i;
      } else if (i < 32) {
        f = (d & b) | (~d & c);
        // Each group of 16 rounds uses every word once, in its own order: this one starts 1, 6,
        // 11, the next 5, 8, 11, the last 0, 7, 14.
        g = (5 * i + 1) % 16;
      } else if (i < 48) {
        f = b ^ c ^ d;
        g = (3 * i + 5) % 16;
      } else {
        f = c ^ (b | ~d);
        g = (7 * i) % 16;
      }
      // The order matters: d is saved before it is overwritten, c takes b before b changes, and a
      // keeps its old value until x has used it. f was computed from the old b, c and d.
      uint32_t next = d;
      d = c;
      c = b;
      uint32_t x = a + f + k[i] + w[g];
      // A left rotation. The sums wrap modulo 2^32, as the algorithm needs and unsigned arithmetic
      // guarantees.
      b = b + ((x << r[i]) | (x >> (32 - r[i])));
      a = next;
    }
    h[0] += a;
    h[1] += b;
    h[2] += c;
    h[3] += d;
  }
  std::string hex;
  char byte[3];
  for (uint32_t v : h)
    for (int i = 0; i < 4; ++i) {
      // Lowest byte of each word first, so 0x67452301 would print as "01234567". The zero padding
      // keeps two digits per byte, which makes the result always 32 characters long.
      std::snprintf(byte, sizeof byte, "%02x", (v >> (8 * i)) & 0xFF);
      hex += byte;
    }
  return hex;
}
