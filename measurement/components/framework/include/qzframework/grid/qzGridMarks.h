// qzGridMarks.h - the 14 x 14 pictures the results grids show in their cells: the fail mark (a
// red disc with a white cross), the checked and empty boxes of the Show column, the grey box of a
// show box that cannot be used, the small clock face of a clock terminal and a reset button,
// released and pressed
#pragma once

namespace winlite {
struct GdiObject;
using HBITMAP = GdiObject*;
}  // namespace winlite
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;

// The marks of one grid, painted by Create and deleted with the set.
class CqzGridMarkSet {
 public:
  CqzGridMarkSet() = default;
  CqzGridMarkSet(const CqzGridMarkSet&) = delete;
  CqzGridMarkSet& operator=(const CqzGridMarkSet&) = delete;
  ~CqzGridMarkSet() { Delete(); }

  // 24-bit sections compatible with the screen; marks made before are deleted first.
  void Create();
  void Delete();

  winlite::HBITMAP Fail() const { return fail_; }
  winlite::HBITMAP Checked() const { return checked_; }
  winlite::HBITMAP Empty() const { return empty_; }
  winlite::HBITMAP Grey() const { return grey_; }
  winlite::HBITMAP Clock() const { return clock_; }
  winlite::HBITMAP ResetReleased() const { return resetReleased_; }
  winlite::HBITMAP ResetPressed() const { return resetPressed_; }

  // Publishes the picture of bitmap, when it is one of the set's marks, as the bitmap resource id
  // of the marks' module (for printing, which loads cell pictures from resources).
  bool Resource(winlite::HBITMAP bitmap, int id, HINSTANCE& module) const;

 private:
  winlite::HBITMAP fail_ = nullptr;
  winlite::HBITMAP checked_ = nullptr;
  winlite::HBITMAP empty_ = nullptr;
  winlite::HBITMAP grey_ = nullptr;
  winlite::HBITMAP clock_ = nullptr;
  winlite::HBITMAP resetReleased_ = nullptr;
  winlite::HBITMAP resetPressed_ = nullptr;
};
