/*
 * Draws the running scene on demand with one renderer that the static methods share. save() and
 * pixelAt() draw again before they read, so they show the scene as it is at the call.
 */
#include "engine/testing/Screenshot.h"

#include <cmath>
#include <memory>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
std::unique_ptr<Renderer>& instance() {
  static std::unique_ptr<Renderer> renderer;
  return renderer;
}
}  // namespace

Renderer* Screenshot::renderer() {
  auto& r = instance();
  // After a failed creation or a shutdown() the pointer is null, so the next call tries again.
  if (!r) r = Renderer::create({});
  return r.get();
}

bool Screenshot::drawNow() {
  Renderer* r = renderer();
  if (!r) return false;
  r->drawScene(Director::getInstance()->getRunningScene());
  return true;
}

bool Screenshot::save(const std::string& path) {
  return drawNow() && renderer()->saveScreenshot(path);
}

Renderer::Pixel Screenshot::pixelAt(float x, float y) {
  if (!drawNow()) return {};
  // Floor keeps -0.5 at pixel -1, where a bare cast would give 0.
  return renderer()->readPixel(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
}

void Screenshot::shutdown() { instance().reset(); }

}  // namespace engine
