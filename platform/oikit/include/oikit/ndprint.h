// ndprint.h - the kit's print jobs: pages drawn on the canvas into a file
#pragma once
#include <memory>
#include <string>

namespace display {
class Canvas;
class PrintTarget;
}  // namespace display

// A print job: pages of the given size (in points) drawn through the canvas, written to a
// file when it ends (a PDF with the Qt backend; the headless backend records the pages).
//   NDPrintJob job;
//   if (!job.Begin("/tmp/report.pdf", "Report")) return;
//   display::Canvas* page = job.BeginPage(595, 842);
//   page->Text({50, 50, 400, 20}, "Result", 1);
//   job.EndPage();
//   const int written = job.End();
class NDPrintJob {
public:
  NDPrintJob();
  ~NDPrintJob();
  NDPrintJob(const NDPrintJob&) = delete;
  NDPrintJob& operator=(const NDPrintJob&) = delete;
  // 0 when the path cannot be written (or a job runs).
  int Begin(const char* path, const char* title);
  // A job on a printer as the profile string names it (its first field): "pdf:<path>" writes
  // that PDF, another name prints on that printer; 0 when it cannot be opened.
  int BeginOnDevice(const std::string& device, const char* title);
  // A job on the default printer (NDGetProfileString "windows"/"device"); 0 without one.
  int BeginOnDefaultPrinter(const char* title);
  // The canvas of a new page; null without a running job.
  display::Canvas* BeginPage(int width, int height);
  void EndPage();
  // Writes the file: 1, or 0 when it could not be written.
  int End();
  int GetPageCount() const;
  // The backend's target of the running job (tests look at its recorded pages).
  display::PrintTarget* Target() const { return mTarget.get(); }

private:
  std::unique_ptr<display::PrintTarget> mTarget;
  bool mInPage = false;
};

// The profile string of Windows' "win.ini" that the kit keeps: section "windows", key "device"
// is the default printer as "name,,," (VYRKESSPRINTER when set, else the backend's default
// printer), ",,," when there is none; every other key gives def.
std::string NDGetProfileString(const char* section, const char* key, const char* def);
