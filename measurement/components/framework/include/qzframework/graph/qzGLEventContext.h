// qzGLEventContext.h - the GL window's event context: mouse messages, the context-menu request
// and the tooltip request described for the handlers that graph items register, globally or
// for the item under the pointer
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "qzPopupMenu.h"
#include "qzframework/graph/qzGLNotification.h"
#include "qzframework/graphics/qzGLItems.h"
#include "winlite/pointer.h"

namespace NqzTools {

using CqzGLHitRecord = CqzGLRenderingMode::Hit;

// The pointer in the window's GL pixel coordinates (origin lower left).
struct CqzGLViewPoint {
  double x = 0;
  double y = 0;
};

// The tooltip text request, dispatched in place of a window message.
constexpr std::int32_t kGLToolTipRequest = -520;

class IqzGLEventContext;
using IqzGLEventNotification = IqzNotification<IqzGLEventContext>;
template <class Owner>
using IqzGLEventNotificationImpl = IqzNotificationEventImpl<IqzGLEventContext, Owner>;

// The hit test of the window that feeds the context.
class IqzGLDemandHitTest {
 public:
  virtual ~IqzGLDemandHitTest() = default;
  // The records of the named items under the event's point (a selection pass).
  virtual void HitTest(std::vector<CqzGLHitRecord>& out, IqzGLEventContext* context) = 0;
  virtual CqzGLViewPoint WindowToGraph(int x, int y) = 0;
};

// One event as handlers see it, and what they answer: a cursor, menu items, readout lines.
class IqzGLEventContext {
 public:
  virtual ~IqzGLEventContext() = default;

  std::int32_t GetMessage() const { return message_; }
  std::uint32_t GetWParam() const { return wParam_; }
  std::uint32_t GetLParam() const { return lParam_; }
  int GetX() const { return x_; }
  int GetY() const { return y_; }
  const CqzGLViewPoint& GetViewPoint() const { return viewPoint_; }
  // The pick name whose item handlers run; 0 while global handlers run.
  std::uint32_t GetHitName() const { return hitName_; }
  // The hit records under the current hit name.
  std::vector<CqzGLHitRecord>& GetHitRecords() { return hits_[hitName_]; }
  // Whether the event's pick pass found the named item (an item may leave the event to another
  // one it lies under).
  bool IsHit(std::uint32_t name) const;
  winlite::HCURSOR GetCursor() const { return cursor_; }
  void SetCursor(winlite::HCURSOR cursor) { cursor_ = cursor; }
  CqzDynamicPopupMenu& GetPopupMenu() { return menu_; }
  // The readout text, its lines joined by line breaks.
  std::string& GetText();
  // A new, empty line for the caller to fill.
  std::string& AddLine();

 protected:
  void Begin(std::int32_t message, std::uint32_t wParam, std::uint32_t lParam);
  void MergePending();

  std::int32_t message_ = 0;
  std::uint32_t lParam_ = 0;
  std::uint32_t wParam_ = 0;
  int x_ = 0, y_ = 0;
  CqzGLViewPoint viewPoint_;
  std::uint32_t hitName_ = 0;
  std::map<std::uint32_t, std::vector<CqzGLHitRecord>> hits_;
  winlite::HCURSOR cursor_ = nullptr;
  CqzDynamicPopupMenu menu_;
  std::string text_;
  std::string pending_;
};

// Registrations and dispatch. A registration names a message, the key-state bits that must be
// set and those that may be either; it stands for every key state that combination allows, and
// an event reaches the handlers of exactly its (message, key state).
class CqzGLEventContext : public IqzGLEventContext {
 public:
  using Key = std::pair<std::int32_t, std::uint32_t>;

  void SetHitTest(IqzGLDemandHitTest* hitTest) { hitTest_ = hitTest; }
  // False for a null handler.
  bool AttachHandler(IqzGLEventNotification* handler, std::int32_t message, std::uint32_t required,
                     std::uint32_t optional);
  bool DetachHandler(IqzGLEventNotification* handler, std::int32_t message, std::uint32_t required,
                     std::uint32_t optional);
  // False for a zero pick name (attaching: also for a null handler, which registers nothing).
  // Detaching stops every handler of the item for those keys.
  bool AttachItemHandler(std::uint32_t name, IqzGLEventNotification* handler, std::int32_t message,
                         std::uint32_t required, std::uint32_t optional);
  bool DetachItemHandler(std::uint32_t name, IqzGLEventNotification* handler, std::int32_t message,
                         std::uint32_t required, std::uint32_t optional);
  // Global handlers first, then those of the hit items in ascending name order; handled says
  // whether any handler was reached. Without a chosen cursor the arrow is set.
  void Dispatch(std::int32_t message, std::uint32_t wParam, std::uint32_t lParam, int* handled);

  // The keys a registration stands for, in registration order.
  static std::vector<Key> ExpandKeys(std::int32_t message, std::uint32_t required, std::uint32_t optional);

 private:
  using Notifier = CqzNotifier<IqzGLEventNotification>;

  std::map<Key, std::set<std::uint32_t>> itemNames_;
  std::map<std::uint32_t, std::map<Key, Notifier>> itemNotifiers_;
  std::map<Key, Notifier> globalNotifiers_;
  IqzGLDemandHitTest* hitTest_ = nullptr;
};

}  // namespace NqzTools
