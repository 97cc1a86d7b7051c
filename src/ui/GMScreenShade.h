#pragma once

// The dimmed full-screen backing of the modal dialogs and waits.

namespace engine::ui {
class Layout;
}

// Makes the layout a 1280 x 800 black sheet at opacity 200, anchored at its corner, that takes
// every touch while visible so nothing below reacts. Its position stays the caller's.
void shadeScreen(engine::ui::Layout* layer);
