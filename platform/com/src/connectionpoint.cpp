// connectionpoint.cpp - advise cookies, the sink list and its enumerator
#include <algorithm>
#include <utility>
#include <vector>

#include "com/connection.h"

namespace com {

namespace {

// A copy of the connections at the time it was made.
class ConnectionEnumerator : public Object<IEnumConnections> {
 public:
  explicit ConnectionEnumerator(std::vector<std::pair<ComPtr<IUnknown>, DWORD>> items) : items_(std::move(items)) {}

  HRESULT Next(ULONG count, CONNECTDATA* connections, ULONG* fetched) override {
    if (connections == nullptr) return E_POINTER;
    ULONG given = 0;
    for (; given < count && next_ < items_.size(); ++given, ++next_) {
      connections[given].pUnk = items_[next_].first.Get();
      connections[given].pUnk->AddRef();
      connections[given].dwCookie = items_[next_].second;
    }
    if (fetched != nullptr) *fetched = given;
    return given == count ? S_OK : S_FALSE;
  }
  HRESULT Skip(ULONG count) override {
    const std::size_t left = items_.size() - next_;
    next_ += std::min<std::size_t>(count, left);
    return count <= left ? S_OK : S_FALSE;
  }
  HRESULT Reset() override {
    next_ = 0;
    return S_OK;
  }
  HRESULT Clone(IEnumConnections** copy) override {
    if (copy == nullptr) return E_POINTER;
    auto* clone = new ConnectionEnumerator(items_);
    clone->next_ = next_;
    *copy = clone;
    return S_OK;
  }

 private:
  std::vector<std::pair<ComPtr<IUnknown>, DWORD>> items_;
  std::size_t next_ = 0;
};

}  // namespace

HRESULT ConnectionPoint::GetConnectionInterface(IID* iid) {
  if (iid == nullptr) return E_POINTER;
  *iid = iid_;
  return S_OK;
}

HRESULT ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container) {
  if (container == nullptr) return E_POINTER;
  *container = &container_;
  container_.AddRef();
  return S_OK;
}

HRESULT ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) {
  if (sink == nullptr || cookie == nullptr) return E_POINTER;
  *cookie = 0;
  ComPtr<IUnknown> answer;
  if (FAILED(sink->QueryInterface(iid_, answer.ReceiveVoid()))) return CONNECT_E_CANNOTCONNECT;
  connections_.push_back({answer, nextCookie_});
  *cookie = nextCookie_++;
  return S_OK;
}

HRESULT ConnectionPoint::Unadvise(DWORD cookie) {
  const auto found = std::find_if(connections_.begin(), connections_.end(),
                                  [cookie](const Connection& connection) { return connection.cookie == cookie; });
  if (found == connections_.end()) return CONNECT_E_NOCONNECTION;
  connections_.erase(found);
  return S_OK;
}

HRESULT ConnectionPoint::EnumConnections(IEnumConnections** connections) {
  if (connections == nullptr) return E_POINTER;
  std::vector<std::pair<ComPtr<IUnknown>, DWORD>> items;
  for (const Connection& connection : connections_) items.emplace_back(connection.sink, connection.cookie);
  *connections = new ConnectionEnumerator(std::move(items));
  return S_OK;
}

std::vector<ComPtr<IUnknown>> ConnectionPoint::Sinks() const {
  std::vector<ComPtr<IUnknown>> sinks;
  for (const Connection& connection : connections_) sinks.push_back(connection.sink);
  return sinks;
}

}  // namespace com
