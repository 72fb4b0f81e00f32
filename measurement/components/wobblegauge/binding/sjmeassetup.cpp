// sjmeassetup.cpp - the spectral-jitter setup's settings: cached while offline, sent to and read
// from the instrument while connected, and their defaults after a create
#include "wobblegauge/qzSPECJITMeasSetup.h"

#include "wobblegauge/qzSPECJITPlugNPlay.h"

CqzSPECJITMeasSetupCore::CqzSPECJITMeasSetupCore(CqzSPECJITPlugNPlay& wrapper, CqzPlugNPlayState& state,
                                                 IqzErrorSupport& errors)
    : CqzMeasSetupBase(wrapper, state, errors), sj_(wrapper) {
  CqzSPECJITMeasSetupCore::BuildPersistedDispids();
}

// While connected the instrument's answer replaces the cache; otherwise the cache answers.
template <class Value, class Query>
Value CqzSPECJITMeasSetupCore::Refreshed(Value& cache, Query query) {
  if (!IsConnected()) return cache;
  Value read = cache;
  Check((sj_.*query)(read));
  cache = read;
  return cache;
}

void CqzSPECJITMeasSetupCore::SetAcquisitionDepth(std::int32_t depth) {
  if (IsConnected()) Check(sj_.SetAcquisitionDepth(depth));
  depth_ = depth;
}

std::int32_t CqzSPECJITMeasSetupCore::GetAcquisitionDepth() {
  return Refreshed(depth_, &CqzSPECJITPlugNPlay::GetAcquisitionDepth);
}

void CqzSPECJITMeasSetupCore::SetSamplePointOffset(double offset) {
  if (IsConnected()) Check(sj_.SetSamplePointOffset(offset));
  offset_ = offset;
}

double CqzSPECJITMeasSetupCore::GetSamplePointOffset() {
  return Refreshed(offset_, &CqzSPECJITPlugNPlay::GetSamplePointOffset);
}

void CqzSPECJITMeasSetupCore::SetFFTWindow(const std::string& window) {
  if (IsConnected()) Check(sj_.SetFFTWindow(window.c_str()));
  window_ = window;
}

std::string CqzSPECJITMeasSetupCore::GetFFTWindow() { return Refreshed(window_, &CqzSPECJITPlugNPlay::GetFFTWindow); }

std::string CqzSPECJITMeasSetupCore::GetFFTWindowList() {
  return Refreshed(windowList_, &CqzSPECJITPlugNPlay::GetFFTWindowList);
}

void CqzSPECJITMeasSetupCore::ResetDefaults() {
  ReadMeasurementType();
  SetFFTWindow(kDefaultWindow);
  SetAcquisitionDepth(0);
  GetSamplePointOffset();
}
