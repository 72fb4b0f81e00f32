// printdoc.cpp - printer contexts whose pages go to a print target of the display backend
#include "winlite/printdoc.h"

#include <cstring>
#include <memory>
#include <string>

#include "display/backend.h"
#include "display/canvas.h"
#include "display/services.h"
#include "memdcregistry.h"
#include "winlite/gdi.h"
#include "winlite/memdc.h"
#include "winlite/window.h"

namespace winlite {

namespace {

// Runs print jobs page by page on a print target from the backend. StartDoc opens the target,
// StartPage makes a page current, EndPage closes it, and EndDoc or AbortDoc ends the job; without
// a running job these calls return SP_ERROR. Drawing goes to the current page with the context's
// pen, fill, font and text colour, and is lost while no page is open. The page measures 595 by 842
// units and the context reports 72 dots per inch, so one unit is one point.
constexpr POINT kA4Points = {595, 842};

// The context's canvas: hands every operation, with the drawing state, to the page of the
// running job, and drops it between pages.
class PrintJobCanvas : public display::Canvas {
 public:
  explicit PrintJobCanvas(std::string device) : device_(std::move(device)) {}

  bool Start(const DOCINFO& info) {
    if (target_) return false;
    const std::string output = info.lpszOutput ? info.lpszOutput : "";
    std::unique_ptr<display::PrintTarget> target;
    if (device_ == kPdfPrinter) {
      // This printer writes to the named output and has no device name to fall back on, so an
      // output is required.
      if (output.empty()) return false;
      target = Backend().CreatePrintTarget();
    } else {
      target = Backend().CreatePrinterTarget(device_);
    }
    const char* title = info.lpszDocName ? info.lpszDocName : "";
    if (!target || !target->Open(output.empty() ? device_ : output, title)) return false;
    // Stored only once opened, so a failed start leaves no job behind and StartDoc can be tried
    // again.
    target_ = std::move(target);
    return true;
  }
  bool BeginPage() {
    if (!target_ || page_) return false;
    // page_ only borrows a canvas from the target and is cleared whenever the page or the job
    // ends.
    page_ = &target_->BeginPage({0, 0, kA4Points.x, kA4Points.y});
    page_->SetOrigin({0, 0});
    return true;
  }
  bool FinishPage() {
    if (!page_) return false;
    target_->EndPage();
    page_ = nullptr;
    return true;
  }
  bool Finish() {
    if (!target_) return false;
    if (page_) FinishPage();
    const bool written = target_->Finish();
    // Kept even when finishing failed, replacing the previous job's target; target_ is empty
    // afterwards, so another job can start.
    written_ = std::move(target_);
    return written;
  }
  void Abort() {
    // Drops the job without calling Finish on its target; an earlier finished one stays in
    // written_.
    page_ = nullptr;
    target_.reset();
  }
  bool Running() const { return target_ != nullptr; }

  ABORTPROC abortProc = nullptr;
  const display::PrintTarget* Written() const { return written_.get(); }

 protected:
  void DoLine(display::Point from, display::Point to) override {
    if (Page()) page_->Line(from, to);
  }
  void DoFrameRect(const display::Rect& box) override {
    if (Page()) page_->FrameRect(box);
  }
  void DoFillRect(const display::Rect& box) override {
    if (Page()) page_->FillRect(box);
  }
  void DoFillPolygon(const std::vector<display::Point>& points) override {
    if (Page()) page_->FillPolygon(points);
  }
  void DoText(const display::Rect& box, std::string_view text, int flags,
              const std::vector<display::TextLine>&) override {
    if (Page()) page_->Text(box, text, flags);
  }
  void DoImage(const display::Rect& box, const display::Image& image) override {
    if (Page()) page_->DrawImage(box, image);
  }
  void DoClip(const display::Rect* box) override {
    // A clip set between pages does not reach the next page, so it has to be set after StartPage.
    if (!page_) return;
    if (box) {
      page_->SetClip(*box);
    } else {
      page_->ClearClip();
    }
  }
  void DoInvalidate(const display::Rect&, bool) override {}

 private:
  // The page with this canvas's drawing state; null between pages.
  display::Canvas* Page() {
    if (!page_) return nullptr;
    // Copied before each operation, so a pen chosen before StartPage or on an earlier page still
    // applies.
    page_->SetPen(GetPen());
    page_->SetFill(GetFill());
    page_->SetFont(GetFont());
    page_->SetTextColor(TextColor());
    return page_;
  }

  std::string device_;
  std::unique_ptr<display::PrintTarget> target_;
  std::unique_ptr<display::PrintTarget> written_;
  display::Canvas* page_ = nullptr;
};

PrintJobCanvas* JobOf(HDC dc) {
  return IsMemoryDC(dc) ? dynamic_cast<PrintJobCanvas*>(&dc->Canvas()) : nullptr;
}

}  // namespace

std::string GetDefaultPrinter() { return Backend().DefaultPrinterName(); }

HDC CreateDC(const char*, const char* device, const char*, const void*) {
  if (device == nullptr || *device == '\0') return nullptr;
  const HDC dc = AddContext(std::make_unique<PrintJobCanvas>(device), DT_RASPRINTER, kA4Points);
  SetDeviceResolution(dc, 72, 72);
  return dc;
}

int StartDoc(HDC dc, const DOCINFO* info) {
  PrintJobCanvas* job = JobOf(dc);
  return job && info && job->Start(*info) ? 1 : SP_ERROR;
}

int StartPage(HDC dc) {
  PrintJobCanvas* job = JobOf(dc);
  return job && job->BeginPage() ? 1 : SP_ERROR;
}

int EndPage(HDC dc) {
  PrintJobCanvas* job = JobOf(dc);
  if (!job || !job->FinishPage()) return SP_ERROR;
  // Asked after the page is closed; a zero answer discards the whole job, so a following EndDoc
  // also returns SP_ERROR.
  if (job->abortProc && !job->abortProc(dc, 0)) {
    job->Abort();
    return SP_ERROR;
  }
  return 1;
}

int EndDoc(HDC dc) {
  PrintJobCanvas* job = JobOf(dc);
  return job && job->Finish() ? 1 : SP_ERROR;
}

int AbortDoc(HDC dc) {
  PrintJobCanvas* job = JobOf(dc);
  if (!job || !job->Running()) return SP_ERROR;
  job->Abort();
  return 1;
}

int SetAbortProc(HDC dc, ABORTPROC proc) {
  PrintJobCanvas* job = JobOf(dc);
  if (!job) return SP_ERROR;
  // Stays in force for later jobs on this context; null switches the question off.
  job->abortProc = proc;
  return 1;
}

const display::PrintTarget* GetWrittenPrintTarget(HDC dc) {
  PrintJobCanvas* job = JobOf(dc);
  // The pointer lasts until another job is finished or the context is deleted; it is null before
  // the first job has finished.
  return job ? job->Written() : nullptr;
}

}  // namespace winlite
