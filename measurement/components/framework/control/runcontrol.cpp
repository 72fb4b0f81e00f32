// runcontrol.cpp - starting, stopping and preparing a measurement run through the worker, and
// the failure path that leaves the container informed
#include <cstdint>
#include <string>

#include "com/bstr.h"
#include "qzframework/qzMeasControl.h"
#include "qzframework/qzMeasMgrBase.h"
#include "qzframework/qzMeasRunModel.h"
#include "qzframework/qzPlugNPlayBase.h"
#include "qzframework/qzPlugNPlayState.h"
#include "qzframework/control/qzTavMeasControlBaseImpl.h"

namespace {

// A failure inside Run: its status and text.
struct RunFailure {
  HRESULT status;
  std::string text;
};

[[noreturn]] void Fail(const std::string& text) { throw RunFailure{E_FAIL, text}; }

// The wrapper's failure with its current text after the fixed one.
[[noreturn]] void FailWithPlatformText(CqzPlugNPlayBase& plug, std::int32_t status, const std::string& text) {
  std::int32_t current = 0;
  std::string platformText;
  // Only the text of this query is used; the status thrown stays the one the caller passed in.
  plug.GetLastStatus(current, platformText, false);
  throw RunFailure{status, text + "\n" + platformText};
}

}  // namespace

// The checks come first, then the prepared and running states, the clearing of data and MeasGo,
// and the worker last, so that it polls a measurement already started. Failures are thrown as
// RunFailure and end in FailRun; a declined port list sync is the one early return, and it comes
// before any run state has changed.
HRESULT CqzTavMeasControlBaseImpl::RunSteps() {
  IqzMeasRunModel& model = *GetModel();
  CqzPlugNPlayState& runState = model.GetPlugNPlayState();
  CqzPlugNPlayBase& plug = model.GetPlugNPlay();
  if (!runState.IsIdle()) Fail("Measurement run aborted.\nMeasurement already running");
  if (!runState.IsConnected()) Fail("Measurement run aborted.\nNo connection to firmware server");
  bool valid = false;
  std::int32_t status = plug.IsPortListValid(valid);
  if (status < 0) FailWithPlatformText(plug, status, "Measurement run aborted.\nMeasurement Run Command failed");
  if (!valid) {
    status = model.GetMeasMgr().SyncPortList();
    if (status < 0)
      throw RunFailure{status,
                       "Measurement run aborted.\nPort Syncronization of the port list failed.\nlist out of sync "
                       "with GUI application"};
    // The user declined.
    if (status > 0) return status;
  }
  if (!model.HasInvolvedTerminals()) Fail("Measurement run aborted.\nNo ports or terminals selected for measurement\n");
  runState.UpdatePrepared();
  runState.UpdateRunning();
  // The state is asked again after the updates, and before the clearing below, so a start refused
  // here does not reach the old data.
  if (!runState.IsRunning()) Fail("Measurement run failure.\nFailed to enter Measurement Run State");
  model.MarkAllDataPending();
  model.ClearAllData();
  model.SetStartTime();
  status = plug.MeasGo();
  if (status < 0) FailWithPlatformText(plug, status, "Measurement run aborted.\nMeasurement Run Command failed");
  double period = 0;
  status = plug.GetMeasPeriod(period);
  if (status < 0)
    FailWithPlatformText(plug, status, "Measurement run aborted.\nMeasurement Period Query Command failed");
  model.SetMeasPeriod(period);
  CqzMeasControlThreadBase& worker = *GetRunWorker();
  // Must precede Execute: an asynchronous worker that finds no window ends its run with E_FAIL.
  worker.SetWindow(model.GetControlWindow());
  if (!worker.Execute()) {
    worker.StopThread(true);
    // A failure code, so that callers of the run see the failure.
    throw RunFailure{E_FAIL, "Measurement run failure.\nFailed to create run thread"};
  }
  // Reached right after the thread has started when the worker is asynchronous, but only after the
  // whole run when it is synchronous.
  model.SetSetupChanged(true);
  return S_OK;
}

HRESULT CqzTavMeasControlBaseImpl::Run() {
  try {
    return RunSteps();
  } catch (const RunFailure& failure) {
    return FailRun(failure.status, failure.text);
  } catch (...) {
    return FailRun(E_FAIL, "Measurement run aborted");
  }
}

HRESULT CqzTavMeasControlBaseImpl::FailRun(HRESULT status, const std::string& text) {
  IqzMeasRunModel& model = *GetModel();
  try {
    // The worker has to be gone before the run state is ended, or it could still poll and post
    // states for a run that is over.
    GetRunWorker()->StopThread(true);
    Stop();
    model.GetPlugNPlayState().EndRun();
    GetEventSupport()->FireMeasurementComplete(0);
  } catch (...) {
    // The failure being reported stays the one that counts.
  }
  // Recorded after the cleanup, because Stop may set an error of its own, which would otherwise
  // replace the one being reported.
  model.SetLastError(status, text);
  return ReportLastError();
}

HRESULT CqzTavMeasControlBaseImpl::SynchronousRun() {
  CqzMeasControlThreadBase& worker = *GetRunWorker();
  HRESULT result = E_FAIL;
  try {
    // Makes Execute do the polling on this thread, so that Run returns only when the measurement
    // has ended.
    worker.SetAsynchronous(false);
    result = Run();
  } catch (...) {
    result = E_FAIL;
  }
  // Reached after success and failure alike, since exceptions end in the handler above; without it
  // later calls of Run would block too.
  worker.SetAsynchronous(true);
  return result;
}

HRESULT CqzTavMeasControlBaseImpl::Stop() {
  try {
    GetRunWorker()->StopThread(true);
    // The worker has exited by now, so the stop time is taken after its last poll.
    GetModel()->SetStopTime();
    return S_OK;
  } catch (std::int32_t status) {
    // An equal code means that the model already holds this error with its own text, which the
    // general text below would overwrite.
    if (status == ReportLastError()) return status;
    GetModel()->SetLastError(status, "Measurement Stop failed");
  } catch (...) {
    GetModel()->SetLastError(E_FAIL, "Measurement Stop failed");
  }
  return ReportLastError();
}

HRESULT CqzTavMeasControlBaseImpl::Download() {
  try {
    GetModel()->GetPlugNPlay().MeasPrepare();
    return S_OK;
  } catch (...) {
    GetModel()->SetLastError(E_FAIL, "Measurement Download failed");
    return ReportLastError();
  }
}

HRESULT CqzTavMeasControlBaseImpl::get_MeasState(BSTR* state) {
  std::string text;
  const std::int32_t status = GetModel()->GetPlugNPlay().GetMeasState(text);
  if (status < 0) {
    // Called for the error information it publishes; the caller gets the query's own status, and
    // *state is left untouched.
    ReportLastError();
    return status;
  }
  // A null pointer is accepted here: the caller then learns only the status.
  if (state != nullptr) *state = com::BstrFromUtf8(text);
  return status;
}
