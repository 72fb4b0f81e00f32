// realfield.cpp - real numbers in fields, in exponent form when they are tiny
#include "framegen/realfield.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "mfclite/ddx.h"
#include "winlite/window.h"

namespace {

constexpr std::size_t kFieldSize = 260;

void Exchange(mfclite::CDataExchange& dx, int id, double value, const char* tiny, const char* plain) {
  if (!dx.Active()) return;
  const winlite::HWND field = dx.PrepareCtrl(id);
  if (dx.m_bSaveAndValidate) {
    // The field is only checked: the pages keep their values in their own settings.
    if (winlite::GetWindowText(field).substr(0, kFieldSize - 1).empty()) dx.Fail("Please enter a number.");
    return;
  }
  // The threshold as the single-precision constant it is.
  const double magnitude = std::fabs(value);
  const bool isTiny = magnitude > 0 && magnitude < double(0.0001f);
  char text[kFieldSize];
  std::snprintf(text, sizeof text, isTiny ? tiny : plain, value);
  winlite::SetWindowText(field, text);
}

}  // namespace

void ExchangeReal(mfclite::CDataExchange& dx, int id, double& value) { Exchange(dx, id, value, "%1.3E", "%1.4f"); }

void ExchangeRealNoDecimals(mfclite::CDataExchange& dx, int id, double& value) {
  Exchange(dx, id, value, "%1.E", "%1.f");
}
