// ndprint.cpp - the kit's print jobs on the backend's print target
#include "oikit/ndprint.h"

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
