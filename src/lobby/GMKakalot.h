#pragma once

// The prize shop: scratch cards and devices bought with main currency, the player's redemption
// history with the cancelling of a pending one, and the sales agents. Offers and history come from
// the account service's "award" pages; redeeming and cancelling go over the main link. The offer
// lists are kept for the whole sign-in, so a shop opened again shows them without asking.

#include <optional>
#include <string>
#include <vector>

#include "engine/base/RefVector.h"
#include "lobby/GMKakalotData.h"
#include "net/GMJsonMessage.h"
#include "ui/GMDialogExtend.h"

namespace engine {
namespace ui {
class ListView;
class Widget;
}  // namespace ui
}  // namespace engine
class GMPayTab2;

class GMKakalot : public GMDialogExtend {
 public:
  static GMKakalot* create(GMBaseScene* scene);
  ~GMKakalot() override;

  // The offers of the sign-in: cards (mData1, by price) and devices (mData2, as received).
  static std::vector<KakalotValue2> mData1;
  static std::vector<KakalotValue2> mData2;
  // Empties both; each sign-in starts without offers.
  static void clearAllData();

  virtual bool getBlockTouch() const { return blockTouch_; }
  virtual void setBlockTouch(bool block) { blockTouch_ = block; }

  bool init(GMBaseScene* scene) override;
  void onEnter() override;
  void forceCloseWithCallBack() override;

  void onClickTab(GMPayTab2* tab);
  void Open(GMPayTab2* tab);
  void callbackHttp(const std::string& body);

  void onGMEventListItem(GMJsonMessage message);
  void onGMEventResponseItemKakalot(GMJsonMessage message);
  void onGMEventListInbox(GMJsonMessage message);
  void onGMEventCancelItem(GMJsonMessage message);

  // ---- pure parts, tested without a scene ----------------------------------------------------
  struct ListItems {
    int kind = 0;  // 1 cards, 2 devices
    int reserve = 0;
    std::vector<KakalotValue2> offers;  // those priced above 0, in order
  };
  // A "400004" body; nothing without its two parts.
  static std::optional<ListItems> parseListItem(const std::string& body);
  // A history body: the rows whose amount is above 0, in order.
  static std::vector<KakalotValueInbox2> parseInbox(const std::string& body);
  static void sortItemByValue(std::vector<KakalotValue2>& offers);
  // The offers `per` to a column, in order; the last column holds what is left.
  static std::vector<std::vector<KakalotValue2>> columns(const std::vector<KakalotValue2>& offers, size_t per);
  // The card's network picture from its name ("" for a name that names no network) and the
  // name's last blank-separated word.
  static std::string networkPicture(const std::string& name);
  static std::string lastWord(const std::string& name);
  // The operator's general agent, as the host configuration names it.
  static KakalotValueBoss2 generalAgent();
  // The three addresses of the award pages.
  struct Urls {
    std::string cards, devices, history;
  };
  static Urls urls(const std::string& host, int port, double userId);

  const engine::RefVector<GMPayTab2>& getTabs() const { return tabs_; }
  const engine::RefVector<engine::Node>& getPages() const { return pages_; }
  engine::ui::ListView* getCardList() const { return cards_; }
  engine::ui::ListView* getDeviceList() const { return devices_; }
  engine::ui::ListView* getHistoryList() const { return history_; }
  engine::ui::ListView* getAgentList() const { return agents_; }
  const std::vector<KakalotValueInbox2>& getInbox() const { return inbox_; }

 protected:
  GMKakalot() = default;

 private:
  void initTAb1(engine::Node* page);
  void initTAb2(engine::Node* page);
  void initTAb3(engine::Node* page);
  void initTAb4(engine::Node* page);
  void request(const std::string& url);
  void requestFailed();
  void createItemKakalotCards();
  engine::ui::Widget* createItem1(const std::vector<KakalotValue2>& column);
  engine::ui::Widget* createItem1_1(const KakalotValue2& offer);
  void createItemKakalotDevice();
  engine::ui::Widget* createItem2(const std::vector<KakalotValue2>& column);
  void createItemKakalotInbox(const KakalotValueInbox2& row);
  void createItemKakalotBoss(engine::ui::ListView* list, const KakalotValueBoss2& row, int rowNumber);
  void openConfirm(const KakalotValue2& offer);
  void openCancel(double id);
  // A text at z 10: a title (bold 34), or a medium 32 label centred in `width` by the node's
  // height, touchable when given a callback.
  engine::Node* createText(engine::Node* node, const std::string& text, const engine::Vec2& position, bool title,
                           float width = 0, const engine::Color4B& colour = engine::Color4B(255, 255, 255, 255),
                           std::function<void()> callback = nullptr);
  void createLine(engine::Node* node, const engine::Vec2& position, float length, bool vertical);

  engine::RefVector<GMPayTab2> tabs_;
  engine::RefVector<engine::Node> pages_;
  engine::ui::ListView* cards_ = nullptr;
  engine::ui::ListView* devices_ = nullptr;
  engine::ui::ListView* history_ = nullptr;
  engine::ui::ListView* agents_ = nullptr;
  std::vector<KakalotValueInbox2> inbox_;
  bool blockTouch_ = false;
  Urls urls_;
  bool registered_ = false;
};
