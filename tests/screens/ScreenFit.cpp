/*
 * Checks a drawn screen for layout faults and returns them as lines of text. A ScreenState
 * collects the names of the scene and state and the nodes with a special role; fits takes a
 * screenshot and calls findings, which builds a Walk over the node tree. The constructor of Walk
 * flattens the visible nodes into items_ in drawing order, with their boxes on the screen and the
 * clips around them, and the rules then work from that list. A higher index therefore means drawn
 * later, and so above, which the rules about covering depend on.
 */
#include "tests/screens/ScreenFit.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <typeinfo>

#include "engine/render/ClippingNode.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Screenshot.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace screenfit {

using engine::Node;
using engine::Rect;
using engine::Vec2;

namespace {

// Edges that straddle a design unit, and outlines a pixel wide, are no fault.
constexpr float kSlack = 2;

const Rect kScreen(0, 0, kScreenWidth, kScreenHeight);

bool empty(const Rect& r) { return r.size.width <= 0 || r.size.height <= 0; }

// Boxes that miss each other or just touch give Rect(), which the callers treat as empty. [0 0 100
// 50] and [80 20 100 100] share x 80 to 100 and y 20 to 50, so the result is [80 20 20 30].
Rect intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.getMinX(), b.getMinX()), x1 = std::min(a.getMaxX(), b.getMaxX());
  float y0 = std::max(a.getMinY(), b.getMinY()), y1 = std::min(a.getMaxY(), b.getMaxY());
  if (x1 <= x0 || y1 <= y0) return Rect();
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

// More than a sliver in common: touching edges and anti-aliased borders do not count.
bool overlaps(const Rect& a, const Rect& b) {
  Rect common = intersect(a, b);
  return common.size.width > kSlack && common.size.height > kSlack;
}

// inner may stick out by kSlack on each side. Called both ways round, this tests that two boxes
// are nearly equal.
bool within(const Rect& inner, const Rect& outer) {
  return inner.getMinX() >= outer.getMinX() - kSlack && inner.getMaxX() <= outer.getMaxX() + kSlack &&
         inner.getMinY() >= outer.getMinY() - kSlack && inner.getMaxY() <= outer.getMaxY() + kSlack;
}

Vec2 centre(const Rect& r) { return {r.getMidX(), r.getMidY()}; }

// The node itself or one of its ancestors.
bool inside(const Node* node, const Node* ancestor) {
  for (const Node* n = node; n; n = n->getParent())
    if (n == ancestor) return true;
  return false;
}

std::string typeName(const Node* node) {
  const char* mangled = typeid(*node).name();
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, so it is released with free and not with delete;
  // when it fails, the mangled name is used.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  // engine::ui::Button reads as Button.
  if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
  return name;
}

// Words of the frame names of pictures made to hold something: dialogs, title bars, panels,
// input frames. A line is no holder even on a popup.
bool holderName(const std::string& frameName) {
  static const char* const kWords[] = {"dialog", "popup", "title", "panel", "frame", "khung", "bg_header", "bg_input"};
  if (frameName.find("line") != std::string::npos) return false;
  for (const char* word : kWords)
    if (frameName.find(word) != std::string::npos) return true;
  return false;
}

engine::SpriteFrame* spriteFrameOf(Node* node) {
  if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) return sprite->getSpriteFrame();
  if (auto* nine = dynamic_cast<engine::Scale9Sprite*>(node)) return nine->getSpriteFrame();
  if (auto* image = dynamic_cast<engine::ui::ImageView*>(node)) return image->getSpriteFrame();
  return nullptr;
}

// Whether the node draws a picture of its own (widgets draw theirs as hidden pieces).
bool drawsPicture(Node* node) {
  if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) return sprite->getSpriteFrame() || sprite->getTexture();
  if (auto* nine = dynamic_cast<engine::Scale9Sprite*>(node)) return nine->getSpriteFrame() != nullptr;
  if (dynamic_cast<engine::LayerColor*>(node)) return true;
  if (auto* shapes = dynamic_cast<engine::DrawNode*>(node)) return shapes->triangleCount() > 0;
  if (dynamic_cast<engine::ProgressTimer*>(node)) return true;
  // A plain layout is a mere container; it counts as a picture with a background colour or with a
  // background image, whose texture size is then not zero.
  if (auto* layout = dynamic_cast<engine::ui::Layout*>(node))
    return layout->getBackGroundColorType() != engine::ui::Layout::BackGroundColorType::NONE ||
           !empty(Rect(Vec2::ZERO, layout->getBackGroundImageTextureSize()));
  if (auto* image = dynamic_cast<engine::ui::ImageView*>(node)) return image->getSpriteFrame() != nullptr;
  return dynamic_cast<engine::ui::Button*>(node) || dynamic_cast<engine::ui::Slider*>(node) ||
         dynamic_cast<engine::ui::CheckBox*>(node) || dynamic_cast<engine::ui::EditBox*>(node) ||
         dynamic_cast<engine::ui::LoadingBar*>(node);
}

bool pressable(Node* node) {
  if (auto* item = dynamic_cast<engine::ui::MenuItem*>(node)) {
    auto* menu = dynamic_cast<engine::ui::Menu*>(item->getParent());
    return item->isEnabled() && (!menu || menu->isEnabled());
  }
  auto* widget = dynamic_cast<engine::ui::Widget*>(node);
  // A panel takes touches to keep them from what lies below; it is no control of its own.
  if (!widget || dynamic_cast<engine::ui::Layout*>(node)) return false;
  return widget->isEnabled() && widget->isTouchEnabled();
}

// The counterpart of pressable, which leaves layouts out: a touch-enabled layout keeps touches
// from what was drawn before it.
bool blocks(Node* node) {
  auto* layout = dynamic_cast<engine::ui::Layout*>(node);
  return layout && layout->isEnabled() && layout->isTouchEnabled();
}

// The text's own box in the label's space, as the label lays its lines out.
Rect textRect(const engine::Label* label) {
  const engine::Size box = label->getContentSize();
  const engine::Size text = label->getTextSize();
  const engine::Size& dims = label->getDimensions();
  float x = 0;
  if (dims.width > 0) {
    // In a box 200 wide, a text 120 wide starts at x 40 when centred and at 80 when aligned right.
    // A text wider than the box gets a negative x and so sticks out of it.
    if (label->getHorizontalAlignment() == engine::TextHAlignment::CENTER) x = (box.width - text.width) / 2;
    else if (label->getHorizontalAlignment() == engine::TextHAlignment::RIGHT) x = box.width - text.width;
  }
  float top = box.height;
  if (dims.height > 0) {
    // y grows upwards and the text hangs down from top. With a box 60 high and a text 20 high,
    // centring puts top at 40, so the text spans y 20 to 40; aligned to the bottom, top is 20 and
    // the text starts at 0.
    if (label->getVerticalAlignment() == engine::TextVAlignment::CENTER) top = box.height - (box.height - text.height) / 2;
    else if (label->getVerticalAlignment() == engine::TextVAlignment::BOTTOM) top = text.height;
  }
  return Rect(x, top - text.height, text.width, text.height);
}

bool hasText(const engine::Label* label) {
  const std::string& s = label->getString();
  return label->getTextColor().a > 0 && s.find_first_not_of(" \t\n") != std::string::npos;
}

}  // namespace

std::string describe(const Rect& r) {
  std::ostringstream out;
  out << "[" << std::lround(r.getMinX()) << " " << std::lround(r.getMinY()) << " " << std::lround(r.size.width) << " "
      << std::lround(r.size.height) << "]";
  return out.str();
}

// One pass over the drawn tree, then the rules over what it saw.
class Walk {
 public:
  Walk(const ScreenState& state, Node* root) : state_(state) {
    // The cache maps names to frames, while the rules need the way back from a frame to its name.
    // A frame cached under several names keeps the one met last.
    for (const auto& [name, frame] : engine::SpriteFrameCache::getInstance()->getSpriteFrames()) frameNames_[frame] = name;
    engine::AffineTransform parent;
    // A root inside a larger tree starts from its parent's transform, so its boxes come out in
    // world coordinates. Clips above the root are not taken into account.
    if (root->getParent()) parent = root->getParent()->getNodeToWorldTransform();
    visit(root, parent, {});
  }

  std::vector<std::string> findings() {
    controls();
    labels();
    modals();
    seats();
    holders();
    twice();
    return out_;
  }

 private:
  // A region that cuts what is drawn below its node. scrollsX and scrollsY mark the directions in
  // which cut content is expected, since it can be scrolled into view.
  struct Clip {
    Rect rect;
    Node* by = nullptr;
    bool scrollsX = false, scrollsY = false;
  };
  // One visible node as record saw it. rect ignores the clips and visible does not; a node that is
  // wholly clipped away still has an item, with an empty visible box.
  struct Item {
    Node* node = nullptr;
    Rect rect;     // the content box on the screen
    Rect visible;  // what the clips around it let show
    std::vector<Clip> clips;
    bool picture = false, control = false, label = false, blocker = false;
    engine::SpriteFrame* frame = nullptr;
  };

  void visit(Node* node, const engine::AffineTransform& parentWorld, std::vector<Clip> clips) {
    if (!node->isVisible()) return;
    const engine::AffineTransform world = parentWorld * node->getNodeToParentTransform();
    std::vector<Clip> inner = clips;
    // The node's own clip goes into inner and holds for its children; the node itself is recorded
    // with the clips from above it.
    if (auto clip = clipOf(node, world)) inner.push_back(*clip);
    const auto& children = node->getChildren();
    size_t i = 0;
    // Children with a negative local z are drawn before their parent, the others after it. The
    // loop stops at the first child with z 0 or more, so it counts on the children being sorted by
    // z.
    for (; i < children.size() && children.at(i)->getLocalZOrder() < 0; ++i) visit(children.at(i), world, inner);
    record(node, world, clips);
    for (; i < children.size(); ++i) visit(children.at(i), world, inner);
  }

  std::optional<Clip> clipOf(Node* node, const engine::AffineTransform& world) const {
    Clip clip;
    clip.by = node;
    if (auto* rect = dynamic_cast<engine::ClippingRectangleNode*>(node)) {
      if (!rect->isClippingEnabled()) return std::nullopt;
      clip.rect = world.apply(rect->getClippingRegion());
    } else if (auto* stencilled = dynamic_cast<engine::ClippingNode*>(node)) {
      if (!stencilled->getStencil() || !engine::ClippingNode::subtreeBounds(stencilled->getStencil(), world, &clip.rect))
        return std::nullopt;
    } else if (auto* layout = dynamic_cast<engine::ui::Layout*>(node); layout && layout->isClippingEnabled()) {
      clip.rect = world.apply(Rect(Vec2::ZERO, layout->getContentSize()));
      if (auto* scroll = dynamic_cast<engine::ui::ScrollView*>(node)) {
        using D = engine::ui::ScrollView::Direction;
        clip.scrollsX = scroll->getDirection() == D::HORIZONTAL || scroll->getDirection() == D::BOTH;
        clip.scrollsY = scroll->getDirection() == D::VERTICAL || scroll->getDirection() == D::BOTH;
      }
    } else {
      return std::nullopt;
    }
    // Reached by nodes that do clip; naming any other node in scrolls has no effect.
    if (std::count(state_.scrolls_.begin(), state_.scrolls_.end(), node)) clip.scrollsX = clip.scrollsY = true;
    return clip;
  }

  void record(Node* node, const engine::AffineTransform& world, const std::vector<Clip>& clips) {
    Item item;
    item.node = node;
    item.clips = clips;
    // Pictures and text faded out show nothing; a faded control still takes touches.
    const bool shown = node->getDisplayedOpacity() > 0;
    item.control = pressable(node) || std::count(state_.controls_.begin(), state_.controls_.end(), node) > 0;
    item.blocker = blocks(node);
    item.picture = shown && drawsPicture(node);
    auto* label = dynamic_cast<engine::Label*>(node);
    item.label = shown && label && hasText(label);
    // A label is measured by its text, as its box may be far larger than the words in it.
    item.rect = world.apply(item.label ? textRect(label) : Rect(Vec2::ZERO, node->getContentSize()));
    item.visible = item.rect;
    // The clips nest, so each one cuts what the previous ones left; once empty, the box stays
    // empty.
    for (const Clip& clip : clips) item.visible = intersect(item.visible, clip.rect);
    item.frame = spriteFrameOf(node);
    // Every visible node is kept, so the seats and dialogs a state names are found in order.
    order_[node] = static_cast<int>(items_.size());
    // order_ took its index from the size just before this push, so the two steps must stay
    // together.
    items_.push_back(std::move(item));
  }

  std::string name(const Item& item) const {
    std::string path;
    // Walks up the tree and puts each name in front: ok inside dialog inside table becomes
    // table/dialog/ok. Nameless nodes add nothing.
    for (const Node* n = item.node; n; n = n->getParent())
      if (!n->getName().empty()) path = n->getName() + (path.empty() ? "" : "/" + path);
    std::string text = typeName(item.node);
    if (!item.node->getName().empty()) text += " \"" + path + "\"";
    else if (!path.empty()) text += " in \"" + path + "\"";
    if (auto* label = dynamic_cast<engine::Label*>(item.node)) text += " \"" + label->getString() + "\"";
    if (auto* button = dynamic_cast<engine::ui::Button*>(item.node); button && !button->getTitleText().empty())
      text += " titled \"" + button->getTitleText() + "\"";
    if (item.frame) {
      auto found = frameNames_.find(item.frame);
      if (found != frameNames_.end()) text += " (" + found->second + ")";
    }
    return text + " " + describe(item.rect);
  }

  void report(const std::string& line) { out_.push_back(line); }

  // Whether the state says `a` lies on `b` on purpose (either way round).
  bool allowed(const Node* a, const Node* b) const {
    // A null under allows the node to lie over anything. Testing both orders spares the callers
    // from knowing which of the two was drawn later.
    for (const auto& over : state_.overs_) {
      if (inside(a, over.over) && (!over.under || inside(b, over.under))) return true;
      if (inside(b, over.over) && (!over.under || inside(a, over.under))) return true;
    }
    for (const Node* group : state_.groups_)
      if (inside(a, group) && inside(b, group)) return true;
    return false;
  }

  bool related(const Node* a, const Node* b) const { return inside(a, b) || inside(b, a); }

  // Whether a panel drawn later takes the touches at the control's middle first.
  bool coveredByPanel(size_t index) const {
    const Item& c = items_[index];
    Vec2 middle = centre(c.visible);
    for (size_t j = index + 1; j < items_.size(); ++j) {
      const Item& b = items_[j];
      // The inside test is needed because a child with a negative z is recorded before its own
      // panel, which would otherwise seem to cover it.
      if (b.blocker && !inside(c.node, b.node) && b.visible.containsPoint(middle)) return true;
    }
    return false;
  }

  void controls() {
    std::vector<size_t> live;
    for (size_t i = 0; i < items_.size(); ++i) {
      const Item& c = items_[i];
      // A control that is clipped away or lies under a later panel takes no part, so buttons below
      // an open dialog do not clash with the dialog's own.
      if (!c.control || empty(c.visible) || coveredByPanel(i)) continue;
      live.push_back(i);
      // The screen's edge is not among the clips, so a button at x -50 keeps its full box and is
      // reported here.
      if (!within(c.visible, kScreen)) report("off the screen: " + name(c));
    }
    for (size_t x = 0; x < live.size(); ++x)
      for (size_t y = x + 1; y < live.size(); ++y) {
        const Item& a = items_[live[x]];
        const Item& b = items_[live[y]];
        if (related(a.node, b.node) || allowed(a.node, b.node) || !overlaps(a.visible, b.visible)) continue;
        report("controls overlap: " + name(a) + " and " + name(b));
      }
  }

  void labels() {
    for (size_t i = 0; i < items_.size(); ++i) {
      const Item& item = items_[i];
      if (!item.label) continue;
      auto* label = static_cast<engine::Label*>(item.node);
      const engine::Size& dims = label->getDimensions();
      const engine::Size text = label->getTextSize();
      if ((dims.width > 0 && text.width > dims.width + kSlack) || (dims.height > 0 && text.height > dims.height + kSlack))
        report("text cut by its own box " + describe(item.node->getNodeToWorldTransform().apply(
                                                 Rect(Vec2::ZERO, item.node->getContentSize()))) + ": " + name(item));
      for (const Clip& clip : item.clips) {
        Rect shown = intersect(item.rect, clip.rect);
        // Along its scrolling direction a list cuts its rows as they scroll by.
        bool cutX = item.rect.getMinX() < clip.rect.getMinX() - kSlack || item.rect.getMaxX() > clip.rect.getMaxX() + kSlack;
        bool cutY = item.rect.getMinY() < clip.rect.getMinY() - kSlack || item.rect.getMaxY() > clip.rect.getMaxY() + kSlack;
        // Text wholly outside the clip has been moved out of view, not cut; the clips further in
        // are then not looked at.
        if (empty(shown)) break;
        // In a vertical list a row cut at the top passes, but one cut at its right end is
        // reported.
        if ((cutX && !clip.scrollsX) || (cutY && !clip.scrollsY))
          report("text cut by " + typeName(clip.by) + " " + describe(clip.rect) + ": " + name(item));
      }
      const Item* base = placedOn(i);
      if (base && !within(item.visible, base->visible) && !allowed(item.node, base->node))
        report("text runs outside the picture it is on, " + name(*base) + ": " + name(item));
    }
  }

  // The topmost picture drawn before the label under the middle of its text.
  const Item* placedOn(size_t index) const {
    // Going backwards from the label, the first picture hit is the one on top. For the first item
    // the loop makes no turn and the result is null.
    Vec2 middle = centre(items_[index].visible);
    for (size_t j = index; j-- > 0;) {
      const Item& p = items_[j];
      if (p.picture && p.visible.containsPoint(middle)) return &p;
    }
    return nullptr;
  }

  Rect subtreeBounds(const Node* root, int* last) const {
    // last receives the index of the subtree's last item, whether it shows anything or not, and
    // keeps the caller's value when the subtree has no item.
    Rect bounds;
    for (size_t j = 0; j < items_.size(); ++j) {
      const Item& item = items_[j];
      if (!inside(item.node, root)) continue;
      *last = static_cast<int>(j);
      if (!(item.picture || item.label || item.control) || empty(item.visible)) continue;
      // The first visible box starts the bounds, so the empty starting value takes no part in the
      // union.
      bounds = empty(bounds) ? item.visible : bounds.unionWithRect(item.visible);
    }
    return bounds;
  }

  // A dimmer over the whole screen that takes every touch: the backing of a modal dialog.
  bool shade(const Item& item) const { return item.blocker && item.picture && within(kScreen, item.visible); }

  // A shade holding children is its own dialog; a bare one dims for the node drawn next beside it.
  static Node* dialogOf(Node* backing) {
    if (backing->getChildrenCount() > 0) return backing;
    Node* parent = backing->getParent();
    if (!parent) return nullptr;
    bool after = false;
    for (Node* sibling : parent->getChildren()) {
      // after turns true at the backing itself, so siblings before it are ignored and the first
      // visible one behind it is the dialog. With none the result is null, and modals skips the
      // shade.
      if (sibling == backing) after = true;
      else if (after && sibling->isVisible()) return sibling;
    }
    return nullptr;
  }

  // A control drawn above a shade that is no part of its dialog stays live while the dialog waits
  // for its answer.
  void modals() {
    for (size_t i = 0; i < items_.size(); ++i) {
      if (!shade(items_[i])) continue;
      Node* dialog = dialogOf(items_[i].node);
      if (!dialog) continue;
      int last = -1;
      Rect bounds = subtreeBounds(dialog, &last);
      if (last < 0) continue;
      // Starts behind the dialog's last item: with the dialog at 11 to 18, a control at 19 is
      // reported unless the state allows it over the dialog.
      for (size_t j = last + 1; j < items_.size(); ++j) {
        const Item& c = items_[j];
        if (shade(c)) break;  // another modal above this one
        if (!c.control || empty(c.visible) || allowed(c.node, dialog)) continue;
        report("control above the shade of the modal " + typeName(dialog) + " " + describe(bounds) + ": " + name(c));
      }
    }
  }

  void seats() {
    for (size_t s = 0; s < state_.seats_.size(); ++s) {
      const auto& seat = state_.seats_[s];
      // The seat's own parts are whatever lies inside own, and the ancestors and descendants of
      // its plates, so the plates of one seat may cover each other.
      auto ownSeat = [&](const Node* n) {
        if (seat.own && inside(n, seat.own)) return true;
        for (const Node* plate : seat.plates)
          if (related(n, plate)) return true;
        return false;
      };
      for (Node* plate : seat.plates) {
        auto found = order_.find(plate);
        // A null plate, or one that is hidden and so has no entry in order_, is skipped.
        if (!plate || found == order_.end()) continue;
        int last = -1;
        Rect bounds = subtreeBounds(plate, &last);
        if (empty(bounds)) continue;
        for (size_t j = found->second + 1; j < items_.size(); ++j) {
          const Item& q = items_[j];
          if (!(q.picture || q.label) || ownSeat(q.node) || allowed(q.node, plate) || !overlaps(q.visible, bounds)) continue;
          report("covers the plate of seat " + std::to_string(s) + " " + typeName(plate) + " " + describe(bounds) + ": " +
                 name(q));
        }
      }
    }
  }

  bool holder(const Item& item) const {
    // A frame the state names counts whatever it draws. Otherwise a picture with a sprite frame is
    // judged by the frame's name alone, and one without must be a layout with a background image.
    if (std::count(state_.frames_.begin(), state_.frames_.end(), item.node)) return true;
    if (!item.picture) return false;
    if (item.frame) {
      auto found = frameNames_.find(item.frame);
      return found != frameNames_.end() && holderName(found->second);
    }
    auto* layout = dynamic_cast<engine::ui::Layout*>(item.node);
    return layout && !empty(Rect(Vec2::ZERO, layout->getBackGroundImageTextureSize()));
  }

  void holders() {
    for (size_t i = 0; i < items_.size(); ++i) {
      const Item& f = items_[i];
      if (!holder(f) || empty(f.visible)) continue;
      // A frame of 400 by 300 has an area of 120000: a picture of 1280 by 720 over it does not
      // count as held, while a button of 100 by 40 centred on it does.
      const float area = f.visible.size.width * f.visible.size.height;
      bool held = false;
      for (size_t j = i + 1; j < items_.size() && !held; ++j) {
        const Item& q = items_[j];
        if (!(q.picture || q.label || q.control) || empty(q.visible)) continue;
        // A dimmer laid over the frame holds nothing on it.
        held = f.visible.containsPoint(centre(q.visible)) && q.visible.size.width * q.visible.size.height < area;
      }
      if (!held) report("shown with nothing on it: " + name(f));
    }
  }

  void twice() {
    for (size_t i = 0; i < items_.size(); ++i)
      for (size_t j = i + 1; j < items_.size(); ++j) {
        const Item& a = items_[i];
        const Item& b = items_[j];
        if (!a.picture || !b.picture || !a.frame || a.frame != b.frame) continue;
        // Compares the unclipped boxes both ways, so they match when each edge differs by at most
        // kSlack; a picture inside a larger copy of itself is not reported.
        if (within(a.rect, b.rect) && within(b.rect, a.rect)) report("drawn twice in one place: " + name(a) + " and " + name(b));
      }
  }

  // A reference, so the ScreenState must outlive the Walk, as it does in findings, where the Walk
  // is a temporary.
  const ScreenState& state_;
  std::vector<Item> items_;
  std::map<const Node*, int> order_;
  std::map<const engine::SpriteFrame*, std::string> frameNames_;
  std::vector<std::string> out_;
};

// The nodes given to the setters below are kept as plain pointers and not owned; they must still
// exist when findings runs.
ScreenState::ScreenState(std::string scene, std::string state) : scene_(std::move(scene)), state_(std::move(state)) {}

// Seats are numbered from 0 in the order of these calls, and that number appears in the findings.
// own may be null. Like the other setters, this returns the state itself, so calls can be chained.
ScreenState& ScreenState::seat(std::vector<Node*> plates, Node* own) {
  seats_.push_back({std::move(plates), own});
  return *this;
}

ScreenState& ScreenState::placedOver(Node* over, Node* under) {
  overs_.push_back({over, under});
  return *this;
}

ScreenState& ScreenState::overlapsWithin(Node* group) {
  groups_.push_back(group);
  return *this;
}

ScreenState& ScreenState::scrolls(Node* clip) {
  scrolls_.push_back(clip);
  return *this;
}

ScreenState& ScreenState::control(Node* node) {
  controls_.push_back(node);
  return *this;
}

ScreenState& ScreenState::frame(Node* node) {
  frames_.push_back(node);
  return *this;
}

std::vector<std::string> ScreenState::findings(Node* root) const {
  if (!root) root = engine::Director::getInstance()->getRunningScene();
  // Gives a finding instead of an empty list, so fits fails when there was nothing to look at.
  if (!root) return {"no scene runs"};
  return Walk(*this, root).findings();
}

std::string ScreenState::screenshotPath() const {
  std::string file = scene_ + "-" + state_ + ".png";
  // The slash must go before the name is joined to the folder, or it would make a subfolder:
  // "Lobby" with "big win/loss" gives Lobby-big_win_loss.png.
  std::replace_if(file.begin(), file.end(), [](char c) { return c == ' ' || c == '/'; }, '_');
  return (std::filesystem::path(GM_BINARY_DIR) / "screens" / file).string();
}

bool ScreenState::screenshot() const {
  std::error_code error;
  // The error code keeps a file system failure from throwing; the result of the method comes from
  // save alone.
  std::filesystem::create_directories(std::filesystem::path(screenshotPath()).parent_path(), error);
  return engine::Screenshot::save(screenshotPath());
}

::testing::AssertionResult ScreenState::fits(Node* root) const {
  // Taken before the rules run, and for screens that pass as well. A screenshot that could not be
  // written is mentioned in the message but does not by itself make the check fail.
  const bool shot = screenshot();
  std::vector<std::string> found = findings(root);
  if (found.empty()) return ::testing::AssertionSuccess();
  ::testing::AssertionResult result = ::testing::AssertionFailure();
  result << scene_ << " (" << state_ << ") does not fit the screen, " << found.size() << " finding(s):";
  for (const std::string& line : found) result << "\n  " << line;
  result << "\n  screenshot: " << (shot ? screenshotPath() : "not written");
  return result;
}

}  // namespace screenfit
