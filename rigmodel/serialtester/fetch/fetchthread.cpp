// fetchthread.cpp - the fetch thread: module polls, result stream round and idle test
#include <algorithm>

#include "basetypes/faultcontainment.h"
#include "basetypes/mutexhold.h"
#include "basetypes/osthread.h"
#include "rigmodel/lumiapplication.h"
#include "rigmodel/lumifirmwareaccess.h"
#include "serialtester/fetch/fetch.h"
#include "serialtester/fetch/socketlist.h"
#include "serialtester/frame/happenings.h"
#include "serialtester/modules/module.h"

namespace {

constexpr int kPollFailedEntry = 26;

}  // namespace

LumiFetch::~LumiFetch() {
  if (!threadRunning_) return;
  stop_ = true;
  wake_.Set();
  done_.Wait();
  // The thread's last touch of this object is clearing the flag after the done event.
  while (threadRunning_) PortableSleepMS(1);
}

ExState LumiFetch::StartThread(ConditionList&) {
  if (threadRunning_.exchange(true)) return 0;
  ::StartThread(&LumiFetch::ThreadMain, this);
  return 0;
}

void LumiFetch::ThreadMain(void* self) { static_cast<LumiFetch*>(self)->Run(); }

void LumiFetch::Run() {
  while (!stop_) {
    wake_.Wait(nextWait_);
    wake_.Reset();
    if (stop_) break;
    // Decided under the firmware access mutex, which a loop stop takes too: once the stop has
    // completed no cycle is running and none starts.
    MutexHold session(FirmwareAccess().SessionMutex());
    if (!loopEnabled_) {
      nextWait_ = period_.load();
      continue;
    }
    RunCycle();
  }
  done_.Set();
  threadRunning_ = false;
}

void LumiFetch::RegisterGenerator(LumiModule* module) {
  MutexHold hold(mutex_);
  if (generator_ == nullptr) generator_ = module;
}

void LumiFetch::RegisterAnalyzer(LumiModule* module) {
  MutexHold hold(mutex_);
  if (analyzer_ == nullptr) analyzer_ = module;
}

void LumiFetch::UnregisterGenerator(LumiModule* module) {
  MutexHold hold(mutex_);
  if (generator_ == module) generator_ = nullptr;
}

void LumiFetch::UnregisterAnalyzer(LumiModule* module) {
  MutexHold hold(mutex_);
  if (analyzer_ == module) analyzer_ = nullptr;
}

// The firmware access mutex comes first, as on the command threads; the polls take it again.
void LumiFetch::RunCycle() {
  const unsigned long start = clock_();
  MutexHold session(FirmwareAccess().SessionMutex());
  MutexHold hold(mutex_);
  startTick_ = start;
  ExState polls = 0;
  // The fetch thread is nobody's to join: a poll that throws counts as a failed poll.
  for (LumiModule* module : {generator_, analyzer_})
    if (module != nullptr)
      polls = std::max(polls, std::max(ContainFault("LUMI_FETCH__POLL_FAULT", pollConditions_,
                                                    [&] { return module->Poll(table_, pollConditions_); }),
                                       0));
  table_.SetRoundCounter(pollCounter_++);
  sockets_->Broadcast(table_);
  ExState result = polls;
  if (idleWait_) {
    bool idle = false;
    result = IdleTest(idle);
    if (idle) idleWait_ = false;
  }
  endTick_ = clock_();
  duration_ = PortableTimeDiff(startTick_, endTick_);
  const unsigned long period = period_;
  phase_ = endTick_ % period;
  unsigned long wait = period - phase_;
  if (wait < kShortestWait) wait += period;
  nextWait_ = wait;
  const bool failed = result != 0 || pollConditions_.length() != 0;
  if (pollConditions_.length() > kMaxPollConditions) pollConditions_.length(kMaxPollConditions);
  table_.SetValue(LumiResultTable::kMomentary, kPollFailedEntry, failed ? 1 : 0, true);
}

ExState LumiFetch::IdleTest(bool& idle) {
  ExState worst = 0;
  idle = true;
  for (LumiModule* module : {generator_, analyzer_}) {
    if (module == nullptr) continue;
    bool busy = false;
    worst = std::max(worst, module->IsBusy(busy, pollConditions_));
    if (busy) idle = false;
  }
  if (worst >= 2) idle = false;
  if (idle) Application()->Report(lumihappening::kOperationComplete);
  return worst;
}
