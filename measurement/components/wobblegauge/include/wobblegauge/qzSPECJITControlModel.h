// qzSPECJITControlModel.h - the spectral-jitter model as its control's run worker and support
// objects see it; a spectrum has no measurement period and powers no threshold units, and the
// progress the model keeps also goes out as the control's event
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "qzframework/qzMeasRunModelImpl.h"
#include "wobblegauge/qzSPECJITMeasModel.h"

class CqzSPECJITControlModel : public CqzMeasRunModelImpl<CqzSPECJITMeasModel> {
 public:
  using CqzMeasRunModelImpl::CqzMeasRunModelImpl;

  void SetMeasPeriod(double) override {}
  double GetMeasPeriod() override { return 0.0; }
  std::int32_t GetThresholdUnits() override { return 0; }
  void SetThresholdUnits(std::int32_t) override {}
  // The manager's and the terminals' progress, kept by the model and fired as the event.
  void OnMeasurementProgress(std::int32_t type, const std::string& text, double progress) override {
    ReportProgress(text, type, progress);
  }
  // While the control has its window: the export's progress dialog over it.
  std::unique_ptr<IqzSPECJITExportProgress> NewExportProgress() override;
  winlite::HWND GetModelWindow() override { return GetControlWindow(); }
  void ReportProgress(const std::string& text, std::int32_t type, double value) override {
    CqzSPECJITMeasModel::ReportProgress(text, type, value);
    if (GetEventProxy() != nullptr) GetEventProxy()->FireMeasurementProgress(type, text, value);
  }
};
