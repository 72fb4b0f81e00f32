// system.cpp - SYSTem commands of the serial tester and its audio alarm
#include "serialtester/frame/system.h"

#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataitem.h"
#include "hwengine/exportednames.h"
#include "portlayer/io_config.h"
#include "rigmodel/errorqueue.h"
#include "rigmodel/lumiapplication.h"
#include "serialtester/frame/folders.h"
#include "serialtester/frame/interfacelock.h"
#include "serialtester/settings/settingmgr.h"
#include "soundhost/csoundhost.h"

namespace {

enum SystemSubCode : int {
  kBeeperMode = 261,
  kBeeperState = 262,
  kBeeperThreshold = 263,
  kBeeperVolume = 264,
  kGpibAddress = 265,
  kInstrumentType = 266,
  kErrorNext = 267,
  kHeaders = 268,
  kInterfaceLock = 271,
  kInterfaceUnlock = 272,
  kAnalyzerStopFlag = 273,
};

constexpr int kSilent = 2, kTones = 1;
constexpr long kMaxVolume = 50;

bool IsBeeper(int subCode) { return subCode >= kBeeperMode && subCode <= kBeeperVolume; }

ExState BeeperNotAvailable(ConditionList& conditions) {
  return ReportCondition(conditions, "LUMI_APP_AUDIO_SERVER_BEEPER_NOT_AVAILABLE");
}

}  // namespace

LumiSystem::LumiSystem(LumiApplication* application)
    : LumiTransActionAware(application), audio_(new CSoundhost), port_("ED Data In") {}

LumiSystem::~LumiSystem() = default;

ExState LumiSystem::Startup(ConditionList& conditions) {
  Application()->Settings().RegisterParticipant(this);
  char directory[1024] = {};
  IoConfig().Read_Lumivane_FirmwareServerDirectory(directory);
  if (audio_->Init((LumiFolder(directory) + "sound").c_str()) == 1)
    return ReportCondition(conditions, "LUMI_APP_AUDIO_SERVER_INIT_ERROR");
  return 0;
}

ExState LumiSystem::Check(LumiTransActionItem& item, ConditionList& conditions) {
  DataParcel& parameters = item.parameters;
  if (parameters.length() > 0) parameters[0].ClearTag();
  if (IsBeeper(item.subCode) && !Application()->AnalyzerPresent())
    return BeeperNotAvailable(conditions);
  switch (item.subCode) {
    case kBeeperMode:
      return FirmwareAccess().SetPropertyItem(prNameS2349_LUMI_BEEPER_MODE, port_, parameters[0],
                                              conditions);
    case kBeeperState:
      return FirmwareAccess().SetPropertyItem(prNameS2349_LUMI_BEEPER_STATE, port_, parameters[0],
                                              conditions);
    case kBeeperThreshold:
      return FirmwareAccess().SetPropertyItem(prNameS2349_LUMI_BEEPER_THRES, port_, parameters[0],
                                              conditions);
    case kBeeperVolume: {
      const long volume = parameters[0].i();
      if (volume < 0 || volume >= kMaxVolume)
        return ReportCondition(conditions, "LUMI_APP_AUDIO_SERVER_BEEPER_VOLUME_OF_LIMIT", 0L,
                               kMaxVolume - 1);
      return 0;
    }
    case kGpibAddress:
      return Application()->SetGpibAddress(parameters[0].u(), conditions);
    default:
      return 0;
  }
}

ExState LumiSystem::Refresh(LumiTransActionItem&, ConditionList& conditions) {
  return ReadBeeper(Application()->TransactionOpen() ? 1 : 0, conditions);
}

ExState LumiSystem::Execute(LumiTransActionItem& item, ConditionList& conditions) {
  if (IsBeeper(item.subCode) && !Application()->AnalyzerPresent())
    return BeeperNotAvailable(conditions);
  switch (item.subCode) {
    case kBeeperMode:
    case kBeeperState:
      SoundCachedMode();
      return 0;
    case kBeeperThreshold:
      audio_->put_BERAlarmThreshold(beeperThreshold_);
      return 0;
    case kBeeperVolume:
      audio_->put_Volume(static_cast<int>(item.parameters[0].i()));
      return 0;
    case kInterfaceLock:
      Application()->InterfaceLock().Take(Application()->CurrentClient());
      return 0;
    case kInterfaceUnlock:
      Application()->InterfaceLock().Give();
      return 0;
    case kAnalyzerStopFlag:
      FirmwareAccess().SetAnalyzerStopFlag(item.parameters[0].u() != 0 ? 1 : 0);
      return 0;
    default:
      return 0;
  }
}

ExState LumiSystem::Query(LumiTransActionItem& item, DataParcel& answer,
                          ConditionList& conditions) {
  LumiApplication& application = *Application();
  if (IsBeeper(item.subCode) && !application.AnalyzerPresent()) return BeeperNotAvailable(conditions);
  ExState state = 0;
  switch (item.subCode) {
    case kBeeperMode:
    case kBeeperState: {
      unsigned long value = 0;
      state = FirmwareAccess().GetPropertyUInt(item.subCode == kBeeperMode
                                                   ? prNameS2349_LUMI_BEEPER_MODE
                                                   : prNameS2349_LUMI_BEEPER_STATE,
                                               port_, value, conditions);
      answer.append(DataItem(value));
      return state;
    }
    case kBeeperThreshold: {
      float value = 0;
      state = FirmwareAccess().GetPropertyFloat(prNameS2349_LUMI_BEEPER_THRES, port_, value,
                                                conditions);
      answer.append(DataItem(value));
      return state;
    }
    case kBeeperVolume: {
      int volume = 0;
      audio_->get_Volume(&volume);
      answer.append(DataItem(static_cast<long>(volume)));
      return 0;
    }
    case kGpibAddress: {
      unsigned long address = 0;
      state = application.GetGpibAddress(address, conditions);
      answer.append(DataItem(address));
      return state;
    }
    case kInstrumentType:
      answer.append(DataItem(static_cast<unsigned long>((application.GeneratorPresent() ? 1 : 0) +
                                                        (application.AnalyzerPresent() ? 2 : 0))));
      return 0;
    case kErrorNext:
      answer.length(2);
      GetErrorQueueEntry(conditions, answer);
      if (conditions.length() == 0) application.ReportErrorQueueEmpty();
      return 0;
    case kHeaders: {
      Dstring headers("\n");
      headers += application.HeaderList(conditions);
      answer.append(DataItem(headers));
      return 0;
    }
    case kAnalyzerStopFlag:
      answer.append(DataItem(static_cast<unsigned long>(FirmwareAccess().AnalyzerStopFlag())));
      return 0;
    default:
      return 0;
  }
}

ExState LumiSystem::ReadBeeper(int mode, ConditionList& conditions) {
  if (!Application()->AnalyzerPresent()) return 0;
  LumiFirmwareAccess& access = FirmwareAccess();
  ExState worst = access.GetPropertyUInt(prNameS2349_LUMI_BEEPER_MODE, port_, beeperMode_,
                                         conditions, mode);
  worst = std::max(worst, access.GetPropertyUInt(prNameS2349_LUMI_BEEPER_STATE, port_,
                                                 beeperState_, conditions, mode));
  return std::max(worst, access.GetPropertyFloat(prNameS2349_LUMI_BEEPER_THRES, port_,
                                                 beeperThreshold_, conditions, mode));
}

void LumiSystem::SoundCachedMode() {
  audio_->put_AudioMode(beeperState_ == 1 ? static_cast<int>(beeperMode_) : kSilent);
}

ExState LumiSystem::RestoreAudio(ConditionList& conditions) {
  const ExState state = ReadBeeper(0, conditions);
  if (state >= 2) return state;
  audio_->put_AudioMode(kSilent);
  audio_->put_BERAlarmThreshold(beeperThreshold_);
  SoundCachedMode();
  return state;
}

ExState LumiSystem::Recall(STSetting*, ConditionList& conditions) { return RestoreAudio(conditions); }

ExState LumiSystem::Reset(ConditionList& conditions) { return RestoreAudio(conditions); }

void LumiSystem::UpdateBer(double ratio) { audio_->updateBER(ratio); }

// The tones play on the PC's audio server whichever modules are present; afterwards the beeper
// sounds its own mode again, or stays silent while it is off.
ExState LumiSystem::ManualBeep(int first, int second, int third, ConditionList&) {
  audio_->put_AudioMode(kTones);
  audio_->ManualBeep(first, second, third);
  SoundCachedMode();
  return 0;
}

ExState LumiSystem::TestBerAlarm(double ratio, ConditionList&) {
  audio_->put_AudioMode(kTones);
  audio_->updateBER(ratio);
  SoundCachedMode();
  return 0;
}
