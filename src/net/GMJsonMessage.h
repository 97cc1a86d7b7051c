#pragma once

#include <string>
#include <string_view>
#include <vector>

// One message between the client and a game server: a command id, a status and positional text
// fields. Sent as {"r":[{"v":"VALUE"}]} where VALUE is the command id, then 0x04 and the fields
// joined by 0x01; received values carry "cmd 0x01 status" before the 0x04. A plain value, copied
// freely.
class GMJsonMessage {
 public:
  GMJsonMessage() = default;
  explicit GMJsonMessage(std::string cmd);
  GMJsonMessage(const GMJsonMessage&) = default;
  GMJsonMessage& operator=(const GMJsonMessage&) = default;
  GMJsonMessage(GMJsonMessage&&) = default;
  GMJsonMessage& operator=(GMJsonMessage&&) = default;
  virtual ~GMJsonMessage() = default;

  virtual std::string getCMD() const { return cmd; }
  virtual void setCMD(std::string value) { cmd = std::move(value); }
  virtual bool getSuccess() const { return success; }
  virtual void setSuccess(bool value) { success = value; }

  void writeInt(int value);
  void writeDouble(double value);  // "%.0f": whole numbers, halves to even
  void writeBool(bool value);      // "1" or "0"
  void writeUTF(const std::string& value);

  // Joins the written fields into the body, so a client-made event reads like a received one.
  void pack();
  std::string readDataReceiver() const { return body; }

  // The envelope to send; tag ("base" or "mini") only labels the log line.
  std::string getDataSender(const std::string& tag) const;
  // Fills the message from one received value; tag only labels the log line.
  void initWithData(std::string_view value, const std::string& tag);

  // The value with its separators spelt out, for logs.
  static std::string readable(std::string_view value);
  // Messages whose fields are secrets (logins, password change, card top-up, purchase receipt):
  // their send and receive logs show the command id alone.
  static bool carriesSecret(const std::string& cmd);

 private:
  std::string value() const;

  std::string cmd;
  bool success = false;
  std::vector<std::string> fields;
  std::string body;
};
