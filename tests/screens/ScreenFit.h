#pragma once

// The screen-fit check: one screen in one named state, looked at as a player would. It walks the
// visible tree of the running scene in design space (1280 x 800) in draw order and reports, with
// node names and rectangles:
//   - a control a player presses or drags that is not wholly on the screen;
//   - two enabled controls that overlap (a control and its own children excepted);
//   - a label whose text runs outside the picture it is placed on, or is cut by a clipping node
//     (or by its own text box);
//   - a control drawn above the shade of a modal dialog it is no part of;
//   - a picture over another seat's plate, at a table whose state names its plates;
//   - a title bar, panel or frame shown with nothing on it;
//   - the same picture drawn twice in one place.
// What lies over something else on purpose is told by the state, the reason in a comment there.
//
//   screenfit::ScreenState state("GMLoginScene", "filled");
//   state.seat({avatar, name, money}, seatNode);   // a table: one line a seat
//   state.placedOver(dimmer);                      // dims the whole table while the result shows
//   EXPECT_TRUE(state.fits());                     // also writes build/screens/GMLoginScene-filled.png

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {
class Node;
}

namespace screenfit {

inline constexpr float kScreenWidth = 1280;
inline constexpr float kScreenHeight = 800;

class ScreenState {
 public:
  // `scene` and `state` name the screenshot: build/screens/SCENE-STATE.png.
  ScreenState(std::string scene, std::string state);

  // A seat at a table: its plates (avatar, name, money), and the node holding what is the seat's
  // own (its cards, badges, timer), which may lie on its plates. Nothing else may cover them.
  ScreenState& seat(std::vector<engine::Node*> plates, engine::Node* own = nullptr);
  // `over` and everything below it lie over `under` (null: over anything) on purpose.
  ScreenState& placedOver(engine::Node* over, engine::Node* under = nullptr);
  // What `group` holds may overlap one another (a fan of cards, a stack of chips).
  ScreenState& overlapsWithin(engine::Node* group);
  // A clipping node whose content moves through it (a news ticker), cutting its text as it goes.
  ScreenState& scrolls(engine::Node* clip);
  // A node a player presses that is no widget (a picture with a touch listener of its own).
  ScreenState& control(engine::Node* node);
  // A picture that holds content, which the check does not know for one by its kind or name.
  ScreenState& frame(engine::Node* node);

  // What is wrong in the running scene below `root` (the running scene when null), one line each.
  std::vector<std::string> findings(engine::Node* root = nullptr) const;
  // Writes the screenshot of the running scene; false when it could not.
  bool screenshot() const;
  std::string screenshotPath() const;
  // The screenshot, then the findings as a test result listing them.
  ::testing::AssertionResult fits(engine::Node* root = nullptr) const;

  const std::string& scene() const { return scene_; }
  const std::string& state() const { return state_; }

 private:
  friend class Walk;
  struct Seat {
    std::vector<engine::Node*> plates;
    engine::Node* own = nullptr;
  };
  struct Over {
    engine::Node* over = nullptr;
    engine::Node* under = nullptr;
  };

  std::string scene_;
  std::string state_;
  std::vector<Seat> seats_;
  std::vector<Over> overs_;
  std::vector<engine::Node*> groups_;
  std::vector<engine::Node*> scrolls_;
  std::vector<engine::Node*> controls_;
  std::vector<engine::Node*> frames_;
};

// "[x y w h]" of a design rectangle, rounded to whole units, as the findings print it.
std::string describe(const engine::Rect& rect);

}  // namespace screenfit
