// csoundhost_test.cpp - the recording audio server and its sound folder
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "soundhost/csoundhost.h"

namespace {

// Runs the server against a real temporary folder and reads back what it recorded. Each test gets
// a fresh CSoundhost and a base folder that is removed afterwards. The process id in the folder's
// name keeps test processes running side by side apart.
class SoundhostTest : public ::testing::Test {
protected:
  SoundhostTest() : base(std::filesystem::temp_directory_path() / ("soundhost_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(base);
  }
  ~SoundhostTest() override { std::filesystem::remove_all(base); }
  std::filesystem::path base;
  CSoundhost sound;
};

TEST_F(SoundhostTest, InitCreatesTheSoundFolderAndFailsOnlyWhenItCannot) {
  // Two levels are missing below base, so Init has to create the parent as well.
  const std::filesystem::path folder = base / "installation" / "sound";
  EXPECT_EQ(sound.Init(folder.c_str()), 0);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_EQ(sound.Directory(), folder.string());
  EXPECT_EQ(sound.Init(folder.c_str()), 0) << "an existing folder is fine";

  // The temporary stream closes at the end of this statement, so the file exists before Init tries
  // to make a folder below it.
  std::ofstream(base / "plainfile") << "x";
  EXPECT_EQ(sound.Init((base / "plainfile" / "sound").c_str()), 1) << "below a file";
  EXPECT_EQ(sound.Init(""), 1);
  EXPECT_EQ(sound.Directory(), folder.string()) << "a failed Init keeps the folder";
}

TEST_F(SoundhostTest, RecordsEverythingItIsAskedToSound) {
  sound.put_Volume(49);
  int volume = 0;
  sound.get_Volume(&volume);
  EXPECT_EQ(volume, 49);
  sound.put_AudioMode(1);
  sound.put_AudioMode(0);
  EXPECT_EQ(sound.AudioMode(), 0);
  EXPECT_EQ(sound.AudioModes(), (std::vector<int>{1, 0}));
  sound.put_BERAlarmThreshold(1e-6);
  // Exact comparison works because the threshold is stored and returned without arithmetic.
  EXPECT_EQ(sound.Threshold(), 1e-6);
  sound.ManualBeep(440, 200, 3);
  ASSERT_EQ(sound.Beeps().size(), 1u);
  EXPECT_EQ(sound.Beeps()[0].first, 440);
  EXPECT_EQ(sound.Beeps()[0].third, 3);
  sound.updateBER(1e-3);
  // A ratio of zero is recorded like any other.
  sound.updateBER(0.0);
  EXPECT_EQ(sound.Ratios(), (std::vector<double>{1e-3, 0.0}));
}

}  // namespace
