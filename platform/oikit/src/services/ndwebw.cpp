// ndwebw.cpp - the kit's HTML viewer: the file read, its title, drawn by the backend
#include "oikit/ndwebw.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "../kitstate.h"
#include "oikit/ndprint.h"
#include "../wgt/kitdraw.h"
#include "display/backend.h"
#include "display/canvas.h"

using namespace oikit_detail;

NDRes* NDWebW::OiNew(const NDResConstruct* c) { return new NDWebW(Class(), c); }

NDRClas* NDWebW::Class() {
  static NDRClas* klass = NDRClas::CPlusRegister("NDWebW", NDWebW::OiNew, NDResDelete, nullptr, NDWgt::Class(), nullptr);
  return klass;
}

NDWebW::NDWebW() : NDWebW(Class(), nullptr) {}
NDWebW::NDWebW(NDRClas* klass, const NDResConstruct* construct) : NDWgt(klass, construct) {}
NDWebW::NDWebW(const char* module, const char* name) : NDWgt(Class(), module, name) { ApplyKnownFields(); }

namespace {
std::string TitleOf(const std::string& html) {
  std::string lower = html;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  const size_t open = lower.find("<title>");
  const size_t close = open == std::string::npos ? open : lower.find("</title>", open);
  return close == std::string::npos ? "" : html.substr(open + 7, close - open - 7);
}
}  // namespace

int NDWebW::Load(const char* address) {
  mAddress = address ? address : "";
  const std::string document = mAddress.substr(0, mAddress.find('#'));
  const std::string path = document.rfind("file://", 0) == 0 ? document.substr(7) : document;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  const bool read = in && (text << in.rdbuf());
  if (read) {
    mHtml = text.str();
  } else {
    std::string shown;
    for (char c : mAddress) shown += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : std::string(1, c);
    mHtml = "<html><head><title>Not found</title></head><body><h1>Not found</h1><p>" + shown + "</p></body></html>";
  }
  mTitle = TitleOf(mHtml);
  Invalidate();
  return read ? 1 : 0;
}

std::string NDWebW::GetAnchor() const {
  const size_t hash = mAddress.find('#');
  return hash == std::string::npos ? "" : mAddress.substr(hash + 1);
}

int NDWebW::Print(const char* jobText) {
  if (mAddress.empty()) return 0;
  NDPrintJob job;
  if (!job.BeginOnDefaultPrinter(jobText ? jobText : mTitle.c_str())) return 0;
  // One A4 page in points, the page laid out within margins of 36 points.
  constexpr int kPageWidth = 595;
  constexpr int kPageHeight = 842;
  constexpr int kMargin = 36;
  display::Canvas* page = job.BeginPage(kPageWidth, kPageHeight);
  const display::Rect box{kMargin, kMargin, kPageWidth - 2 * kMargin, kPageHeight - 2 * kMargin};
  if (!Backend().DrawHtml(mHtml, box, *page)) page->Text(box, mTitle, display::text_flag::kLeft | display::text_flag::kTop);
  return job.End();
}

void NDWebW::NfyRedraw(display::Canvas& canvas) {
  const display::Rect box{0, 0, GetBox().ext.x, GetBox().ext.y};
  display::Fill fill;
  fill.fg = FieldColor();
  canvas.SetFill(fill);
  canvas.FillRect(box);
  if (!Backend().DrawHtml(mHtml, box, canvas)) {
    canvas.SetFont(&WgtFont(*this));
    canvas.SetTextColor(TextColor(true));
    canvas.Text({4, 4, box.w - 8, 20}, mTitle, display::text_flag::kLeft | display::text_flag::kTop | display::text_flag::kClip);
  }
  DrawBevel(canvas, box, true);
}
