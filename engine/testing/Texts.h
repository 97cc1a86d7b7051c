#pragma once

#include <string>
#include <vector>

namespace engine {

class Label;
class Node;

// Reading what the screen says, for tests.
class Texts {
 public:
  // The text of a label node, or of the first label in its subtree (a widget's caption); empty
  // when there is none.
  static std::string textOf(const Node* node);
  // Every label text under `root` (itself included) in draw order; `visibleOnly` skips hidden
  // subtrees.
  static std::vector<std::string> collect(const Node* root, bool visibleOnly = true);
  // The first label under `root` showing exactly `text`, or null.
  static Label* findLabel(const Node* root, const std::string& text, bool visibleOnly = true);
  // Whether some label under `root` contains `fragment`.
  static bool contains(const Node* root, const std::string& fragment, bool visibleOnly = true);
};

}  // namespace engine
