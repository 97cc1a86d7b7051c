/*
 * Turns source text into a list of the resources it names, and tests such references against sets
 * of known names. stripComments makes the one lexical pass: it blanks comments without moving
 * offsets and records where string literals sit, and the later steps look at the characters around
 * those offsets. collectConstants has to run first, as its map goes into scanSource, which judges
 * literals by their ending or by the call around them. The references then go to matchesAny for
 * plain name sets, or to SheetIndex::finds for frames.
 */
#include "ResourceScanner.h"

#include <algorithm>
#include <cctype>
#include <regex>

namespace resources_check {

namespace {

// Offsets are the same in the source and in the blanked text, so a literal found in one can be
// used with the other. For R"(x)" begin is the quote after the R.
struct Literal {
  size_t begin, end;  // the quotes included: code[begin] == '"', code[end - 1] == '"'
  std::string text;
};

bool isIdent(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The code with comments blanked (newlines kept, so offsets and lines stay), and its string
// literals.
std::string stripComments(const std::string& in, std::vector<Literal>& literals) {
  // Blanking goes into this copy while all tests read from in, so a character already overwritten
  // cannot affect the parse.
  std::string out = in;
  size_t i = 0, n = in.size();
  while (i < n) {
    char c = in[i];
    if (c == '/' && i + 1 < n && in[i + 1] == '/') {
      while (i < n && in[i] != '\n') out[i++] = ' ';
    } else if (c == '/' && i + 1 < n && in[i + 1] == '*') {
      while (i < n && !(in[i] == '*' && i + 1 < n && in[i + 1] == '/')) {
        if (in[i] != '\n') out[i] = ' ';
        ++i;
      }
      if (i < n) out[i] = out[i + 1] = ' ', i += 2;
    } else if (c == '\'') {
      // Character literals are stepped over so that '"' does not open a string; a backslash takes
      // the next character along, which keeps '\'' in one piece.
      ++i;
      while (i < n && in[i] != '\'') i += (in[i] == '\\') ? 2 : 1;
      ++i;
    } else if (c == '"') {
      // A raw string ends at its own delimiter and not at the first quote, so R"x(a"b)x" gives the
      // text a"b.
      bool raw = i > 0 && in[i - 1] == 'R';
      size_t b = i++;
      std::string text;
      if (raw) {
        size_t open = in.find('(', i);
        std::string delim = ")" + in.substr(i, open - i) + "\"";
        size_t close = in.find(delim, open);
        if (close == std::string::npos) break;
        text = in.substr(open + 1, close - open - 1);
        i = close + delim.size();
      } else {
        while (i < n && in[i] != '"' && in[i] != '\n') {
          // The backslash stays in the text: \" does not end the literal, and text holds the
          // source spelling, not the value at run time.
          if (in[i] == '\\' && i + 1 < n) text += in[i], ++i;
          text += in[i++];
        }
        ++i;
      }
      // On an unclosed literal i can have run past n, hence the clamp.
      literals.push_back({b, std::min(i, n), text});
    } else {
      ++i;
    }
  }
  return out;
}

size_t lineOf(const std::string& code, size_t offset) {
  return size_t(std::count(code.begin(), code.begin() + long(std::min(offset, code.size())), '\n')) + 1;
}

// The last non-blank character before offset (0 when none).
char prevChar(const std::string& code, size_t offset, size_t* at = nullptr) {
  while (offset > 0) {
    char c = code[--offset];
    if (!std::isspace(static_cast<unsigned char>(c))) {
      if (at) *at = offset;
      return c;
    }
  }
  return 0;
}

char nextChar(const std::string& code, size_t offset) {
  while (offset < code.size()) {
    char c = code[offset++];
    if (!std::isspace(static_cast<unsigned char>(c))) return c;
  }
  return 0;
}

// The identifier that ends just before offset (blanks skipped), or empty.
std::string identBefore(const std::string& code, size_t offset) {
  size_t at = 0;
  if (!prevChar(code, offset, &at) || !isIdent(code[at])) return "";
  size_t b = at + 1;
  while (b > 0 && isIdent(code[b - 1])) --b;
  std::string id = code.substr(b, at + 1 - b);
  return std::isdigit(static_cast<unsigned char>(id[0])) ? "" : id;
}

const Literal* literalEndingAt(const std::vector<Literal>& lits, size_t endOffset) {
  for (auto& l : lits)
    if (l.end == endOffset) return &l;
  return nullptr;
}

bool hasConversion(const std::string& s) {
  for (size_t i = 0; i + 1 < s.size(); ++i)
    if (s[i] == '%' && s[i + 1] != '%') return true;
  return false;
}

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

const char* const kFileTypes[] = {".plist", ".xml", ".fnt", ".ttf", ".mp3", ".ogg", ".wav", ".json"};

}  // namespace

std::map<std::string, std::string> collectConstants(const std::string& code) {
  std::vector<Literal> lits;
  std::string clean = stripComments(code, lits);
  std::map<std::string, std::string> out;
  for (auto& l : lits) {
    // NAME = "text";  or  NAME[] = "text";  inside a statement that says const
    size_t at = 0;
    if (prevChar(clean, l.begin, &at) != '=' || nextChar(clean, l.end) != ';') continue;
    size_t p = at;
    // p stays on the = for NAME = and moves to the [ for NAME[] =, so identBefore starts right
    // after the name in both forms. A size between the brackets, as in NAME[8], does not match.
    if (prevChar(clean, p, &at) == ']') {
      if (prevChar(clean, at, &at) != '[') continue;
      p = at;
    }
    std::string name = identBefore(clean, p);
    if (name.empty()) continue;
    // head runs from the last statement end or brace to the literal, or from the start of the text
    // when there is none. The search for const also accepts constexpr.
    size_t stmt = clean.find_last_of(";{}", l.begin);
    std::string head = clean.substr(stmt == std::string::npos ? 0 : stmt + 1, l.begin - (stmt == std::string::npos ? 0 : stmt + 1));
    if (head.find("const") == std::string::npos) continue;
    out[name] = l.text;
  }
  return out;
}

std::string patternToRegex(const std::string& f) {
  std::string r;
  for (size_t i = 0; i < f.size(); ++i) {
    char c = f[i];
    if (c == '%' && i + 1 < f.size()) {
      // j skips flags, width and precision: for %02d it passes 02 and stops on d, and i = j then
      // resumes after the conversion.
      size_t j = i + 1;
      while (j < f.size() && (std::isdigit(static_cast<unsigned char>(f[j])) || f[j] == '.' || f[j] == '-')) ++j;
      if (j < f.size() && (f[j] == 'd' || f[j] == 'i' || f[j] == 'u')) {
        r += "[0-9]+";
        i = j;
        continue;
      }
      if (j < f.size() && f[j] == 's') {
        r += ".*";
        i = j;
        continue;
      }
      if (j < f.size() && f[j] == '%') {
        r += "%";
        i = j;
        continue;
      }
    }
    // Plain text must match itself: the dot of .png becomes \. or it would match any character.
    if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) r += '\\';
    r += c;
  }
  return r;
}

std::vector<Reference> scanSource(const std::string& code, const std::string& fileName,
                                  const std::map<std::string, std::string>& constants) {
  std::vector<Literal> lits;
  std::string clean = stripComments(code, lits);
  std::vector<Reference> refs;
  auto where = [&](size_t offset) { return fileName + ":" + std::to_string(lineOf(code, offset)); };

  for (auto& l : lits) {
    const std::string& t = l.text;
    if (t.empty()) continue;
    bool suffix = prevChar(clean, l.begin) == '+';
    bool continued = nextChar(clean, l.end) == '+';

    if (endsWith(t, ".png")) {
      // A piece appended to a name built at run time ("_bet.png", ".png") says nothing alone.
      if (suffix || !isIdent(t[0])) continue;
      Reference r;
      r.kind = Reference::Kind::Frame;
      r.name = t;
      r.pattern = hasConversion(t);
      r.where = where(l.begin);
      // A key inside the literal wins over one given as an argument: "res::waiting.png" becomes
      // the key res and the name waiting.png.
      if (auto sep = t.find("::"); sep != std::string::npos) {
        r.sheetKey = t.substr(0, sep);
        r.name = t.substr(sep + 2);
      } else {
        // the key given as the argument just before the frame: sprite(kKeyRes, "toast.png")
        size_t comma = 0;
        if (prevChar(clean, l.begin, &comma) == ',') {
          size_t keyEnd = 0;
          char k = prevChar(clean, comma, &keyEnd);
          if (k == '"') {
            if (const Literal* key = literalEndingAt(lits, keyEnd + 1)) r.sheetKey = key->text;
          } else if (std::string id = identBefore(clean, comma); !id.empty()) {
            // A name that is unknown or does not begin with kKey leaves the key empty, and finds
            // then looks in all sheets.
            if (auto c = constants.find(id); c != constants.end() && id.rfind("kKey", 0) == 0) r.sheetKey = c->second;
          }
        }
      }
      refs.push_back(r);
      continue;
    }

    bool isFile = false;
    for (const char* ext : kFileTypes) isFile = isFile || endsWith(t, ext);
    if (isFile && (isIdent(t[0]) || t.find('/') != std::string::npos)) {
      Reference r;
      r.kind = Reference::Kind::File;
      r.name = t;
      r.where = where(l.begin);
      if (suffix) {
        // folder + "name.mp3": only a folder the code names as a constant can be checked
        size_t plus = 0;
        prevChar(clean, l.begin, &plus);
        std::string id = identBefore(clean, plus);
        auto c = constants.find(id);
        if (c == constants.end()) continue;
        r.name = c->second + t;
      }
      // Tested after the folder is joined on, because the folder's text could hold a conversion
      // too.
      r.pattern = hasConversion(r.name);
      r.prefix = continued;
      refs.push_back(r);
    }
  }

  // Language and help keys: the literals in the argument of the lookup call, and of the calls
  // that hand a key on to it (settings rows, two-button offers, list headers, the lobby notice).
  // A named constant in the argument of the lookup (the ready button's keys) counts too.
  static const std::regex call(R"(\b(getStringforKey|GetStringHelpByKey|addItem|buildOffer|addHeader|backToLobby)\s*\()");
  for (auto it = std::sregex_iterator(clean.begin(), clean.end(), call); it != std::sregex_iterator(); ++it) {
    size_t open = size_t(it->position(0) + it->length(0)) - 1;
    bool help = (*it)[1] == "GetStringHelpByKey";
    // the closing parenthesis, skipping literals
    int depth = 0;
    // close stays at open when the call never closes; the argument is then empty and no literal
    // counts as lying inside it.
    size_t close = open;
    for (size_t i = open; i < clean.size(); ++i) {
      if (clean[i] == '"') {
        for (auto& l : lits)
          if (l.begin == i) {
            // Jumps to the closing quote, so a parenthesis inside a literal, as in "a)", does not
            // change the depth.
            i = l.end - 1;
            break;
          }
        continue;
      }
      if (clean[i] == '(') ++depth;
      if (clean[i] == ')' && --depth == 0) {
        close = i;
        break;
      }
    }
    if ((*it)[1] == "getStringforKey") {
      static const std::regex ident(R"(\b(k[A-Z]\w*)\b)");
      // A named string, because the regex iterators point into it and it must outlive the loop.
      const std::string argument = clean.substr(open, close - open);
      for (auto id = std::sregex_iterator(argument.begin(), argument.end(), ident); id != std::sregex_iterator(); ++id) {
        auto c = constants.find((*id)[1]);
        if (c == constants.end() || c->second.empty()) continue;
        Reference r;
        r.kind = Reference::Kind::LangKey;
        r.name = c->second;
        r.pattern = hasConversion(c->second);
        r.where = where(open + size_t(id->position(0)));
        refs.push_back(r);
      }
    }
    for (auto& l : lits) {
      if (l.begin <= open || l.end > close || l.text.empty()) continue;
      if (prevChar(clean, l.begin) == '+') continue;  // the tail of a key built at run time
      Reference r;
      r.kind = help ? Reference::Kind::HelpKey : Reference::Kind::LangKey;
      r.name = l.text;
      r.pattern = hasConversion(l.text);
      r.prefix = nextChar(clean, l.end) == '+';
      r.where = where(l.begin);
      refs.push_back(r);
    }
  }
  return refs;
}

bool matchesAny(const Reference& ref, const std::set<std::string>& names) {
  if (ref.pattern) {
    // regex_match wants the whole name, so a pattern the code appends to gets .* at its end:
    // "bet_%d_" then takes bet_12_big.
    std::regex re(patternToRegex(ref.name) + (ref.prefix ? ".*" : ""));
    return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return std::regex_match(n, re); });
  }
  if (ref.prefix) {
    // The set is sorted, so names that begin with ref.name start at the first one not below it:
    // for "name_zone_" that may be name_zone_1. Looking at this single entry settles the question.
    auto it = names.lower_bound(ref.name);
    return it != names.end() && it->compare(0, ref.name.size(), ref.name) == 0;
  }
  return names.count(ref.name) > 0;
}

void SheetIndex::addSheet(const std::string& key, const std::set<std::string>& frames, bool startSheet) {
  // The order of these calls is the loading order that finds relies on. Nothing is sorted or
  // merged here, and a lookup by key takes the first sheet added under it.
  sheets_.push_back({key, frames, startSheet});
}

bool SheetIndex::knowsKey(const std::string& key) const {
  return std::any_of(sheets_.begin(), sheets_.end(), [&](const Sheet& s) { return s.key == key; });
}

bool SheetIndex::finds(const Reference& ref) const {
  if (ref.sheetKey.empty())
    return std::any_of(sheets_.begin(), sheets_.end(), [&](const Sheet& s) { return matchesAny(ref, s.frames); });
  auto own = std::find_if(sheets_.begin(), sheets_.end(), [&](const Sheet& s) { return s.key == ref.sheetKey; });
  // An unknown key finds nothing, even when another sheet holds the frame.
  if (own == sheets_.end()) return false;
  if (matchesAny(ref, own->frames)) return true;
  // the start sheets load in order, each registering what the earlier ones hold; a mini-game
  // sheet loads after all of them
  for (auto s = sheets_.begin(); s != sheets_.end(); ++s) {
    if (!s->start) continue;
    // For a start sheet the walk ends at the sheet itself: with cards added before sam, a lookup
    // under sam also sees cards, but one under cards does not see sam. For any other sheet it goes
    // through all the start sheets.
    if (own->start && s >= own) break;
    if (matchesAny(ref, s->frames)) return true;
  }
  return false;
}

}  // namespace resources_check
