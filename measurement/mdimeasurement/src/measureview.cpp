// measureview.cpp - a measurement window: hosting, binding and the control's events
#include "mdimeasurement/qzMeasureView.h"

#include "com/bstr.h"
#include "com/connection.h"
#include "com/errorinfo.h"
#include "com/moduletables.h"
#include "com/object.h"
#include "framework/qzPreferenceDefinition.h"
#include "framework/qzShellMessages.h"
#include "framework/qzTavGlobals.h"
#include "framework/qzTavMainFrame.h"
#include "fwservermgr/qzFWServerMgr.h"
#include "mdimeasurement/qzMeasureChildFrame.h"
#include "mdimeasurement/qzMeasureDoc.h"
#include "mdimeasurement/qzMeasureItem.h"
#include "mdimeasurement/qzMeasureMultiDocTemplate.h"
#include "mdimeasurement/qzProgressDisplay.h"
#include "mdimeasurement/qzVariantText.h"
#include "mfclite/commandhelp.h"
#include "mdiwindows/qzTavStatusBar.h"
#include "printing/qzPrintMgr.h"
#include "qzcommon/qzException.h"
#include "qzcommon/qzGlobalLogger.h"
#include "qzcommon/qzLogger.h"
#include "qzframework/qzTavMeasureBase.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"
#include "workspacemodel/qzSystemState.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

// Hosts a COM measurement control in a child window and keeps run state, title, status bar and
// workspace in step with it. Create makes the window, then OnInitialUpdate binds the control and
// connects an event sink, whose calls all arrive in OnControlEvent. OnRun starts the control;
// OnRunEnded stops it, restores the title and records how the run ended. m_lastStateEvent carries
// the latest state or result to UpdateStatusPane, and OnResultTimer clears it after a while.
// OnDestroy undoes the binding in an order that keeps the control alive until the run has ended
// and the events are disconnected.
constexpr char kViewSource[] = "MDIMeasurement/qzMeasView";
constexpr char kViewClass[] = "CqzMeasureView";

// A BSTR of the text for the life of the object.
struct BstrText {
  explicit BstrText(const std::string& text) : bstr(com::BstrFromUtf8(text)) {}
  ~BstrText() { SysFreeString(bstr); }
  // Two copies would free the same string twice.
  BstrText(const BstrText&) = delete;
  BstrText& operator=(const BstrText&) = delete;
  BSTR bstr;
};

// The item's measurement type as the control's MeasTypeEnums: all media 2, optical 1, electrical 0.
LONG ControlMeasType(long itemType) {
  switch (itemType) {
    case 1:
      return 2;
    case 2:
      return 1;
    case 4:
      return 0;
    // Other types reach the control unchanged.
    default:
      return itemType;
  }
}

}  // namespace

// Hands the control's events and its property changes to the view as control-event
// notifications.
class CqzMeasureEventSink : public com::Object<IDispatch, IPropertyNotifySink> {
 public:
  // The event interface's id differs from control to control, so it is handed in at run time.
  CqzMeasureEventSink(CqzMeasureView* view, const IID& events) : view_(view), events_(events) {}
  HRESULT QueryInterface(REFIID iid, void** object) override {
    // A control asks the sink for its own event interface, which is a dispatch interface.
    // Answering with IDispatch is what lets Advise succeed.
    return com::Object<IDispatch, IPropertyNotifySink>::QueryInterface(iid == events_ ? IDispatch::Iid() : iid, object);
  }
  // Events arrive by DISPID through Invoke, so the sink offers no type information or names.
  HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*, UINT*) override {
    if (view_ && params) view_->OnControlEvent(CqzMeasureView::kNormalEvent, member, *params);
    return S_OK;
  }
  HRESULT OnChanged(DISPID dispid) override {
    // A property notification carries only its DISPID, so the view gets an empty argument list.
    DISPPARAMS none{};
    if (view_) view_->OnControlEvent(CqzMeasureView::kPropertyChanged, dispid, none);
    return S_OK;
  }
  HRESULT OnRequestEdit(DISPID dispid) override {
    DISPPARAMS none{};
    if (view_) view_->OnControlEvent(CqzMeasureView::kPropertyRequest, dispid, none);
    // S_OK allows the control to change the property; S_FALSE would refuse it.
    return S_OK;
  }
  // The control may hold its reference to the sink longer than the view lives. After this call
  // late events are answered but go nowhere.
  void Forget() { view_ = nullptr; }

 private:
  CqzMeasureView* view_;
  IID events_;
};

CqzMeasureView::CqzMeasureView() : m_logger(std::make_unique<CqzLogger>("qzMeasureView")) {
  // The observer is attached before the first state changes below, so it sees those too.
  for (NqzTools::CqzSubjectBase* flag :
       {&m_measState.m_connected, &m_measState.m_running, &m_measState.m_ready, &m_measState.m_initialized})
    flag->Attach(&m_stateObserver, false);
  m_logger->Log(2, "Created");
  try {
    m_measState.SetInitialized();
    m_measState.SetConnected();
  } catch (CqzException* failure) {
    failure->ReportError();
    // These exceptions are thrown as pointers, so whoever catches one deletes it.
    delete failure;
  }
}

CqzMeasureView::~CqzMeasureView() {
  // OnDestroy may have run before; it nulls each pointer it releases, so a second pass releases
  // nothing twice.
  OnDestroy();
  m_logger->Log(3, "Destroyed");
  m_runObserver.DisconnectAll();
  m_stateObserver.DisconnectAll();
}

winlite::LRESULT CqzMeasureView::WindowProc(winlite::HWND hwnd, winlite::UINT message, winlite::WPARAM wParam,
                                            winlite::LPARAM lParam) {
  // The pointer is null for messages sent during CreateWindow and after OnDestroy has cleared it,
  // so each use checks it first.
  auto* view = static_cast<CqzMeasureView*>(winlite::GetWindowData(hwnd));
  if (view && message == winlite::WM_TIMER && wParam == kResultTimer) {
    view->OnResultTimer();
    return 0;
  }
  if (view && message == mfclite::WM_COMMANDHELP) return view->OnCommandHelp() ? 1 : 0;
  // The control's window keeps to the view's size.
  if (message == winlite::WM_SIZE)
    for (winlite::HWND child : winlite::GetChildren(hwnd)) winlite::MoveWindow(child, winlite::GetClientRect(hwnd));
  return winlite::DefWindowProc(hwnd, message, wParam, lParam);
}

bool CqzMeasureView::Create(winlite::HWND parent) {
  winlite::RegisterClass({kViewClass, &CqzMeasureView::WindowProc});
  const winlite::RECT box = parent ? winlite::GetClientRect(parent) : winlite::RECT{0, 0, 400, 300};
  hwnd_ = winlite::CreateWindow(kViewClass, "", winlite::WS_CHILD | winlite::WS_VISIBLE, box, parent, 0);
  // Only from here on can WindowProc reach the view.
  if (hwnd_) winlite::SetWindowData(hwnd_, this);
  return hwnd_ != nullptr;
}

bool CqzMeasureView::CreateControl(const std::string& classId) {
  m_controlWnd = std::make_unique<CqzControlWrapper>();
  if (m_controlWnd->CreateControl(classId, hwnd_)) return true;
  // A wrapper left behind would make BindControl take the failed control for one loaded from a
  // file.
  m_controlWnd.reset();
  return false;
}

bool CqzMeasureView::Fail(HRESULT code, int line) {
  // It returns false in every case, so that a caller can report and leave in one statement.
  std::unique_ptr<CqzException> failure(shell::NewException(code, kViewSource, line));
  failure->ReportError();
  return false;
}

std::string CqzMeasureView::TracedControlError(HRESULT failure, int line) const {
  // The control's error information, else the text of its own message table for the code.
  CqzException error(line, kViewSource, CComError(failure), m_controlModule);
  if (CqzLogger* logger = GetGlobalLogger()) error.TraceError(*logger);
  return error.GetMessage();
}

bool CqzMeasureView::OnInitialUpdate(const CqzMeasureItem& item) {
  try {
    // No exception gets past this method; a false result makes OpenNewMeasurement discard the
    // view.
    return BindControl(item);
  } catch (CqzException* failure) {
    failure->ReportError();
    delete failure;
  } catch (...) {
    Fail(shell::kInvalidControl, __LINE__);
  }
  return false;
}

bool CqzMeasureView::BindControl(const CqzMeasureItem& item) {
  m_measState.SetReady();
  // A wrapper that exists already holds a control loaded earlier, which must not be created or set
  // up again.
  const bool isNew = !m_controlWnd;
  if (isNew && !CreateControl(item.control.clsidText)) return Fail(shell::kControlCreationFailed, __LINE__);
  IUnknown* unknown = m_controlWnd->GetControlUnknown();
  // Both interfaces are queried once and held until OnDestroy releases them.
  if (!m_control) unknown->QueryInterface(ITavMeasureBase::Iid(), reinterpret_cast<void**>(&m_control));
  if (m_control && !m_controlCustom &&
      SUCCEEDED(unknown->QueryInterface(ITavMeasureBaseCustom::Iid(), reinterpret_cast<void**>(&m_controlCustom))))
    m_controlCustom->GetModuleInstance(&m_controlModule);
  if (!m_control) return Fail(shell::kInvalidControl, __LINE__);
  if (isNew) {
    // A new control may ask and report: it is not silent.
    m_control->put_SilentMode(VARIANT_FALSE);
    const CqzFWSConnect& connection = GetWorkspaceModel()->m_serverMgr.m_connection;
    const std::string server = connection.m_server, port = connection.m_port;
    // The control gets raw BSTRs, so these owners must live until CreateMeasurement returns.
    BstrText serverText(server), portText(port), analyzer(item.analyzerSystem), generator(item.generatorSystem), delay("");
    const HRESULT created =
        m_control->CreateMeasurement(serverText.bstr, portText.bstr, analyzer.bstr, generator.bstr, delay.bstr, 0.0);
    if (FAILED(created)) {
      winlite::MessageBox(hwnd_,
                          "Unable to create measurement:\n\nServer = " + server + "\nPort = " + port +
                              "\nAnalyzer System = " + item.analyzerSystem + "\nGenerator System = " +
                              item.generatorSystem + "\n\nErrors reported by measurement control:\n\n" +
                              TracedControlError(created, __LINE__),
                          shell::kAppTitle, winlite::MB_OK | winlite::MB_ICONERROR);
      return false;
    }
    // A new control without the custom interface can't be given its type, so it takes the failure
    // path below.
    const HRESULT typed = m_controlCustom ? m_controlCustom->put_MeasurementType(ControlMeasType(item.measType)) : E_NOINTERFACE;
    if (FAILED(typed)) {
      winlite::MessageBox(hwnd_,
                          "Unable to Set Measurement Type\nErrors reported by measurement control:\n\n" +
                              TracedControlError(typed, __LINE__),
                          shell::kAppTitle, winlite::MB_OK | winlite::MB_ICONERROR);
      return false;
    }
    // OnControlEvent ignores events missing from the map, so the map is built before the sink is
    // connected.
    m_controlWnd->BuildEventMap();
    AdviseEvents();
  } else {
    // A control loaded from a file reports its events as a new one does.
    AdviseEvents();
    // Whatever set the flag while the control was loading doesn't count as a change by the user.
    modified_ = false;
  }
  // The control's property pages carry the measurement's title; the document passes on each new one.
  SetPropertiesTitle(title_);
  // Only a fully bound view is offered for printing and the clipboard; OnDestroy withdraws it from
  // both.
  if (CqzPrintMgr* printing = CqzPrintMgr::Get()) printing->AddPrintable(this);
  if (HasWorkspaceModel()) GetWorkspaceModel()->RegisterClipboardHandler(this, hwnd_);
  return true;
}

namespace {

// The control's connection point of the interface; null when it has none.
IConnectionPoint* FindPoint(CqzControlWrapper& control, const IID& iid) {
  IConnectionPointContainer* container = nullptr;
  if (FAILED(control.GetControlUnknown()->QueryInterface(IConnectionPointContainer::Iid(),
                                                         reinterpret_cast<void**>(&container))))
    return nullptr;
  IConnectionPoint* point = nullptr;
  if (FAILED(container->FindConnectionPoint(iid, &point))) point = nullptr;
  // Only the container is released here; the returned point still holds a reference that the
  // caller must release.
  container->Release();
  return point;
}

}  // namespace

void CqzMeasureView::AdviseEvents() {
  sink_ = new CqzMeasureEventSink(this, m_controlWnd->EventInterface());
  // The control's events, and its property changes, which mark the measurement changed.
  const IID interfaces[] = {m_controlWnd->EventInterface(), IPropertyNotifySink::Iid()};
  for (std::size_t k = 0; k < std::size(interfaces); ++k) {
    // A cookie of 0 means not connected, and UnadviseEvents skips it. A control that lacks one of
    // the points still gets the other.
    sinkCookies_[k] = 0;
    if (IConnectionPoint* point = FindPoint(*m_controlWnd, interfaces[k])) {
      // The sink inherits IUnknown through two interfaces, so the cast has to pick one of them.
      if (FAILED(point->Advise(static_cast<IDispatch*>(sink_), &sinkCookies_[k]))) sinkCookies_[k] = 0;
      point->Release();
    }
  }
}

void CqzMeasureView::UnadviseEvents() {
  if (!sink_) return;
  // The connection points are reached through the wrapper, so this has to run before OnDestroy
  // resets it.
  if (m_controlWnd) {
    // The order must match AdviseEvents, because the cookies are stored by position.
    const IID interfaces[] = {m_controlWnd->EventInterface(), IPropertyNotifySink::Iid()};
    for (std::size_t k = 0; k < std::size(interfaces); ++k) {
      if (sinkCookies_[k] == 0) continue;
      if (IConnectionPoint* point = FindPoint(*m_controlWnd, interfaces[k])) {
        point->Unadvise(sinkCookies_[k]);
        point->Release();
      }
    }
  }
  // Forget comes before Release, which may leave the sink alive in the control's hands.
  sink_->Forget();
  sink_->Release();
  sink_ = nullptr;
}

void CqzMeasureView::MarkChanged() {
  modified_ = true;
  if (!HasWorkspaceModel()) return;
  CqzWorkspaceModel* model = GetWorkspaceModel();
  // A view whose window the template doesn't hold yet has no document to mark, so only the
  // workspace is marked.
  if (CqzMeasureChildFrame* window = model->m_measurements ? model->m_measurements->FindWindow(this) : nullptr)
    if (CqzMeasureDoc* doc = window->GetDocument()) doc->SetModifiedFlag(true);
  model->SetModifiedFlag(true);
}

void CqzMeasureView::LogEvent(const CqzEventInfo& info, DISPID dispid, const DISPPARAMS& params) {
  if (!m_logger->IsLoggingEnabled()) return;
  m_logger->LogFormat(0, "Event = normal event::%s %s (%d)", VarTypeName(info.m_returnType), info.m_name.c_str(),
                      static_cast<int>(dispid));
  // COM passes arguments in reverse, so parameter 0 in the log is the last one the event declares.
  for (UINT index = 0; index < params.cArgs; ++index) {
    const std::string type = VarTypeName(params.rgvarg[index].vt);
    m_logger->LogFormat(0, "   Parameter %u: Type %s, Value = %s", index, type.c_str(),
                        VariantValueText(params.rgvarg[index]));
  }
}

bool CqzMeasureView::OnControlEvent(int kind, DISPID dispid, const DISPPARAMS& params) {
  if (!m_controlWnd) return false;
  switch (kind) {
    case kNormalEvent: {
      const CqzEventInfo* info = m_controlWnd->FindEventInfo(dispid);
      // An event that the map doesn't know is dropped here, before the three handlers below are
      // considered.
      if (!info) return false;
      LogEvent(*info, dispid, params);
      if (dispid == kMeasurementComplete) OnMeasurementComplete(params);
      if (dispid == kMeasurementState) OnMeasurementState(params);
      if (dispid == kMeasurementProgress) OnMeasurementProgress(params);
      return true;
    }
    // Both are accepted without further action.
    case kPropertyRequest:
    case kDataSourceNotify:
      return true;
    case kPropertyChanged:
      MarkChanged();
      return true;
    default:
      return false;
  }
}

void CqzMeasureView::OnMeasurementComplete(const DISPPARAMS&) {
  m_logger->Log(0, "OnMeasurementComplete called");
  // The run already ended (a Stop): its end stays the one shown.
  if (!m_measState.IsRunning()) return;
  // An OnRunEnded reached through the stop command reads this flag and records Complete instead of
  // Aborted. It is true at other times, so an end that comes another way counts as an abort.
  m_endIsAbort = false;
  GetWorkspaceModel()->OnStopCommand();
  m_endIsAbort = true;
}

void CqzMeasureView::OnMeasurementState(const DISPPARAMS& params) {
  m_logger->Log(0, "OnMeasurementStateEvent called");
  // States the control posted before a Stop reached it arrive after the run's end; the end shown
  // ("Aborted" or "Complete") stays.
  if (!m_measState.IsRunning()) return;
  // An argument of another type leaves the last state as it was.
  if (params.cArgs >= 1 && params.rgvarg[0].vt == VT_I4) m_lastStateEvent = params.rgvarg[0].lVal;
  UpdateStatusPane();
}

void CqzMeasureView::OnMeasurementProgress(const DISPPARAMS& params) {
  m_logger->Log(0, "OnMeasurementProgressEvent called");
  // The arguments come last first: progress, status text, type.
  if (params.cArgs < 3) return;
  const VARIANT& progress = params.rgvarg[0];
  const VARIANT& status = params.rgvarg[1];
  const VARIANT& type = params.rgvarg[2];
  // Values of an unexpected type are replaced rather than refused: type -1, progress 0.0 and an
  // empty text.
  m_lastProgressType = type.vt == VT_I4 ? type.lVal : -1;
  const std::string text = status.vt == VT_BSTR ? com::Utf8FromBstr(status.bstrVal) : std::string();
  if (HasStatusBar())
    ShowMeasurementProgress(*GetStatusBar(), m_lastProgressType, progress.vt == VT_R8 ? progress.dblVal : 0.0, text);
}

void CqzMeasureView::OnRun() {
  // The title without its suffix is kept, because OnRunEnded puts it back however the run ends.
  m_titleBeforeRun = title_;
  // A timer left from the last result would clear the state and hide the progress bar in the
  // middle of the new run.
  if (hwnd_) winlite::KillTimer(hwnd_, kResultTimer);
  m_lastStateEvent = -1;
  RunEndingTheRunOnFailure(kViewSource, [this] {
    GetSystemState()->SetRunning();
    m_measState.SetRunning();
    // Detaching first keeps a second run from attaching the observer twice. It is attached after
    // SetRunning, so it follows what happens to the run from here on.
    m_runObserver.DisconnectAll();
    GetSystemState()->m_running.Attach(&m_runObserver, false);
    // While busy is set, CanCopy, CanPaste and CanDelete all answer no.
    m_busy.SetValue(true);
    HideWorkspaceWhenAsked();
    m_lastProgressType = -1;
    if (HasStatusBar()) {
      GetStatusBar()->ShowProgressBar();
      GetStatusBar()->SetStatusText("Measurement Run Started...");
    }
    // A missing control fails like a failed Run, through the exception below.
    const HRESULT ran = m_control ? m_control->Run() : E_POINTER;
    if (FAILED(ran)) throw new CqzException(__LINE__, kViewSource, CComError(ran, ITavMeasureBase::Iid()), nullptr);
    // The two success codes differ: S_OK means running, so "Sweep" becomes "Sweep-Running", while
    // S_FALSE ends the run at once through the stop command.
    if (ran == S_OK) title_ = m_titleBeforeRun + "-Running";
    if (ran == S_FALSE) GetWorkspaceModel()->OnStopCommand();
  });
}

void CqzMeasureView::HideWorkspaceWhenAsked() {
  VARIANT hide;
  VariantInit(&hide);
  ReadVariantOrDefault(hide, PrefHideWorkspaceOnRun);
  // The choice "Yes" is 0.
  if (hide.vt == VT_I4 && hide.lVal == 0 && HasMainFrame()) GetMainFrame()->ShowWorkspace(false);
  VariantClear(&hide);
}

void CqzMeasureView::OnPrepare() {
  const HRESULT prepared = m_control ? m_control->Download() : E_POINTER;
  if (SUCCEEDED(prepared)) return;
  // The run is ended before the message is shown, so the system no longer counts as running while
  // the user reads it.
  GetSystemState()->EndRun();
  CqzException(__LINE__, kViewSource, CComError(prepared, ITavMeasureBase::Iid()), nullptr).ReportError();
}

void CqzMeasureView::OnRunEnded() {
  // 4 is shown as Aborted and 3 as Complete. The code is set before SetStopped, because the state
  // observer watches the running flag and the pane must find the result in place.
  m_lastStateEvent = m_endIsAbort ? 4 : 3;
  // The run's results are new.
  MarkChanged();
  try {
    m_measState.SetStopped();
    m_busy.SetValue(false);
    m_runObserver.DisconnectAll();
    // Without a control there is nothing to stop, which counts as success.
    const HRESULT stopped = m_control ? m_control->Stop() : S_OK;
    title_ = m_titleBeforeRun;
    if (FAILED(stopped)) throw new CqzException(__LINE__, kViewSource, CComError(stopped, ITavMeasureBase::Iid()), nullptr);
  } catch (CqzException* failure) {
    title_ = m_titleBeforeRun;
    GetSystemState()->EndRun();
    failure->ReportError();
    delete failure;
  } catch (...) {
    title_ = m_titleBeforeRun;
    GetSystemState()->EndRun();
    shell::Report(shell::kUnknownException, kViewSource, __LINE__);
  }
}

void CqzMeasureView::UpdateStatusPane() {
  // The pane is shared by all measurement windows, so only the active one may write to it.
  if (!HasWorkspaceModel() || GetWorkspaceModel()->m_activeMeasurement.Value() != this || !HasStatusBar()) return;
  struct Shown {
    const char* text;
    winlite::UINT icon;
    const char* tip;
  };
  // The index is the control's state code, so the order of the entries must not change.
  static const Shown kRunStates[] = {
      {"Starting", 185, "Measurement Starting"}, {"Program", 164, "Program State"},
      {"Running", 164, "Measurement Running"},   {"Complete", 165, "Measurement Complete"},
      {"Aborted", 183, "Aborted State"},         {"Error", 184, "Errored State"},
      {"Synchronizing", 181, "Synchronized State"}, {"Halted", 182, "Halted State"},
  };
  CqzStatusBar::CqzStatusBarItem& pane = GetStatusBar()->Item(CqzTavStatusBar::kMeasurementPane);
  // The flags are tested from the most advanced state down, as earlier ones may still be set: a
  // running measurement has also been made ready and connected.
  if (m_measState.IsRunning()) {
    // State 8 keeps what is shown: after 2 the pane says "Running", and a following 8 leaves both
    // m_shownRunState and the pane alone.
    const int state = m_lastStateEvent == 8 ? m_shownRunState : m_lastStateEvent;
    m_shownRunState = state;
    if (m_lastStateEvent == 8) return;
    // Codes outside 1 to 7 show "Starting", among them the -1 that OnRun sets before the first
    // state event.
    const Shown& shown = state >= 1 && state <= 7 ? kRunStates[state] : kRunStates[0];
    pane.Set(shown.text, shown.icon, shown.tip);
  } else if (m_measState.IsReady()) {
    if (m_lastStateEvent == 4 || m_lastStateEvent == 3) {
      pane.Set(m_lastStateEvent == 4 ? "Aborted" : "Complete", m_lastStateEvent == 4 ? 183u : 165u,
               m_lastStateEvent == 4 ? "Aborted State" : "Measurement Complete");
      // The result stays for kResultShownMs, then OnResultTimer brings back "Ready".
      if (hwnd_) winlite::SetTimer(hwnd_, kResultTimer, kResultShownMs);
    } else {
      pane.Set("Ready", 165u, "Measurement Ready");
    }
  } else if (m_measState.IsConnected()) {
    pane.Set("Connected", 0u, "Measurement Connected");
  } else if (m_measState.IsInitialized()) {
    pane.Set("Initalized", 0u, "Measurement Initalized");
  } else {
    pane.Set("INVALID", 0u, "Measurement INVALID");
  }
}

void CqzMeasureView::OnResultTimer() {
  // Window timers repeat, so it is stopped on its first tick.
  winlite::KillTimer(hwnd_, kResultTimer);
  // With the result code gone, UpdateStatusPane falls through to "Ready".
  m_lastStateEvent = -1;
  UpdateStatusPane();
  if (!HasStatusBar()) return;
  GetStatusBar()->ShowProgress(false);
  GetStatusBar()->StopAnimation();
  GetStatusBar()->ShowAnimation(false);
}

void CqzMeasureView::OnActivateView() {
  if (!HasWorkspaceModel()) return;
  CqzWorkspaceModel* model = GetWorkspaceModel();
  model->SetActiveItem(this);
  // The workspace tree selects the measurement's item; a window still opening has none yet and
  // leaves the selection, which may be the item being opened, as it is.
  const IqzMDI* window = model->m_measurements ? model->m_measurements->FindWindow(this) : nullptr;
  if (CqzMDICollectionItem* item = model->FindItem(window)) model->m_selectedItem.SetValue(item);
  UpdateStatusPane();
}

void CqzMeasureView::OnDestroy() {
  if (CqzPrintMgr* printing = CqzPrintMgr::Get()) printing->RemovePrintable(this);
  if (HasWorkspaceModel()) {
    GetWorkspaceModel()->UnregisterClipboardHandler(this, hwnd_);
    // Ending the run comes before the releases below, while m_control can still take a Stop.
    m_measState.EndRun();
    if (GetWorkspaceModel()->m_activeMeasurement.Value() == this) GetWorkspaceModel()->SetActiveItem(nullptr);
  }
  m_runObserver.DisconnectAll();
  UnadviseEvents();
  // The interface pointers are released before the wrapper that hosts the control goes.
  if (m_controlCustom) m_controlCustom->Release();
  if (m_control) m_control->Release();
  m_controlCustom = nullptr;
  m_control = nullptr;
  m_controlWnd.reset();
  if (hwnd_) {
    // Messages sent during DestroyWindow must no longer find this view.
    winlite::SetWindowData(hwnd_, nullptr);
    winlite::DestroyWindow(hwnd_);
    hwnd_ = nullptr;
  }
}
