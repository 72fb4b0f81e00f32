// printdoc.h - print jobs on a printer context: documents of pages handed to the display
// layer's print targets (a PDF file, or a printer of the backend)
#pragma once

#include <string>

#include "winlite/types.h"

namespace display {
class PrintTarget;
}

namespace winlite {

struct DOCINFO {
  int cbSize = sizeof(DOCINFO);
  const char* lpszDocName = nullptr;
  // The file the job writes; null prints on the context's device.
  const char* lpszOutput = nullptr;
  const char* lpszDatatype = nullptr;
  DWORD fwType = 0;
};
// The request of a print dialog: the printer context it made, the pages and copies.
struct PRINTDLG {
  HDC hDC = nullptr;
  DWORD Flags = 0;
  WORD nFromPage = 0;
  WORD nToPage = 0;
  WORD nMinPage = 0;
  WORD nMaxPage = 0;
  WORD nCopies = 1;
};
// The job goes into a file the user names.
constexpr DWORD PD_PRINTTOFILE = 0x00000020;

// Asked while a job runs; FALSE ends the job.
using ABORTPROC = BOOL (*)(HDC dc, int error);
constexpr int SP_ERROR = -1;

// The device that writes PDF files: its jobs need an output file.
inline constexpr char kPdfPrinter[] = "PDF";

// The system's default printer; empty when there is none.
std::string GetDefaultPrinter();

// A printer context for a device: kPdfPrinter, or a printer the backend reaches by name.
// 72 dots per inch, an A4 page of 595 x 842 device pixels (points). GetDeviceCaps answers
// for it as for a printer; DeleteDC deletes it (ending a job it still runs without writing).
HDC CreateDC(const char* driver, const char* device, const char* port, const void* devMode);
// Starts the document: 1, or SP_ERROR when a job runs or the target cannot be opened (a PDF
// without an output file, a file that cannot be written, a printer the backend cannot reach).
int StartDoc(HDC dc, const DOCINFO* info);
// What is drawn between StartPage and EndPage is one page; drawing outside a page is lost.
int StartPage(HDC dc);
// Ends the page and asks the abort procedure; SP_ERROR when no page was started or the
// procedure ends the job (which is then aborted).
int EndPage(HDC dc);
// Writes the document: 1, or SP_ERROR when no job runs or the target cannot be written.
int EndDoc(HDC dc);
// Throws the running job away: nothing is written.
int AbortDoc(HDC dc);
int SetAbortProc(HDC dc, ABORTPROC proc);
// The target of the context's last written document (its pages and title), null before one.
const display::PrintTarget* GetWrittenPrintTarget(HDC dc);

}  // namespace winlite
