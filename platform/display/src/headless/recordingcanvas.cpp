// recordingcanvas.cpp - canvas operations recorded with their drawing state, and print pages
#include <unistd.h>

#include "display/font.h"
#include "display/headless.h"
#include "display/image.h"

namespace display {

const char* OpKindName(RecordedOp::Kind kind) {
  static const char* const names[] = {"Line", "Frame", "Fill", "Polygon", "Text",
                                      "Image", "Clip", "Unclip", "Invalidate", "Validate"};
  return names[int(kind)];
}

RecordedOp RecordingCanvas::Op(RecordedOp::Kind kind, const Rect& box) const {
  RecordedOp op;
  op.kind = kind;
  op.box = box;
  op.pen = GetPen();
  op.fill = GetFill();
  op.textColor = TextColor();
  return op;
}

void RecordingCanvas::DoLine(Point from, Point to) {
  ops.push_back(Op(RecordedOp::Kind::Line, {from.x, from.y, to.x, to.y}));
}

void RecordingCanvas::DoFrameRect(const Rect& box) { ops.push_back(Op(RecordedOp::Kind::Frame, box)); }

void RecordingCanvas::DoFillRect(const Rect& box) { ops.push_back(Op(RecordedOp::Kind::Fill, box)); }

void RecordingCanvas::DoFillPolygon(const std::vector<Point>& points) {
  RecordedOp op = Op(RecordedOp::Kind::Polygon, {});
  op.points = points;
  ops.push_back(std::move(op));
}

void RecordingCanvas::DoText(const Rect& box, std::string_view text, int flags,
                             const std::vector<TextLine>&) {
  RecordedOp op = Op(RecordedOp::Kind::Text, box);
  op.text = std::string(text);
  op.flags = flags;
  const Font* font = GetFont();
  op.font = font ? font->File() : FontEngine::Instance().Default().File();
  ops.push_back(std::move(op));
}

void RecordingCanvas::DoImage(const Rect& box, const Image& image) {
  RecordedOp op = Op(RecordedOp::Kind::Image, box);
  op.imageWidth = image.width;
  op.imageHeight = image.height;
  ops.push_back(std::move(op));
}

void RecordingCanvas::DoClip(const Rect* box) {
  ops.push_back(box ? Op(RecordedOp::Kind::Clip, *box) : Op(RecordedOp::Kind::Unclip, {}));
}

void RecordingCanvas::DoInvalidate(const Rect& box, bool valid) {
  ops.push_back(Op(valid ? RecordedOp::Kind::Validate : RecordedOp::Kind::Invalidate, box));
}

Canvas& RecordingPrintTarget::BeginPage(const Rect&) {
  pages_.push_back(std::make_unique<RecordingCanvas>());
  return *pages_.back();
}

bool RecordingPrintTarget::Open(const std::string& path, const std::string& title) {
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  if (path.empty() || path.back() == '/' || access(folder.c_str(), W_OK) != 0) return false;
  path_ = path;
  title_ = title;
  return true;
}

}  // namespace display
