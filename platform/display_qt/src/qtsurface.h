// qtsurface.h - the surface of one desktop window in the Qt backend, with its role
#pragma once
#include <memory>
#include <string>

#include "display/backend.h"

class QWidget;

namespace display {

class QtPump;

// A frame or dialog is a Qt window the desktop decorates (a dialog transient for its owner), a
// popup a Qt::Popup and a tip a Qt::ToolTip; none is a child of another widget, so that each
// lives exactly as long as the kit keeps its surface.
class QtSurface : public Surface {
public:
  QtSurface(const SurfaceSpec& spec, const Rect& screen, QtPump& pump);
  ~QtSurface() override;
  SurfaceRole Role() const override { return role_; }
  Rect Geometry() const override;
  void SetGeometry(const Rect& box) override;
  void SetTitle(const std::string& title) override;
  void SetVisible(bool visible) override;
  void SetMinimized(bool minimized) override;
  void Raise() override;
  void SetCursorShape(int shape) override;
  void SetIcon(const Image& image) override;
  Canvas& BeginPaint() override;
  void EndPaint() override;
  Image Grab() const override;
  QWidget* Widget() const;

private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
  SurfaceRole role_;
  bool fixed_;  // the desktop may not size it
};

}  // namespace display
