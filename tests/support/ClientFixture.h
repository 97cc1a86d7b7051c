#pragma once

// A clean client for one test: a harness on the virtual clock, a scratch resources folder with a
// small language table, scratch settings, an empty message queue, recording stand-ins for the
// bridge and the credential store, and no sprite sheets (pictures fall back to placeholders).

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/GMCommon.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "engine/testing/Harness.h"
#include "engine/testing/Texts.h"
#include "net/GMExtensionResponse.h"
#include "net/GMJsonMessage.h"
#include "platform/bridge/RecordingBridge.h"
#include "platform/credentials/MemoryCredentialStore.h"
#include "tests/support/CleanClientFixture.h"
#include "ui/GMBaseScene.h"

class ClientFixture : public CleanClientFixture {
 protected:
  void SetUp() override {
    setUpClient("gm_client_", "", "writable");
    std::filesystem::create_directories(root_ / "lang");
    writeLanguage();
    GMCommon::getInstance()->loadConfiguration();
    GMCommon::getInstance()->meData = GM_ME_Data();
    GMBaseScene::mBlockAllInvite = false;
  }

  void TearDown() override {
    harness_.reset();
    tearDownClient();
  }

  // The texts are the fixture's own, so the tests do not depend on the shipped wording.
  void writeLanguage() {
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"ok", "Đồng ý"},
        {"server_mess_title", "Thông báo"},
        {"disconnect_title", "Mất kết nối"},
        {"disconnect_content", "Kết nối tới máy chủ bị gián đoạn"},
        {"expire_socket_content", "Phiên đăng nhập đã hết hạn"},
        {"expire_content", "Tài khoản đăng nhập nơi khác"},
        {"connect_fail_content", "Không kết nối được máy chủ"},
        {"sms_pay_success", "Bạn đã nạp # Xu"},
        {"sms_active_success", "Kích hoạt thành công, nhận # Xu"},
        {"invite_content", " mời bạn chơi # mức cược "},
        {"name_zone_5", "Tiến Lên"},
        {"money_real", "Vàng"},
        {"money_free", "Xu"},
        {"invite_title", "Lời mời"},
        {"invite_ok", "Vào chơi"},
        {"invite_decline_0", "Từ chối"},
        {"invite_decline_1", "Từ chối hết"},
        {"invite_decline_all", "Từ chối tất cả lời mời"},
        {"sys_mess1", "Chào mừng bạn"},
        {"game_comingsoon", "Trò chơi sắp ra mắt"},
        {"setting_title", "Cài đặt"},
        {"gamemini_donotload", "Không tải được trò chơi"},
    };
    std::ofstream out(root_ / "lang/vi.xml");
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>";
    for (const auto& [key, value] : texts) out << "<key>" << key << "</key><string>" << value << "</string>";
    out << "</dict></plist>\n";
  }

  // Queues a message as if it had come from the server.
  static void receive(const std::string& cmd, bool success, const std::vector<std::string>& fields) {
    GMJsonMessage message(cmd);
    message.setSuccess(success);
    for (const std::string& field : fields) message.writeUTF(field);
    message.pack();
    GMExtensionResponse::getInstance()->onExtensionResponse(message);
  }

  template <class Scene>
  Scene* run(Scene* scene) {
    harness_->runScene(scene);
    return scene;
  }

  template <class T>
  std::vector<T*> childrenOf(engine::Node* parent) {
    std::vector<T*> found;
    for (engine::Node* child : parent->getChildren()) {
      if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
    }
    return found;
  }

  engine::Harness& harness() { return *harness_; }

};
