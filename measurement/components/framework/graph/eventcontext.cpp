// eventcontext.cpp - registering GL event handlers by key and dispatching an event to them
#include "qzframework/graph/qzGLEventContext.h"

#include <algorithm>
#include <iterator>

#include "winlite/types.h"

namespace NqzTools {

std::string& IqzGLEventContext::GetText() {
  MergePending();
  return text_;
}

std::string& IqzGLEventContext::AddLine() {
  MergePending();
  return pending_;
}

void IqzGLEventContext::MergePending() {
  if (text_.empty()) text_ = pending_;
  else if (!pending_.empty()) text_ += "\n" + pending_;
  pending_.clear();
}

bool IqzGLEventContext::IsHit(std::uint32_t name) const {
  const auto hit = hits_.find(name);
  return name != 0 && hit != hits_.end() && !hit->second.empty();
}

void IqzGLEventContext::Begin(std::int32_t message, std::uint32_t wParam, std::uint32_t lParam) {
  message_ = message;
  lParam_ = lParam;
  wParam_ = wParam;
  hitName_ = 0;
  x_ = winlite::GET_X_LPARAM(lParam);
  y_ = winlite::GET_Y_LPARAM(lParam);
  cursor_ = nullptr;
  menu_.RemoveAllItems();
  text_.clear();
  pending_.clear();
  hits_.clear();
}

namespace {

void Expand(std::vector<CqzGLEventContext::Key>& keys, std::int32_t message, std::uint32_t bits,
            std::uint32_t rest) {
  if (!rest) {
    keys.emplace_back(message, bits);
    return;
  }
  const std::uint32_t lowest = rest & (~rest + 1);
  Expand(keys, message, bits, rest & ~lowest);
  Expand(keys, message, bits | lowest, rest & ~lowest);
}

}  // namespace

std::vector<CqzGLEventContext::Key> CqzGLEventContext::ExpandKeys(std::int32_t message, std::uint32_t required,
                                                                  std::uint32_t optional) {
  std::vector<Key> keys;
  Expand(keys, message, required, optional & ~required);
  return keys;
}

bool CqzGLEventContext::AttachHandler(IqzGLEventNotification* handler, std::int32_t message, std::uint32_t required,
                                      std::uint32_t optional) {
  if (!handler) return false;
  for (const Key& key : ExpandKeys(message, required, optional)) globalNotifiers_[key].Connect(handler);
  return true;
}

bool CqzGLEventContext::DetachHandler(IqzGLEventNotification* handler, std::int32_t message, std::uint32_t required,
                                      std::uint32_t optional) {
  if (!handler) return false;
  for (const Key& key : ExpandKeys(message, required, optional)) globalNotifiers_[key].Disconnect(handler);
  return true;
}

bool CqzGLEventContext::AttachItemHandler(std::uint32_t name, IqzGLEventNotification* handler,
                                          std::int32_t message, std::uint32_t required, std::uint32_t optional) {
  if (!name || !handler) return false;
  for (const Key& key : ExpandKeys(message, required, optional)) {
    itemNames_[key].insert(name);
    itemNotifiers_[name][key].Connect(handler);
  }
  return true;
}

bool CqzGLEventContext::DetachItemHandler(std::uint32_t name, IqzGLEventNotification* handler,
                                          std::int32_t message, std::uint32_t required, std::uint32_t optional) {
  if (!name) return false;
  for (const Key& key : ExpandKeys(message, required, optional)) {
    itemNames_[key].erase(name);
    itemNotifiers_[name][key].Disconnect(handler);
  }
  return true;
}

void CqzGLEventContext::Dispatch(std::int32_t message, std::uint32_t wParam, std::uint32_t lParam, int* handled) {
  bool reached = false;
  Begin(message, wParam, lParam);
  if (hitTest_) viewPoint_ = hitTest_->WindowToGraph(x_, y_);
  const Key key(message, wParam);
  Notifier& global = globalNotifiers_[key];
  reached = !global.Partners().empty();
  global.Notify(this);
  const std::set<std::uint32_t>& names = itemNames_[key];
  if (!names.empty() && hitTest_) {
    std::vector<CqzGLHitRecord> records;
    hitTest_->HitTest(records, this);
    std::set<std::uint32_t> hitNames;
    for (CqzGLHitRecord& record : records) {
      if (record.names.empty()) continue;
      hitNames.insert(record.names.front());
      hits_[record.names.front()].push_back(std::move(record));
    }
    std::vector<std::uint32_t> notify;
    std::set_intersection(names.begin(), names.end(), hitNames.begin(), hitNames.end(), std::back_inserter(notify));
    for (std::uint32_t name : notify) {
      hitName_ = name;
      Notifier& notifier = itemNotifiers_[name][key];
      reached = reached || !notifier.Partners().empty();
      notifier.Notify(this);
    }
  }
  if (!cursor_) cursor_ = winlite::LoadCursor(nullptr, winlite::IDC_ARROW);
  if (handled) *handled = reached ? 1 : 0;
}

}  // namespace NqzTools
