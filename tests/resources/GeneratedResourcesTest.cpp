// Checks the built resources folder: every sheet, frame, file and text key that the client's code
// names exists, the sheets are well formed, the sounds play and the configuration files hold
// what the client reads.
#include "ResourceScanner.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;
using resources_check::Reference;

namespace {

const fs::path kResources = GM_TEST_RESOURCES;
// GM_SCAN_SOURCES points the scan at another checkout's src/ (to try a branch before it lands).
const fs::path kSources = std::getenv("GM_SCAN_SOURCES") ? std::getenv("GM_SCAN_SOURCES") : GM_SOURCE_DIR;

// The sheets of the loading scene, in its loading order (key, plist), and the mini-game sheets,
// keyed by their plist name.
const std::vector<std::pair<std::string, std::string>> kStartSheets = {
    {"cards", "cards.plist"},         {"lobby", "lobby.plist"},
    {"sys_dialog", "sysdialog.plist"}, {"sysdialog_extend", "sysdialog_extend.plist"},
    {"select_game", "select_game.plist"}, {"res", "res.plist"},
    {"phom", "phom.plist"},           {"chat", "chat.plist"},
    {"binh", "binh.plist"},           {"poker", "poker.plist"},
    {"mini_game", "mini_game.plist"}, {"sam", "sam.plist"},
    {"lieng", "lieng.plist"},         {"xocdia", "xocdia.plist"},
    {"baccarat", "baccarat.plist"}};
const std::vector<std::string> kMiniSheets = {"taixiu.plist",  "tx_animations.plist", "baucua.plist",
                                              "baucua_animations.plist", "caothap.plist", "minipoker.plist",
                                              "phucsinh.plist", "slot1.plist", "slot2.plist"};

// Files the code names that live in the writable folder, fetched after sign-in, not shipped.
const std::set<std::string> kDownloadedFiles = {"kakalot/kakalot_config.xml", "kakalot_config.xml"};

// The root dictionary of a property list, or an empty node when the file does not parse.
struct Plist {
  // The root and the nodes that entries() hands out point into this document, so a Plist must
  // outlive them.
  pugi::xml_document doc;
  pugi::xml_node root;
  explicit Plist(const fs::path& p) {
    // pugixml returns empty nodes for what is missing, so a file without the plist or dict element
    // also ends with an empty root.
    if (doc.load_file(p.c_str())) root = doc.child("plist").child("dict");
  }
};

// Maps each key of a dictionary to the element after it, since a property list sets keys and
// values side by side as siblings. A repeated key keeps its last value. Callers look up with [],
// where a key that is not there gives an empty node whose name and text read as "".
std::map<std::string, pugi::xml_node> entries(pugi::xml_node dict) {
  std::map<std::string, pugi::xml_node> out;
  for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) out[k.text().get()] = k.next_sibling();
  return out;
}

std::set<std::string> keysOf(const fs::path& p) {
  Plist pl(p);
  std::set<std::string> out;
  for (auto& [k, v] : entries(pl.root)) out.insert(k);
  return out;
}

// Wants four whole numbers: "{{2,4},{30,40}}" gives x 2, y 4, w 30, h 40. A value like 1.5 stops
// the match early and returns false, with some outputs possibly unset.
bool parseRect(const std::string& s, int& x, int& y, int& w, int& h) {
  return std::sscanf(s.c_str(), "{{%d,%d},{%d,%d}}", &x, &y, &w, &h) == 4;
}

// An unreadable sheet gives an empty set, so the frames the code takes from it come up as missing.
std::set<std::string> framesOf(const fs::path& plist) {
  Plist pl(plist);
  std::set<std::string> out;
  for (auto& [k, v] : entries(entries(pl.root)["frames"])) out.insert(k);
  return out;
}

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Works in two passes over the same texts, constants first and references second, so a name
// defined in one file can be resolved in another.
std::vector<Reference> scanCode() {
  std::vector<std::pair<std::string, std::string>> files;
  if (fs::exists(kSources))
    for (auto& e : fs::recursive_directory_iterator(kSources)) {
      auto ext = e.path().extension();
      if (e.is_regular_file() && (ext == ".cpp" || ext == ".h"))
        files.emplace_back(fs::relative(e.path(), kSources.parent_path()).string(), readFile(e.path()));
    }
  std::map<std::string, std::string> constants;
  for (auto& [name, code] : files)
    for (auto& c : resources_check::collectConstants(code)) constants.insert(c);
  std::vector<Reference> refs;
  for (auto& [name, code] : files)
    for (auto& r : resources_check::scanSource(code, name, constants)) refs.push_back(r);
  return refs;
}

// generic_string writes forward slashes on any platform, so the paths compare with names such as
// lang/vi.xml.
std::set<std::string> shippedFiles() {
  std::set<std::string> out;
  for (auto& e : fs::recursive_directory_iterator(kResources))
    if (e.is_regular_file()) out.insert(fs::relative(e.path(), kResources).generic_string());
  return out;
}

}  // namespace

TEST(GeneratedResources, EverySheetIsAnAtlasOfItsFrames) {
  std::vector<std::string> plists;
  for (auto& [key, plist] : kStartSheets) plists.push_back(plist);
  plists.insert(plists.end(), kMiniSheets.begin(), kMiniSheets.end());
  for (const std::string& plist : plists) {
    SCOPED_TRACE(plist);
    Plist pl(kResources / plist);
    ASSERT_TRUE(pl.root) << "missing or malformed";
    auto top = entries(pl.root);
    auto meta = entries(top["metadata"]);
    std::string texture = meta["textureFileName"].text().get();
    ASSERT_FALSE(texture.empty());
    SDL_Surface* atlas = IMG_Load((kResources / texture).c_str());
    ASSERT_NE(atlas, nullptr) << texture << ": " << IMG_GetError();
    // The zeros stay when the size does not parse, so the comparison with the atlas then fails.
    int w = 0, h = 0;
    std::sscanf(meta["size"].text().get(), "{%d,%d}", &w, &h);
    EXPECT_EQ(atlas->w, w);
    EXPECT_EQ(atlas->h, h);
    auto frames = entries(top["frames"]);
    EXPECT_FALSE(frames.empty());
    for (auto& [name, node] : frames) {
      auto f = entries(node);
      int x, y, fw, fh;
      ASSERT_TRUE(parseRect(f["frame"].text().get(), x, y, fw, fh)) << name;
      // The far edges may touch: in an atlas 100 wide a frame at x 60 may be 40 wide, but not 41.
      EXPECT_TRUE(x >= 0 && y >= 0 && fw > 0 && fh > 0 && x + fw <= atlas->w && y + fh <= atlas->h) << name;
      // A property list writes a boolean as an element called true or false, so the name is
      // compared and not a text.
      EXPECT_STREQ(f["rotated"].name(), "false") << name;
      // Frames must be stored untrimmed: for a 30 by 40 frame the source size has to read
      // "{30,40}", and the offset has to be zero.
      EXPECT_STREQ(f["sourceSize"].text().get(), ("{" + std::to_string(fw) + "," + std::to_string(fh) + "}").c_str()) << name;
      EXPECT_STREQ(f["offset"].text().get(), "{0,0}") << name;
    }
    SDL_FreeSurface(atlas);
  }
}

// Gathers the gaps before failing, so one run lists what is missing together with the place that
// names it. Sheets, files and texts are read first; then each reference goes to the lookup of its
// kind.
TEST(GeneratedResources, WhatTheCodeNamesExists) {
  resources_check::SheetIndex sheets;
  for (auto& [key, plist] : kStartSheets) sheets.addSheet(key, framesOf(kResources / plist), true);
  for (auto& plist : kMiniSheets) sheets.addSheet(plist, framesOf(kResources / plist), false);
  const std::set<std::string> files = shippedFiles();
  const std::set<std::string> texts = keysOf(kResources / "lang/vi.xml");
  const std::set<std::string> helps = keysOf(kResources / "lang/help_vi.xml");
  // An unreadable text file would give an empty set and report each of its keys as missing;
  // stopping here names the real cause.
  ASSERT_FALSE(texts.empty());
  ASSERT_FALSE(helps.empty());

  std::vector<std::string> missing;
  for (const Reference& r : scanCode()) {
    switch (r.kind) {
      // An unknown sheet key is reported as such, before the frame is looked for. A frame named
      // without a key may also be a loose file in the resources folder; with a key it must be
      // found through the sheets.
      case Reference::Kind::Frame:
        if (!r.sheetKey.empty() && !sheets.knowsKey(r.sheetKey))
          missing.push_back(r.where + ": unknown sheet key " + r.sheetKey + " (frame " + r.name + ")");
        else if (!sheets.finds(r) && !(r.sheetKey.empty() && resources_check::matchesAny(r, files)))
          missing.push_back(r.where + ": frame " + r.name +
                            (r.sheetKey.empty() ? " in no sheet" : " not found under the key " + r.sheetKey));
        break;
      case Reference::Kind::File: {
        if (kDownloadedFiles.count(r.name)) break;
        // A sound may be named without its folder: "win.ogg" is also tried as
        // "audio/sound_ogg/win.ogg".
        Reference inAudio = r;
        inAudio.name = "audio/sound_ogg/" + r.name;
        if (!resources_check::matchesAny(r, files) && !resources_check::matchesAny(inAudio, files))
          missing.push_back(r.where + ": file " + r.name);
        break;
      }
      case Reference::Kind::LangKey:
        if (!resources_check::matchesAny(r, texts)) missing.push_back(r.where + ": language key " + r.name + " (lang/vi.xml)");
        break;
      case Reference::Kind::HelpKey:
        if (!resources_check::matchesAny(r, helps)) missing.push_back(r.where + ": help key " + r.name + " (lang/help_vi.xml)");
        break;
    }
  }
  std::string report;
  for (auto& m : missing) report += "\n  " + m;
  EXPECT_TRUE(missing.empty()) << "the code names resources that the resources folder lacks:" << report;
}

TEST(GeneratedResources, LoosePicturesAndTheBitmapFontLoad) {
  for (const char* name : {"loading/load_background.png", "loading/load_logo.png", "loading/load_girl.png",
                           "loading/load_line.png", "loading/load_light.png", "bg_all.png", "bkg-popup.png",
                           "slot_bg.png"}) {
    SDL_Surface* s = IMG_Load((kResources / name).c_str());
    EXPECT_NE(s, nullptr) << name;
    if (s) SDL_FreeSurface(s);
  }
  std::ifstream fnt(kResources / "money1.fnt");
  std::string line, page;
  std::set<int> chars;
  while (std::getline(fnt, line)) {
    // The text searched for is 6 characters long, so the name starts after the opening quote and
    // pop_back drops the closing one: file="money1.png" gives money1.png. The attribute must
    // therefore end the line.
    if (line.rfind("page ", 0) == 0) page = line.substr(line.find("file=\"") + 6), page.pop_back();
    int id;
    // Lines such as "chars count=18" return 0 and are passed over.
    if (std::sscanf(line.c_str(), "char id=%d", &id) == 1) chars.insert(id);
  }
  EXPECT_TRUE(fs::exists(kResources / page)) << page;
  for (char c : std::string("0123456789+-.KMBTQ")) EXPECT_TRUE(chars.count(c)) << c;  // what money texts hold
}

TEST(GeneratedResources, SoundsAreDistinctAndPlay) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
  // The device is opened before the loading because Mix_LoadWAV converts a sound to the device's
  // format.
  ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
  std::map<std::string, std::string> bytes;
  for (auto& e : fs::directory_iterator(kResources / "audio/sound_ogg")) {
    std::string name = e.path().filename().string();
    Mix_Chunk* chunk = Mix_LoadWAV(e.path().c_str());
    EXPECT_NE(chunk, nullptr) << name << ": " << Mix_GetError();
    if (chunk) {
      // at least a tenth of a second of sound, and none longer than three seconds
      Uint32 perSecond = 44100 * 2 * 2;
      // alen counts converted bytes: 44100 samples of 2 channels and 2 bytes make 176400 a second,
      // so the bounds are 17640 and 529200, both excluded.
      EXPECT_GT(chunk->alen, perSecond / 10) << name;
      EXPECT_LT(chunk->alen, perSecond * 3) << name;
      Mix_FreeChunk(chunk);
    }
    bytes[name] = readFile(e.path());
  }
  EXPECT_GE(bytes.size(), 25u);
  std::set<std::string> contents;
  // insert reports false for contents already in the set. The map goes in name order, so of two
  // equal files the later name is reported.
  for (auto& [name, b] : bytes) EXPECT_TRUE(contents.insert(b).second) << name << " sounds like another effect";
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST(GeneratedResources, ConfigurationFilesHoldWhatTheClientReads) {
  for (const char* f : {"lang/vi.xml", "lang/help_vi.xml", "lang/partner.plist", "lang/host_config.plist",
                        "lang/register_config.plist", "lang/chat_message.plist"})
    EXPECT_TRUE(Plist(kResources / f).root) << f << " missing or malformed";

  for (const char* f : {"lang/vi.xml", "lang/help_vi.xml"}) {
    Plist texts(kResources / f);
    for (auto& [key, value] : entries(texts.root)) {
      // A key that lost its value is followed by the next key, so the element found here is then
      // not a string.
      EXPECT_STREQ(value.name(), "string") << f << ": " << key;
      EXPECT_STRNE(value.text().get(), "") << f << ": " << key;
    }
  }

  // The host configuration: texts and integers as the client reads them, pointing at the local
  // test servers.
  Plist host(kResources / "lang/host_config.plist");
  auto h = entries(host.root);
  const std::map<std::string, std::string> expected = {
      {"http_host", "127.0.0.1"}, {"http_port", "8080"},       {"server_host", "127.0.0.1"},
      {"server_port", "9933"},    {"server_mini_host", "127.0.0.1"}, {"server_mini_port", "9934"}};
  // Values are compared as text here and their element types are checked below, so a port has to
  // read "8080" and also be an integer element.
  for (auto& [key, value] : expected) EXPECT_STREQ(h[key].text().get(), value.c_str()) << key;
  for (const char* key : {"http_port", "server_port", "server_mini_port", "client_version_code_android", "login_scramble_offset"})
    EXPECT_STREQ(h[key].name(), "integer") << key;
  for (const char* key : {"http_host", "server_host", "server_mini_host", "client_version_name_android"})
    EXPECT_STREQ(h[key].name(), "string") << key;
  // as_int gives 0 for a missing or unreadable number, which the range refuses.
  int offset = h["login_scramble_offset"].text().as_int();
  EXPECT_TRUE(offset >= 1 && offset <= 127) << offset;  // one byte the scramble adds

  Plist partnerFile(kResources / "lang/partner.plist");
  auto partner = entries(partnerFile.root);
  EXPECT_STREQ(partner["partnerID"].name(), "string");
  EXPECT_STREQ(partner["refCode"].name(), "string");

  // An empty part of the banned list would be found in every name and refuse them all.
  Plist regFile(kResources / "lang/register_config.plist");
  auto reg = entries(regFile.root);
  std::string banned = reg["listUserBanned"].text().get();
  // front() and back() below need a text that is not empty, so this has to stop the test.
  ASSERT_FALSE(banned.empty());
  // An empty part can stand in three places: "a,,b", ",a" and "a,".
  EXPECT_EQ(banned.find(",,"), std::string::npos);
  EXPECT_NE(banned.front(), ',');
  EXPECT_NE(banned.back(), ',');
  std::string welcome = reg["0"].text().get();
  for (const char* mark : {"#1", "#2", "#3"}) EXPECT_NE(welcome.find(mark), std::string::npos) << mark;

  // Quick chat: twelve messages for each game that has a chat.
  Plist chatFile(kResources / "lang/chat_message.plist");
  auto chat = entries(chatFile.root);
  for (const char* game : {"4", "5", "9", "11", "13", "14", "15", "37"}) {
    auto msgs = entries(chat[game]);
    // A missing game or number reads as an empty text and fails under a name such as "37/12".
    for (int i = 1; i <= 12; ++i) EXPECT_STRNE(msgs[std::to_string(i)].text().get(), "") << game << "/" << i;
  }
}
