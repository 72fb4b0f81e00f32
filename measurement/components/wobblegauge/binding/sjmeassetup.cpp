// sjmeassetup.cpp - the spectral-jitter setup's settings: cached while offline, sent to and read
// from the instrument while connected, and their defaults after a create
#include "wobblegauge/qzSPECJITMeasSetup.h"

#include "wobblegauge/qzSPECJITPlugNPlay.h"

CqzSPECJITMeasSetupCore::CqzSPECJITMeasSetupCore(CqzSPECJITPlugNPlay& wrapper, CqzPlugNPlayState& state,
                                                 IqzErrorSupport& errors)
    : CqzMeasSetupBase(wrapper, state, errors), sj_(wrapper) {
  CqzSPECJITMeasSetupCore::BuildPersistedDispids();
}

void CqzSPECJITMeasSetupCore::SetAcquisitionDepth(std::int32_t depth) {
  if (IsConnected()) Check(sj_.SetAcquisitionDepth(depth));
  depth_ = depth;
}

std::int32_t CqzSPECJITMeasSetupCore::GetAcquisitionDepth() {
  if (!IsConnected()) return depth_;
  std::int32_t depth = depth_;
  Check(sj_.GetAcquisitionDepth(depth));
  depth_ = depth;
  return depth_;
}

void CqzSPECJITMeasSetupCore::SetSamplePointOffset(double offset) {
  if (IsConnected()) Check(sj_.SetSamplePointOffset(offset));
  offset_ = offset;
}

double CqzSPECJITMeasSetupCore::GetSamplePointOffset() {
  if (!IsConnected()) return offset_;
  double offset = offset_;
  Check(sj_.GetSamplePointOffset(offset));
  offset_ = offset;
  return offset_;
}

void CqzSPECJITMeasSetupCore::SetFFTWindow(const std::string& window) {
  if (IsConnected()) Check(sj_.SetFFTWindow(window.c_str()));
  window_ = window;
}

std::string CqzSPECJITMeasSetupCore::GetFFTWindow() {
  if (!IsConnected()) return window_;
  std::string window;
  Check(sj_.GetFFTWindow(window));
  window_ = window;
  return window_;
}

std::string CqzSPECJITMeasSetupCore::GetFFTWindowList() {
  if (!IsConnected()) return windowList_;
  std::string list = windowList_;
  Check(sj_.GetFFTWindowList(list));
  windowList_ = list;
  return windowList_;
}

void CqzSPECJITMeasSetupCore::ResetDefaults() {
  ReadMeasurementType();
  SetFFTWindow(kDefaultWindow);
  SetAcquisitionDepth(0);
  GetSamplePointOffset();
}
