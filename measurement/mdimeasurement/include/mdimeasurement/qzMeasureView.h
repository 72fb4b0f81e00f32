// qzMeasureView.h - a measurement window: hosts one measurement control, binds it to the firmware
// server and the systems, runs it and shows its progress and state
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "mdimeasurement/qzControlWrapper.h"
#include "mdimeasurement/qzMeasState.h"
#include "mdimeasurement/qzTavEditClipboard.h"
#include "printing/qzPrintCtrl.h"
#include "qzSubject.h"
#include "winlite/types.h"

struct CqzMeasureItem;
struct DISPPARAMS;
struct IStorage;
namespace mfclite {
class CArchive;
}
struct ITavMeasureBase;
struct ITavMeasureBaseCustom;
class CqzLogger;
class CqzMeasureEventSink;

// The one place where the program hosts a measurement component: the control is created by its
// class id, bound with CreateMeasurement to the connection's server and the item's systems and
// typed with its measurement type; its events arrive as control-event notifications. Run, the
// control's completion, a Stop and every failure keep the measurement's run state and the
// application's system state in step; the active measurement shows its state in pane 2.
//
//   CqzMeasureView view;
//   view.Create(frame);
//   if (view.CreateControl(item.classId) && view.OnInitialUpdate(item)) view.OnRun();
class CqzMeasureView : public IqzTavEditClipboard, public IqzPrintCtrl {
 public:
  enum ControlEventKind { kNormalEvent, kPropertyRequest, kPropertyChanged, kDataSourceNotify };
  static constexpr int kControlId = 21563;
  static constexpr winlite::UINT kResultTimer = 2876;
  static constexpr int kResultShownMs = 2000;
  static constexpr DISPID kMeasurementComplete = 20000;
  static constexpr DISPID kMeasDataAvailable = 20001;
  static constexpr DISPID kMeasurementState = 20002;
  static constexpr DISPID kMeasurementProgress = 20003;

  CqzMeasureView();
  CqzMeasureView(const CqzMeasureView&) = delete;
  CqzMeasureView& operator=(const CqzMeasureView&) = delete;
  virtual ~CqzMeasureView();

  // The view's window, a child of the parent.
  bool Create(winlite::HWND parent);
  winlite::HWND GetSafeHwnd() const { return hwnd_; }
  bool CreateControl(const std::string& classId);
  // Binds a new control; false after the failure was shown: the window is then to close. A
  // failure of no known kind is shown as an invalid control.
  bool OnInitialUpdate(const CqzMeasureItem& item);
  void OnRun();
  void OnPrepare();
  // F1: the control's help on its default help id; false when the control has none (the
  // request goes on to the windows around the view).
  bool OnCommandHelp();
  // Export Result Data: the control's export dialog, then, when it was confirmed, the export in
  // the export's locale (the calling thread's only). A failed locale read throws a CqzException.
  void OnExportResultData();
  // Properties: the control's property sheet. A failure is shown with the control's error
  // information, traced, and its code returned.
  HRESULT ShowProperties();
  void OnProperties() { ShowProperties(); }
  // True when the notification was handled.
  bool OnControlEvent(int kind, DISPID dispid, const DISPPARAMS& params);
  void UpdateStatusPane();
  // This view becomes the workspace's active measurement.
  void OnActivateView();
  // Ends an open run and lets go of the control.
  void OnDestroy();

  // Saves the hosted control into the storage (SaveControlToStorage).
  void SaveControl(IStorage* storage);
  // Creates the control of the class the storage names and loads it from the storage, silent
  // (no questions, such as the offer to open offline) when the flag is 1; fills the item (class,
  // registered name, the title as measurement name) when one is given. Throws as SaveControl does.
  void LoadControl(IStorage* storage, CqzMeasureItem* item, int silent);
  // Creates the control of the class and loads it from the control block that follows in the
  // archive. A length beyond the bytes left, like every other failure, is reported and thrown.
  void LoadControlFromArchive(mfclite::CArchive& archive, const std::string& classId);
  // The title of the control's property pages; FALSE without a control or when it refused it.
  BOOL SetPropertiesTitle(const std::string& title);
  // Whether the control works offline; E_FAIL without the control's custom interface.
  HRESULT IsOfflineMode(BOOL* offline) const;
  // The control writes its measurement as a web page; a failure is shown and answers false.
  bool SaveControlAsHTML(const std::string& path);
  // A failed code becomes a new CqzException with the thread's error information, thrown.
  static void ThrowIfFailed(HRESULT result, int line);

  // The Edit menu on the control's own selection while the view holds the focus; none of it
  // during a run. The view is registered with the workspace from its first update on.
  bool CanCopy() override;
  bool Copy() override;
  bool CanPaste() override;
  bool Paste() override;
  bool CanDelete() override;
  bool Delete() override;

  // Printing: the measurement prints on one page under its window's caption, its control's
  // picture framed below the caption. The view is printable from its first update on.
  void GetPrintName(std::string& name) override;
  void GetPrintTitle(std::string& title) override;
  BOOL HasPrintOptions() override { return TRUE; }
  BOOL IsPrintable() override { return TRUE; }
  BOOL OnBeginPrintSelection() override { return TRUE; }
  BOOL OnCancelPrintSelection() override { return TRUE; }
  void BeginPrinting(winlite::HDC dc, SqzPrintInfo* info) override;
  void PrintPage(winlite::HDC dc, SqzPrintInfo* info) override;
  void EndPrinting(winlite::HDC, SqzPrintInfo*) override {}
  void PreparePage(winlite::HDC, SqzPrintInfo*) override {}
  BOOL AddPrintOptionPages(mfclite::CPropertySheet*) override { return TRUE; }
  BOOL RemovePrintOptionPages(mfclite::CPropertySheet*) override { return TRUE; }
  // Draws the control's picture framed on the printer's page with the caption above it.
  void PrintControl(winlite::HDC dc);

  // The document's title and modified flag, which the caption shows.
  const std::string& GetTitle() const { return title_; }
  void SetTitle(const std::string& title) { title_ = title; }
  bool IsModified() const { return modified_; }

  CqzMeasState m_measState;
  int m_lastStateEvent = -1;
  int m_shownRunState = -1;
  bool m_endIsAbort = true;
  int m_lastProgressType = -1;
  NqzTools::CqzSimpleSubject<bool> m_busy{false};
  ITavMeasureBase* m_control = nullptr;
  ITavMeasureBaseCustom* m_controlCustom = nullptr;
  HINSTANCE m_controlModule = nullptr;
  std::unique_ptr<CqzControlWrapper> m_controlWnd;
  std::string m_titleBeforeRun;

 private:
  static winlite::LRESULT WindowProc(winlite::HWND hwnd, winlite::UINT message, winlite::WPARAM wParam,
                                     winlite::LPARAM lParam);
  void OnRunEnded();
  // A run hides the workspace bar when the preference "Hide Workspace on Run" is "Yes".
  void HideWorkspaceWhenAsked();
  void OnMeasurementComplete(const DISPPARAMS& params);
  void OnMeasurementState(const DISPPARAMS& params);
  void OnMeasurementProgress(const DISPPARAMS& params);
  void OnResultTimer();
  void LogEvent(const CqzEventInfo& info, DISPID dispid, const DISPPARAMS& params);
  // The failure's text with the control's error information, or the text its own message table
  // has for the code; the failure is traced to the global logger.
  std::string TracedControlError(HRESULT failure, int line) const;
  bool Fail(HRESULT code, int line);
  // OnInitialUpdate's work, which may throw.
  bool BindControl(const CqzMeasureItem& item);
  // The sink advised to the control's events and its property changes, and taken off again.
  void AdviseEvents();
  void UnadviseEvents();
  // A changed setting or a run's new results: the measurement and its workspace need saving.
  void MarkChanged();
  // Takes the interfaces of the control just created and loads it from the storage; silent given,
  // it is set before the load. Throws.
  void LoadCreatedControl(IStorage* storage, std::optional<bool> silent);

  NqzTools::CqzObserverImpl<CqzMeasureView> m_stateObserver{this, &CqzMeasureView::UpdateStatusPane};
  NqzTools::CqzObserverImpl<CqzMeasureView> m_runObserver{this, &CqzMeasureView::OnRunEnded};
  std::unique_ptr<CqzLogger> m_logger;
  winlite::HWND hwnd_ = nullptr;
  std::string title_;
  bool modified_ = false;
  CqzMeasureEventSink* sink_ = nullptr;
  DWORD sinkCookies_[2] = {};
};
