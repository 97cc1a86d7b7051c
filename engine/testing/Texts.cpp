/*
 * Reads labels through one depth-first walk that the four look-ups share; each passes a visitor
 * whose return value says whether to stop.
 */
#include "engine/testing/Texts.h"

#include "engine/render/Label.h"

namespace engine {

namespace {

// A true from visit ends the whole recursion and is handed up to the caller. A label is visited
// before its children, and a null node counts as an empty tree.
template <class F>
bool walk(const Node* node, bool visibleOnly, F&& visit) {
  if (!node || (visibleOnly && !node->isVisible())) return false;
  if (auto* label = dynamic_cast<const Label*>(node)) {
    if (visit(const_cast<Label*>(label))) return true;
  }
  for (Node* child : node->getChildren()) {
    if (walk(child, visibleOnly, visit)) return true;
  }
  return false;
}

}  // namespace

std::string Texts::textOf(const Node* node) {
  std::string text;
  // Passes false for visibleOnly, so the text of a hidden label is read as well.
  walk(node, false, [&](Label* label) {
    text = label->getString();
    return true;
  });
  return text;
}

std::vector<std::string> Texts::collect(const Node* root, bool visibleOnly) {
  std::vector<std::string> out;
  walk(root, visibleOnly, [&](Label* label) {
    out.push_back(label->getString());
    return false;
  });
  return out;
}

Label* Texts::findLabel(const Node* root, const std::string& text, bool visibleOnly) {
  Label* found = nullptr;
  walk(root, visibleOnly, [&](Label* label) {
    if (label->getString() != text) return false;
    found = label;
    return true;
  });
  return found;
}

bool Texts::contains(const Node* root, const std::string& fragment, bool visibleOnly) {
  return walk(root, visibleOnly, [&](Label* label) {
    // An empty fragment matches the first label reached, whatever its text.
    return label->getString().find(fragment) != std::string::npos;
  });
}

}  // namespace engine
