// csoundhost.h - the audio alarm server: tones, beeps and the bit-error-ratio alarm
#pragma once

#include <mutex>
#include <string>
#include <vector>

// The audio server of the serial tester. This machine has no sound output, so the server
// records what it is asked to do: the volume, the audio mode (0 bit-error-ratio alarm, 1 tones,
// 2 silent), the alarm threshold, every manual beep and every ratio it was given.
//   CSoundhost sound;
//   if (sound.Init("/opt/vyrkess/sound") == 1) ...;  // the folder cannot be made
//   sound.put_AudioMode(0);
//   sound.updateBER(1e-3);
class CSoundhost {
public:
  struct Beep {
    int first, second, third;
  };

  CSoundhost() = default;

  // Creates the sound folder when it is missing; 1 when it cannot be made, else 0.
  int Init(const char* directory);
  void ManualBeep(int first, int second, int third);
  void get_Volume(int* volume);
  void put_Volume(int volume);
  void put_AudioMode(int mode);
  void put_BERAlarmThreshold(double threshold);
  void updateBER(double ratio);

  // What was recorded, for whoever checks the alarm.
  std::string Directory() const;
  int AudioMode() const;
  double Threshold() const;
  std::vector<Beep> Beeps() const;
  std::vector<double> Ratios() const;
  // The audio modes in the order they were set.
  std::vector<int> AudioModes() const;

private:
  mutable std::mutex mutex_;
  std::string directory_;
  int volume_ = 25;
  int audioMode_ = 2;
  double threshold_ = 1e-3;
  std::vector<Beep> beeps_;
  std::vector<double> ratios_;
  std::vector<int> audioModes_;
};
