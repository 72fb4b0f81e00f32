// cpreviewdc.cpp - the preview context over winlite's preview contexts
#include "mfclite/cpreviewdc.h"

#include "winlite/memdc.h"
#include "winlite/previewdc.h"

namespace mfclite {

// Owns a preview context made from a printer context and forwards output, scale and offset to it.
// SetAttribDC has to succeed first, as the other calls work on the context it creates.
CPreviewDC::~CPreviewDC() {
  if (m_hDC) winlite::DeleteDC(m_hDC);
}

bool CPreviewDC::SetAttribDC(winlite::HDC printer) {
  // The new context is made before the old one is deleted, so a failure leaves the object
  // unchanged. The printer context is only remembered and not deleted here.
  const winlite::HDC preview = winlite::CreatePreviewDC(printer);
  if (!preview) return false;
  if (m_hDC) winlite::DeleteDC(m_hDC);
  m_hDC = preview;
  m_hAttribDC = printer;
  return true;
}

void CPreviewDC::SetOutputDC(winlite::HDC output, const winlite::RECT& clip) {
  winlite::SetPreviewOutput(m_hDC, output, clip);
}

void CPreviewDC::ReleaseOutputDC() { winlite::SetPreviewOutput(m_hDC, nullptr, {}); }

void CPreviewDC::SetScaleRatio(int numerator, int denominator) {
  winlite::SetPreviewScale(m_hDC, numerator, denominator);
}

void CPreviewDC::SetTopLeftOffset(winlite::POINT topLeft) { winlite::SetPreviewOffset(m_hDC, topLeft); }

}  // namespace mfclite
