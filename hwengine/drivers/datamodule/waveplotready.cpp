// waveplotready.cpp - the wait for a data module's waveform plot
#include "drivers/datamodule/waveplotready.h"

#include <algorithm>

#include "basetypes/dataparcel.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/moduleaccess.h"
#include "drivers/shared/moduleregisters.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/drivers/simulatedinputs.h"
#include "hwengine/moduleio/moduleio.h"
#include "portlayer/io_wait.h"

namespace {

constexpr unsigned long kReadyRegister = 1;
constexpr unsigned long kPlotWait = 180;
constexpr unsigned long kRunCentral = 2;

bool CentralModuleRuns(const DataItem& runStop) {
  return (runStop.ValueType() == DIuintT && runStop.u() == kRunCentral) ||
         (runStop.ValueType() == DIstringT && runStop.s() == Dstring("START_CENTRAL_MODULE"));
}

}  // namespace

ExState RdPropR2308aWaveRdy::GetCurrentValue(DataParcel& value, ConditionList& conditions) {
  if (unsigned long ready = 0; simulatedinputs::ReadWaveReady(ready)) {
    value.append(DataItem(ready));
    return 0;
  }
  ModuleAccess module;
  if (const ExState found = module.Find(*this, conditions); found >= 2) return found;
  if (runStop_ == nullptr || !CentralModuleRuns(runStop_->NewValue()))
    return Report(conditions, 2, "FW_MU_PR_SYS_WAVEFORM_PLOT", module.instrument->GetName());
  ExState result = 0;
  if (!module.IsOffline()) {
    WaitDeadline deadline(kPlotWait, module.io->GetTimeOutEnabled());
    while (!deadline.Passed()) {
      DataItem word(0ul);
      unsigned long status = 0;
      const ExState read = module.io->RdDataOutReg(*module.instrument, kReadyRegister, word, 0,
                                                   status, conditions);
      result = std::max(result, read);
      if (read >= 2) return read;
      if (word.u() == 1) {
        value.append(DataItem(1ul));
        return result;
      }
      if (status != modulereg::kReady || word.u() != 0) break;
      deadline.Pause();
    }
  }
  return Report(conditions, 2, "FW_MU_PR_TO_WAVEFORM_PLOT", module.instrument->GetName());
}
