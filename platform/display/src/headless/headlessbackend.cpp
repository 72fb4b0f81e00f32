// headlessbackend.cpp - surfaces without peers and the services of the headless backend
#include "display/headless.h"
#include "display/image.h"

namespace display {

HeadlessSurface::HeadlessSurface(int id, const Rect& box, std::string title)
    : id_(id), box_(box), title_(std::move(title)) {}

Canvas& HeadlessSurface::BeginPaint() {
  ++paints_;
  canvas_ = RecordingCanvas();
  return canvas_;
}

Image HeadlessSurface::Grab() const { return {}; }

// A headless surface that the backend can find by id while it lives.
class HeadlessBackend::TrackedSurface : public HeadlessSurface {
public:
  TrackedSurface(std::map<int, HeadlessSurface*>& index, int id, const Rect& box, std::string title)
      : HeadlessSurface(id, box, std::move(title)), index_(index) {
    index_[id] = this;
  }
  ~TrackedSurface() override { index_.erase(Id()); }

private:
  std::map<int, HeadlessSurface*>& index_;
};

HeadlessBackend::HeadlessBackend() = default;
HeadlessBackend::~HeadlessBackend() = default;

HeadlessSurface* HeadlessBackend::SurfaceOf(int id) const {
  auto it = surfaces_.find(id);
  return it == surfaces_.end() ? nullptr : it->second;
}

std::unique_ptr<Surface> HeadlessBackend::CreateSurface(int id, const Rect& box, const std::string& title) {
  return std::make_unique<TrackedSurface>(surfaces_, id, box, title);
}

std::unique_ptr<PrintTarget> HeadlessBackend::CreatePrintTarget() {
  return std::make_unique<RecordingPrintTarget>();
}

}  // namespace display
