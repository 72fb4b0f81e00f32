// system.h - the serial tester's SYSTem worker: errors, headers, GPIB, interface lock, beeper
#pragma once

#include <memory>

#include "basetypes/dstring.h"
#include "rigmodel/lumitransaction.h"

class CSoundhost;

// The worker of op code 8. The beeper's mode, state and threshold are analyzer properties,
// cached here after every transaction; its volume lives only in the audio server, which also
// sounds the bit-error-ratio alarm.
class LumiSystem : public LumiTransActionAware {
public:
  explicit LumiSystem(LumiApplication* application);
  ~LumiSystem() override;

  // Makes the sound folder below the firmware server directory and starts the audio server.
  ExState Startup(ConditionList& conditions);

  ExState Query(LumiTransActionItem& item, DataParcel& answer, ConditionList& conditions) override;
  ExState Check(LumiTransActionItem& item, ConditionList& conditions) override;
  ExState Refresh(LumiTransActionItem& item, ConditionList& conditions) override;
  ExState Execute(LumiTransActionItem& item, ConditionList& conditions) override;
  ExState Recall(STSetting* setting, ConditionList& conditions) override;
  ExState Reset(ConditionList& conditions) override;

  // The measured bit error ratio for the alarm.
  void UpdateBer(double ratio);
  // A beep or an alarm test: the tones sound, then the beeper's own mode returns.
  ExState ManualBeep(int first, int second, int third, ConditionList& conditions);
  ExState TestBerAlarm(double ratio, ConditionList& conditions);

  const CSoundhost& AudioServer() const { return *audio_; }

private:
  ExState ReadBeeper(int mode, ConditionList& conditions);
  ExState RestoreAudio(ConditionList& conditions);
  void SoundCachedMode();

  std::unique_ptr<CSoundhost> audio_;
  Dstring port_;
  unsigned long beeperMode_ = 0;
  unsigned long beeperState_ = 2;
  float beeperThreshold_ = 0.001f;
};
