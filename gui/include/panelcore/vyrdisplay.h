// vyrdisplay.h - display widgets: the arrow and the splitter bar that resizes its neighbours
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/geometry.h"
#include "oikit/ndwgt.h"
#include "panelcore/vyrkitclass.h"

class NDCursor;

// Directions of an arrow, clockwise from up.
enum VyrArrowType : std::uint16_t {
  VyrArrowUp = 0, VyrArrowUpRight, VyrArrowRight, VyrArrowDownRight,
  VyrArrowDown, VyrArrowDownLeft, VyrArrowLeft, VyrArrowUpLeft
};

// What an arrow draws in its box: the line and the filled heads (start point, then the two
// wing points). Empty when there is nothing to draw.
struct VyrArrowShape {
  bool draws = false;
  display::Point lineFrom;
  display::Point lineTo;
  std::vector<std::vector<display::Point>> heads;
};

// The arrow in a box of width by height: type, margins left, top, right, bottom, which heads,
// head size and angle in degrees.
VyrArrowShape VyrArrowLayout(int width, int height, unsigned type, const int margins[4], bool startHead,
                             bool endHead, unsigned size, unsigned angle);

class VyrArrow : public VyrKitClass<VyrArrow, NDWgt> {
  friend class VyrKitClass<VyrArrow, NDWgt>;

public:
  VyrArrow();
  VyrArrow(const char* module, const char* name);
  static void CppRegister();
  static NDPFld OiFields[];

  VyrArrowType GetType() const { return VyrArrowType(mType); }
  void SetType(VyrArrowType type) { mType = type; }
  unsigned int HasStartArrow() const { return mStartArrow; }
  unsigned int HasEndArrow() const { return mEndArrow; }
  void SetStartArrow(unsigned int on) { mStartArrow = on ? 1 : 0; }
  void SetEndArrow(unsigned int on) { mEndArrow = on ? 1 : 0; }
  unsigned char GetArrowSize() const { return static_cast<unsigned char>(mArrowSize); }
  unsigned char GetArrowAngle() const { return static_cast<unsigned char>(mArrowAngle); }
  void SetArrowSize(unsigned char size) { mArrowSize = size; }
  void SetArrowAngle(unsigned char angle) { mArrowAngle = angle; }
  NDPoint16 GetInnerBoxOri() const { return {mInnerOriX, mInnerOriY}; }
  NDPoint16 GetInnerBoxEnd() const { return {mInnerEndX, mInnerEndY}; }
  void SetInnerBoxOri(const NDPoint16& p) { mInnerOriX = p.x, mInnerOriY = p.y; }
  void SetInnerBoxEnd(const NDPoint16& p) { mInnerEndX = p.x, mInnerEndY = p.y; }

  void NfyRedraw(display::Canvas& canvas) override;

protected:
  VyrArrow(NDRClas* klass, const NDResConstruct* construct);

private:
  std::int16_t mInnerOriX = 0;
  std::int16_t mInnerOriY = 0;
  std::int16_t mInnerEndX = 0;
  std::int16_t mInnerEndY = 0;
  unsigned char mStartArrow = 0;
  unsigned char mEndArrow = 0;
  std::uint16_t mArrowSize = 0;
  std::uint16_t mArrowAngle = 0;
  std::uint16_t mType = 0;
};

// A bar between sibling widgets: dragging it grows the widgets above (left of) it and shrinks
// the ones below (right of) it, each keeping more than 10 pixels. It is horizontal (moves up
// and down) when lower than wide.
class VyrSplit : public VyrKitClass<VyrSplit, NDWgt> {
  friend class VyrKitClass<VyrSplit, NDWgt>;

public:
  VyrSplit();
  VyrSplit(const char* module, const char* name);
  ~VyrSplit() override;
  VyrSplit(const VyrSplit&) = delete;
  VyrSplit& operator=(const VyrSplit&) = delete;
  static void CppRegister();
  static NDPFld OiFields[];

  void AddTLString(const char* name) { mTLConnects.items.emplace_back(name ? name : ""); }
  void AddBRString(const char* name) { mBRConnects.items.emplace_back(name ? name : ""); }
  // Replace the list by the lines of text (a carriage return after a line feed is skipped).
  void SetTLStrings(const char* text) { SplitLines(text, mTLConnects.items); }
  void SetBRStrings(const char* text) { SplitLines(text, mBRConnects.items); }
  // The names joined by line feeds.
  std::string GetTLStrings() const { return JoinLines(mTLConnects.items); }
  std::string GetBRStrings() const { return JoinLines(mBRConnects.items); }
  const NDCursor* GetCursor(bool horizontal) const { return horizontal ? mCursHorz.get() : mCursVert.get(); }

  void NfyMouseClick(NDEventRec* event) override;
  void NfySetCursor(NDEventRec* event) override;

protected:
  VyrSplit(NDRClas* klass, const NDResConstruct* construct);

private:
  static void SplitLines(const char* text, std::vector<std::string>& names);
  static std::string JoinLines(const std::vector<std::string>& names);
  void LoadCursors();
  bool IsHorizontal() const { return GetBox().ext.y < GetBox().ext.x; }
  std::vector<NDWgt*> Named(const NDStrList& names) const;
  void Drag();

  NDStrList mTLConnects;
  NDStrList mBRConnects;
  std::unique_ptr<NDCursor> mCursHorz;
  std::unique_ptr<NDCursor> mCursVert;
};
