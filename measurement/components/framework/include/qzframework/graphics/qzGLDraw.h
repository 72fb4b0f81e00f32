// qzGLDraw.h - the drawable interface of every GL item and the lists that build a frame's tree
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace NqzTools {

// Base of every GL item. Draw runs the item's first pass (its work and the state it sets up for
// what follows), DrawOverlay its second pass (undoing that state); containers run the first pass
// in order and the second in reverse. A non-zero pick name is pushed on the name stack around
// each pass, so a selection pass reports the item.
class IqzGLDraw {
 public:
  virtual ~IqzGLDraw() = default;
  virtual bool Draw();
  virtual bool DrawOverlay();
  // Both passes; always true.
  virtual bool DrawAll();

  bool& Enabled() { return enabled_; }
  bool Enabled() const { return enabled_; }

  std::uint32_t pickName = 0;

 protected:
  virtual bool OnDraw() = 0;
  virtual bool OnDrawOverlay() { return false; }

 private:
  // One pass: skipped when disabled, inside the pick name when there is one.
  bool Pass(bool (IqzGLDraw::*pass)());
  bool enabled_ = true;
};

namespace gldraw {
// The GL calls of the list templates, kept out of this header.
void BeginPrimitive(std::uint32_t mode);
void EndPrimitive();
void MarkerStipple(bool on);
}  // namespace gldraw

// Borrowed items drawn in order; the list never deletes one, and one item may stand in several.
template <class T>
class CqzGLDrawEachList : public IqzGLDraw {
 public:
  void Append(T* item) { items_.push_back(item); }
  void Clear() { items_.clear(); }

 protected:
  bool OnDraw() override {
    for (T* item : items_) item->Draw();
    return true;
  }
  bool OnDrawOverlay() override {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) (*it)->DrawOverlay();
    return true;
  }

 private:
  std::vector<T*> items_;
};

// Copies of items held by value, drawn like CqzGLDrawEachList. Append, then configure the stored
// copy through Last().
template <class T>
class CqzGLDrawEachOwnedList : public IqzGLDraw {
 public:
  void Append(const T& item) { items_.push_back(item); }
  T& Last() { return items_.back(); }
  void Clear() { items_.clear(); }
  std::vector<T>& Items() { return items_; }

 protected:
  bool OnDraw() override {
    for (T& item : items_) item.Draw();
    return true;
  }
  bool OnDrawOverlay() override {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) it->DrawOverlay();
    return true;
  }

 private:
  std::vector<T> items_;
};

// The same storage, each item drawn completely, the most recently appended first.
template <class T>
class CqzGLDisplayEachOwnedList : public CqzGLDrawEachOwnedList<T> {
 protected:
  bool OnDraw() override {
    auto& items = this->Items();
    for (auto it = items.rbegin(); it != items.rend(); ++it) it->DrawAll();
    return true;
  }
  bool OnDrawOverlay() override { return false; }
};

// A list bracketed by glBegin/glEnd of one primitive: complete only after both passes, so it is
// drawn with DrawAll.
template <class L>
class CqzGLBeginEnd : public L {
 public:
  explicit CqzGLBeginEnd(std::uint32_t mode) : mode_(mode) {}

 protected:
  bool OnDraw() override {
    gldraw::BeginPrimitive(mode_);
    L::OnDraw();
    return true;
  }
  bool OnDrawOverlay() override {
    L::OnDrawOverlay();
    gldraw::EndPrimitive();
    return true;
  }

 private:
  std::uint32_t mode_;
};

// The axis markers of a graph, one array per line axis (0 x, 1 y, 2 z), drawn dashed.
template <class M, class V = std::vector<M>>
class CqzGLMarkerCollection : public IqzGLDraw {
 public:
  // Stores a copy in its line axis's array; earlier references into that array may move.
  M& Add(const M& marker) {
    V& markers = Markers(marker.LineAxis());
    markers.push_back(marker);
    return markers.back();
  }
  V& Markers(int axis) { return markers_[Clamp(axis)]; }

 protected:
  bool OnDraw() override {
    gldraw::MarkerStipple(true);
    for (V& markers : markers_)
      for (auto it = markers.rbegin(); it != markers.rend(); ++it) it->DrawAll();
    gldraw::MarkerStipple(false);
    return true;
  }

 private:
  static int Clamp(int axis) { return axis < 0 ? 0 : axis > 2 ? 2 : axis; }
  std::array<V, 3> markers_;
};

}  // namespace NqzTools
