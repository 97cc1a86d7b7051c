/*
 * Checks playback control, failure handling and the log of requests the audio engine keeps. Each
 * test starts with a new engine instance and a scratch folder as resource root, holding one
 * generated sound. The audio driver is chosen through an environment variable read when the engine
 * is set up, so the order matters: set the variable, then ask for the instance. The record list
 * shows what was requested and whether it could be heard.
 */
#include "engine/audio/AudioEngine.h"

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
namespace {

// A one-second 8-bit mono WAV of a square wave: small, and decodable by any SDL_mixer.
void writeWav(const std::string& path) {
  // 8000 samples at 8000 a second make the one second.
  const uint32_t rate = 8000, samples = 8000;
  std::ofstream out(path, std::ios::binary);
  // WAV numbers are little-endian and these helpers write the host's own byte order, so they rely
  // on a little-endian host.
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The size counts everything after its own field: 36 bytes of remaining header plus the samples,
  // 8036 here.
  u32(36 + samples);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  // Bytes per second, equal to the sample rate because each mono sample is one byte.
  u32(rate);
  u16(1);
  u16(8);
  out.write("data", 4);
  u32(samples);
  // The level flips every 20 samples, a period of 40 or 200 Hz. 8-bit samples are unsigned with
  // silence at 128, so 200 and 56 lie 72 above and below it.
  for (uint32_t i = 0; i < samples; ++i) out.put(static_cast<char>((i / 20) % 2 ? 200 : 56));
}

class AudioEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setLogEcho(false);
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // CTest sets it; a hand run gets it too
    // Drops any instance left from before, so the next one starts with no records and reads the
    // driver set above.
    AudioEngine::destroyInstance();
    FileUtils::getInstance()->setResourceRoot(scratch.path());
    std::filesystem::create_directories(scratch.path() + "audio/sound_ogg");
    writeWav(scratch.path() + "audio/sound_ogg/click.mp3");  // the game's names end in .mp3 whatever they hold
  }
  void TearDown() override {
    AudioEngine::destroyInstance();
    FileUtils::getInstance()->reset();
    setLogEcho(true);
  }
  ScratchFolder scratch;
};

TEST_F(AudioEngineTest, PauseAndResumeReachTheMixer) {
  AudioEngine* audio = AudioEngine::getInstance();
  ASSERT_TRUE(audio->hasDevice()) << "the dummy audio driver should open";
  int looping = audio->playEffect("audio/sound_ogg/click.mp3", true);
  int once = audio->playEffect("audio/sound_ogg/click.mp3");
  ASSERT_NE(looping, AudioEngine::kInvalidId);
  ASSERT_NE(once, looping);
  EXPECT_TRUE(audio->isPlaying(looping));
  EXPECT_FALSE(audio->isPaused(looping));

  audio->pauseAll();
  EXPECT_TRUE(audio->isPaused(looping));
  EXPECT_TRUE(audio->isPaused(once));
  audio->resumeAll();
  EXPECT_FALSE(audio->isPaused(looping));
  EXPECT_TRUE(audio->isPlaying(looping));

  audio->stop(looping);
  EXPECT_FALSE(audio->isPlaying(looping));

  using Kind = AudioEngine::Record::Kind;
  const auto& records = audio->records();
  // Two plays, a pause, a resume and a stop. The questions asked in between leave no record.
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(records[0].kind, Kind::Play);
  EXPECT_TRUE(records[0].loop);
  EXPECT_TRUE(records[0].audible);
  EXPECT_FALSE(records[1].loop);
  EXPECT_EQ(records[2].kind, Kind::PauseAll);
  EXPECT_TRUE(records[2].audible);
  EXPECT_EQ(records[3].kind, Kind::ResumeAll);
  EXPECT_EQ(records[4].kind, Kind::Stop);
  EXPECT_EQ(audio->playedFiles(), (std::vector<std::string>(2, "audio/sound_ogg/click.mp3")));
}

TEST_F(AudioEngineTest, MissingOrBrokenFilesAreSilentWithALogLine) {
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // played.
  std::ofstream(scratch.path() + "audio/sound_ogg/broken.mp3") << "not a sound";
  AudioEngine* audio = AudioEngine::getInstance();
  LogCapture capture;
  EXPECT_EQ(audio->playEffect("audio/sound_ogg/none.mp3"), AudioEngine::kInvalidId);
  EXPECT_TRUE(capture.contains("audio/sound_ogg/none.mp3"));
  // Without a device a play is answered with an id and no sound, so a broken file is only expected
  // to fail when there is one.
  if (audio->hasDevice()) {
    EXPECT_EQ(audio->playEffect("audio/sound_ogg/broken.mp3"), AudioEngine::kInvalidId);
    EXPECT_TRUE(capture.contains("broken.mp3"));
  }
  EXPECT_EQ(audio->playEffect(""), AudioEngine::kInvalidId);
  EXPECT_FALSE(audio->preload("audio/sound_ogg/none.mp3"));
  EXPECT_TRUE(audio->preload("audio/sound_ogg/click.mp3"));
  // A failed play may leave a record, but none may claim to have been heard, and neither may a
  // preload.
  for (const auto& record : audio->records()) EXPECT_FALSE(record.kind == AudioEngine::Record::Kind::Play && record.audible);
}

TEST_F(AudioEngineTest, WithoutADeviceEverythingAnswersSilently) {
  const char* saved = std::getenv("SDL_AUDIODRIVER");
  // Copied first, because changing the variable may invalidate the pointer from getenv.
  std::string restore = saved ? saved : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  // Created while the bad driver name is in force. The variable is put back right away, before the
  // first assertion that could leave the test early.
  AudioEngine* audio = AudioEngine::getInstance();
  if (saved) {
    setenv("SDL_AUDIODRIVER", restore.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
  ASSERT_FALSE(audio->hasDevice());
  int id = audio->playEffect("audio/sound_ogg/click.mp3");
  // The caller gets a usable id, as with a device, and the file still counts as played; only the
  // audible flag tells the difference.
  EXPECT_NE(id, AudioEngine::kInvalidId);
  EXPECT_FALSE(audio->isPlaying(id));
  audio->pauseAll();
  audio->resumeAll();
  ASSERT_EQ(audio->records().size(), 3u);
  EXPECT_FALSE(audio->records()[0].audible);
  EXPECT_FALSE(audio->records()[1].audible);
  EXPECT_EQ(audio->playedFiles(), std::vector<std::string>{"audio/sound_ogg/click.mp3"});
}

}  // namespace
}  // namespace engine
