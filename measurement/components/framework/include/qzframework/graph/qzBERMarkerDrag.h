// qzBERMarkerDrag.h - the drag of a measurement graph's BER threshold marker: the sizing cursor
// over it, the move while a button is down and the threshold stored at the release; the component
// names its graph, the buttons a move drags with and which way the marker's line stands
//   class CqzDUTBERMarkerMouseEvent : public CqzBERMarkerDrag<CqzDUTDrawGraph> { ... };
//   drag.Bind(&graph);  drag.Attach();
#pragma once

#include <cstdint>

#include "qzModelLinkage.h"
#include "qzframework/graph/qzGLEventContext.h"

// The members are defined in qzBERMarkerDragImpl.h, instantiated once by each component.
template <class GraphT>
class CqzBERMarkerDrag : public NqzTools::CqzModelLinkageImpl<GraphT> {
 public:
  CqzBERMarkerDrag(const CqzBERMarkerDrag&) = delete;
  CqzBERMarkerDrag& operator=(const CqzBERMarkerDrag&) = delete;
  virtual ~CqzBERMarkerDrag() = default;

  // Names the marker and registers the hover, button and tooltip handlers.
  void Attach();
  void OnHover(NqzTools::IqzGLEventContext& event);
  void OnMouseDown(NqzTools::IqzGLEventContext& event);
  void OnMouseMove(NqzTools::IqzGLEventContext& event);
  void OnMouseUp(NqzTools::IqzGLEventContext& event);
  void OnToolTip(NqzTools::IqzGLEventContext&) {}
  // Moves the marker to a coordinate of its axis when it lies more than 0.001 away.
  void DragTo(double coordinate);
  bool IsOverMarker() const { return over_; }

 protected:
  // A move drags the marker only with the left button held, or with any button but the right.
  enum class DragButtons { kLeft, kAnyButRight };

  explicit CqzBERMarkerDrag(DragButtons buttons) : buttons_(buttons) {}

  // Whether the marker's line stands upright (the BER across), so that it moves sideways.
  virtual bool IsLineVertical() const { return false; }

 private:
  using Notification = NqzTools::IqzGLEventNotificationImpl<CqzBERMarkerDrag>;

  void SetCursor(NqzTools::IqzGLEventContext& event);
  // The keys the drag's move handler waits for.
  std::uint32_t DragRequiredKeys() const;

  DragButtons buttons_;
  Notification mouseUp_;
  Notification mouseDown_;
  Notification mouseMove_;
  Notification hover_;
  Notification toolTip_;
  bool over_ = false;
};
