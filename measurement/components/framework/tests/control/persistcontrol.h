// persistcontrol.h - a control for its persistence: a model whose data load only offline when
// told so, and, once it has its windows, the graph window over the dialog's item 201 and a grid
// over item 202 with the split between them
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../graph/windowgraph.h"
#include "atllite/ccomobject.h"
#include "display/headless.h"
#include "gl/wgl.h"
#include "qzframework/graph/qzGLDrawWindow.h"
#include "qzframework/grid/qzGridWndBase.h"
#include "qzframework/persist/qzControlPersist.h"
#include "qzframework/persist/qzStreamFields.h"
#include "qzframework/qzTavMeasurementBaseImpl.h"
#include "sfttree/sfttree.h"
#include "winlite/gdi.h"
#include "winlite/window.h"

namespace NqzTools::persisttest {

using graphtest::WindowModel;

// Its data are one 32-bit value; a model told to need the instrument loads only offline.
class PersistModel : public WindowModel {
 public:
  // The base part is written first and the value after it; PersistLoad has to read in the same
  // order. A failed base save is returned at once, so no value follows an incomplete base part.
  HRESULT PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) override {
    const HRESULT hr = CqzMeasModelBase::PersistSave(stream, clearDirty, version);
    return FAILED(hr) ? hr : NqzPersist::Write(stream, value);
  }
  // The attempt is counted before anything can fail, so a test sees refused loads as well, and a
  // retry shows as a second one.
  HRESULT PersistLoad(IStream* stream, std::int32_t version) override {
    ++loads;
    HRESULT hr = CqzMeasModelBase::PersistLoad(stream, version);
    if (FAILED(hr) || FAILED(hr = NqzPersist::Read(stream, value))) return hr;
    // Refused after reading: value is already replaced and the stream stands behind the data. A
    // caller that retries offline therefore has to go back to the start of the data first. A null
    // offline pointer counts as online.
    if (needsInstrument && !(offline && *offline)) {
      SetLastError(E_FAIL, "The instrument at 10.0.0.9 does not answer");
      return E_FAIL;
    }
    return S_OK;
  }
  HRESULT OnStreamLoadBegin(IStream*) override {
    ++loadBegins;
    return E_FAIL;  // not looked at
  }
  // Notes what the model can reach at this moment: the storage, and both server streams together.
  // The flags are overwritten at each call, so they describe the latest load.
  HRESULT OnStreamLoadEnd(IStream*) override {
    ++loadEnds;
    heldDuringLoad = GetPersistStorage() != nullptr;
    serverDuringLoad = GetServerStream() != nullptr && GetServerPortStream() != nullptr;
    return E_FAIL;
  }

  std::int32_t value = 0;
  bool needsInstrument = false;
  // Borrowed from the control, which points it at its own flag, so a change of that flag is seen
  // by the next load.
  bool* offline = nullptr;
  int loads = 0;
  int loadBegins = 0;
  int loadEnds = 0;
  bool heldDuringLoad = false;
  bool serverDuringLoad = false;
};

// The control; it has windows once OpenWindows made them in the parent.
class PersistControl : public CComObjectRootEx<CComSingleThreadModel>,
                       public IqzTavMeasPersistStorageImpl<PersistControl>,
                       public IqzPersistedControl {
 public:
  using ComMap = ComInterfaceMap<ComMapEntry<IPersistStorage>, ComMapEntry<IPersist, IPersistStorage>>;
  static constexpr int kGraphItem = 201, kGridItem = 202;

  // The model reads the control's flag through this pointer; without it a model that needs the
  // instrument would fail even when the control is offline.
  PersistControl() { model.offline = &offline; }
  // Finalizes the graph while the model and the other members still exist; member destruction
  // alone would skip that call.
  ~PersistControl() override { CloseWindows(); }

  CLSID GetClsid() { return CLSID{0x5A5A0001, 0, 0, {0, 0, 0, 0, 0, 0, 0, 7}}; }

  // The dialog's items taken over, a column layout in the grid, a first frame drawn.
  void OpenWindows(winlite::HWND parent) {
    // From here on the window getters stop answering null. The function returns void because
    // ASSERT_TRUE needs that, so a failed takeover leaves it early and the caller has to check for
    // it.
    window = parent;
    winlite::CreateWindow("Button", "Graph Button", winlite::WS_CHILD | winlite::WS_VISIBLE, {0, 0, 400, 180}, parent,
                          kGraphItem);
    winlite::CreateWindow(sfttree::kClassName, "", winlite::WS_CHILD | winlite::WS_VISIBLE, {0, 180, 400, 300}, parent,
                          kGridItem);
    graph = std::make_unique<CqzGLDrawWindow>();
    // The model is set before the window is taken over, so the graph has its data source when
    // messages begin to arrive.
    graph->SetModel(&model);
    grid = std::make_unique<CqzGridWndBase>();
    ASSERT_TRUE(graph->SubclassDlgItem(kGraphItem, parent));
    ASSERT_TRUE(grid->SubclassDlgItem(kGridItem, parent));
    grid->SetColumns({{"Port", 100}, {"Value", 80}, {"Unit", 40}});
    // Lists all three column indexes in their original order.
    grid->OutputColumns() = {0, 1, 2};
  }
  // Can be called repeatedly, also before OpenWindows, since it checks graph first and resetting
  // an empty pointer does nothing. Finalize has to come before the object is released.
  void CloseWindows() {
    if (graph) graph->Finalize();
    graph.reset();
    grid.reset();
    window = nullptr;
  }

  // IqzPersistedControl.
  CqzMeasModelBase& GetPersistModel() override { return model; }
  bool& GetOfflineFlag() override { return offline; }
  // Counts nesting: freeze adds one, release takes one away, so a balanced load or save ends at 0
  // and a missing release leaves 1.
  void FreezeEvents(bool freeze) override { frozen += freeze ? 1 : -1; }
  HRESULT ReportLastError() override {
    ++errorReports;
    return QzReportLastError(model);
  }
  winlite::HWND GetControlWindow() override { return window; }
  // Tied to the window handle, so a control without windows gives null to its callers, which have
  // to expect that.
  CqzGLDrawWindow* GetGraphWnd() override { return window ? graph.get() : nullptr; }
  CqzGridWndBase* GetGridWnd() override { return window ? grid.get() : nullptr; }
  double GetSplitFraction() override { return split; }
  // Stored as given, without a range check, so a test can read exactly what was restored.
  void SetSplit(double fraction) override { split = fraction; }
  void SetRequiresSave(bool value) override { dirty = value; }
  bool GetRequiresSave() override { return dirty; }
  std::string GetPropertiesTitle() override { return title; }
  // Contains angle brackets, an ampersand and quotes, which have a meaning in markup and must be
  // escaped wherever the name is written into such text.
  std::string GetUserTypeName() override { return "QZ Eye <Opening> & \"Mask\""; }
  // Asks the graph object itself and not the window handle; false once CloseWindows has released
  // it.
  bool IsGraphDrawing() override { return graph && graph->HasBaseImpl(); }

  PersistModel model;
  bool offline = false;
  int frozen = 0;
  int errorReports = 0;
  winlite::HWND window = nullptr;
  std::unique_ptr<CqzGLDrawWindow> graph;
  std::unique_ptr<CqzGridWndBase> grid;
  double split = 0.6;
  bool dirty = false;
  std::string title = "Eye Opening";
};

}  // namespace NqzTools::persisttest
