// printjob.cpp - printing the current object: the print dialog, the output file, the status
// dialog and the page loop
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "mfclite/cexception.h"
#include "printing/qzPrintCtrl.h"
#include "printing/qzPrintDlg.h"
#include "printing/qzPrintMgr.h"
#include "printing/qzPrintStatusDlg.h"
#include "winlite/filedialog.h"
#include "winlite/memdc.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

namespace {

using namespace winlite;

// The longest document name a job carries.
constexpr std::size_t kDocNameCharacters = 31;
constexpr char kStartFailed[] = "Failed to start printing.";

// Gives back the chosen path in `path`, which starts as the proposed name. On false Print returns
// 0 before the object's BeginPrinting is called or a document is started.
bool AskOutputFile(std::string& path) {
  FileDialogRequest request;
  request.save = true;
  request.title = "Print to File";
  request.filters = {{"PDF Files (*.pdf)", "*.pdf"}, {"All Files (*.*)", "*.*"}};
  request.flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
  path = "Output.pdf";
  return GetFileName(request, path);
}

WORD Clamped(WORD page, const PRINTDLG& request) {
  // std::clamp requires its upper bound not to be below the lower, so the maximum is raised to the
  // minimum first. With pages 1 to 5, page 9 becomes 5; with a minimum of 3 and a maximum of 0,
  // the result is 3.
  return std::clamp(page, request.nMinPage, std::max(request.nMinPage, request.nMaxPage));
}

}  // namespace

// Shared by Print and OpenPreview. It settles the page range, runs the dialog unless the job is
// direct or a preview, and creates the printer's device context. On false there is nothing to
// print with, and a context already made goes with the dialog.
bool CqzPrintMgr::PreparePrinting(CqzPrintDlg& dialog, SqzPrintInfo& info) {
  PRINTDLG& request = dialog.Request();
  if (request.nMaxPage < request.nMinPage) request.nMaxPage = request.nMinPage;
  request.nFromPage = request.nMinPage;
  request.nToPage = request.nMaxPage;
  if (!info.direct && !info.preview) {
    const unsigned entries = GetPrintableCount();
    // Each object hears of the selection before the dialog asks for names and options, and again
    // if the user cancels. After OK there is no closing call here.
    for (unsigned index = 0; index < entries; ++index) GetPrintable(index)->OnBeginPrintSelection();
    if (dialog.DoModal() != IDOK) {
      for (unsigned index = 0; index < entries; ++index) GetPrintable(index)->OnCancelPrintSelection();
      return false;
    }
    // The chosen entry's own object: entries of an empty name are not listed, so the entry's
    // position would name another object.
    const auto chosen = std::find(objects_.begin(), objects_.end(), dialog.SelectedObject());
    // -1 stands for no object; GetPrintable then answers null and Print gives up with 0.
    currentIndex_ = chosen == objects_.end() ? -1 : static_cast<int>(chosen - objects_.begin());
    printer_ = dialog.Printer();
  }
  if (!dialog.CreatePrinterDC()) return false;
  const int colours = GetDeviceCaps(request.hDC, NUMCOLORS);
  // The device reports -1 when it has more colours than a small palette, so negative counts are
  // not few: 2 gives true, -1 and 256 give false.
  info.fewColors = colours >= 0 && colours <= 8;
  info.pageDescription = "Page %u\nPages %u-%u\n";
  return true;
}

int CqzPrintMgr::Print(int direct) {
  EnsureWindow();
  SqzPrintInfo info;
  CqzPrintDlg dialog(*this, nullptr);
  dialog.Request().nMinPage = dialog.Request().nMaxPage = 1;
  // info points into the dialog's own request, so both must live until PrintPages returns.
  info.printDialogData = &dialog.Request();
  info.asOnScreen = dialog.asOnScreen;
  info.direct = direct ? TRUE : FALSE;
  if (!PreparePrinting(dialog, info)) return 0;
  IqzPrintCtrl* object = GetPrintable(static_cast<unsigned>(currentIndex_));
  if (!object) return 0;
  std::string output;
  // Read after PreparePrinting, because a direct job gets its printer name only when the device
  // context is created. The PDF printer needs a file even if the check box is off.
  const bool toFile = (dialog.Request().Flags & PD_PRINTTOFILE) != 0 || dialog.Printer() == kPdfPrinter;
  if (toFile && !AskOutputFile(output)) return 0;
  PrintPages(*object, dialog, info, output);
  return 1;
}

void CqzPrintMgr::PrintPages(IqzPrintCtrl& object, CqzPrintDlg& dialog, SqzPrintInfo& info, const std::string& output) {
  PRINTDLG& request = dialog.Request();
  const HDC dc = request.hDC;
  std::string title;
  object.GetPrintTitle(title);
  if (title.size() > kDocNameCharacters) title.resize(kDocNameCharacters);
  object.BeginPrinting(dc, &info);
  // The main window is disabled for the length of the job, so the user cannot start another or
  // change the object. Each way out below must enable it again.
  if (mainWindow_) EnableWindow(mainWindow_, false);
  CqzPrintStatusDlg status(mainWindow_);
  // A file is named by its title, a printer by where it prints.
  status.Show(title, dialog.Printer(),
              output.empty() ? "on " + dialog.Printer() : "to " + std::filesystem::path(output).filename().string());
  SetAbortProc(dc, CqzPrintStatusDlg::AbortProc);
  DOCINFO document;
  // The document holds plain pointers into title and output, so neither string may change before
  // StartDoc has returned.
  document.lpszDocName = title.c_str();
  document.lpszOutput = output.empty() ? nullptr : output.c_str();
  if (StartDoc(dc, &document) <= 0) {
    if (mainWindow_) EnableWindow(mainWindow_, true);
    // BeginPrinting has already run, so EndPrinting is owed even though no page was started.
    object.EndPrinting(dc, &info);
    status.DestroyWindow();
    MessageBox(nullptr, kStartFailed, mfclite::AfxGetAppName(), MB_OK | MB_ICONWARNING);
    return;
  }
  const unsigned start = Clamped(request.nFromPage, request);
  const unsigned end = Clamped(request.nToPage, request);
  const int step = end >= start ? 1 : -1;
  // The loop stops one step past the last page: 1 to 3 stops at 4, and 3 down to 1 stops at 0.
  // 0xFFFF marks an open end, where the object is expected to stop the loop through
  // continuePrinting.
  const unsigned bound = end == 0xFFFF ? 0xFFFF : end + step;
  bool failed = false;
  for (info.currentPage = start; info.currentPage != bound; info.currentPage += step) {
    // The maximum is read again in each round, so an object that lowers it through
    // info.printDialogData ends the job early.
    if (info.currentPage > request.nMaxPage) break;
    // The first call finds out whether the page exists before StartPage, so no empty sheet is
    // begun. The second, after StartPage, prepares the page again with drawRect set and the page
    // open.
    object.PreparePage(dc, &info);
    if (!info.continuePrinting) break;
    status.SetPage(info.currentPage);
    info.drawRect = {0, 0, GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES)};
    if (StartPage(dc) < 0) {
      failed = true;
      break;
    }
    object.PreparePage(dc, &info);
    object.PrintPage(dc, &info);
    // The abort procedure is asked after each page too, so a cancelled job goes to AbortDoc and
    // not to EndDoc.
    if (EndPage(dc) < 0 || !CqzPrintStatusDlg::AbortProc(dc, 0)) {
      failed = true;
      break;
    }
  }
  if (failed) {
    AbortDoc(dc);
  } else {
    EndDoc(dc);
  }
  if (mainWindow_) EnableWindow(mainWindow_, true);
  object.EndPrinting(dc, &info);
  status.DestroyWindow();
}
