// qzSPECJITModelClipboard.h - the clipboard handler of a control without its grid: copies every
// spectrum of the model and pastes copied spectra into it
#pragma once

#include "qzframework/control/qzTavMeasEditBaseImpl.h"

class CqzSPECJITMeasModel;

class CqzSPECJITModelClipboard : public IqzTavMeasEditClipboard {
 public:
  explicit CqzSPECJITModelClipboard(CqzSPECJITMeasModel& model) : model_(model) {}

  // While no measurement runs.
  bool IsCopyAvailable() override;
  HRESULT Copy(bool emptyFirst) override;
  bool IsPasteAvailable() override;
  HRESULT Paste(bool emptyFirst) override;
  // Nothing is selected without a grid.
  bool IsDeleteAvailable() override { return false; }
  HRESULT Delete(bool) override { return S_FALSE; }

 private:
  CqzSPECJITMeasModel& model_;
};
