// headlessbackend.cpp - surfaces without peers and the services of the headless backend
#include "display/headless.h"
#include "display/image.h"

namespace display {

HeadlessSurface::HeadlessSurface(const SurfaceSpec& spec, const Rect& screen)
    : id_(spec.id), box_(spec.box), title_(spec.title), role_(spec.role), owner_(spec.owner), sizable_(spec.sizable) {
  if (role_ == SurfaceRole::Dialog && !spec.placed) box_ = CentredBox(box_, owner_ ? owner_->Geometry() : screen, screen);
}

Canvas& HeadlessSurface::BeginPaint() {
  ++paints_;
  canvas_ = RecordingCanvas();
  return canvas_;
}

Image HeadlessSurface::Grab() const { return {}; }

// A headless surface that the backend can find by id while it lives.
class HeadlessBackend::TrackedSurface : public HeadlessSurface {
public:
  TrackedSurface(HeadlessBackend& backend, const SurfaceSpec& spec, const Rect& screen)
      : HeadlessSurface(spec, screen), backend_(backend) {
    backend_.surfaces_[spec.id] = this;
  }
  ~TrackedSurface() override { backend_.surfaces_.erase(Id()); }
  void Raise() override {
    HeadlessSurface::Raise();
    backend_.raised_.push_back(Id());
  }

private:
  HeadlessBackend& backend_;
};

HeadlessBackend::HeadlessBackend() = default;
HeadlessBackend::~HeadlessBackend() = default;

HeadlessSurface* HeadlessBackend::SurfaceOf(int id) const {
  auto it = surfaces_.find(id);
  return it == surfaces_.end() ? nullptr : it->second;
}

std::vector<HeadlessSurface*> HeadlessBackend::SurfacesOf(SurfaceRole role) const {
  std::vector<HeadlessSurface*> found;
  for (const auto& [id, surface] : surfaces_)
    if (surface->Role() == role) found.push_back(surface);
  return found;
}

std::unique_ptr<Surface> HeadlessBackend::CreateSurface(const SurfaceSpec& spec) {
  if (spec.role == SurfaceRole::Child) return nullptr;
  return std::make_unique<TrackedSurface>(*this, spec, screens_.Extent(0));
}

std::unique_ptr<PrintTarget> HeadlessBackend::CreatePrintTarget() {
  return std::make_unique<RecordingPrintTarget>();
}

}  // namespace display
