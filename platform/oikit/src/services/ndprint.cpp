// ndprint.cpp - the kit's print jobs on the backend's print target
#include "oikit/ndprint.h"

#include <cstdlib>

#include "../kitstate.h"
#include "display/backend.h"
#include "display/canvas.h"
#include "display/services.h"

NDPrintJob::NDPrintJob() = default;
NDPrintJob::~NDPrintJob() = default;

int NDPrintJob::Begin(const char* path, const char* title) {
  if (mTarget || !path) return 0;
  auto target = oikit_detail::Backend().CreatePrintTarget();
  if (!target || !target->Open(path, title ? title : "")) return 0;
  mTarget = std::move(target);
  return 1;
}

int NDPrintJob::BeginOnDevice(const std::string& device, const char* title) {
  const std::string name = device.substr(0, device.find(','));
  if (name.rfind("pdf:", 0) == 0) return Begin(name.c_str() + 4, title);
  if (mTarget || name.empty()) return 0;
  auto target = oikit_detail::Backend().CreatePrinterTarget(name);
  if (!target || !target->Open(name, title ? title : "")) return 0;
  mTarget = std::move(target);
  return 1;
}

int NDPrintJob::BeginOnDefaultPrinter(const char* title) {
  return BeginOnDevice(NDGetProfileString("windows", "device", ",,,"), title);
}

display::Canvas* NDPrintJob::BeginPage(int width, int height) {
  if (!mTarget) return nullptr;
  EndPage();
  mInPage = true;
  display::Canvas& canvas = mTarget->BeginPage({0, 0, width, height});
  canvas.SetOrigin({0, 0});
  return &canvas;
}

void NDPrintJob::EndPage() {
  if (!mInPage) return;
  mInPage = false;
  mTarget->EndPage();
}

int NDPrintJob::End() {
  if (!mTarget) return 0;
  EndPage();
  return mTarget->Finish() ? 1 : 0;
}

int NDPrintJob::GetPageCount() const { return mTarget ? mTarget->PageCount() : 0; }

std::string NDGetProfileString(const char* section, const char* key, const char* def) {
  const std::string wanted = std::string(section ? section : "") + "/" + (key ? key : "");
  if (wanted != "windows/device") return def ? def : "";
  if (const char* printer = std::getenv("VYRKESSPRINTER"); printer != nullptr && *printer != '\0') return printer;
  const std::string name = oikit_detail::Backend().DefaultPrinterName();
  return name.empty() ? ",,," : name + ",,,";
}
