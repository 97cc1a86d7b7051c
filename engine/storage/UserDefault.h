#pragma once

#include <memory>
#include <string>

#include "engine/storage/Value.h"

namespace engine {

// The player's settings: typed key-value pairs kept in one XML file in the writable folder.
// Setters change the values in memory; flush() writes the whole file to a temporary and renames
// it over the old one, so a crash leaves the old settings or the new ones. A file that cannot be
// read (cut short, garbage) reads as no settings at all: every getter gives its default.
// Main thread only.
class UserDefault {
 public:
  // The program's settings file, "UserDefault.xml" in the writable folder, read on first use.
  static UserDefault* getInstance();
  // Drops the shared instance (flushing it first); the next getInstance() reads the file afresh,
  // as a restarted program would. For tests.
  static void destroyInstance();

  // A store on its own file (tests, tools).
  explicit UserDefault(std::string filePath);
  ~UserDefault();
  UserDefault(const UserDefault&) = delete;
  UserDefault& operator=(const UserDefault&) = delete;

  std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;
  bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
  int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
  double getDoubleForKey(const std::string& key, double defaultValue = 0) const;
  float getFloatForKey(const std::string& key, float defaultValue = 0) const;
  bool isKeyPresent(const std::string& key) const { return values_.contains(key); }

  void setStringForKey(const std::string& key, const std::string& value);
  void setBoolForKey(const std::string& key, bool value);
  void setIntegerForKey(const std::string& key, int value);
  void setDoubleForKey(const std::string& key, double value);
  void setFloatForKey(const std::string& key, float value) { setDoubleForKey(key, value); }
  void deleteValueForKey(const std::string& key);

  // Writes the file when something changed since the last write; false when it could not.
  bool flush();
  const std::string& filePath() const { return filePath_; }

 private:
  void load();
  void set(const std::string& key, Value value);

  std::string filePath_;
  ValueMap values_;
  bool dirty_ = false;
};

}  // namespace engine
