// qzTavMeasurementWindowImpl.h - the control template with its window side: a composite control
// whose dialog (graph item over grid item) exists while a container has it in place, drawn into
// any context through IViewObject, and the services that concern the window answered here
#pragma once

#include <string>

#include "atllite/ccomcompositecontrol.h"
#include "qzframework/grid/qzGridWndBase.h"
#include "qzframework/qzMeasControlWindowPart.h"
#include "qzframework/qzTavMeasurementBaseImpl.h"
#include "sfttree/sfttree.h"
#include "winlite/dialog.h"

class CqzMeasModelBase;

// T as for CqzTavMeasurementBaseImpl, and it gives: kGraphItem and kGridItem (its dialog's item
// ids), ControlTemplate() → winlite::DialogTemplate, UserTypeName(DWORD form) → std::u16string,
// FireViewChange(), SendOnDataChange(DWORD) and SaveWebPage; optionally GraphModel() →
// CqzMeasModelBase* (whose graph factory makes the graph; none: the graph window draws nothing)
// and ControlGrid() → CqzGridWndBase& (else a plain grid window).
template <class T, class Interface, const com::InterfaceDecl& (*Declaration)(), const IID& (*EventIid)(),
          class Worker = CqzMeasControlThreadBase>
class CqzTavMeasurementWindowImpl : public CqzTavMeasurementBaseImpl<T, Interface, Declaration, EventIid, Worker>,
                                    public CComCompositeControl<T> {
 public:
  using ComMap = ComInterfaceMap<ComMapEntry<Interface>, ComMapEntry<IDispatch, Interface>,
                                 ComMapEntry<ITavMeasureBase, Interface>, ComMapEntry<ITavMeasureBaseCustom>,
                                 ComMapEntry<ISupportErrorInfo>, ComMapEntry<IConnectionPointContainer>,
                                 ComMapEntry<IProvideClassInfo>, ComMapEntry<IOleObject>, ComMapEntry<IViewObject>>;

  using Base = CqzTavMeasurementBaseImpl<T, Interface, Declaration, EventIid, Worker>;

  CqzTavMeasurementWindowImpl() : windows_(T::kGraphItem, T::kGridItem) {}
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

  // What the composite control asks.
  winlite::DialogTemplate ControlDialog() {
    sfttree::RegisterClasses();
    return Derived().ControlTemplate();
  }
  bool OnDialogMessage(winlite::HWND dialog, winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam,
                       winlite::LRESULT& result) {
    if (message != winlite::WM_INITDIALOG) return windows_.OnMessage(message, wParam, lParam, result);
    windows_.OnInitDialog(dialog, GraphModel(), Grid());
    result = 0;
    return false;
  }
  HRESULT OnDraw(const atllite::ATL_DRAWINFO& drawInfo) { return windows_.OnDraw(drawInfo, this->m_bInPlaceActive); }

  // The windows; null while the control is not in place.
  CqzGLDrawWindow* GetGraphWnd() const { return windows_.GetGraphWnd(); }
  CqzGridWndBase* GetGridWnd() const { return windows_.GetGridWnd(); }
  CqzFlexLayoutPart& Layout() { return windows_.Layout(); }

 private:
  T& Derived() { return static_cast<T&>(*this); }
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
