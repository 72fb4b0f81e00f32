// testprintable.h - a printable object for the print manager's tests: it draws its title above
// a frame on each page and counts the calls it gets
#pragma once

#include <string>
#include <vector>

#include "printing/qzPrintCtrl.h"
#include "winlite/gdi.h"
#include "winlite/window.h"

class TestPrintable : public IqzPrintCtrl {
 public:
  explicit TestPrintable(std::string name, unsigned pages = 1) : name_(std::move(name)), pages_(pages) {}

  void GetPrintName(std::string& name) override { name = name_; }
  void GetPrintTitle(std::string& title) override { title = name_.empty() ? "untitled" : name_; }
  BOOL HasPrintOptions() override { return options; }
  BOOL IsPrintable() override { return printable; }
  BOOL OnBeginPrintSelection() override {
    ++selections;
    return TRUE;
  }
  BOOL OnCancelPrintSelection() override {
    ++cancels;
    return TRUE;
  }
  void BeginPrinting(winlite::HDC, SqzPrintInfo* info) override {
    ++begun;
    info->printDialogData->nMinPage = 1;
    info->printDialogData->nMaxPage = static_cast<WORD>(pages_);
  }
  void PrintPage(winlite::HDC dc, SqzPrintInfo* info) override {
    printed.push_back(info->currentPage);
    if (watched) watchedEnabled.push_back(winlite::IsWindowEnabled(watched));
    if (!statusCaption.empty())
      statusOutputs.push_back(winlite::GetDlgItemText(winlite::FindWindow(statusCaption), kStatusOutput));
    const winlite::RECT frame = {40, 60, info->drawRect.right - 40, info->drawRect.bottom - 40};
    std::string title;
    GetPrintTitle(title);
    winlite::DrawText(dc, title, {frame.left, frame.top - 16, frame.right, frame.top - 2}, winlite::DT_LEFT);
    winlite::FrameRect(dc, frame, display::Color::Rgb(0, 0, 0));
  }
  void EndPrinting(winlite::HDC, SqzPrintInfo*) override { ++ended; }
  void PreparePage(winlite::HDC, SqzPrintInfo*) override {}
  BOOL AddPrintOptionPages(mfclite::CPropertySheet*) override { return TRUE; }
  BOOL RemovePrintOptionPages(mfclite::CPropertySheet*) override { return TRUE; }

  BOOL printable = TRUE;
  BOOL options = TRUE;
  int selections = 0;
  int cancels = 0;
  int begun = 0;
  int ended = 0;
  std::vector<unsigned> printed;
  // A window whose enabled state each page records.
  winlite::HWND watched = nullptr;
  std::vector<bool> watchedEnabled;
  // The caption of the job's status dialog, whose output line each page records.
  static constexpr int kStatusOutput = 8026;
  std::string statusCaption;
  std::vector<std::string> statusOutputs;

 private:
  std::string name_;
  unsigned pages_;
};
