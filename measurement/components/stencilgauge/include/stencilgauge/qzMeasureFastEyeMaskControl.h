// qzMeasureFastEyeMaskControl.h - the fast eye-mask control: the control template over the fast
// eye-mask interface, its mask, verdict and display members on the fast eye-mask model, and the
// model's state as the control's storage; used without a window by programs, or put in place by a
// container with the graph over the results grid
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qzframework/control/qzMeasResultQueries.h"
#include "qzframework/qzInPlaceMeasControl.h"
#include "stencilgauge/qzFEMControlModel.h"
#include "stencilgauge/qzMeasureFastEyeMask.h"

class CqzFEMGridWnd;
// The verdicts of terminals and the measurement come from the framework's result members.
class CqzMeasureFastEyeMask
    : public CqzMeasResultQueries<
          CqzInPlaceMeasControl<CqzMeasureFastEyeMask, IqzMeasureFastEyeMask, &FastEyeMaskDeclaration,
                                &FastEyeMaskEventsIid, &kMeasureFastEyeMaskClsid, CqzFEMControlModel>,
          AnalysisFieldEnums, QzResultFlags::kHandedIn>, public MeasureFastEyeMaskNames {
 public:
  // The control's dialog: the graph's place (48 dialog units high) over the results grid (Grid).
  static constexpr int kGraphItem = 201, kGridItem = 202, kGraphHeight = 48;
  using Grid = CqzFEMGridWnd;

  // The pages the control names (System, Outputs, Parameters, Pass/Fail and View).
  std::vector<CLSID> PropertyPages();

  CqzFEMControlModel& GetFemModel() { return *model_; }
  // The instrument's absolute-delay display, refreshed into the conversion context.
  HRESULT GetTimeDisplayAbsolute(VARIANT_BOOL* absolute);

  // IqzMeasureFastEyeMask's members that the control answers itself.
  IQZMEASUREFASTEYEMASK_OWN_MEMBERS

 private:
  // A field other than -1 and 1 .. NumberOfPoints records E_INVALIDARG with its text and throws it.
  void CheckResultTerm(std::int32_t field) override;
  // An enumerated setting: range-checked, nothing for the value held, else the change protocol.
  HRESULT ChangeEnum(DISPID dispid, std::int32_t value, std::int32_t last, const char* name,
                     const std::function<std::int32_t()>& current, const std::function<void()>& store,
                     bool setup);
  HRESULT ChangePassFail(DISPID dispid, const std::function<void(CqzFEMDataPassFailAnalysis&)>& change);
};
