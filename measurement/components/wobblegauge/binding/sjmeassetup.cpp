// sjmeassetup.cpp - the spectral-jitter setup's settings: cached while offline, sent to and read
// from the instrument while connected, and their defaults after a create
#include "wobblegauge/qzSPECJITMeasSetup.h"

#include "wobblegauge/qzSPECJITPlugNPlay.h"

CqzSPECJITMeasSetupCore::CqzSPECJITMeasSetupCore(CqzSPECJITPlugNPlay& wrapper, CqzPlugNPlayState& state,
                                                 IqzErrorSupport& errors)
    : CqzCachedMeasSetup(wrapper, state, errors) {
  CqzSPECJITMeasSetupCore::BuildPersistedDispids();
  // The lists need no instrument, so that a control never connected offers them too.
  StoreSpectralJitterLists();
}

void CqzSPECJITMeasSetupCore::SetAcquisitionDepth(std::int32_t depth) {
  WriteCached(depth, depth, depth_, &CqzSPECJITPlugNPlay::SetAcquisitionDepth);
}

std::int32_t CqzSPECJITMeasSetupCore::GetAcquisitionDepth() {
  return ReadCached(depth_, &CqzSPECJITPlugNPlay::GetAcquisitionDepth);
}

void CqzSPECJITMeasSetupCore::SetSamplePointOffset(double offset) {
  WriteCached(offset, offset, offset_, &CqzSPECJITPlugNPlay::SetSamplePointOffset);
}

double CqzSPECJITMeasSetupCore::GetSamplePointOffset() {
  return ReadCached(offset_, &CqzSPECJITPlugNPlay::GetSamplePointOffset);
}

void CqzSPECJITMeasSetupCore::SetFFTWindow(const std::string& window) {
  WriteCached(window.c_str(), window, window_, &CqzSPECJITPlugNPlay::SetFFTWindow);
}

std::string CqzSPECJITMeasSetupCore::GetFFTWindow() { return ReadCached(window_, &CqzSPECJITPlugNPlay::GetFFTWindow); }

std::string CqzSPECJITMeasSetupCore::GetFFTWindowList() {
  return ReadCached(windowList_, &CqzSPECJITPlugNPlay::GetFFTWindowList);
}

void CqzSPECJITMeasSetupCore::ResetDefaults() {
  ReadMeasurementType();
  SetFFTWindow(kDefaultWindow);
  SetAcquisitionDepth(0);
  GetSamplePointOffset();
}
