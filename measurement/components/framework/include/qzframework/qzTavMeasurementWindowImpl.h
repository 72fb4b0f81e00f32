// qzTavMeasurementWindowImpl.h - the control template with its window side: a composite control
// whose dialog (graph item over grid item) exists while a container has it in place, drawn into
// any context through IViewObject, and the services that concern the window answered here
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "atllite/ccomcompositecontrol.h"
#include "qzframework/grid/qzGridWndBase.h"
#include "com/memory.h"
#include "com/propertyframe.h"
#include "qzframework/qzMeasControlWindowPart.h"
#include "qzframework/qzShowPropertyPages.h"
#include "qzframework/qzTavMeasurementBaseImpl.h"
#include "sfttree/sfttree.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"

class CqzMeasModelBase;

// The system's stock colour page, which controls list after their own pages.
inline constexpr CLSID kStockColorPageClsid = {0x7EBDAAE1, 0x8120, 0x11CF,
                                               {0x89, 0x9F, 0x00, 0xAA, 0x00, 0x68, 0x8B, 0x10}};

// A control's dialog of 130 by 94 dialog units: the owner-drawn button that the graph window
// draws itself into over the top graphHeight units, the results grid below it.
inline winlite::DialogTemplate QzGraphOverGridDialog(int graphItem, int gridItem, int graphHeight) {
  winlite::DialogTemplate dialog;
  dialog.style = winlite::WS_CHILD;
  dialog.cx = 130;
  dialog.cy = 94;
  dialog.items = {{"Button", "Graph Button", graphItem, 0, 0, 129, graphHeight, winlite::WS_TABSTOP | winlite::BS_OWNERDRAW},
                  {sfttree::kClassName, "", gridItem, 0, graphHeight, 129, 94 - graphHeight,
                   winlite::WS_VSCROLL | winlite::WS_HSCROLL}};
  return dialog;
}

// T as for CqzTavMeasurementBaseImpl, and it gives: kGraphItem and kGridItem (its dialog's item
// ids), ControlTemplate() → winlite::DialogTemplate, UserTypeName(DWORD form) → std::u16string,
// FireViewChange(), SendOnDataChange(DWORD) and SaveWebPage; optionally GraphModel() →
// CqzMeasModelBase* (whose graph factory makes the graph; none: the graph window draws nothing)
// and ControlGrid() → CqzGridWndBase& (else a plain grid window), PropertyPages() →
// std::vector<CLSID> (its pages; else none) and PropertiesTitle() → std::string (the property
// frame's caption; else the title the container put, else the short user type), kGraphShare (the
// graph's share of the height when the dialog opens; else 0.6) and kGridDragBar (whether the
// grid's top edge drags the split; else true). ControlBase is the control side it extends: the
// control template itself, or a control built on it (a component's control with its model).
template <class T, class Interface, const com::InterfaceDecl& (*Declaration)(), const IID& (*EventIid)(),
          class Worker = CqzMeasControlThreadBase,
          class ControlBase = CqzTavMeasurementBaseImpl<T, Interface, Declaration, EventIid, Worker>>
class CqzTavMeasurementWindowImpl : public ControlBase,
                                    public CComCompositeControl<T>,
                                    public ISpecifyPropertyPages {
 public:
  using ComMap = ComInterfaceMap<ComMapEntry<Interface>, ComMapEntry<IDispatch, Interface>,
                                 ComMapEntry<ITavMeasureBase, Interface>, ComMapEntry<ITavMeasureBaseCustom>,
                                 ComMapEntry<ISupportErrorInfo>, ComMapEntry<IConnectionPointContainer>,
                                 ComMapEntry<IProvideClassInfo>, ComMapEntry<IOleObject>, ComMapEntry<IViewObject>,
                                 ComMapEntry<ISpecifyPropertyPages>, ComMapEntry<IPerPropertyBrowsing>>;

  using Base = ControlBase;

  CqzTavMeasurementWindowImpl() : windows_(T::kGraphItem, T::kGridItem, GraphShare(), GridDragBar()) {
    this->GetMiscSupport().SetPropertyPageShower(
        [this](const winlite::RECT& position) { return ShowPropertyPages(&position, this->m_hWnd); });
  }
  // The dialog goes while the control's model still lives (its graph lets go of it), then the
  // worker stops; a control's own FinalRelease calls this.
  void FinalRelease() {
    this->Close(0);
    Base::FinalRelease();
  }

  // Services that concern the window.
  void SetModelFlag(bool lock) override {
    IqzMeasRunModel& model = Derived().ControlModel();
    lock ? model.LockUpdates() : model.UnlockUpdates();
  }
  HRESULT ReportLastError() override { return QzReportLastError(Derived().ControlModel()); }
  // Nothing while the container froze the events; else the property notice, the view change and
  // the data change, in this order.
  void SetViewValue(DISPID dispid) override {
    if (Derived().ControlModel().AreEventsFrozen()) return;
    this->GetEventSupport()->FireOnChanged(dispid);
    Derived().FireViewChange();
    Derived().SendOnDataChange(0);
  }

  // The control's pages in its container's frame or the property frame (position: its top-left).
  HRESULT ShowPropertyPages(const winlite::RECT* position, winlite::HWND parent) {
    std::string title = this->GetMiscSupport().GetPropertiesTitle();
    if constexpr (requires(T& control) { control.PropertiesTitle(); }) title = Derived().PropertiesTitle();
    return QzShowPropertyPages(*this, title, position, parent);
  }
  // ISpecifyPropertyPages.
  HRESULT GetPages(CAUUID* pages) override {
    if (pages == nullptr) return E_POINTER;
    std::vector<CLSID> classes;
    if constexpr (requires(T& control) { control.PropertyPages(); }) classes = Derived().PropertyPages();
    pages->cElems = ULONG(classes.size());
    pages->pElems = static_cast<GUID*>(CoTaskMemAlloc(classes.size() * sizeof(GUID) + 1));
    if (pages->pElems == nullptr) return E_OUTOFMEMORY;
    if (!classes.empty()) std::memcpy(pages->pElems, classes.data(), classes.size() * sizeof(GUID));
    return S_OK;
  }

  // What the composite control asks.
  winlite::DialogTemplate ControlDialog() {
    sfttree::RegisterClasses();
    return Derived().ControlTemplate();
  }
  // The dialog is the control's window: the model knows it while it exists, and the run worker's
  // posted state and progress reach the worker's handlers through it.
  bool OnDialogMessage(winlite::HWND dialog, winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam,
                       winlite::LRESULT& result) {
    bool handled = true;
    switch (message) {
      case winlite::WM_INITDIALOG:
        windows_.OnInitDialog(dialog, GraphModel(), Grid());
        Derived().ControlModel().SetControlWindow(dialog);
        ShareClipboards(true);
        result = 0;
        return false;
      case winlite::WM_DESTROY:
        ShareClipboards(false);
        Derived().ControlModel().SetControlWindow(nullptr);
        // The run worker posts to this window: it ends before the window goes.
        this->RunWorker().StopThread(true);
        break;
      case CqzMeasControlThreadBase::kStatusMessage:
        result = this->RunWorker().OnStatusMessage(message, wParam, lParam, handled);
        return handled;
      case CqzMeasControlThreadBase::kProgressMessage:
        result = this->RunWorker().OnProgressMessage(message, wParam, lParam, handled);
        return handled;
      default:
        break;
    }
    return windows_.OnMessage(message, wParam, lParam, result);
  }
  HRESULT OnDraw(const atllite::ATL_DRAWINFO& drawInfo) { return windows_.OnDraw(drawInfo, this->m_bInPlaceActive); }

  // The windows; null while the control is not in place.
  CqzGLDrawWindow* GetGraphWnd() const { return windows_.GetGraphWnd(); }
  CqzGridWndBase* GetGridWnd() const { return windows_.GetGridWnd(); }
  CqzFlexLayoutPart& Layout() { return windows_.Layout(); }
  // The graph's share of the height when the dialog opens.
  static constexpr double GraphShare() {
    if constexpr (requires { T::kGraphShare; })
      return T::kGraphShare;
    else
      return 0.6;
  }

 private:
  static constexpr bool GridDragBar() {
    if constexpr (requires { T::kGridDragBar; })
      return T::kGridDragBar;
    else
      return true;
  }
  T& Derived() { return static_cast<T&>(*this); }
  // While the dialog exists the grid serves the control's cut, copy, paste and delete (a
  // component registers its model's clipboard handler itself).
  void ShareClipboards(bool share) {
    CqzTavMeasEditBaseImpl& edit = this->GetEditSupport();
    share ? edit.AddClipboardHandler(&Grid()) : edit.RemoveClipboardHandler(&Grid());
  }
  CqzMeasModelBase* GraphModel() {
    if constexpr (requires(T& control) { control.GraphModel(); })
      return Derived().GraphModel();
    else
      return nullptr;
  }
  CqzGridWndBase& Grid() {
    if constexpr (requires(T& control) { control.ControlGrid(); })
      return Derived().ControlGrid();
    else
      return grid_;
  }

  CqzMeasControlWindowPart windows_;
  CqzGridWndBase grid_;
};
