// qzInPlaceMeasControl.h - a measurement component's control that a container can also put in
// place: the windowless control (its model, storage and member protocol) under the window side of
// the control template (the dialog of graph over grid, drawn through IViewObject, its pages); the
// model draws the graph, and while the control has its windows its storage keeps the graph, the
// grid and their split and its web page shows them; the export entry points every component shares
#pragma once

#include <memory>
#include <string>

#include "com/bstr.h"
#include "qzframework/graph/qzGLDrawWindow.h"
#include "qzframework/qzTavMeasurementWindowImpl.h"
#include "qzframework/qzWindowlessMeasControl.h"
#include "winlite/window.h"

// The results grid Grid of a control, on its model. Only declared here: one source of the
// component, which knows the grid whole, instantiates it from qzframework/control/qzControlGrid.h.
template <class Grid, class Model>
std::unique_ptr<CqzGridWndBase> QzMakeControlGrid(Model* model);

// T as for CqzWindowlessMeasControl and for the window side of CqzTavMeasurementWindowImpl,
// except that the dialog, the user type names and the results grid are made here from what T
// names: kGraphItem and kGridItem, kGraphHeight (the graph's dialog units above the grid),
// kFullTypeName (the short name is kCoClassName) and Grid (its results grid, on the control's
// model, with SetModel, made by QzMakeControlGrid).
template <class T, class Interface, const com::InterfaceDecl& (*Declaration)(), const IID& (*EventIid)(),
          const CLSID* Clsid, class Model, class Worker = CqzMeasControlThreadBase>
class CqzInPlaceMeasControl
    : public CqzTavMeasurementWindowImpl<
          T, Interface, Declaration, EventIid, Worker,
          CqzWindowlessMeasControl<T, Interface, Declaration, EventIid, Clsid, Model, Worker>> {
 protected:
  // The control without its window side, which a component's control reaches past the window's
  // members.
  using Windowless = CqzWindowlessMeasControl<T, Interface, Declaration, EventIid, Clsid, Model, Worker>;

 private:
  using Window = CqzTavMeasurementWindowImpl<T, Interface, Declaration, EventIid, Worker, Windowless>;

 public:
  // The control's interfaces, with the entries of the further interfaces a component's control
  // implements itself (Extra) before its storage's.
  template <class... Extra>
  using ComMapWith = ComInterfaceMap<ComMapEntry<Interface>, ComMapEntry<IDispatch, Interface>,
                                     ComMapEntry<ITavMeasureBase, Interface>, ComMapEntry<ITavMeasureBaseCustom>,
                                     ComMapEntry<ISupportErrorInfo>, ComMapEntry<IConnectionPointContainer>,
                                     ComMapEntry<IProvideClassInfo>, Extra..., ComMapEntry<IPersistStorage>,
                                     ComMapEntry<IPersist, IPersistStorage>, ComMapEntry<IOleObject>,
                                     ComMapEntry<IViewObject>, ComMapEntry<ISpecifyPropertyPages>,
                                     ComMapEntry<IPerPropertyBrowsing>>;
  using ComMap = ComMapWith<>;

  CqzInPlaceMeasControl() : grid_(QzMakeControlGrid<typename T::Grid>(this->model_.get())) {}

  // The model of the control draws its graph.
  CqzMeasModelBase* GraphModel() { return this->model_.get(); }

  // What the window side asks: the dialog of the graph's place over the results grid, the user
  // type names and the grid.
  winlite::DialogTemplate ControlTemplate() {
    return QzGraphOverGridDialog(T::kGraphItem, T::kGridItem, T::kGraphHeight);
  }
  std::u16string UserTypeName(DWORD form) {
    return form == USERCLASSTYPE_SHORT ? T::kCoClassName : T::kFullTypeName;
  }
  CqzGridWndBase& ControlGrid() { return *grid_; }

  // The drawing switch takes the component model's own update lock, as without a window.
  void SetModelFlag(bool lock) override { Windowless::SetModelFlag(lock); }

  // What the control persistence asks of the control: its windows while it is in place.
  winlite::HWND GetControlWindow() override { return this->m_hWnd; }
  CqzGLDrawWindow* GetGraphWnd() override { return Window::GetGraphWnd(); }
  CqzGridWndBase* GetGridWnd() override { return Window::GetGridWnd(); }
  // The graph's share of the control's height while it has its windows (as last set, so that a
  // stored split comes back whole), else the share it opens with.
  double GetSplitFraction() override {
    return GetGraphWnd() != nullptr && this->m_hWnd != nullptr ? this->Layout().Split() : Window::GraphShare();
  }
  void SetSplit(double fraction) override { this->Layout().SetSplit(fraction); }
  std::string GetUserTypeName() override {
    return com::Utf8FromUtf16(static_cast<T&>(*this).UserTypeName(USERCLASSTYPE_FULL));
  }
  // The export entry points of the component's interface, modal over the active window. The
  // format dialog is the component's own where T gives MakeExportFormatDialog (a
  // QzExportFormatDialogMaker), else the framework's; it answers S_OK. The export dialog answers
  // S_OK when it was closed with OK (its settings taken), else E_FAIL; the caller exports.
  HRESULT ShowExportFormatOptions() override {
    return this->Guarded([&] {
      return QzShowExportFormatDialog(static_cast<Interface*>(this), this->GetExportSupport(), this->GetMiscSupport(),
                                      FormatDialogMaker());
    });
  }
  HRESULT ShowExportOptions() override {
    return this->Guarded([&] { return this->ShowExportDialog(); });
  }

  bool IsGraphDrawing() override {
    CqzGLDrawWindow* graph = GetGraphWnd();
    return graph != nullptr && graph->HasBaseImpl();
  }

 private:
  static constexpr QzExportFormatDialogMaker FormatDialogMaker() {
    if constexpr (requires { T::MakeExportFormatDialog; })
      return &T::MakeExportFormatDialog;
    else
      return nullptr;
  }

  std::unique_ptr<CqzGridWndBase> grid_;
};
