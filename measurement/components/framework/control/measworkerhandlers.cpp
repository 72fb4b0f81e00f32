// measworkerhandlers.cpp - the run worker's handlers on the control's thread: state codes become
// data fetches, run-state moves and the control's events; progress becomes progress events
#include <cstdint>
#include <cstdio>
#include <string>

#include "com/comtypes.h"
#include "qzframework/qzMeasControl.h"
#include "qzframework/qzMeasMgrBase.h"
#include "qzframework/qzMeasRunModel.h"
#include "qzframework/qzPlugNPlayBase.h"
#include "qzframework/qzPlugNPlayState.h"
#include "qzframework/qzTrace.h"
#include "winlite/messagebeep.h"
#include "winlite/msgbox.h"
#include "winlite/postedmessage.h"

namespace {

constexpr int kHandlerTraceLevel = 8;

// State events of OnMeasurementState.
constexpr std::int32_t kStateProgBegins = 1;
constexpr std::int32_t kStateRunning = 2;
constexpr std::int32_t kStateComplete = 3;
constexpr std::int32_t kStateAborted = 4;
constexpr std::int32_t kStateError = 5;
constexpr std::int32_t kStateSyncBegins = 6;
constexpr std::int32_t kStateHaltBegins = 7;
constexpr std::int32_t kStateTick = 8;

std::string PercentText(double progress) {
  return "Measurement Progress " + std::to_string(static_cast<long>(progress * 100.0)) + "%";
}

}  // namespace

LRESULT CqzMeasControlThreadBase::OnStatusMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
  if (message != kStatusMessage) return 0;
  const auto state = static_cast<std::int32_t>(wParam);
  const auto argument = static_cast<std::int32_t>(lParam);
  if (state != 6) lastState_ = state;
  const bool changed = lastState_ != previousState_;
  LRESULT result = 0;
  IqzMeasRunModel& model = RunModel();
  switch (state) {
    case 1:
      result = OnMeasureRunning(argument);
      break;
    case 2:
      result = OnMeasureComplete(argument);
      break;
    case 3:
      if (changed) model.OnMeasurementState(kStateProgBegins);
      result = OnMeasureRunning(argument);
      break;
    case 4:
      if (changed) model.OnMeasurementState(kStateSyncBegins);
      break;
    case 5:
      if (changed) model.OnMeasurementState(kStateHaltBegins);
      break;
    case 6:
      model.OnMeasurementState(kStateTick);
      break;
    case -1:
      result = OnMeasureError(argument);
      break;
    case -2:
      result = OnMeasureAbort(argument);
      break;
    default:
      handled = false;
      break;
  }
  previousState_ = lastState_;
  return result;
}

std::int32_t CqzMeasControlThreadBase::OnMeasureRunning(std::int32_t) {
  CqzTrace scope(Logger(), "OnMeasureRunning", kHandlerTraceLevel);
  IqzMeasRunModel& model = RunModel();
  if (lastState_ != previousState_ && lastState_ != 3) model.OnMeasurementState(kStateRunning);
  if (model.GetPlugNPlayState().IsRunning()) {
    bool keepRunning = false;
    bool newData = false;
    const std::int32_t status = model.GetMeasMgr().GetFWSMeasData(keepRunning, newData);
    keepRunning_ = keepRunning;
    newData_ = newData;
    if (status < 0) {
      runStatus_ = status;
      PostState(-1);
      runningPosted_ = false;
      return status;
    }
    if (newData) FireDataAvailable();
  }
  runningPosted_ = false;
  return 0;
}

std::int32_t CqzMeasControlThreadBase::OnMeasureComplete(std::int32_t argument) {
  CqzTrace scope(Logger(), "OnMeasureComplete", kHandlerTraceLevel);
  try {
    IqzMeasRunModel& model = RunModel();
    if (!model.GetPlugNPlayState().IsRunning()) return E_FAIL;
    UpdateProgress();
    EndRunAsComplete(argument);
    return 0;
  } catch (...) {
    return E_FAIL;
  }
}

void CqzMeasControlThreadBase::EndRunAsComplete(std::int32_t argument) {
  IqzMeasRunModel& model = RunModel();
  model.GetPlugNPlayState().EndRun();
  model.GetPlugNPlay().MeasAbort();
  model.OnMeasurementComplete(argument);
  model.OnMeasurementState(kStateComplete);
  model.OnMeasurementProgress(MPT_EndProgress, "Measurement Progress 100%", 1.0);
  winlite::MessageBeep(winlite::MB_OK);
}

std::int32_t CqzMeasControlThreadBase::OnMeasureError(std::int32_t argument) {
  CqzTrace scope(Logger(), "OnMeasureError", kHandlerTraceLevel);
  IqzMeasRunModel& model = RunModel();
  winlite::MSG pending;
  const winlite::HWND window = window_;
  if (window != nullptr) winlite::PeekMessage(pending, window, kStatusMessage, kStatusMessage, true);
  StopThread(true);
  if (window != nullptr) winlite::PeekMessage(pending, window, kStatusMessage, kStatusMessage, true);

  std::int32_t status = argument < 0 ? argument : kInstrumentError;
  std::string text;
  model.GetPlugNPlay().GetLastStatus(status, text, true);
  const std::string message =
      "Measurement status error reported during a run (via qx38655_measState_Q call).\n" + text;
  model.SetLastError(status, message);
  model.ShowMessage(message, "Measurement Run Error", winlite::MB_OK, 1);
  model.OnMeasurementState(kStateError);
  model.GetPlugNPlayState().EndRun();
  model.GetPlugNPlay().MeasAbort();
  model.OnMeasurementComplete(argument);
  return status;
}

std::int32_t CqzMeasControlThreadBase::OnMeasureAbort(std::int32_t argument) {
  CqzTrace scope(Logger(), "OnMeasureAbort", kHandlerTraceLevel);
  try {
    IqzMeasRunModel& model = RunModel();
    if (model.GetPlugNPlayState().IsRunning()) model.GetPlugNPlayState().EndRun();
    model.GetPlugNPlay().MeasAbort();
    model.OnMeasurementState(argument == 5 ? kStateHaltBegins : kStateAborted);
    // The warning sound of the alerts.
    winlite::MessageBeep(winlite::MB_ICONWARNING);
    return 0;
  } catch (...) {
    return E_FAIL;
  }
}

LRESULT CqzMeasControlThreadBase::OnProgressMessage(UINT, WPARAM, LPARAM param, bool&) {
  const double progress = ProgressFromParam(param);
  std::string text;
  const std::int32_t stage = progressStage_;
  switch (stage) {
    case MPT_BeginProgressBar:
      text = progress > 0 ? PercentText(progress) : "Measurement Run Initiated...";
      progressStage_ = MPT_StatusProgressBar;
      break;
    case MPT_BeginIndefiniteProgress:
      text = "Measurement Running...";
      progressStage_ = MPT_StatusIndefinite;
      break;
    case MPT_StatusProgressBar:
      text = PercentText(progress);
      break;
    default:
      text = "Measurement Progress";
      break;
  }
  RunModel().OnMeasurementProgress(stage, text, progress);
  return 0;
}
