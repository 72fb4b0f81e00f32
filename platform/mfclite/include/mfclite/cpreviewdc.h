// cpreviewdc.h - the print preview's context: answers as the printer (its attribute context)
// and draws on the screen (its output context), scaled to the page on screen
#pragma once

#include "winlite/types.h"

namespace mfclite {

//   CPreviewDC preview;
//   preview.SetAttribDC(printer);
//   preview.SetOutputDC(paint, pageBox);
//   preview.SetScaleRatio(1, 4);
//   object.PrintPage(preview.m_hDC, ...);
//   preview.ReleaseOutputDC();
class CPreviewDC {
 public:
  CPreviewDC() = default;
  ~CPreviewDC();
  CPreviewDC(const CPreviewDC&) = delete;
  CPreviewDC& operator=(const CPreviewDC&) = delete;

  // The printer whose page, resolution and colours the context answers with; false when it
  // is not a context.
  bool SetAttribDC(winlite::HDC printer);
  // Drawing goes onto output from now on, clipped to clip (output pixels).
  void SetOutputDC(winlite::HDC output, const winlite::RECT& clip);
  void ReleaseOutputDC();
  // Printer pixels times numerator / denominator are screen pixels.
  void SetScaleRatio(int numerator, int denominator);
  // Where the printer's pixel (0, 0) lies on the output.
  void SetTopLeftOffset(winlite::POINT topLeft);

  // What the printable object draws into; null before SetAttribDC.
  winlite::HDC m_hDC = nullptr;
  winlite::HDC m_hAttribDC = nullptr;
};

}  // namespace mfclite
