// sheetgen: draws the client's pictures from the committed frame lists.
//
//   sheetgen --fonts DIR --out DIR [--contact DIR] sheet MANIFEST
//       draws every frame of MANIFEST, packs them into OUT/<stem>.png and writes the sheet's
//       property list OUT/<stem>.plist (stem = the manifest's file name without extension).
//   sheetgen --fonts DIR --out DIR [--contact DIR] loose MANIFEST
//       draws every frame as its own picture, OUT/<frame name> (names may hold folders).
//   sheetgen --fonts DIR --out DIR bmfont NAME.fnt
//       writes the bitmap font of the flying money texts: OUT/NAME.fnt and its page NAME.png.
//
// With --contact, a contact sheet of what was drawn (each frame outlined and named on a
// chequered ground) goes to CONTACT/<stem>.png, for looking at the art.
#include "tools/sheetgen/Canvas.h"
#include "tools/sheetgen/Manifest.h"
#include "tools/sheetgen/Painter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace sheetgen;

namespace {

// Couples a painted picture with its manifest entry and its place in the atlas. spec is not owned:
// it points into the frames of the Manifest given to paintAll, so that manifest must outlive every
// Placed and its frame list must not change meanwhile. x and y are the top-left corner of the
// picture itself, without padding, and stay 0 until pack fills them in.
struct Placed {
  const FrameSpec* spec;
  Canvas canvas;
  int x = 0, y = 0;
};

constexpr int kPad = 2;  // transparent gap around each frame, so filtering never bleeds

// Shelf packing, tallest first: good enough for a few hundred frames and deterministic. Sizes in,
// positions out; extraH reserves room above each box (the contact sheet's name strip).
void packBoxes(const std::vector<std::pair<int, int>>& sizes, std::vector<std::pair<int, int>>& at, int& atlasW,
               int& atlasH) {
  long area = 0;
  int widest = 0;
  for (auto [w, h] : sizes) {
    area += long(w + kPad) * (h + kPad);
    widest = std::max(widest, w + kPad);
  }
  // The width doubles from 256 until the widest padded box fits and a square of that side has a
  // tenth more room than the boxes need. A hundred 98x98 frames take 100x100 each, 1,000,000 in
  // all; 1024 squared is 1,048,576, below the wanted 1,100,000, so the width becomes 2048. With no
  // boxes it stays 256 and the height comes out as 0.
  atlasW = 256;
  while (atlasW < widest || long(atlasW) * atlasW < area * 1.1) atlasW *= 2;
  // Indices are sorted instead of the sizes, so at[i] still belongs to sizes[i] and callers can
  // match results by position. The stable sort keeps boxes of equal height in input order, which
  // makes the layout repeatable.
  std::vector<size_t> order(sizes.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a].second > sizes[b].second; });
  at.assign(sizes.size(), {0, 0});
  // x and y are the next free corner, and shelf is the height of the tallest box on the current
  // row.
  int x = 0, y = 0, shelf = 0;
  for (size_t i : order) {
    int w = sizes[i].first + kPad, h = sizes[i].second + kPad;
    // A box that would cross the right edge opens a new row below the tallest box of the old one.
    // It is sure to fit there, since the atlas is at least as wide as the widest padded box.
    if (x + w > atlasW) x = 0, y += shelf, shelf = 0;
    // Half the padding goes on each side: the first picture lands at 1,1, and two neighbours end
    // up 2 pixels apart.
    at[i] = {x + kPad / 2, y + kPad / 2};
    x += w;
    shelf = std::max(shelf, h);
  }
  // y is the top of the last row, so its height has to be added. Unlike the width, the height is
  // not rounded up to a power of two.
  atlasH = y + shelf;
}

// Needs painted canvases, because the boxes are measured from them. The order of frames is left
// alone; only x and y change.
void pack(std::vector<Placed>& frames, int& atlasW, int& atlasH) {
  std::vector<std::pair<int, int>> sizes, at;
  for (auto& f : frames) sizes.push_back({f.canvas.width(), f.canvas.height()});
  packBoxes(sizes, at, atlasW, atlasH);
  for (size_t i = 0; i < frames.size(); ++i) frames[i].x = at[i].first, frames[i].y = at[i].second;
}

// Covers what element text needs; quotes pass through, so the result is not meant for attribute
// values. Going character by character keeps the ampersand of a replacement from being escaped
// again.
std::string xmlEscape(const std::string& s) {
  std::string o;
  for (char c : s) {
    if (c == '&') o += "&amp;";
    else if (c == '<') o += "&lt;";
    else if (c == '>') o += "&gt;";
    else o += c;
  }
  return o;
}

// Must run after pack, with the same atlas size that compose was given, or the rectangles will not
// match the picture. texture is written as a bare file name beside the list. Sorting pointers by
// name makes the key order independent of the manifest's order without copying canvases or
// disturbing frames.
void writePlist(const fs::path& path, const std::vector<Placed>& frames, const std::string& texture, int aw, int ah) {
  std::vector<const Placed*> byName;
  for (auto& f : frames) byName.push_back(&f);
  std::sort(byName.begin(), byName.end(), [](auto* a, auto* b) { return a->spec->name < b->spec->name; });
  std::ostringstream o;
  o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    << "<plist version=\"1.0\">\n<dict>\n\t<key>frames</key>\n\t<dict>\n";
  for (auto* f : byName) {
    // The rectangle leaves out the padding: a 64x32 picture in the first slot is written as
    // {{1,1},{64,32}}. Frames are neither trimmed nor turned when packed, hence the zero offset,
    // the false rotated flag and a sourceSize equal to the frame size.
    int w = f->canvas.width(), h = f->canvas.height();
    o << "\t\t<key>" << xmlEscape(f->spec->name) << "</key>\n\t\t<dict>\n"
      << "\t\t\t<key>frame</key>\n\t\t\t<string>{{" << f->x << "," << f->y << "},{" << w << "," << h << "}}</string>\n"
      << "\t\t\t<key>offset</key>\n\t\t\t<string>{0,0}</string>\n"
      << "\t\t\t<key>rotated</key>\n\t\t\t<false/>\n"
      << "\t\t\t<key>sourceSize</key>\n\t\t\t<string>{" << w << "," << h << "}</string>\n"
      << "\t\t</dict>\n";
  }
  o << "\t</dict>\n\t<key>metadata</key>\n\t<dict>\n"
    << "\t\t<key>format</key>\n\t\t<integer>2</integer>\n"
    << "\t\t<key>size</key>\n\t\t<string>{" << aw << "," << ah << "}</string>\n"
    << "\t\t<key>textureFileName</key>\n\t\t<string>" << xmlEscape(texture) << "</string>\n"
    << "\t</dict>\n</dict>\n</plist>\n";
  // Binary mode keeps the line ends the same on every platform. The check after writing also
  // catches a file that could not be opened, since output to such a stream fails too.
  std::ofstream out(path, std::ios::binary);
  out << o.str();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Creates the parent folders first, because loose frame names may hold folders. The surface
// belongs to this function and is freed before the result is checked, so the throwing path
// releases it as well.
void savePng(const Canvas& c, const fs::path& path) {
  fs::create_directories(path.parent_path());
  SDL_Surface* s = c.toSurface();
  int rc = IMG_SavePNG(s, path.string().c_str());
  SDL_FreeSurface(s);
  if (rc != 0) throw std::runtime_error("cannot write " + path.string() + ": " + IMG_GetError());
}

// Expects the positions and the atlas size from one and the same pack call.
Canvas compose(std::vector<Placed>& frames, int aw, int ah) {
  Canvas atlas(aw, ah);
  for (auto& f : frames) atlas.blit(f.canvas, f.x, f.y);
  return atlas;
}

// Every frame on a chequered ground under a title, each outlined and named in a strip above it
// (so the name never hides the picture).
void writeContact(const std::string& title, std::vector<Placed>& frames, const fs::path& path, Fonts& fonts) {
  // top is the height kept for the title at the head of the sheet, strip the row for the name
  // above each picture. packBoxes knows nothing of the title, so top is added to its positions
  // afterwards.
  const int top = 56, strip = 16;
  int widest = 0;
  for (auto& f : frames) widest = std::max(widest, f.canvas.width());
  // large pictures are shown at half size so a sheet of backdrops stays readable
  float scale = widest > 1400 ? 0.5f : 1.0f;
  // The contact sheet gets a layout of its own, leaving the atlas positions in frames untouched. A
  // box is at least 120 wide to give the name some room and includes the strip in its height: a
  // 40x30 icon asks for 120x46.
  std::vector<std::pair<int, int>> sizes, at;
  for (auto& f : frames)
    sizes.push_back({std::max(120, int(f.canvas.width() * scale)), int(f.canvas.height() * scale) + strip});
  int aw = 0, ah = 0;
  packBoxes(sizes, at, aw, ah);
  // Even a sheet with few frames is 640 wide, so that the title has space.
  int cw = std::max(640, aw), ch = ah + top;
  Canvas sheet(cw, ch);
  sheet.paint([](float, float) { return 1.0f; },
              [](float x, float y) {
                // Squares of 16 pixels: the point 20,5 gives 1 + 0, odd and dark, while 20,20
                // gives 1 + 1, even and light.
                bool dark = (int(x) / 16 + int(y) / 16) % 2;
                return dark ? Color::hex(0x3a3f47) : Color::hex(0x50565f);
              });
  sheet.roundRect(0, 0, float(cw), float(top - 6), 0, Color::hex(0x15181c));
  sheet.textLeft(fonts, title + "  (" + std::to_string(frames.size()) + " frames)", 12, top / 2.0f - 3, 24,
                 Color::hex(0xffffff), "medium");
  for (size_t i = 0; i < frames.size(); ++i) {
    const Canvas& src = frames[i].canvas;
    // Shrinks by picking the nearest source pixel; at half scale column 3 reads column 6. The
    // lower bound of 1 keeps a one-pixel side from vanishing, and the min calls below hold the
    // reads inside the source.
    Canvas small(std::max(1, int(src.width() * scale)), std::max(1, int(src.height() * scale)));
    for (int y = 0; y < small.height(); ++y)
      for (int x = 0; x < small.width(); ++x)
        small.at(x, y) = src.pixels()[size_t(std::min(src.height() - 1, int(y / scale))) * src.width() +
                                      std::min(src.width() - 1, int(x / scale))];
    int fx = at[i].first, fy = at[i].second + top;
    sheet.roundRect(float(fx), float(fy), float(sizes[i].first), float(strip - 2), 0, Color::hex(0x000000, 0.7f));
    sheet.textLeft(fonts, frames[i].spec->name, float(fx + 2), float(fy + strip / 2 - 1), 10, Color::hex(0xfff59d), "regular");
    sheet.blit(small, fx, fy + strip);
    sheet.roundRectOutline(float(fx), float(fy + strip), float(small.width()), float(small.height()), 0, 1,
                           Color::hex(0xff40c0, 0.8f));
  }
  savePng(sheet, path);
}

// The result points into m, so m must outlive it. The first frame that fails ends the whole run,
// and the error is prefixed with the manifest's path and the frame's line.
std::vector<Placed> paintAll(const Manifest& m, Fonts& fonts) {
  std::vector<Placed> frames;
  frames.reserve(m.frames.size());
  for (auto& spec : m.frames) {
    try {
      frames.push_back({&spec, paintFrame(spec, fonts)});
    } catch (const std::exception& e) {
      throw std::runtime_error(m.path + ":" + std::to_string(spec.line) + ": " + e.what());
    }
  }
  return frames;
}

// The bitmap font of the flying money: gold digits with a dark rim, AngelCode text format.
void writeBitmapFont(const fs::path& out, const std::string& fntName, Fonts& fonts) {
  const std::string chars = "0123456789+-.,KMBTQ ";
  const int size = 56, lineH = 72, cellW = 52;
  TTF_Font* font = fonts.get("black", size);
  // Rounds up to whole rows: the 20 characters fill 2 rows of 10, a page of 520x144.
  int cols = 10, rows = int((chars.size() + cols - 1) / cols);
  Canvas page(cols * cellW, rows * lineH);
  std::string stem = fs::path(fntName).stem().string();
  std::ostringstream fnt;
  fnt << "info face=\"Roboto Black\" size=" << size << " bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=2,2\n"
      << "common lineHeight=" << lineH << " base=" << int(lineH * 0.78) << " scaleW=" << page.width() << " scaleH=" << page.height()
      << " pages=1 packed=0\n"
      << "page id=0 file=\"" << stem << ".png\"\n"
      << "chars count=" << chars.size() << "\n";
  for (size_t i = 0; i < chars.size(); ++i) {
    char ch = chars[i];
    int minx, maxx, miny, maxy, adv;
    TTF_GlyphMetrics(font, Uint16(ch), &minx, &maxx, &miny, &maxy, &adv);
    // Cells run left to right, then down: the comma, index 13, sits in column 3 of row 1, at
    // 156,72.
    int cx = int(i % cols) * cellW, cy = int(i / cols) * lineH;
    std::string s(1, ch);
    // The 6 extra pixels leave room for the rim, and the cap keeps a wide glyph out of the next
    // cell.
    int gw = std::min(cellW, adv + 6);
    // The space has nothing to draw but still gets its line below, so that text can advance over
    // it.
    if (ch != ' ') {
      Canvas g(gw, lineH);
      // The translucent copy, one pixel right and two down, has to be drawn first so the gold
      // glyph covers it.
      g.text(fonts, s, gw / 2.0f + 1, lineH / 2.0f + 2, size, Color::hex(0x000000, 0.55f), "black", 4, Color::hex(0x000000, 0.55f));
      g.text(fonts, s, gw / 2.0f, lineH / 2.0f, size, Color::hex(0xffe14d), "black", 3, Color::hex(0x7a3a00));
      page.blit(g, cx, cy);
    }
    fnt << "char id=" << int(ch) << " x=" << cx << " y=" << cy << " width=" << gw << " height=" << lineH
        << " xoffset=0 yoffset=0 xadvance=" << (adv + 2) << " page=0 chnl=15\n";
  }
  fs::create_directories(out);
  savePng(page, out / (stem + ".png"));
  std::ofstream f(out / fntName, std::ios::binary);
  f << fnt.str();
  if (!f) throw std::runtime_error("cannot write " + (out / fntName).string());
}

int usage() {
  std::cerr << "usage: sheetgen --fonts DIR --out DIR [--contact DIR] (sheet|loose) MANIFEST | bmfont NAME.fnt\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string fontDir, outDir, contactDir, mode, arg;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--fonts" && i + 1 < argc) fontDir = argv[++i];
    else if (a == "--out" && i + 1 < argc) outDir = argv[++i];
    else if (a == "--contact" && i + 1 < argc) contactDir = argv[++i];
    else if (mode.empty()) mode = a;
    else if (arg.empty()) arg = a;
    else return usage();
  }
  if (fontDir.empty() || outDir.empty() || arg.empty() || (mode != "sheet" && mode != "loose" && mode != "bmfont"))
    return usage();

  // Must come before any font is opened.
  if (TTF_Init() != 0) {
    std::cerr << "sheetgen: TTF_Init: " << TTF_GetError() << "\n";
    return 1;
  }
  int rc = 0;
  // fonts, m and frames live inside this block: the pointers in frames stay valid while they are
  // used, and all three are gone before TTF_Quit runs.
  try {
    Fonts fonts(fontDir);
    fs::path out(outDir);
    fs::create_directories(out);
    if (mode == "bmfont") {
      writeBitmapFont(out, arg, fonts);
    } else {
      Manifest m = readManifest(arg);
      std::string stem = fs::path(arg).stem().string();
      std::vector<Placed> frames = paintAll(m, fonts);
      int aw = 0, ah = 0;
      pack(frames, aw, ah);
      if (mode == "sheet") {
        // Checked before anything is saved, so a sheet that is too large writes neither picture
        // nor list. Loose pictures have no shared atlas and skip the check.
        if (aw > 4096 || ah > 4096)
          throw std::runtime_error(arg + ": the frames need an atlas of " + std::to_string(aw) + "x" + std::to_string(ah) +
                                   ", more than a texture may hold (4096)");
        savePng(compose(frames, aw, ah), out / (stem + ".png"));
        writePlist(out / (stem + ".plist"), frames, stem + ".png", aw, ah);
      } else {
        for (auto& f : frames) savePng(f.canvas, out / f.spec->name);
      }
      if (!contactDir.empty())
        writeContact(mode == "sheet" ? stem + ".plist" : "loose pictures", frames, fs::path(contactDir) / (stem + ".png"), fonts);
    }
  } catch (const std::exception& e) {
    std::cerr << "sheetgen: " << e.what() << "\n";
    // Sets the code instead of returning, so TTF_Quit still runs.
    rc = 1;
  }
  TTF_Quit();
  return rc;
}
