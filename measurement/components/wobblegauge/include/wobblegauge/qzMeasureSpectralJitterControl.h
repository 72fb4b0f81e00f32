// qzMeasureSpectralJitterControl.h - the spectral-jitter control: the framework's control over the
// spectral-jitter dual interface and run worker, its own settings, ranges, limits and queries on the
// spectral-jitter model, its stream through the framework's control persistence and copy and paste
// of spectra; used without a window by programs, or put in place by a container with the spectrum
// graph over the results grid
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "com/persiststreaminit.h"
#include "qzframework/control/qzMeasResultQueries.h"
#include "qzframework/persist/qzControlPersist.h"
#include "qzframework/qzInPlaceMeasControl.h"
#include "wobblegauge/qzMeasureSpectralJitter.h"
#include "wobblegauge/qzSPECJITControlModel.h"
#include "wobblegauge/qzSPECJITMeasControlThread.h"
#include "wobblegauge/qzSPECJITModelClipboard.h"
#include "wobblegauge/qzSpectralJitterMeasSupports.h"

class CqzSPECJITGridWnd;

// The framework's control, with its support set and event support, over the spectral-jitter
// interface, model and run worker, with the framework's result members (the interface has no
// port values); T is the control class.
template <class T>
using CqzSpectralJitterMeasImpl = CqzMeasResultQueriesBase<
    CqzInPlaceMeasControl<T, IqzMeasureSpectralJitter, &SpectralJitterDeclaration, &SpectralJitterEventsIid,
                          &kMeasureSpectralJitterClsid, CqzSPECJITControlModel, CqzSPECJITMeasControlThread>,
    AnalysisFieldEnums, QzResultFlags::kAnswersOnly>;

class CqzMeasureSpectralJitter : public CqzSpectralJitterMeasImpl<CqzMeasureSpectralJitter>,
                                 public IPersistStreamInit,
                                 public MeasureSpectralJitterNames {
 public:
  using ComMap = ComMapWith<ComMapEntry<IPersistStreamInit>>;

  // The control's dialog: the graph's place (48 dialog units high) over the results grid (Grid).
  static constexpr int kGraphItem = 202, kGridItem = 204, kGraphHeight = 48;
  using Grid = CqzSPECJITGridWnd;

  CqzMeasureSpectralJitter();
  ~CqzMeasureSpectralJitter() override;

  // The pages the control names (System, Ports, Parameters, Pass/Fail, View and the stock page; not Connection).
  std::vector<CLSID> PropertyPages();
  // IOleObject: the extent as the composite control takes it; the window, while there is one,
  // takes the new size in screen pixels where it stands.
  HRESULT SetExtent(DWORD aspect, SIZEL* size) override;

  CqzSPECJITControlModel& GetSpecJitModel() { return *model_; }

  // IPerPropertyBrowsing: the setup's lists and texts first; where it has none, the property's
  // value as text (S_FALSE when it cannot be read), no predefined strings and no predefined value.
  HRESULT GetDisplayString(DISPID dispid, BSTR* text) override;
  HRESULT GetPredefinedStrings(DISPID dispid, CALPOLESTR* strings, CADWORD* cookies) override;
  HRESULT GetPredefinedValue(DISPID dispid, DWORD cookie, VARIANT* value) override;

  // ISupportErrorInfo: the spectral-jitter interface too.
  HRESULT InterfaceSupportsErrorInfo(REFIID iid) override;

  // The framework's create, then the spectral-jitter defaults.
  HRESULT CreateMeasurement(BSTR server, BSTR port, BSTR analyzerSystem, BSTR generatorSystem, BSTR delaySystem,
                            double delay) override;
  HRESULT CreateMeasEx() override;

  // IPersistStreamInit: the framework's control stream, as in the windowless control's storage.
  HRESULT GetClassID(CLSID* clsid) override { return Windowless::GetClassID(clsid); }
  HRESULT IsDirty() override { return Windowless::IsDirty(); }
  using Windowless::InitNew;
  using Windowless::Load;
  using Windowless::Save;
  HRESULT Load(IStream* stream) override { return NqzControlPersist::Load(*this, stream); }
  HRESULT Save(IStream* stream, BOOL clearDirty) override;
  HRESULT GetSizeMax(ULARGE_INTEGER*) override { return E_NOTIMPL; }
  HRESULT InitNew() override { return S_OK; }

  // IqzMeasureSpectralJitter's members that the control answers itself.
  IQZMEASURESPECTRALJITTER_OWN_MEMBERS

  // The "Export/Logfile Format" dialog (locale and delimiter), the format dialog of the export
  // entry points.
  static std::unique_ptr<CqzMeasExportFormatDialog> MakeExportFormatDialog(IUnknown* control,
                                                                          QzExportDialogServices services);

 private:
  using Limits = CqzSPECJITDataPassFailAnalysis;
  using Attributes = CqzSPECJITMeasModelAttributes;

  // Throws the code unless the value lies in [0, last].
  static void Check(std::int32_t value, std::int32_t last, HRESULT code);
  void CheckResultTerm(std::int32_t term) override;
  HRESULT SetColor(DISPID dispid, CqzMeasModelAttributesBase::ColorSubject& subject, OLE_COLOR color);
  HRESULT GetColor(CqzMeasModelAttributesBase::ColorSubject& subject, OLE_COLOR* color);
  // The pass/fail limits changed through a copy, stored at once.
  HRESULT ChangeLimits(DISPID dispid, const std::function<void(Limits&)>& change);
  // The frequency ranges changed through a copy, stored at once.
  HRESULT ChangeRanges(DISPID dispid, const std::function<void(CqzSPECJITFreqRangeAttributes&)>& change);

  CqzSPECJITModelClipboard clipboard_;
};
