#pragma once

namespace engine {

class Ref;

// A node that shows one frame of a sheet at a time (the render layer's Sprite), so frame
// animation needs no render header. Frames travel as the Refs they are (sprite frames); an
// implementation casts back to its own frame type and ignores anything else.
class FrameDisplay {
 public:
  virtual ~FrameDisplay() = default;
  virtual void setDisplayFrameRef(Ref* frame) = 0;
  // The frame shown now (null when none), kept by frame animation to restore it.
  virtual Ref* getDisplayFrameRef() const = 0;
};

}  // namespace engine
