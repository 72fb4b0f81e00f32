// basicdigdata.cpp - the instrument data source's life, its hooks, notifications and timing
#include "resultviews/basicdigdata.h"

#include <cmath>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "panelcore/dte.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "panelcore/vyrparamds.h"
#include "resultviews/waveformdisplay.h"
#include "segments/vyrsegmentds.h"
#include "sequences/csequence.h"

const char* const basic_dig_data::kPdat = "PDAT";
const char* const basic_dig_data::kPpul = "PPUL";
const char* const basic_dig_data::kInputPort = "INPUT_PORT";
const char* const basic_dig_data::kOutputPort = "OUTPUT_PORT";
const char* const basic_dig_data::kCaptMem = "ANALYZER_PORT_CAPTMEM";
const char* const basic_dig_data::kCompMem = "ANALYZER_PORT_COMPMEM";
const char* const basic_dig_data::kErrMem = "ANALYZER_PORT_ERRMEM";

namespace {
Dstring GlobalHeader(const char* tail) { return ":" + FrontdeskInst::GetAppHandle() + tail; }

// The pulse ports' view has no length of its own.
constexpr long kPulseSamples = 10000;
}  // namespace

basic_dig_data::basic_dig_data() {
  Dte::RegisterProc(GlobalHeader(":SGEN:GLOB:MUX"), _NfySysMuxUpdated, this, 0);
  Dte::RegisterProc(GlobalHeader(":SGEN:GLOB:PER"), _NfyPeriodUpdated, this, 0);
  mSysMuxDs = Dte::GetDsByName(GlobalHeader(":SGEN:GLOB:MUX"));
  mSysPeriodDs = Dte::GetDsByName(GlobalHeader(":SGEN:GLOB:PER"));
}

basic_dig_data::~basic_dig_data() {
  ConditionList conditions;
  FreeSignalList(conditions);
  Dte::UnregisterProc(GlobalHeader(":SGEN:GLOB:MUX"), _NfySysMuxUpdated, this);
  Dte::UnregisterProc(GlobalHeader(":SGEN:GLOB:PER"), _NfyPeriodUpdated, this);
  mSysMuxDs = nullptr;
  mSysPeriodDs = nullptr;
}

int basic_dig_data::HookOnSequenceBlock(long block, ConditionList& conditions) {
  mBlock = static_cast<unsigned long>(block);
  return AllocSignalList(conditions);
}

int basic_dig_data::HookOnOutputPort(long port, ConditionList& conditions) {
  mOutputPort = port;
  return AllocSignalList(conditions);
}

int basic_dig_data::HookOnPulses(ConditionList& conditions) { return AllocSignalList(conditions); }

int basic_dig_data::NfyPeriodUpdated(VyrDs*, ConditionList& conditions) {
  return display ? display->data_changed(conditions) : 0;
}
int basic_dig_data::NfySysMuxUpdated(VyrDs*, ConditionList& conditions) {
  return display ? display->data_changed(conditions) : 0;
}
int basic_dig_data::NfyParamUpdated(VyrDs*, ConditionList& conditions) {
  return display ? display->data_changed(conditions) : 0;
}
int basic_dig_data::NfyDataUpdated(VyrDs*, ConditionList& conditions) {
  return display ? display->data_changed(conditions) : 0;
}
int basic_dig_data::_NfyPeriodUpdated(VyrDs* source, void* data, ConditionList& conditions) {
  return static_cast<basic_dig_data*>(data)->NfyPeriodUpdated(source, conditions);
}
int basic_dig_data::_NfySysMuxUpdated(VyrDs* source, void* data, ConditionList& conditions) {
  return static_cast<basic_dig_data*>(data)->NfySysMuxUpdated(source, conditions);
}
int basic_dig_data::_NfyParamUpdated(VyrDs* source, void* data, ConditionList& conditions) {
  return static_cast<basic_dig_data*>(data)->NfyParamUpdated(source, conditions);
}
int basic_dig_data::_NfyDataUpdated(VyrDs* source, void* data, ConditionList& conditions) {
  return static_cast<basic_dig_data*>(data)->NfyDataUpdated(source, conditions);
}

int basic_dig_data::get_data_info(long& trigger, double& period, long& count, ConditionList& conditions) {
  FWBlocker blocker("basic_dig_data::get_data_info", conditions);
  if (int result = blocker.Block()) return result;
  trigger = 1;
  double m = 1, p = 0;
  long M = 1;
  if (mSysMuxDs)
    if (int result = mSysMuxDs->d(m, conditions)) return result;
  if (mSysPeriodDs)
    if (int result = mSysPeriodDs->d(p, conditions)) return result;
  if (int result = waveform_display::GetMaxSysMux(M, conditions)) return result;
  // A highest multiplexer of 0 would divide by zero: it counts as 1.
  if (M <= 0) M = 1;
  period = p * 1e9 / double(M) * m;
  count = 0;
  if (mOutputPort != 0) {
    if (mSources.empty() || !mSources[0].ds) return 0;
    long length = 0;
    if (int result = mSources[0].ds->GetLength(length, conditions, 1)) return result;
    count = long(std::trunc(double(length) * m));
  } else if (mBlock == 0) {
    count = kPulseSamples;
  } else {
    // A block the sequence does not hold (any more) has no samples.
    const CSequence* sequence = CPortInfo::GetSequence();
    if (sequence && mBlock <= sequence->GetNumBlocks())
      count = long(std::trunc(double(sequence->GetBlockLength(mBlock)) * m));
  }
  return 0;
}
