// qzPrintCtrl.h - what the print manager prints: a printable object and the record of a job
#pragma once

#include <string>

#include "winlite/printdoc.h"

namespace mfclite {
class CPropertySheet;
}

// The record handed to every printable operation, one per job.
struct SqzPrintInfo {
  winlite::PRINTDLG* printDialogData = nullptr;
  BOOL docObject = FALSE;
  BOOL preview = FALSE;
  // Printing without the print dialog.
  BOOL direct = FALSE;
  // An object clears it in PreparePage to end the job.
  BOOL continuePrinting = TRUE;
  unsigned currentPage = 1;
  unsigned previewPages = 0;
  std::string pageDescription;
  void* userData = nullptr;
  // The whole page in the context's units.
  winlite::RECT drawRect{};
  // The printer has 8 colours or fewer.
  BOOL fewColors = FALSE;
  BOOL asOnScreen = FALSE;
  DWORD reserved = 0;
  DWORD flags = 0;
};

// An object the print manager lists and prints once it has registered itself.
class IqzPrintCtrl {
 public:
  virtual ~IqzPrintCtrl() = default;
  // As listed in the print dialog; an empty name is not listed.
  virtual void GetPrintName(std::string& name) = 0;
  // The document name of the job.
  virtual void GetPrintTitle(std::string& title) = 0;
  virtual BOOL HasPrintOptions() = 0;
  // FALSE ends the listing of objects in the print dialog.
  virtual BOOL IsPrintable() = 0;
  virtual BOOL OnBeginPrintSelection() = 0;
  virtual BOOL OnCancelPrintSelection() = 0;
  // Sets the page range (minimum and maximum page) of the request.
  virtual void BeginPrinting(winlite::HDC dc, SqzPrintInfo* info) = 0;
  // Draws page currentPage into drawRect.
  virtual void PrintPage(winlite::HDC dc, SqzPrintInfo* info) = 0;
  virtual void EndPrinting(winlite::HDC dc, SqzPrintInfo* info) = 0;
  virtual void PreparePage(winlite::HDC dc, SqzPrintInfo* info) = 0;
  virtual BOOL AddPrintOptionPages(mfclite::CPropertySheet* sheet) = 0;
  virtual BOOL RemovePrintOptionPages(mfclite::CPropertySheet* sheet) = 0;
};
