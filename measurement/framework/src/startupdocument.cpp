// startupdocument.cpp - the document the program starts with
#include <string>

#include "com/variant.h"
#include "framework/qzMainFrameBars.h"
#include "framework/qzPreferenceDefinition.h"
#include "framework/qzTavApp.h"
#include "framework/qzTavGlobals.h"
#include "framework/qzTavMainFrame.h"
#include "mfclite/ccommandlineinfo.h"
#include "mfclite/crecentfilelist.h"
#include "printing/qzPrintMgr.h"
#include "winlite/types.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

constexpr LONG kLoadLastYes = 0;
constexpr LONG kLoadLastNo = 1;

}  // namespace

bool CqzTavApp::OpenStartupDocument(const mfclite::CCommandLineInfo& commandLine) {
  VARIANT load;
  VariantInit(&load);
  ReadVariantOrDefault(load, PrefLoadLastWorkspace);
  const bool loadLast = load.vt == VT_I4 && load.lVal == kLoadLastYes;
  VariantClear(&load);
  if (loadLast && workspaces_ && workspaces_->GetCount() > 0 && !(*workspaces_)[0].empty()) {
    // A copy: opening moves the entry within the list.
    const std::string last = (*workspaces_)[0];
    bool opened = false;
    try {
      opened = GetWorkspaceModel()->OpenDocumentFile(last) != nullptr;
    } catch (...) {
    }
    // The next start does not try the same file again.
    if (!opened) {
      VARIANT no;
      VariantInit(&no);
      no.vt = VT_I4;
      no.lVal = kLoadLastNo;
      WritePreferenceValue(PrefLoadLastWorkspace, no);
    }
    return true;
  }
  // A plain start begins with the choice of a new workspace, once the message loop runs.
  if (commandLine.m_nShellCommand == mfclite::CCommandLineInfo::FileNew) {
    if (mainFrame_) mainFrame_->PostMessage(winlite::WM_COMMAND, mainframe::kNewWorkspace);
    return true;
  }
  switch (commandLine.m_nShellCommand) {
    case mfclite::CCommandLineInfo::FileOpen:
      return OpenDocumentFile(commandLine.m_strFileName) != nullptr;
    case mfclite::CCommandLineInfo::FilePrint:
    case mfclite::CCommandLineInfo::FilePrintTo:
      // The file opens and prints at once, on the printer named after it when given, and the
      // program ends after the job.
      if (OpenDocumentFile(commandLine.m_strFileName) != nullptr && mainFrame_) {
        if (CqzPrintMgr* printing = CqzPrintMgr::Get())
          if (!commandLine.m_strPrinterName.empty()) printing->SetPrinter(commandLine.m_strPrinterName);
        mainFrame_->SendMessage(winlite::WM_COMMAND, mainframe::kPrintDirect);
      }
      return false;
    default:
      return true;
  }
}
