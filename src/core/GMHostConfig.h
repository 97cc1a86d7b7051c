#pragma once

#include <string>

// Where this build signs in and plays, as "lang/host_config.plist" gives it; read once, with the
// other resource files, by GMCommon::loadConfiguration.
struct GMHostConfig {
  std::string httpHost;
  int httpPort = 0;
  std::string serverHost;
  int serverPort = 0;
  std::string serverMiniHost;
  int serverMiniPort = 0;
  std::string taixiuBaseUrl;      // the Tai Xiu page service (own history, ranking, round detail)
  int clientVersionCode = 0;
  std::string clientVersionName;
  std::string graphHost;          // the social network's picture host
  std::string kakalotHost;        // "http://host:port" of the prize-shop file, empty for the sign-in host
  std::string passwordSmsNumber;  // the operator's password-recovery SMS service
  // The operator's general agent, listed first by the prize shop.
  std::string agentName;
  std::string agentRegion;
  std::string agentIngame;
  std::string agentPhone;
  // The sign-in body scramble's one-byte offset, shared with the login service: 1..127, or 0 when
  // the file has none or one out of range, and then no sign-in body may be sent.
  int loginScrambleOffset = 0;

  static constexpr int kLowestOffset = 1;
  static constexpr int kHighestOffset = 127;
  static constexpr bool validOffset(int offset) { return offset >= kLowestOffset && offset <= kHighestOffset; }
};
