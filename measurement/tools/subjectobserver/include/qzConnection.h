// qzConnection.h - a connection recorded on both of its ends, the building block of subjects,
// observers and gates
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace NqzTools {

// One end of a many-to-many link between objects of two kinds: each end keeps the set of its
// partners (a vector sorted by address: notifications walk it far more often than it changes),
// and connecting or disconnecting always changes both ends, so
// destroying either end leaves no trace of it on the other. Only objects of the classes built on
// it (observers, subjects and gates) are ends, hence the protected constructors.
template <class Self, class Partner>
class two_sided_connection {
 public:
  using Opposite = two_sided_connection<Partner, Self>;
  using PartnerSet = std::vector<Opposite*>;

  virtual ~two_sided_connection() { DisconnectAll(); }
  // Adds the source's partners; the partners already held stay.
  virtual two_sided_connection& operator=(const two_sided_connection& other) {
    if (this != &other) ConnectAll(PartnerSet(other.partners_));
    return *this;
  }
  virtual void OnConnect(Opposite*) {}
  virtual void OnConnect(Partner*) {}
  virtual void OnDisconnect(Opposite*) {}
  virtual void OnDisconnect(Partner*) {}

  bool Connect(Opposite* partner) {
    if (!AddPartner(partner)) return false;
    partner->AddPartner(this);
    return true;
  }
  bool Disconnect(Opposite* partner) {
    if (!RemovePartner(partner)) return false;
    partner->RemovePartner(this);
    return true;
  }
  bool AddPartner(Opposite* partner) {
    if (!partner) return false;
    try {
      auto at = std::lower_bound(partners_.begin(), partners_.end(), partner, std::less<>());
      if (at != partners_.end() && *at == partner) return false;
      partners_.insert(at, partner);
      Hook(partner, true);
      return true;
    } catch (...) {
      return false;
    }
  }
  bool RemovePartner(Opposite* partner) {
    if (!partner) return false;
    try {
      auto at = std::lower_bound(partners_.begin(), partners_.end(), partner, std::less<>());
      if (at == partners_.end() || *at != partner) return false;
      partners_.erase(at);
      Hook(partner, false);
      return true;
    } catch (...) {
      return false;
    }
  }
  bool ConnectAll(const PartnerSet& partners) {
    bool all = true;
    for (Opposite* partner : partners) all = Connect(partner) && all;
    return all;
  }
  bool DisconnectAll() {
    bool all = true;
    for (Opposite* partner : PartnerSet(partners_)) all = Disconnect(partner) && all;
    return all;
  }
  const PartnerSet& Partners() const { return partners_; }

 protected:
  two_sided_connection() = default;
  two_sided_connection(const two_sided_connection& other) { ConnectAll(other.partners_); }

 private:
  // A partner that is (still) a whole Partner object gets the typed hook.
  void Hook(Opposite* partner, bool connected) {
    if (Partner* typed = dynamic_cast<Partner*>(partner)) {
      if (connected) OnConnect(typed); else OnDisconnect(typed);
    } else {
      if (connected) OnConnect(partner); else OnDisconnect(partner);
    }
  }

  PartnerSet partners_;
};

}  // namespace NqzTools
