/*
 * Plays sound effects by file name on SDL_mixer channels and records the requests made. playEffect
 * and preload get decoded sound from chunkFor, which caches it by name; playEffect then ties a new
 * id to a channel and chunk in playing_. stop, isPlaying and isPaused go through channelOf, which
 * asks the mixer whether the id still owns its channel. Without a device the mixer is left alone,
 * but ids are still handed out and records still written.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <memory>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

namespace engine {

namespace {

// At most this many effects sound at once; one more gets an id but no channel.
constexpr int kChannels = 32;

// Returned by reference so destroyInstance can null the pointer itself, after which getInstance
// builds a new engine.
AudioEngine*& sharedInstance() {
  static AudioEngine* instance = nullptr;
  return instance;
}

}  // namespace

AudioEngine* AudioEngine::getInstance() {
  auto& instance = sharedInstance();
  if (!instance) instance = new AudioEngine();
  return instance;
}

void AudioEngine::destroyInstance() {
  auto& instance = sharedInstance();
  delete instance;
  instance = nullptr;
}

AudioEngine::AudioEngine() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log("AudioEngine: no audio (%s); running silent", SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  // Stereo at 44100 Hz; a buffer of 1024 sample frames is about 23 ms of sound.
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log("AudioEngine: no audio device (%s); running silent", Mix_GetError());
    // Undone here because the destructor does nothing when device_ is false.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kChannels);
  device_ = true;
}

AudioEngine::~AudioEngine() {
  if (!device_) return;
  // Channels stop before their chunks are freed, since a playing channel still reads its chunk.
  Mix_HaltChannel(-1);
  for (auto& [file, chunk] : chunks_) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A null result has two meanings: with missing set, the file was not found or not decoded; with
// missing clear, the file exists but there is no device to decode for.
Mix_Chunk* AudioEngine::chunkFor(const std::string& file, bool& missing) {
  missing = false;
  auto cached = chunks_.find(file);
  if (cached != chunks_.end()) return cached->second;
  std::string path = FileUtils::getInstance()->fullPathForFilename(file);
  if (path.empty()) {
    missing = true;
    log("AudioEngine: sound %s not found", file.c_str());
    return nullptr;
  }
  if (!device_) return nullptr;  // silent: nothing to decode into
  // The stream is closed here whatever the decoder did: on a file it cannot read, SDL_mixer
  // would otherwise leave it open.
  SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb");
  Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 0) : nullptr;
  if (stream) SDL_RWclose(stream);
  if (!chunk) {
    missing = true;
    log("AudioEngine: cannot decode %s (%s)", path.c_str(), Mix_GetError());
    return nullptr;  // not cached: a file fixed on disk plays next time
  }
  chunks_[file] = chunk;
  return chunk;
}

// Gives -1 for an id that is unknown, ended or displaced. A paused channel still counts as playing
// for Mix_Playing, so a paused id keeps its channel.
int AudioEngine::channelOf(int id) const {
  auto it = playing_.find(id);
  if (it == playing_.end() || !device_) return -1;
  // A finished channel may since carry another effect; only the same chunk still counts as ours.
  int channel = it->second.channel;
  if (Mix_Playing(channel) == 0 || Mix_GetChunk(channel) != it->second.chunk) return -1;
  return channel;
}

int AudioEngine::playEffect(const std::string& file, bool loop, float volume) {
  Record record{Record::Kind::Play, file, kInvalidId, loop, false};
  bool missing = false;
  Mix_Chunk* chunk = file.empty() ? nullptr : chunkFor(file, missing);
  if (file.empty() || missing) {
    records_.push_back(record);
    return kInvalidId;
  }
  // From here on the caller gets a valid id even when nothing will be heard, with no device or no
  // free channel; only the record's audible flag tells the difference.
  record.id = nextId_++;
  if (chunk) {
    // Forget playings whose channels have ended, so the table stays small.
    for (auto it = playing_.begin(); it != playing_.end();) {
      // This must come before a channel is picked: channelOf compares chunks, so an ended id left
      // in the table would look alive again once the same file reused its channel.
      it = channelOf(it->first) < 0 ? playing_.erase(it) : std::next(it);
    }
    // The first -1 takes any free channel; the last argument counts repeats, so 0 plays once and
    // -1 repeats without end.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel >= 0) {
      // Volume belongs to the channel and outlasts the effect, so it is set for each play: 0.5
      // becomes 64 of 128.
      Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
      playing_[record.id] = Playing{channel, chunk};
      record.audible = true;
    } else {
      log("AudioEngine: no free channel for %s", file.c_str());
    }
  }
  records_.push_back(record);
  return record.id;
}

// An unknown or ended id is harmless: nothing is halted, and the record is written with audible
// false.
void AudioEngine::stop(int id) {
  int channel = channelOf(id);
  if (channel >= 0) Mix_HaltChannel(channel);
  playing_.erase(id);
  records_.push_back(Record{Record::Kind::Stop, "", id, false, channel >= 0});
}

void AudioEngine::stopAll() {
  if (device_) Mix_HaltChannel(-1);
  playing_.clear();
  records_.push_back(Record{Record::Kind::StopAll, "", kInvalidId, false, device_});
}

void AudioEngine::pauseAll() {
  // playing_ is kept, so the ids stay valid for resumeAll and stop.
  if (device_) Mix_Pause(-1);
  records_.push_back(Record{Record::Kind::PauseAll, "", kInvalidId, false, device_});
}

void AudioEngine::resumeAll() {
  if (device_) Mix_Resume(-1);
  records_.push_back(Record{Record::Kind::ResumeAll, "", kInvalidId, false, device_});
}

bool AudioEngine::preload(const std::string& file) {
  bool missing = false;
  Mix_Chunk* chunk = file.empty() ? nullptr : chunkFor(file, missing);
  records_.push_back(Record{Record::Kind::Preload, file, kInvalidId, false, chunk != nullptr});
  // On a silent engine this is true for any file that is found, though nothing was decoded.
  return !file.empty() && !missing;
}

bool AudioEngine::isPlaying(int id) const { return channelOf(id) >= 0; }

bool AudioEngine::isPaused(int id) const {
  int channel = channelOf(id);
  return channel >= 0 && Mix_Paused(channel) != 0;
}

std::vector<std::string> AudioEngine::playedFiles() const {
  std::vector<std::string> files;
  for (const auto& record : records_) {
    if (record.kind == Record::Kind::Play) files.push_back(record.file);
  }
  return files;
}

}  // namespace engine
