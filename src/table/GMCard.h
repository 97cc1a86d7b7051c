#pragma once

// The sprite of one playing card at every card table: its face or back, its id (1..52), number
// and suit, and the moves of dealing, flipping, taking, raising a selected card and sorting.
// Number = (id - 1) % 13 + 1 (1 the ace, 11..13 jack, queen, king); suit block = (id - 1) / 13,
// blocks 0..3 "BICH", "TEP", "RO", "CO"; kind = block + 1.

#include <string>

#include "engine/base/Types.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

// What a card id means, apart from any sprite. `swapped` is the rule of the servers whose first
// two suit blocks are exchanged (Tien Len, Sam): block 0 is "TEP" and block 1 "BICH".
struct GMCardFace {
  int id = 0;
  int number = 0;
  int kind = 0;
  std::string name;
  int image = 0;  // the number of the face picture "poker%d.png"

  static GMCardFace of(int id, bool swapped = false);
};

class GMCard : public engine::Node {
 public:
  static GMCard* create();
  bool init() override;

  // The card's rectangle in world coordinates (the face's size, centred on the card).
  virtual engine::Rect getBoundingBox();
  virtual int getIndex() const { return id_; }
  virtual bool getReadyFire() const { return readyFire_; }
  virtual void setReadyFire(bool ready) { readyFire_ = ready; }
  virtual int getNumCard() const { return number_; }
  virtual void setNumCard(int number) { number_ = number; }
  virtual int getKindCard() const { return kind_; }
  virtual void setKindCard(int kind) { kind_ = kind; }
  virtual std::string getNameCard() const { return name_; }
  virtual bool getEated() const { return eated_; }
  virtual bool getWillUu() const { return willUu_; }
  virtual bool getCardDuocGui() const { return duocGui_; }
  virtual void setCardDuocGui(bool laidOff) { duocGui_ = laidOff; }

  // Ids outside 1..52 change nothing.
  void setIndex(int id);
  void setIndexHidden(int id);
  void setIndex(const std::string& id);
  void setIndexHidden(const std::string& id);
  void setServerIndex(int id);
  void set(int number, int kind);
  void setIndex_Swicth_TEP_BICH(int id);
  void setIndexHidden_Swicth_TEP_BICH(int id);
  void setServerIndex_Swicth_TEP_BICH(int id);

  void show();
  void hiden();
  void enableShadown(bool shadow);
  void setEated(bool eated);
  void setBinhCrash(bool crash);
  bool getBinhCrash() const;
  void reset();

  engine::Size getGMContentSize() const;
  engine::Vec2 getGMWorldPos() const;
  void setGMDefautlPos(const engine::Vec2& position) { defaultPos_ = position; }
  // 50 points higher while the card is raised.
  engine::Vec2 getGMDefautlPos() const;
  void setGMReadyCard(bool ready);

  void runEffectdistributeCard(const engine::Vec2& start, const engine::Vec2& target, float delay, float duration,
                               bool hideAtEnd);
  void runEffectdistributeForMe(const engine::Vec2& start, const engine::Vec2& target, float delay, float duration);
  void runEffectReceiverCardForMe(const engine::Vec2& start, const engine::Vec2& target, float duration);
  void runEffectReceiverCard(const engine::Vec2& start, const engine::Vec2& target, float duration);
  void runEffectFlipCard();
  void runEffectSortCard(float duration);
  void me_runEffectSortCardFire(float duration, float delay);
  void me_runEffectSortCardHand(float duration);
  void binh_distributeCardGuest(const engine::Vec2& start, float delay, float duration);
  void binh_distributeCardMe(const engine::Vec2& start, float delay, float duration);
  void binh_CompareChi(float delay, float duration);
  void binh_distributeCardGuest_Rolation(float duration);
  void binh_CompareChi_Rolation(const engine::Vec2& point, float duration);

  engine::Sprite* getFace() const { return face_; }
  engine::Sprite* getBack() const { return back_; }
  engine::Sprite* getEatMark() const { return eatMark_; }
  engine::Sprite* getCrashMark() const { return crashMark_; }

  static constexpr int kTagBinhDeal = 123456;
  static constexpr int kTagBinhCompare = 123457;
  static constexpr float kRaise = 50;

 protected:
  GMCard() = default;

 private:
  void apply(const GMCardFace& face, bool faceUp);
  void store(const GMCardFace& face);

  engine::Sprite* face_ = nullptr;
  engine::Sprite* back_ = nullptr;
  engine::Sprite* eatMark_ = nullptr;
  engine::Sprite* crashMark_ = nullptr;
  engine::Vec2 defaultPos_;
  int id_ = 0;
  bool readyFire_ = false;
  int number_ = 0;
  int kind_ = 0;
  std::string name_;
  bool eated_ = false;
  bool willUu_ = false;
  bool duocGui_ = false;
};
