// qzMeasBasePropPageConnect.h - the framework's Connect page: the firmware server and its port,
// tested before the analyzer and generator systems of that server can be chosen, and a new
// measurement created on Apply
//   class CqzEyeConnectPage : public CqzMeasBasePropPageConnect_t<CqzEyeConnectPage>,
//                             public CComCoClass<CqzEyeConnectPage, &kEyeConnectPageClsid> { ... };
#pragma once

#include <string>
#include <vector>

#include "qzframework/pages/qzTavMeasurePropPageBase.h"

// Tested: the edits hold the server and port of the last successful test (system lists enabled,
// Connect disabled); untested: they differ (system lists disabled, Connect enabled).
class CqzMeasBasePropPageConnect : public CqzTavMeasurePropPage {
 public:
  static constexpr int kDialogId = 5120;
  static constexpr int kServerEdit = 5121, kPortEdit = 5122, kConnectButton = 5123, kAnalyzerSystem = 5124,
                       kGeneratorSystem = 5125, kAnimation = 5107, kAnimationClip = 5108;

  winlite::LRESULT OnInitDialog() override;
  void UpdateControls(DISPID dispid) override;
  QZ_PAGE_COMMAND_MEMBERS;
  // Untested edits: asks whether to test them (and keeps the page open with E_FAIL); tested:
  // asks whether to create a new measurement, writes the page and creates it.
  HRESULT Apply() override;

  // Tests the edits' server and port through the control; 1 when it answered, -1 otherwise.
  virtual int OnConnect();
  virtual void OnEditChange();
  virtual void OnSelectionChange(int controlId);

 protected:
  const winlite::DialogTemplate& DialogResource() const override;

 private:
  // Tested (lists on, Connect off) or untested.
  void ShowTested(bool tested);
  // Puts the values into the control, reads them back into the page and restores the control's
  // own; true when every step succeeded.
  bool TryServer(const std::string& server, const std::string& port);
  HRESULT CreateMeasurement();
  std::string ItemText(int controlId) const;
  void SetItemText(int controlId, const std::string& text);

  std::string testedServer_;
  std::string testedPort_;
  winlite::HWND animation_ = nullptr;
  bool initialising_ = true;
};

template <class T>
using CqzMeasBasePropPageConnect_t = CqzTavMeasurePropPageBase<T, CqzMeasBasePropPageConnect>;
