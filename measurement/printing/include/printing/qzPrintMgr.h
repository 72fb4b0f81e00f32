// qzPrintMgr.h - the one print manager: the printable objects, their choice in the print
// dialog, the printer selection and the print job
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "winlite/types.h"

class IqzPrintCtrl;
struct SqzPrintInfo;

// One registered object of the manager's list; the manager does not own the object.
struct SqzPrintableObject {
  IqzPrintCtrl* object;
  bool operator==(const IqzPrintCtrl* other) const { return object == other; }
};
class CqzPrintDlg;
class CqzPrintPreviewView;

// Prints whichever registered object the user picks in its print dialog, on one page per
// page the object asks for, with a printer selection of its own.
//   CqzPrintMgr::Create();
//   CqzPrintMgr::Get()->AddPrintable(view);
//   CqzPrintMgr::Get()->Print(FALSE);
class CqzPrintMgr {
 public:
  // One entry of the print dialog's list: a name and the object it stands for.
  struct Entry {
    std::string name;
    IqzPrintCtrl* object;
  };

  // The program's one manager comes from Create; tests make managers of their own.
  CqzPrintMgr();
  // Ends an open preview and destroys the manager's window.
  ~CqzPrintMgr();
  CqzPrintMgr(const CqzPrintMgr&) = delete;
  CqzPrintMgr& operator=(const CqzPrintMgr&) = delete;

  // Creates the manager unless one was ever created; Destroy deletes it for good.
  static void Create();
  static void Destroy();
  static CqzPrintMgr* Get();

  // 1; an object registered twice keeps one entry.
  int AddPrintable(IqzPrintCtrl* object);
  // 1, or 0 when not registered. Removing the current object leaves none current.
  int RemovePrintable(IqzPrintCtrl* object);
  unsigned GetPrintableCount() const { return static_cast<unsigned>(objects_.size()); }
  IqzPrintCtrl* GetPrintable(unsigned index) const;
  // Makes the object current; false when it is not registered.
  bool SelectPrintable(IqzPrintCtrl* object);
  int GetCurrentIndex() const { return currentIndex_; }

  // The print dialog's list: the objects in registration order up to the first that is not
  // printable, without those of an empty name.
  std::vector<Entry> GetPrintEntries() const;

  // The printer the next job goes to: the PDF printer or one the backend reaches; the
  // backend's default printer, else the PDF printer, until one is chosen.
  const std::string& GetPrinter();
  void SetPrinter(const std::string& printer) { printer_ = printer; }

  // The program's main window: the owner of the dialogs, disabled while a job runs.
  void SetMainWindow(winlite::HWND window) { mainWindow_ = window; }

  // Page Setup: the printer of the next jobs; 1 on OK, 0 on Cancel.
  int PrintSetup();
  // Prints the current object, through the print dialog unless direct: 1 when the job was
  // prepared, 0 when it stopped before.
  int Print(int direct);

  // Opens the preview of the object (null: the current one) in the main window; 1, or 0
  // after "Unable to invoke print preview window".
  int PrintPreview(IqzPrintCtrl* object);
  // The open preview, null when none.
  CqzPrintPreviewView* Preview() const { return preview_.get(); }

  // The codes of the manager's message (NotifyMessage, in wParam) and its window (id 2256,
  // never visible), made on the first print or preview.
  enum NotifyCode { kPrintNormal = 50, kPrintDirect = 51, kOpenPreview = 52, kEndPreview = 53, kPrintFromPreview = 54 };
  static winlite::UINT NotifyMessage();
  winlite::HWND Window() const { return window_; }
  static constexpr int kWindowId = 2256;

  // Where the print dialog was last closed; -1, -1 before.
  int dialogLeft = -1;
  int dialogTop = -1;

 private:
  bool PreparePrinting(CqzPrintDlg& dialog, SqzPrintInfo& info);
  void PrintPages(IqzPrintCtrl& object, CqzPrintDlg& dialog, SqzPrintInfo& info, const std::string& output);

  bool EnsureWindow();
  static winlite::LRESULT ManagerProc(winlite::HWND hwnd, winlite::UINT message, winlite::WPARAM wParam,
                                      winlite::LPARAM lParam);
  bool OpenPreview(IqzPrintCtrl* object);
  void EndPreview();
  void PrintFromPreview();

  std::vector<SqzPrintableObject> objects_;
  std::unique_ptr<CqzPrintPreviewView> preview_;
  winlite::HWND window_ = nullptr;
  int currentIndex_ = 0;
  std::string printer_;
  winlite::HWND mainWindow_ = nullptr;
};
