// qzMeasureBerControl.h - the bit-error-ratio control: the control template over the
// bit-error-ratio interface and run worker, its run settings, results, resets, pass/fail and log
// members on the bit-error-ratio model, and the model's state as the control's storage; used
// without a window by programs, or put in place by a container with the status graph over the
// results grid
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "errgauge/qzBERControlModel.h"
#include "errgauge/qzMeasControlThread.h"
#include "errgauge/qzMeasureBer.h"
#include "qzframework/control/qzMeasResultQueries.h"
#include "qzframework/qzInPlaceMeasControl.h"

class CqzBERGridWnd;
// The values and verdicts of ports, terminals and the measurement come from the framework's
// result members.
class CqzMeasureBer
    : public CqzMeasResultQueries<CqzInPlaceMeasControl<CqzMeasureBer, IqzMeasureBer, &BerDeclaration, &BerEventsIid,
                                                        &kMeasureBerClsid, CqzBERControlModel, CqzMeasControlThread>,
                                  AnalysisFieldEnums, QzResultFlags::kHandedIn>, public MeasureBerNames {
 public:
  // The control's dialog: the graph's place (5 dialog units high) over the results grid (Grid).
  // The status graph takes the top 5 %, and the grid's top edge does not drag the split.
  static constexpr int kGraphItem = 201, kGridItem = 202, kGraphHeight = 5;
  using Grid = CqzBERGridWnd;
  static constexpr double kGraphShare = 0.05;
  static constexpr bool kGridDragBar = false;

  CqzMeasureBer();

  // The pages the control names (System, Outputs, Parameters, Pass/Fail, View and the stock colour page).
  std::vector<CLSID> PropertyPages();

  // The measurement has no period: E_NOTIMPL with its text.
  HRESULT get_MeasPeriod(double* period) override;
  CqzBERControlModel& GetBerModel() { return *model_; }

  // IqzMeasureBer's members that the control answers itself.
  IQZMEASUREBER_OWN_MEMBERS

  // The "Export/Logfile Format" dialog, the format dialog of the export entry points (in
  // log-format mode its example is the log's).
  static std::unique_ptr<CqzMeasExportFormatDialog> MakeExportFormatDialog(IUnknown* control,
                                                                          QzExportDialogServices services);

 private:
  using Setup = CqzBERMeasSetupCore;
  HRESULT SetSetupFlag(DISPID dispid, void (Setup::*put)(bool), VARIANT_BOOL value);
  HRESULT GetSetupFlag(VARIANT_BOOL* out, bool (Setup::*get)());
  HRESULT SetSetupNumber(DISPID dispid, void (Setup::*put)(double), double value);
  HRESULT GetSetupNumber(double* out, double (Setup::*get)());
  // A term outside 0 .. last records 0xE0110006 with its message and throws it.
  void CheckAnalysisTerm(std::int32_t term, std::int32_t last);
  void CheckResultTerm(std::int32_t term) override { CheckAnalysisTerm(term, AllAnalysis); }
  HRESULT ChangePassFail(DISPID dispid, const std::function<void(CqzBERDataPassFailAnalysis&)>& change);
};
