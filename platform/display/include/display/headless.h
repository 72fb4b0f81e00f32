// headless.h - the backend without a display: every canvas operation goes into a list
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "display/backend.h"
#include "display/canvas.h"
#include "display/image.h"
#include "display/services.h"

namespace display {

// One recorded canvas operation in window coordinates, with the state it was drawn with.
struct RecordedOp {
  enum class Kind { Line, Frame, Fill, Polygon, Text, Image, Clip, Unclip, Invalidate, Validate };
  Kind kind = Kind::Line;
  Rect box;                   // the box (Line: from in x,y and to in w,h as points)
  std::vector<Point> points;  // Polygon
  std::string text;           // Text
  int flags = 0;              // Text
  Pen pen;
  Fill fill;
  Color textColor;
  std::string font;  // the font file of Text
  int imageWidth = 0;
  int imageHeight = 0;
};

const char* OpKindName(RecordedOp::Kind kind);

// A canvas that records instead of drawing.
class RecordingCanvas : public Canvas {
public:
  std::vector<RecordedOp> ops;

protected:
  void DoLine(Point from, Point to) override;
  void DoFrameRect(const Rect& box) override;
  void DoFillRect(const Rect& box) override;
  void DoFillPolygon(const std::vector<Point>& points) override;
  void DoText(const Rect& box, std::string_view text, int flags,
              const std::vector<TextLine>& lines) override;
  void DoImage(const Rect& box, const Image& image) override;
  void DoClip(const Rect* box) override;
  void DoInvalidate(const Rect& box, bool valid) override;

private:
  RecordedOp Op(RecordedOp::Kind kind, const Rect& box) const;
};

// A surface without a peer: each paint starts a new recording. It keeps its role and owner as
// the desktop would see them; a dialog not placed is centred on its owner (or the screen).
class HeadlessSurface : public Surface {
public:
  HeadlessSurface(const SurfaceSpec& spec, const Rect& screen);
  int Id() const { return id_; }
  const Rect& Box() const { return box_; }
  SurfaceRole Role() const override { return role_; }
  const Surface* Owner() const { return owner_; }
  // Whether the desktop lets a person size it: a frame made sizable.
  bool Sizable() const { return sizable_ && role_ == SurfaceRole::Frame; }
  Rect Geometry() const override { return box_; }
  const std::string& Title() const { return title_; }
  bool Visible() const { return visible_; }
  bool Minimized() const { return minimized_; }
  int Paints() const { return paints_; }
  int CursorShape() const { return cursor_; }
  // Every shape it was given, in order (a cursor shown only for a while is seen here).
  const std::vector<int>& CursorShapesSet() const { return cursors_; }
  const Image& Icon() const { return icon_; }
  // The operations of the last paint.
  const std::vector<RecordedOp>& Ops() const { return canvas_.ops; }

  void SetGeometry(const Rect& box) override { box_ = box; }
  void SetTitle(const std::string& title) override { title_ = title; }
  void SetVisible(bool visible) override { visible_ = visible; }
  void SetMinimized(bool minimized) override { minimized_ = minimized; }
  void SetCursorShape(int shape) override {
    cursor_ = shape;
    cursors_.push_back(shape);
  }
  void SetIcon(const Image& image) override { icon_ = image; }
  // Raises are counted.
  void Raise() override { ++raises_; }
  int Raises() const { return raises_; }
  Canvas& BeginPaint() override;
  void EndPaint() override {}
  Image Grab() const override;

private:
  int id_;
  Rect box_;
  std::string title_;
  SurfaceRole role_;
  const Surface* owner_;
  bool sizable_;
  bool visible_ = false;
  bool minimized_ = false;
  int paints_ = 0;
  int cursor_ = 0;
  std::vector<int> cursors_;
  int raises_ = 0;
  Image icon_;
  RecordingCanvas canvas_;
};

// Windows without peers on a fake clock with injected input and a memory clipboard; one
// screen of 1920 x 1080.
class HeadlessBackend : public Backend {
public:
  HeadlessBackend();
  ~HeadlessBackend() override;
  FakeClock& Fake() { return clock_; }
  QueuePump& Queue() { return pump_; }
  // The live surface of an id, null when there is none.
  HeadlessSurface* SurfaceOf(int id) const;
  // The id of the newest live surface, 0 when none lives.
  int NewestSurface() const { return surfaces_.empty() ? 0 : surfaces_.rbegin()->first; }
  // The live surfaces of a role, by id.
  std::vector<HeadlessSurface*> SurfacesOf(SurfaceRole role) const;
  // The ids of the surfaces raised, in the order of their raises (the last one is on top).
  const std::vector<int>& Raised() const { return raised_; }
  void SetModifiersAtStart(int modifiers) { modifiersAtStart_ = modifiers; }

  using Backend::CreateSurface;
  std::unique_ptr<Surface> CreateSurface(const SurfaceSpec& spec) override;
  Clock& GetClock() override { return clock_; }
  EventPump& Pump() override { return pump_; }
  Clipboard& GetClipboard() override { return clipboard_; }
  const Screens& GetScreens() const override { return screens_; }
  std::unique_ptr<PrintTarget> CreatePrintTarget() override;
  int ModifiersAtStart() const override { return modifiersAtStart_; }
  // Beeps are counted.
  void Beep() override { ++beeps_; }
  int Beeps() const { return beeps_; }
  bool DrawHtml(const std::string&, const Rect&, Canvas&) override { return false; }

private:
  class TrackedSurface;
  FakeClock clock_;
  QueuePump pump_{clock_};
  MemoryClipboard clipboard_;
  Screens screens_{{{0, 0, 1920, 1080}}};
  std::map<int, HeadlessSurface*> surfaces_;
  std::vector<int> raised_;
  int modifiersAtStart_ = 0;
  int beeps_ = 0;
};

// Print pages recorded like windows.
class RecordingPrintTarget : public PrintTarget {
public:
  // Records the path and title; false when the path's folder cannot be written.
  bool Open(const std::string& path, const std::string& title) override;
  bool Finish() override { return true; }
  const std::string& Path() const { return path_; }
  const std::string& Title() const { return title_; }
  Canvas& BeginPage(const Rect& page) override;
  void EndPage() override {}
  int PageCount() const override { return int(pages_.size()); }
  const std::vector<RecordedOp>& Page(int index) const { return pages_.at(size_t(index))->ops; }

private:
  std::vector<std::unique_ptr<RecordingCanvas>> pages_;
  std::string path_;
  std::string title_;
};

}  // namespace display
