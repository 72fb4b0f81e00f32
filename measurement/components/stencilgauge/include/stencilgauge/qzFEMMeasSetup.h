// qzFEMMeasSetup.h - the fast eye-mask setup: the run limits and the mask (timing and threshold
// kinds, number of points and 32 points), kept on the instrument while connected and cached for
// offline work, with the mask points' part of the control's stream
#pragma once

#include <cstdint>
#include <vector>

#include "qzSubject.h"
#include "qzframework/qzCachedMeasSetup.h"
#include "qzframework/qzMeasSetup.h"
#include "stencilgauge/qzFEMEnums.h"

class CqzFEMPlugNPlay;

// Failing instrument calls throw their status after it became the model's last error; the cache
// keeps its value. Mask points are numbered from 0 here and from 1 on the instrument. Offline an
// index outside 0..31 is refused with E_INVALIDARG (and its text); while connected the
// instrument judges it, and such an index never reaches the 32 entries.
class CqzFEMMeasSetupCore : public CqzBitLimitsSetup<CqzFEMPlugNPlay> {
 public:
  static constexpr int kMaxPoints = 32;
  using Vector = NqzTools::CqzClassSubject<std::vector<double>>;

  CqzFEMMeasSetupCore(CqzFEMPlugNPlay& wrapper, CqzPlugNPlayState& state, IqzErrorSupport& errors);

  void BuildPersistedDispids() override;
  void RebuildPredefinedStrings() override;
  bool BuildPredefinedStrings(std::int32_t dispid) override;
  // The framework's units, then every fast eye-mask setting and the used mask points read back.
  std::int32_t UpdateAllUnits() override;
  // The framework's, then the units the mask thresholds are entered in follow the type.
  std::int32_t ApplyMeasurementType(MeasTypeEnums type) override;

  // 0 unit intervals, 1 seconds.
  void SetResolutionType(std::int32_t type);
  std::int32_t GetResolutionType();
  void SetThresholdInputType(std::int32_t type);
  std::int32_t GetThresholdInputType();
  void SetNumberOfPoints(std::int32_t count);
  std::int32_t GetNumberOfPoints();
  std::int32_t GetNumberOfPointsCached() const { return numberOfPoints_.Value(); }
  // The threshold in the data-setup units; stored (and sent) in instrument units rounded to the
  // level resolution, percentages as they are.
  void SetPoint(std::int32_t index, double delay, double threshold);
  // The threshold in the requested input type while connected (the instrument's type is put
  // back afterwards), in the data-setup units.
  void GetPoint(std::int32_t index, std::int32_t inputType, double& delay, double& threshold);
  bool RefreshTimeDisplayAbsolute();

  // The delays, then the thresholds, each as a count and its doubles.
  HRESULT PersistSaveComponent(IStream* stream, std::int32_t version) override;
  // Reads both vectors (a count above 32 is a corrupt file), then sets every point again.
  HRESULT PersistLoadComponent(IStream* stream, std::int32_t version) override;

  NqzTools::CqzSimpleSubject<std::int32_t>& GetNumberOfPointsSubject() { return numberOfPoints_; }
  Vector& GetDelays() { return delays_; }
  Vector& GetThresholds() { return thresholds_; }

 protected:
  // The model's settings the mask depends on.
  virtual ThresholdUnitEnums DataSetupThresholdUnits() = 0;
  virtual void SetDataSetupThresholdUnits(ThresholdUnitEnums units) = 0;
  virtual bool ContextDisplaysAbsolute() = 0;
  virtual void SetContextDisplaysAbsolute(bool absolute) = 0;

  virtual void WriteVector(IStream* stream, Vector& vector);
  virtual void ReadVector(IStream* stream, Vector& vector);

 private:
  // Offline only: the instrument judges the index while connected.
  void CheckIndex(std::int32_t index);
  // The threshold in the data-setup units of an instrument value.
  double ShownThreshold(double instrument);
  void StorePoint(std::int32_t index, double delay, double threshold);

  bool timeDisplayAbsolute_ = true;
  NqzTools::CqzSimpleSubject<std::int32_t> numberOfPoints_{0};
  std::int32_t resolutionType_ = 0;
  std::int32_t thresholdInputType_ = ThreshAbsolute;
  Vector delays_{std::vector<double>(kMaxPoints, 0.0)};
  Vector thresholds_{std::vector<double>(kMaxPoints, 0.0)};
};
