// Finds the resources the client's code names: sprite frames (with the sheet key of the call
// when one is given), resource files, and language and help keys. Only literals in the places
// that name resources are taken, so unrelated strings of the code are never reported.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace resources_check {

struct Reference {
  enum class Kind { Frame, File, LangKey, HelpKey };
  Kind kind = Kind::File;
  std::string name;      // as written; for a pattern, the printf form ("poker%d.png")
  std::string sheetKey;  // frames: the key of the call, empty when the code gives none
  bool pattern = false;  // holds a printf conversion: at least one resource must match it
  bool prefix = false;   // the code appends to it at run time: at least one must start with it
  std::string where;     // "file:line"
};

// Named string constants of the code (kKeyRes = "res", kSoundFolder = "audio/sound_ogg/"),
// gathered from every file first so a reference in one file can use a constant of another.
std::map<std::string, std::string> collectConstants(const std::string& code);

std::vector<Reference> scanSource(const std::string& code, const std::string& fileName,
                                  const std::map<std::string, std::string>& constants);

// The regular expression a printf form stands for ("poker%d.png" -> "poker[0-9]+\.png").
std::string patternToRegex(const std::string& printfForm);

// The sheets the client can look a frame up in, as the image manager registers them: a sheet
// loaded later also registers the frames of the sheets loaded before it under its own key.
class SheetIndex {
 public:
  // startSheets: key -> plist of the fifteen sheets of the loading scene, in loading order.
  // mini-game sheets are keyed by their plist name and load after all fifteen.
  void addSheet(const std::string& key, const std::set<std::string>& frames, bool startSheet);
  bool knowsKey(const std::string& key) const;
  // Whether a frame of this name (or matching the reference's pattern or prefix) can be found
  // under the key; with an empty key, in any sheet.
  bool finds(const Reference& ref) const;

 private:
  struct Sheet {
    std::string key;
    std::set<std::string> frames;
    bool start;
  };
  std::vector<Sheet> sheets_;
};

// Whether a name, pattern or prefix matches one of the given names.
bool matchesAny(const Reference& ref, const std::set<std::string>& names);

}  // namespace resources_check
