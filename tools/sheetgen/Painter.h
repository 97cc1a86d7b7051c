// Draws one frame of a manifest by its kind (card, chip, button, panel, icon, ...).
#pragma once

#include "tools/sheetgen/Canvas.h"
#include "tools/sheetgen/Manifest.h"

#include <string>
#include <vector>

namespace sheetgen {

// Throws std::runtime_error for a kind it does not know, naming the frame.
Canvas paintFrame(const FrameSpec& f, Fonts& fonts);

// The kinds paintFrame knows, for the manifests' documentation and the tool's --help.
const std::vector<std::string>& knownKinds();

}  // namespace sheetgen
