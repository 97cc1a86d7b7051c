#pragma once

// An unfolding list of texts known in advance (the help screen's rules and guide): a title row
// per entry; touching a title opens its text row right under it (closing any other) and scrolls
// the title to the top. The row model is shared with the mail box: a title row whose user data
// points to its owner is closed, one whose user data is null is open.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/RefVector.h"
#include "engine/ui/ListView.h"

class GMButtonFrame;
class GMImageViewFrame;

struct GM_INBOX_DATA {
  std::string title;
  std::string content;
};

class GMInboxLayer : public engine::ui::ListView {
 public:
  static GMInboxLayer* create(std::vector<GM_INBOX_DATA> entries);
  ~GMInboxLayer() override;

  GMImageViewFrame* createTitle(const std::string& title);
  GMButtonFrame* createContent(const std::string& text);
  void cbInsertSuccess(GMImageViewFrame* row);

  const engine::RefVector<GMImageViewFrame>& getTitleRows() const { return titles_; }

  // ---- the row model of both unfolding lists ----------------------------------------------------
  // A closed title row owned by `owner`; null when the picture is missing.
  static GMImageViewFrame* makeTitleRow(void* owner);
  // A text row: the text wrapped at 860 on the stretched inbox picture.
  static GMButtonFrame* makeTextRow(const std::string& text);
  static void setRowOpen(GMImageViewFrame* row, void* owner, bool open);
  static bool isRowOpen(const GMImageViewFrame* row);
  // The list view both use: vertical, bouncing, 940 x 492 at (236, 53).
  static void setUpList(engine::ui::ListView* list);
  // After `delay`, scrolls the list over `time` so that the row's top meets the list's top.
  static void scrollToTop(engine::ui::ListView* list, engine::ui::Widget* row, float delay, float time);
  // The touch on a title row: every other open title is closed (its text row taken out of the
  // list by `removeText`); then the touched one is opened (`openText` inserts its text) or
  // closed. Returns the row's index in `titles`, -1 when not found.
  static int touchTitle(engine::ui::ListView* list, const engine::RefVector<GMImageViewFrame>& titles,
                        GMImageViewFrame* touched, void* owner, const std::function<void(int)>& openText,
                        const std::function<void(int)>& removeText);

 protected:
  GMInboxLayer() = default;
  using engine::ui::ListView::init;  // the engine's own init stays callable beside this one
  bool init(std::vector<GM_INBOX_DATA> entries);

 private:
  void removeText(int index);

  std::vector<GM_INBOX_DATA> entries_;
  engine::RefVector<GMImageViewFrame> titles_;
  engine::RefVector<GMButtonFrame> texts_;
};
