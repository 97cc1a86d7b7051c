// soundgen: synthesises the client's sound effects and writes them as MP3.
//
//   soundgen --out DIR LIST
//
// LIST holds one effect a line: "file recipe | when it plays". Each recipe is a short, distinct
// sound built from tones, sweeps and filtered noise; the output is mono 44.1 kHz MP3 (LAME).
#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

enum class Wave { Sine, Square, Triangle, Saw };

// A mono buffer at kRate that grows as sounds are put into it. tone and noise add to what is
// already there, so overlapping layers mix and samples may pass 1.0 until normalise scales the
// finished sound.
struct Track {
  std::vector<float> s;

  // Only ever lengthens the buffer, filling with silence; a layer that ends earlier than the
  // others cuts nothing off.
  void ensure(size_t n) {
    if (s.size() < n) s.resize(n, 0.0f);
  }
  // Turns seconds into a sample index, rounding down: 0.5 gives 22050. Negative times count as 0,
  // which also keeps the conversion to an unsigned type valid.
  static size_t at(double t) { return size_t(std::max(0.0, t) * kRate); }

  // A note with a short attack and an exponential decay; freq may glide to freq2.
  void tone(double start, double dur, double freq, double amp, Wave w = Wave::Sine, double freq2 = 0,
            double decay = 4.0, double attack = 0.004) {
    // The default of 0 means a steady pitch; without this line the ratio below would be 0.
    if (freq2 <= 0) freq2 = freq;
    // The buffer must reach the end of the note before the loop writes to it. A zero duration
    // gives n = 0, so the loop and its division by n are skipped.
    size_t b = at(start), n = at(dur);
    ensure(b + n);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
      double t = double(i) / kRate, u = double(i) / double(n);
      // Glides by equal ratios, which the ear hears as an even slide: from 150 to 70 Hz the
      // midpoint is about 102 Hz, not 110.
      double f = freq * std::pow(freq2 / freq, u);
      // The phase is summed sample by sample, since computing it from the current frequency times
      // t would give a wrong pitch during a glide.
      phase += 2 * kPi * f / kRate;
      double v = 0;
      // Square and Saw add up only their first few harmonics, which keeps them softer than
      // hard-edged waves and limits aliasing. Triangle folds the sine back into straight ramps,
      // and 2 / kPi brings those to the range -1 to 1.
      switch (w) {
        case Wave::Sine: v = std::sin(phase); break;
        case Wave::Square: v = std::sin(phase) + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5; break;
        case Wave::Triangle: v = 2 / kPi * std::asin(std::sin(phase)); break;
        case Wave::Saw: v = std::sin(phase) - std::sin(2 * phase) / 2 + std::sin(3 * phase) / 3 - std::sin(4 * phase) / 4; break;
      }
      // The attack is measured in seconds, the decay over the whole note: a decay of 4 ends near
      // 0.018 of full level however long the note lasts.
      double env = std::min(1.0, t / attack) * std::exp(-decay * u);
      // The fade covers the last fortieth of the note, so 10 ms of a 0.4 s note.
      double tail = std::min(1.0, (1 - u) * 40);  // no click at the end
      s[b + i] += float(v * amp * env * tail);
    }
  }

  // Noise through a one-pole band (lo..hi Hz), with the same envelope shape.
  void noise(double start, double dur, double amp, double lo, double hi, double decay, std::mt19937& rng) {
    size_t b = at(start), n = at(dur);
    ensure(b + n);
    std::uniform_real_distribution<double> d(-1, 1);
    // Smoothing factors of the two low-pass filters; the lower the cut-off, the closer to 1. For
    // 2000 to 9000 Hz, aLo is about 0.75 and aHi about 0.28. lo should be below hi, because the
    // band is what the first filter passes and the second does not.
    double aLo = std::exp(-2 * kPi * lo / kRate), aHi = std::exp(-2 * kPi * hi / kRate);
    double low1 = 0, low2 = 0;
    for (size_t i = 0; i < n; ++i) {
      double u = double(i) / double(n);
      // One draw per sample from the generator the whole recipe shares: changing the length or
      // order of one noise call changes the random values all later ones get.
      double x = d(rng);
      low1 = (1 - aHi) * x + aHi * low1;       // below hi
      low2 = (1 - aLo) * low1 + aLo * low2;    // below lo
      double band = low1 - low2;
      // The attack is fixed at 2 ms, about 88 samples; decay and closing fade work as in tone.
      double env = std::min(1.0, double(i) / (0.002 * kRate)) * std::exp(-decay * u) * std::min(1.0, (1 - u) * 40);
      // The factor 3 makes up for some of the level lost in filtering.
      s[b + i] += float(band * amp * env * 3);
    }
  }

  // Runs after all layers are in, so the amp values of a recipe set only the balance between its
  // layers, not the final loudness. A peak of 1.7 halves every sample. A silent track is returned
  // as it is, which avoids dividing by zero.
  void normalise(double peak = 0.85) {
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    if (m <= 0) return;
    for (float& v : s) v = float(v / m * peak);
  }
};

// Turns a note name into its frequency in Hz. A letter outside A to G or a missing octave number
// throws, which main reports with the line of the list.
double note(const std::string& n) {
  // "C5", "F#4", "Bb3"
  static const std::map<char, int> base = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
  int semi = base.at(n[0]);
  size_t i = 1;
  if (i < n.size() && n[i] == '#') ++semi, ++i;
  else if (i < n.size() && n[i] == 'b') --semi, ++i;
  int octave = std::stoi(n.substr(i));
  // MIDI numbering, where A4 is 12 * 5 + 9 = 69 and gives exactly 440 Hz. Bb3 is 12 * 4 + 10 = 58,
  // about 233 Hz.
  int midi = 12 * (octave + 1) + semi;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Each note gets a quiet sine an octave above that dies away faster, to brighten its start. A len
// greater than step lets notes ring into each other, and a step of 0 plays them together as a
// chord.
void arpeggio(Track& t, double start, const std::vector<std::string>& notes, double step, double len, double amp,
              Wave w = Wave::Triangle) {
  for (size_t i = 0; i < notes.size(); ++i) {
    t.tone(start + i * step, len, note(notes[i]), amp, w, 0, 3.0);
    t.tone(start + i * step, len, note(notes[i]) * 2, amp * 0.25, Wave::Sine, 0, 5.0);
  }
}

using Recipe = std::function<void(Track&, std::mt19937&)>;

// Built on the first call and kept until the program ends, so iterators from separate calls belong
// to the same map and can be compared. The keys are the recipe names a list may use.
const std::map<std::string, Recipe>& recipes() {
  static const std::map<std::string, Recipe> r = {
      {"click", [](Track& t, std::mt19937& g) {
         t.noise(0, 0.012, 0.5, 1500, 7000, 6, g);
         t.tone(0, 0.04, 2200, 0.5, Wave::Sine, 1800, 9);
       }},
      {"pop_up", [](Track& t, std::mt19937& g) {
         t.noise(0, 0.12, 0.15, 300, 3000, 3, g);
         t.tone(0.02, 0.14, 320, 0.7, Wave::Sine, 980, 3);
       }},
      {"chime", [](Track& t, std::mt19937&) {
         t.tone(0, 0.35, note("E6"), 0.6, Wave::Sine, 0, 4);
         t.tone(0.09, 0.4, note("B6"), 0.5, Wave::Sine, 0, 4);
       }},
      {"steps_in", [](Track& t, std::mt19937& g) {
         t.noise(0, 0.05, 0.4, 100, 900, 8, g);
         t.noise(0.14, 0.05, 0.4, 100, 900, 8, g);
         arpeggio(t, 0.22, {"C5", "E5", "G5"}, 0.07, 0.25, 0.5);
       }},
      {"steps_out", [](Track& t, std::mt19937& g) {
         arpeggio(t, 0, {"G5", "E5", "C5"}, 0.07, 0.25, 0.5);
         t.noise(0.3, 0.05, 0.4, 100, 900, 8, g);
         t.noise(0.44, 0.05, 0.3, 100, 900, 8, g);
       }},
      {"fanfare_start", [](Track& t, std::mt19937&) {
         arpeggio(t, 0, {"C5", "E5", "G5"}, 0.11, 0.2, 0.5, Wave::Square);
         // Starts at 0.33, three steps of 0.11, so the long top note falls on the beat right after
         // the arpeggio.
         t.tone(0.33, 0.45, note("C6"), 0.55, Wave::Square, 0, 2.5);
         t.tone(0.33, 0.45, note("G5"), 0.3, Wave::Square, 0, 2.5);
       }},
      {"card_flick", [](Track& t, std::mt19937& g) {
         t.noise(0, 0.07, 0.8, 2000, 9000, 5, g);
         t.noise(0.005, 0.03, 0.4, 400, 1500, 8, g);
       }},
      {"riffle", [](Track& t, std::mt19937& g) {
         // The bursts last 30 ms but start 22 ms apart, so they overlap into one run. They swell
         // from 0.5 to 0.83, and the last ends at 0.272, just before the low closing burst.
         for (int i = 0; i < 12; ++i) t.noise(i * 0.022, 0.03, 0.5 + 0.03 * i, 2500, 9000, 6, g);
         t.noise(0.28, 0.05, 0.6, 300, 1500, 7, g);
       }},
      {"thump", [](Track& t, std::mt19937& g) {
         t.tone(0, 0.22, 150, 0.9, Wave::Sine, 70, 6);
         t.noise(0, 0.06, 0.4, 200, 2000, 6, g);
       }},
      {"win_ding", [](Track& t, std::mt19937&) {
         t.tone(0, 0.3, note("A5"), 0.5, Wave::Sine, 0, 4);
         t.tone(0.12, 0.45, note("E6"), 0.55, Wave::Sine, 0, 3);
         t.tone(0.12, 0.45, note("A6"), 0.2, Wave::Sine, 0, 4);
       }},
      {"womp", [](Track& t, std::mt19937&) {
         t.tone(0, 0.45, 420, 0.7, Wave::Triangle, 140, 2.5);
       }},
      {"coins_up", [](Track& t, std::mt19937&) {
         for (int i = 0; i < 4; ++i) {
           // The two tones are not in a simple whole-number ratio, 2400 to 3700 for the first
           // coin, which makes them sound like metal rather than a musical note.
           t.tone(i * 0.07, 0.18, 2400 + 300 * i, 0.45, Wave::Sine, 0, 6);
           t.tone(i * 0.07, 0.18, 3700 + 420 * i, 0.25, Wave::Sine, 0, 7);
         }
       }},
      {"coins_down", [](Track& t, std::mt19937&) {
         for (int i = 0; i < 3; ++i) {
           t.tone(i * 0.09, 0.2, 3000 - 450 * i, 0.45, Wave::Sine, 0, 6);
           t.tone(i * 0.09, 0.2, 4300 - 600 * i, 0.22, Wave::Sine, 0, 7);
         }
       }},
      {"fanfare_win0", [](Track& t, std::mt19937&) {
         arpeggio(t, 0, {"G4", "C5", "E5", "G5", "C6"}, 0.09, 0.3, 0.5, Wave::Square);
       }},
      {"fanfare_win1", [](Track& t, std::mt19937&) {
         arpeggio(t, 0, {"C5", "E5", "G5"}, 0.1, 0.22, 0.5, Wave::Square);
         // With a step of 0 this is a chord, set just after the run ends at 0.42 minus its
         // overlap.
         arpeggio(t, 0.34, {"E5", "G5", "C6"}, 0.0, 0.6, 0.35, Wave::Square);
       }},
      {"fanfare_win3", [](Track& t, std::mt19937&) {
         arpeggio(t, 0, {"D5", "F#5", "A5", "D6"}, 0.08, 0.2, 0.5, Wave::Saw);
         t.tone(0.34, 0.5, note("D6"), 0.45, Wave::Square, 0, 2);
       }},
      {"fanfare_big", [](Track& t, std::mt19937&) {
         arpeggio(t, 0, {"C5", "G5", "C6"}, 0.14, 0.25, 0.5, Wave::Square);
         arpeggio(t, 0.45, {"C5", "E5", "G5", "C6"}, 0.0, 0.8, 0.3, Wave::Square);
         t.tone(0.45, 0.9, note("C7"), 0.2, Wave::Sine, 0, 3);
       }},
      {"jingle_first", [](Track& t, std::mt19937&) {
         arpeggio(t, 0, {"C5", "E5", "G5", "C6", "E6"}, 0.08, 0.3, 0.45);
       }},
      {"jingle_second", [](Track& t, std::mt19937&) { arpeggio(t, 0, {"D5", "F#5", "A5", "D6"}, 0.09, 0.3, 0.45); }},
      {"jingle_third", [](Track& t, std::mt19937&) { arpeggio(t, 0, {"E5", "G5", "B5"}, 0.1, 0.3, 0.45); }},
      {"jingle_last", [](Track& t, std::mt19937&) { arpeggio(t, 0, {"E5", "C5", "A4", "E4"}, 0.11, 0.32, 0.45); }},
      {"sad_trombone", [](Track& t, std::mt19937&) {
         // Each slide starts at the time and pitch where the one before it ends, so the three join
         // into one falling line.
         t.tone(0, 0.28, note("D4"), 0.6, Wave::Saw, note("C#4"), 1.5);
         t.tone(0.28, 0.28, note("C#4"), 0.6, Wave::Saw, note("C4"), 1.5);
         t.tone(0.56, 0.6, note("C4"), 0.6, Wave::Saw, note("B3"), 1.2);
       }},
      {"buzz_down", [](Track& t, std::mt19937&) { t.tone(0, 0.5, 260, 0.6, Wave::Saw, 110, 2); }},
      {"chips", [](Track& t, std::mt19937& g) {
         // The same 0 to 0.3 range serves for the start times and, times 900, for the pitch, which
         // therefore lies between 3200 and 3470 Hz.
         std::uniform_real_distribution<double> d(0, 0.3);
         for (int i = 0; i < 14; ++i) {
           double at = d(g);
           t.noise(at, 0.025, 0.5, 2500, 6000, 7, g);
           t.tone(at, 0.04, 3200 + 900 * d(g), 0.15, Wave::Sine, 0, 8);
         }
       }},
      {"rattle", [](Track& t, std::mt19937& g) {
         for (int i = 0; i < 10; ++i) {
           t.noise(i * 0.1, 0.08, 0.55, 1200, 6000, 4, g);
           t.tone(i * 0.1, 0.03, 2600, 0.2, Wave::Sine, 0, 9);
         }
       }},
  };
  return r;
}

// Expects samples at kRate. Once lame_init has succeeded, each throw below comes after lame_close,
// so the encoder is released on failure too.
std::vector<unsigned char> encodeMp3(const std::vector<float>& pcm) {
  lame_global_flags* gf = lame_init();
  if (!gf) throw std::runtime_error("lame_init failed");
  lame_set_num_channels(gf, 1);
  lame_set_mode(gf, MONO);
  lame_set_in_samplerate(gf, kRate);
  lame_set_out_samplerate(gf, kRate);
  lame_set_brate(gf, 96);
  lame_set_quality(gf, 5);
  lame_set_write_id3tag_automatic(gf, 0);
  // Applies the settings above, so it has to come after them and before the first encode call.
  if (lame_init_params(gf) < 0) {
    lame_close(gf);
    throw std::runtime_error("lame_init_params failed");
  }
  std::vector<short> samples(pcm.size());
  // Clamping keeps a value beyond full scale from overflowing the 16-bit sample; 0.85 becomes
  // 27851.
  for (size_t i = 0; i < pcm.size(); ++i) samples[i] = short(std::clamp(pcm[i], -1.0f, 1.0f) * 32767);
  // LAME's worst case for one encode call is 1.25 times the samples plus 7200 bytes; the second
  // 7200 is for the flush. Half a second, 22050 samples, reserves 41962 bytes.
  std::vector<unsigned char> out(size_t(1.25 * samples.size() + 7200 + 7200));
  int n = lame_encode_buffer(gf, samples.data(), samples.data(), int(samples.size()), out.data(), int(out.size()));
  if (n < 0) {
    lame_close(gf);
    throw std::runtime_error("lame_encode_buffer failed");
  }
  // Appends the frames the encoder still holds; without it the end of the sound would be lost.
  int m = lame_encode_flush(gf, out.data() + n, int(out.size()) - n);
  lame_close(gf);
  if (m < 0) throw std::runtime_error("lame_encode_flush failed");
  out.resize(size_t(n + m));
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  std::string outDir, list;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--out" && i + 1 < argc) outDir = argv[++i];
    else list = a;
  }
  if (outDir.empty() || list.empty()) {
    std::cerr << "usage: soundgen --out DIR LIST\n";
    return 2;
  }
  std::ifstream in(list);
  if (!in) {
    std::cerr << "soundgen: cannot read " << list << "\n";
    return 1;
  }
  fs::create_directories(outDir);
  std::string line;
  int lineNo = 0;
  try {
    while (std::getline(in, line)) {
      // Counts blank and comment lines too, so the number in an error matches the file.
      ++lineNo;
      // Only a bar with a space on both sides starts the description.
      if (auto bar = line.find(" | "); bar != std::string::npos) line = line.substr(0, bar);
      std::istringstream ss(line);
      std::string file, recipe;
      if (!(ss >> file) || file[0] == '#') continue;
      if (!(ss >> recipe)) throw std::runtime_error("expected: file recipe");
      auto it = recipes().find(recipe);
      if (it == recipes().end()) throw std::runtime_error("unknown recipe " + recipe + " for " + file);
      Track t;
      // Seeding by file name gives two files with the same recipe different noise; renaming a file
      // changes its noise.
      std::mt19937 rng(uint32_t(std::hash<std::string>{}(file)));  // the same bytes on every build
      it->second(t, rng);
      // Adds 882 samples, 20 ms.
      t.ensure(t.s.size() + kRate / 50);  // a short silence so the decoder ends cleanly
      t.normalise();
      std::vector<unsigned char> mp3 = encodeMp3(t.s);
      std::ofstream o(fs::path(outDir) / file, std::ios::binary);
      o.write(reinterpret_cast<const char*>(mp3.data()), std::streamsize(mp3.size()));
      if (!o) throw std::runtime_error("cannot write " + file);
    }
  } catch (const std::exception& e) {
    std::cerr << "soundgen: " << list << ":" << lineNo << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}
