// The five-reel machine against the local servers: sign in over HTTP, the machine takes the place
// of the game selection, a real spin moves the book and the shown balance alike, a trial spin
// moves nothing, and back sends the leave and returns to the game selection.
#include <chrono>
#include <thread>

#include "lobby/GMLoginScene.h"
#include "lobby/GMSelectGame.h"
#include "mini/SlotsNew1.h"
#include "tests/support/TableHostFixture.h"
#include "tests/support/StubDealer.h"
#include "tools/testserver/rounds/FiveReelHost.h"
#include "ui/GMButtonFrame.h"

namespace {

const char* const kScenario = R"({
  "accounts": [{"user": "tester", "password": "matkhau1", "id": 1001, "displayName": "Người chơi",
                "money": 1500000, "moneyFree": 250000, "realMoney": true, "avatar": "3", "activated": true}],
  "tables": {"bots": [], "games": [{"game": 5, "seed": 3, "rooms": [{"type": 1, "bet": 1000}]}]}
})";

class SlotsNew1EndToEnd : public TableHostFixture {
 protected:
  void TearDown() override {
    slots_.reset();
    stopTableServices();
    LobbyFixture::TearDown();
  }
  // Frames of virtual time while real time runs, until the condition holds or 20 s pass.
  bool playUntil(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < end) {
      harness_->step();
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
  }
  std::vector<std::vector<std::string>> fieldsOf(const std::string& cmd) const {
    std::vector<std::vector<std::string>> out;
    for (const auto& r : game_->received())
      if (r.message.cmd == cmd) out.push_back(r.message.fields);
    return out;
  }
  std::unique_ptr<testserver::FiveReelHost> slots_;
};

TEST_F(SlotsNew1EndToEnd, ARealSpinATrialSpinAndBack) {
  TableHostFixture::startTableServices(
      kScenario, 5, [](const testserver::GameConfig& c) { return std::make_unique<testserver::StubDealer>(c); });
  slots_ = std::make_unique<testserver::FiveReelHost>(*game_, *desk_, 11);
  GMLoginScene* login = runLogin();
  login->getUserBox()->setText("tester");
  login->getPasswordBox()->setText("matkhau1");
  login->doLogin();
  ASSERT_TRUE(stepUntil([&] { return dynamic_cast<GMSelectGame*>(harness_->runningScene()) != nullptr; }));
  auto* selection = static_cast<GMSelectGame*>(harness_->runningScene());

  SlotsNew1* machine = SlotsNew1::create();
  ASSERT_NE(machine, nullptr);
  GMCommon::getInstance()->replaceScene(selection, machine);
  ASSERT_TRUE(playUntil([&] { return harness_->runningScene() == machine && machine->isLoaded(); }));
  ASSERT_TRUE(playUntil([&] { return machine->getBalanceLabel()->getString() != "0"; }));
  EXPECT_EQ(machine->getBalanceLabel()->getString(), GMCommon::convertMoney(1500000));
  EXPECT_EQ(slots_->players(), std::vector<double>{1001});

  // A real spin on five lines at 1.000 a line.
  machine->mucCuoc();
  for (int line = 1; line < 5; ++line) machine->changeSelectLine(line);
  machine->quay();
  ASSERT_TRUE(machine->getSpinning());
  ASSERT_TRUE(playUntil([&] { return !machine->getSpinning(); }));
  const testserver::Account after = *accounts_->findById(1001);
  EXPECT_EQ(GMCommon::getInstance()->meData.money, after.money);
  EXPECT_EQ(after.money, 1500000 - 5000 + machine->getWin());
  EXPECT_EQ(machine->getResultIds().size(), 15u);

  // A trial spin moves nothing and sends nothing.
  machine->choiThu();
  const size_t spins = fieldsOf("2530").size();
  machine->quay();
  ASSERT_TRUE(playUntil([&] { return !machine->getSpinning(); }));
  EXPECT_EQ(fieldsOf("2530").size(), spins);
  EXPECT_EQ(accounts_->findById(1001)->money, after.money);
  EXPECT_EQ(GMCommon::getInstance()->meData.money, after.money);

  tapOn(machine->getButton("back"));
  ASSERT_TRUE(playUntil([&] { return slots_->players().empty(); }));
  EXPECT_EQ(fieldsOf("2550").back(), (std::vector<std::string>{"1001", "1"}));
  ASSERT_TRUE(playUntil([&] { return dynamic_cast<GMSelectGame*>(harness_->runningScene()) != nullptr; }));
}

}  // namespace
