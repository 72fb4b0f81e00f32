// femmaskpoints.cpp - the fast eye-mask setup's mask points: thresholds turned into instrument
// units and rounded to the level resolution, sent while connected, kept in 32 entries, and their
// part of the control's stream
#include <cstdio>

#include "qzSubjectLock.h"
#include "qzframework/persist/qzStreamFields.h"
#include "qzframework/qzUnits.h"
#include "stencilgauge/qzFEMMeasSetup.h"
#include "stencilgauge/qzFEMPlugNPlay.h"

namespace {

using VectorLock = NqzTools::CqzClassSubjectLock<CqzFEMMeasSetupCore::Vector>;

// A failing stream call is thrown as its status.
void Checked(HRESULT result) {
  // The cast matters because a catch clause does not convert integer types: the handlers below
  // take std::int32_t, and an HRESULT of another integer type would pass them by.
  if (FAILED(result)) throw static_cast<std::int32_t>(result);
}

}  // namespace

// The range is enforced only while disconnected; a connected instrument judges the index itself.
// Indexes count from 0 but the message from 1, so index 32 is reported as 33 beyond 1..32.
void CqzFEMMeasSetupCore::CheckIndex(std::int32_t index) {
  if (IsConnected() || (index >= 0 && index < kMaxPoints)) return;
  char text[80];
  std::snprintf(text, sizeof text, "Index %d beyond valid range (%d..%d)", index + 1, 1, kMaxPoints);
  errors_.SetLastError(E_INVALIDARG, text);
  throw static_cast<std::int32_t>(E_INVALIDARG);
}

void CqzFEMMeasSetupCore::StorePoint(std::int32_t index, double delay, double threshold) {
  // Connected callers can get here with an index that CheckIndex let through, so points beyond the
  // table are dropped without an error.
  if (index < 0 || index >= kMaxPoints) return;
  VectorLock delays(delays_);
  VectorLock thresholds(thresholds_);
  delays.GetObject()[std::size_t(index)] = delay;
  thresholds.GetObject()[std::size_t(index)] = threshold;
}

// Rounding comes after the conversion because the precision belongs to the shown unit. Volts take
// the same path as watts.
double CqzFEMMeasSetupCore::ShownThreshold(double instrument) {
  if (DataSetupThresholdUnits() == dBm)
    return RoundToMultiple(WattsToDbm(instrument, -90), GetThresholdPrecision(dBm));
  return RoundToMultiple(instrument, GetThresholdPrecision(Watts));
}

void CqzFEMMeasSetupCore::SetPoint(std::int32_t index, double delay, double threshold) {
  CheckIndex(index);
  // Percentages are neither converted nor rounded. Other thresholds are turned into watts if
  // entered in dBm, 0 dBm becoming 0.001, and then rounded, so the instrument and the table get
  // the same number.
  if (thresholdInputType_ != ThreshPercentage) {
    if (DataSetupThresholdUnits() == dBm) threshold = DbmToWatts(threshold);
    threshold = RoundToMultiple(threshold, GetThresholdPrecision(Watts));
  }
  // The instrument counts points from 1.
  if (IsConnected()) Check(instrument_.SetPoint(index + 1, delay, threshold));
  StorePoint(index, delay, threshold);
}

void CqzFEMMeasSetupCore::GetPoint(std::int32_t index, std::int32_t inputType, double& delay, double& threshold) {
  CheckIndex(index);
  // Without a connection the kept entry is returned and inputType plays no part.
  if (!IsConnected()) {
    delay = delays_.Value()[std::size_t(index)];
    threshold = thresholds_.Value()[std::size_t(index)];
    if (thresholdInputType_ != ThreshPercentage && DataSetupThresholdUnits() == dBm)
      threshold = ShownThreshold(threshold);
    return;
  }
  const std::int32_t current = GetThresholdInputType();
  // The instrument is switched to the requested input type for this reading only; the last line
  // puts the former type back.
  if (current != inputType) SetThresholdInputType(inputType);
  Check(instrument_.GetPoint(index + 1, delay, threshold));
  // Stored before the conversion for display, so the table stays in instrument units.
  StorePoint(index, delay, threshold);
  // Has to come before the type is put back, since thresholdInputType_ must still describe the
  // value just read.
  if (thresholdInputType_ != ThreshPercentage) threshold = ShownThreshold(threshold);
  if (current != inputType) SetThresholdInputType(current);
}

// The count goes first, because ReadVector needs it to know how many values follow.
void CqzFEMMeasSetupCore::WriteVector(IStream* stream, Vector& vector) {
  Checked(NqzPersist::Write(stream, std::int32_t(vector.Value().size())));
  for (double value : vector.Value()) Checked(NqzPersist::Write(stream, value));
}

void CqzFEMMeasSetupCore::ReadVector(IStream* stream, Vector& vector) {
  VectorLock lock(vector);
  std::int32_t count = 0;
  Checked(NqzPersist::Read(stream, count));
  // Checked before any entry is written, as the count comes from the stream and drives the index.
  // A smaller count is accepted and leaves the remaining entries as they were.
  if (count < 0 || count > kMaxPoints) throw static_cast<std::int32_t>(NqzPersist::kDocfileCorrupt);
  for (std::int32_t k = 0; k < count; ++k) {
    double value = 0;
    Checked(NqzPersist::Read(stream, value));
    lock.GetObject()[std::size_t(k)] = value;
  }
}

HRESULT CqzFEMMeasSetupCore::PersistSaveComponent(IStream* stream, std::int32_t) {
  try {
    // Delays before thresholds; loading reads them back in the same order.
    WriteVector(stream, delays_);
    WriteVector(stream, thresholds_);
    return S_OK;
  } catch (std::int32_t status) {
    errors_.SetLastError(status, "CqzFEMMeasSetup::PersistSave - failed");
    return status;
  }
}

HRESULT CqzFEMMeasSetupCore::PersistLoadComponent(IStream* stream, std::int32_t) {
  try {
    ReadVector(stream, delays_);
    ReadVector(stream, thresholds_);
    for (std::int32_t index = 0; index < kMaxPoints; ++index)
      SetPoint(index, delays_.Value()[std::size_t(index)], thresholds_.Value()[std::size_t(index)]);
    return S_OK;
  } catch (std::int32_t status) {
    errors_.SetLastError(status, "CqzFEMMeasSetup::PersistLoad - failed");
    return status;
  }
}
