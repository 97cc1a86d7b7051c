/*
 * Checks which parts of a picture a ProgressTimer shows, for radial sweeps and for bars. The
 * fixture's timer is centred at (400, 400), and four probes, one per quadrant, turn the canvas
 * into a short string. That string describes the last drawn frame, so a changed timer has to be
 * drawn again first.
 */
#include "engine/render/ProgressTimer.h"

#include "engine/action/ActionInterval.h"
#include "engine/render/Sprite.h"
#include "RenderFixture.h"

namespace engine::test {
namespace {

class ProgressTimerTest : public RenderFixture {
 protected:
  // A 100 x 100 white picture centred at (400, 400).
  ProgressTimer* timer() {
    writePng("white.png", 100, 100, {{0, 0, 100, 100, 255, 255, 255, 255}});
    ProgressTimer* t = ProgressTimer::create(Sprite::create("white.png"));
    t->setPosition(400, 400);
    return t;
  }
  // Which quadrants (top-right, bottom-right, bottom-left, top-left) are lit.
  std::string quadrants() {
    std::string out;
    // The probes go clockwise from twelve o'clock, so a forward sweep fills the string from the
    // left and a reversed one from the right. Each sits mid-quadrant, well away from where a sweep
    // of 25, 50 or 75 percent ends.
    for (Vec2 p : {Vec2(430, 430), Vec2(430, 370), Vec2(370, 370), Vec2(370, 430)})
      out += at(static_cast<int>(p.x), static_cast<int>(p.y)) != kBlack ? '#' : '.';
    return out;
  }
};

TEST_F(ProgressTimerTest, RadialSweepsFromTwelveOClock) {
  ProgressTimer* t = timer();
  EXPECT_EQ(t->getContentSize(), Size(100, 100));
  show(t);
  struct Case {
    float percent;
    bool reverse;
    const char* lit;
  } cases[] = {{0, false, "...."},  {25, false, "#..."}, {50, false, "##.."}, {75, false, "###."},
               {100, false, "####"}, {25, true, "...#"},  {50, true, "..##"}};
  for (const Case& c : cases) {
    t->setPercentage(c.percent);
    t->setReverseDirection(c.reverse);
    Screenshot::drawNow();
    EXPECT_EQ(quadrants(), c.lit) << c.percent << (c.reverse ? " reversed" : "");
  }
  t->setPercentage(150);
  EXPECT_EQ(t->getPercentage(), 100);
  t->setPercentage(-3);
  EXPECT_EQ(t->getPercentage(), 0);

  // Mirrored by a negative X scale, tinted by its colour.
  t->setReverseDirection(false);
  t->setPercentage(25);
  t->setScaleX(-1);
  t->setColor(Color3B(0, 255, 0));
  Screenshot::drawNow();
  EXPECT_EQ(quadrants(), "...#");
  EXPECT_EQ(at(370, 430), (Pixel{0, 255, 0, 255}));
}

TEST_F(ProgressTimerTest, BarGrowsFromTheMidpointAlongTheRate) {
  ProgressTimer* t = timer();
  t->setType(ProgressTimer::Type::BAR);
  t->setMidpoint(Vec2(0, 0));
  t->setBarChangeRate(Vec2(1, 0));
  t->setPercentage(50);
  show(t);
  // The picture spans x 350 to 450, so half of it ends at x 400: 351 is lit and 401 is not.
  EXPECT_EQ(quadrants(), "..##");  // the left half, full height
  EXPECT_EQ(at(351, 449).r, 255);
  EXPECT_EQ(at(401, 400).r, 0);

  // Driven by the progress action, ending exactly on its target.
  t->runAction(ProgressFromTo::create(1.0f, 0, 100));
  // 70 frames last about 1.17 s, longer than the action's 1 s, so overshooting must not move the
  // percentage past 100.
  for (int i = 0; i < 70; ++i) Director::getInstance()->mainLoop(1.0f / 60);
  EXPECT_EQ(t->getPercentage(), 100);
  Screenshot::drawNow();
  EXPECT_EQ(quadrants(), "####");
}

}  // namespace
}  // namespace engine::test
