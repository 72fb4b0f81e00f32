// runworker.cpp - the spectral-jitter run worker's loop end by progress, its "FIN" state and its
// handlers on the control's thread
#include "wobblegauge/qzSPECJITMeasControlThread.h"

#include "com/comtypes.h"
#include "qzframework/qzMeasMgrBase.h"
#include "qzframework/qzMeasRunModel.h"
#include "qzframework/qzPlugNPlayState.h"
#include "qzframework/qzTrace.h"

namespace {

constexpr int kHandlerTraceLevel = 8;
constexpr std::int32_t kStateRunning = 2;

}  // namespace

std::int32_t CqzSPECJITMeasControlThread::DoWork() {
  progressComplete_ = false;
  return CqzMeasControlThreadBase::DoWork();
}

std::int32_t CqzSPECJITMeasControlThread::StateCodeOf(std::int32_t status, const std::string& state) {
  if (status >= 0 && state == "FIN") return 2;
  return CqzMeasControlThreadBase::StateCodeOf(status, state);
}

void CqzSPECJITMeasControlThread::UpdateProgress() {
  double progress = 0;
  QueryProgress(progress);
  PostProgress(progress);
  if (progress >= 1.0) {
    progressComplete_ = true;
    SignalStatusEvent();
  }
}

LRESULT CqzSPECJITMeasControlThread::OnProgressMessage(UINT message, WPARAM unused, LPARAM progress, bool& handled) {
  postedProgress_ = ProgressFromParam(progress);
  return CqzMeasControlThreadBase::OnProgressMessage(message, unused, progress, handled);
}

std::int32_t CqzSPECJITMeasControlThread::OnMeasureRunning(std::int32_t) {
  CqzTrace scope(Logger(), "OnMeasureRunning", kHandlerTraceLevel);
  IqzMeasRunModel& model = *Model();
  if (LastStateCode() != PreviousStateCode() && LastStateCode() != 3) model.OnMeasurementState(kStateRunning);
  std::int32_t status = 0;
  if (model.GetPlugNPlayState().IsRunning() && postedProgress_ > kFetchThreshold) {
    // The run goes on until its progress ends it, whatever is still pending.
    bool pending = false;
    bool newData = false;
    status = model.GetMeasMgr().GetFWSMeasData(pending, newData);
    if (status < 0) {
      SetRunStatus(status);
      PostState(-1);
    } else if (newData) {
      FireDataAvailable();
    }
  }
  ClearRunningPosted();
  return status;
}

std::int32_t CqzSPECJITMeasControlThread::OnMeasureComplete(std::int32_t argument) {
  CqzTrace scope(Logger(), "OnMeasureComplete", kHandlerTraceLevel);
  try {
    IqzMeasRunModel& model = *Model();
    if (!model.GetPlugNPlayState().IsRunning()) return S_OK;
    bool pending = false;
    bool newData = false;
    const std::int32_t status = model.GetMeasMgr().GetFWSMeasData(pending, newData);
    EndRunAsComplete(argument);
    return status;
  } catch (...) {
    return E_FAIL;
  }
}
