// qtsurface.h - the surface of one top-level window in the Qt backend
#pragma once
#include <memory>
#include <string>

#include "display/backend.h"

namespace display {

class QtPump;

class QtSurface : public Surface {
public:
  QtSurface(int id, const Rect& box, const std::string& title, QtPump& pump);
  ~QtSurface() override;
  void SetGeometry(const Rect& box) override;
  void SetTitle(const std::string& title) override;
  void SetVisible(bool visible) override;
  void SetMinimized(bool minimized) override;
  void SetCursorShape(int shape) override;
  Canvas& BeginPaint() override;
  void EndPaint() override;
  Image Grab() const override;

private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace display
