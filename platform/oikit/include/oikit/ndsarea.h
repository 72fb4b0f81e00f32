// ndsarea.h - the kit's scrolled drawing area of four parts over a 32-bit document
#pragma once
#include "oikit/ndwgt.h"

// A drawing area over a document in 32-bit coordinates, in four parts: 0 the top-left
// corner, 1 the data part (scrolls both ways), 2 the column header above it (scrolls with
// x), 3 the row header at its left (scrolls with y). The view is the document point at the
// data part's top-left corner. A change of view.x sends 170, of view.y 171 (data: the
// NDRect32 view: its origin and the data part's extent).
class NDSArea : public NDWgt {
public:
  static constexpr int kNfyHScroll = 170;
  static constexpr int kNfyVScroll = 171;
  NDSArea();
  static NDRClas* Class();
  static NDRes* OiNew(const NDResConstruct* construct);

  // The sizes of the headers: the row header's width and the column header's height.
  void SetHeaderSizes(int rowHeaderWidth, int columnHeaderHeight);
  void SetDocExtent(std::int32_t width, std::int32_t height);
  // The view: its origin in the document and the data part's extent.
  NDRect32 GetView() const;
  // Moves the view origin, limited to the document; sends 170 and/or 171 for what changed.
  void ScrollTo(std::int32_t x, std::int32_t y);
  // Scrolls the view by dx, dy and redraws (the data part moved as one rectangle).
  void DrawScrollRect(std::int32_t dx, std::int32_t dy);
  // A part's box in the widget; an empty box for a part other than 0 to 3.
  NDRect16 GetPartBox(int part) const;
  // Maps a document rectangle to the widget for a part: text gets the mapped rectangle,
  // clip its intersection with the part's box. 0 when they do not meet (or a bad part).
  int Rect32PartToRects(const NDRect32& doc, int part, NDRect16* text, NDRect16* clip) const;
  // Hand scrolling: while the left button is held the document follows the mouse.
  void HandScrollCurs();

  void NfyRedraw(display::Canvas& canvas) override;
  // Draws one part; the canvas is clipped to the part's box. Derived areas draw here.
  virtual void NfyDrawPart(display::Canvas& canvas, int part, const NDRect16& box);

protected:
  NDSArea(NDRClas* klass, const NDResConstruct* construct);

private:
  std::int32_t mViewX = 0;
  std::int32_t mViewY = 0;
  std::int32_t mDocW = 0;
  std::int32_t mDocH = 0;
  int mRowHeader = 0;
  int mColumnHeader = 0;
};
