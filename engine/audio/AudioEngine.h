#pragma once

#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

// Short sound effects through SDL_mixer. When no audio device opens (a server, a CI box without
// even the dummy driver) the engine runs silent: every call still answers and is recorded, nothing
// is heard. A file that cannot be found or decoded is silent too, with a log line. Main thread.
class AudioEngine {
 public:
  static constexpr int kInvalidId = -1;

  static AudioEngine* getInstance();
  // Closes the device and forgets everything (tests; the program's exit).
  static void destroyInstance();

  // Plays `file` (a resource name) once, or for ever when `loop`, at `volume` 0..1. The id names
  // this playing for stop(); kInvalidId when the file is missing or unreadable.
  int playEffect(const std::string& file, bool loop = false, float volume = 1.0f);
  void stop(int id);
  void stopAll();
  void pauseAll();
  void resumeAll();
  // Decodes the file ahead of its first play; false when it cannot be read.
  bool preload(const std::string& file);

  // Whether SDL_mixer opened a device (false: silent).
  bool hasDevice() const { return device_; }
  // The mixer's own view of one playing: still playing (paused or not), paused.
  bool isPlaying(int id) const;
  bool isPaused(int id) const;

  // What the game asked for, in order, for tests to read.
  struct Record {
    enum class Kind { Play, Stop, StopAll, PauseAll, ResumeAll, Preload };
    Kind kind;
    std::string file;  // Play and Preload
    int id = kInvalidId;
    bool loop = false;
    bool audible = false;  // reached a real mixer channel (Play) or the mixer (the others)
  };
  const std::vector<Record>& records() const { return records_; }
  std::vector<std::string> playedFiles() const;  // the files of every Play, audible or not
  void clearRecords() { records_.clear(); }

 private:
  AudioEngine();
  ~AudioEngine();
  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;

  Mix_Chunk* chunkFor(const std::string& file, bool& missing);
  int channelOf(int id) const;

  bool device_ = false;
  int nextId_ = 1;
  std::map<std::string, Mix_Chunk*> chunks_;
  struct Playing {
    int channel;
    Mix_Chunk* chunk;
  };
  std::map<int, Playing> playing_;
  std::vector<Record> records_;
};

}  // namespace engine
