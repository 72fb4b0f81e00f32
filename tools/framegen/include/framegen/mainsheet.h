// mainsheet.h - the frame generator's main property sheet with its four pages, the about box
// and context help
#pragma once
#include "framegen/conpage.h"
#include "framegen/genpage.h"
#include "framegen/pppage.h"
#include "framegen/syncpage.h"
#include "mfclite/cdialog.h"
#include "mfclite/cpropertysheet.h"
#include "winlite/icon.h"

class CFramegenApp;

namespace mainsheet {
constexpr int kAboutCommand = 16;
constexpr int kProgramIcon = 129;
// The about box's fields.
constexpr int kProductField = 1057;
constexpr int kDescriptionField = 1058;
constexpr int kLegalField = 1064;
constexpr char kHelpFile[] = "38605_eth.chm";
}  // namespace mainsheet

class CFramegenAboutDlg : public mfclite::CDialog {
public:
  explicit CFramegenAboutDlg(mfclite::CWnd* parent);
  bool OnInitDialog() override;
};

// The pages, made before the sheet that shows them.
struct FramegenPages {
  explicit FramegenPages(CFramegenApp& app) : connection(app), synchronization(app), generation(app), post(app) {}
  CFramegenConPage connection;
  CFramegenFindEdge synchronization;
  CFramegenGenPage generation;
  CFramegenPPTPage post;
};

class CMainDlg : public FramegenPages, public mfclite::CPropertySheet {
public:
  explicit CMainDlg(CFramegenApp& app);

  bool OnInitDialog() override;
  // The sheet is closed with its close box only.
  void OnOK() override {}
  // F1: the help file's topic of the focused control.
  void OnHelp();
  void OnAbout();

private:
  CFramegenApp& app_;
  winlite::HICON icon_ = nullptr;
};
