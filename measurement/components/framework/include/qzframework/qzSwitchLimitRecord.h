// qzSwitchLimitRecord.h - a component's pass/fail switches and limits in its stream: one byte
// per switch and each limit framed by its class tag, in an order the component gives
#pragma once

#include <array>
#include <cstddef>

#include "qzframework/persist/qzFramedItem.h"
#include "qzframework/persist/qzPersistItem.h"
#include "qzframework/persist/qzStreamFields.h"
#include "winlite/wintypes.h"

// One persisted member: a switch or a limit, by its index.
struct CqzSwitchOrLimit {
  bool isSwitch;
  int index;
};

// The entries of a component's order, from its switch and limit enumerators.
template <class SwitchEnum>
constexpr CqzSwitchOrLimit SwitchEntry(SwitchEnum which) {
  return {true, int(which)};
}
template <class LimitEnum>
constexpr CqzSwitchOrLimit LimitEntry(LimitEnum which) {
  return {false, int(which)};
}

// Writes (save) or reads the members in order; the first failing status ends it at once, an
// exception becomes E_FAIL.
// The order names every switch and limit once.
template <class Limit, std::size_t N, std::size_t SwitchCount, std::size_t LimitCount>
HRESULT PersistSwitchesAndLimits(IStream* stream, bool save, const CqzSwitchOrLimit (&order)[N],
                                 std::array<bool, SwitchCount>& switches, std::array<Limit, LimitCount>& limits,
                                 const char* limitTag) {
  static_assert(N == SwitchCount + LimitCount, "the order names every switch and limit once");
  try {
    for (const CqzSwitchOrLimit& member : order) {
      HRESULT hr = S_OK;
      if (member.isSwitch) {
        bool& on = switches[std::size_t(member.index)];
        hr = save ? NqzPersist::WriteBool(stream, on) : NqzPersist::ReadBool(stream, on);
      } else {
        CqzFramedItem<Limit> framed{limits[std::size_t(member.index)]};
        hr = save ? CqzPersistItem::Save(stream, FALSE, 0, framed, limitTag)
                  : CqzPersistItem::Load(stream, 0, framed, limitTag);
      }
      if (FAILED(hr)) return hr;
    }
    return S_OK;
  } catch (...) {
    return E_FAIL;
  }
}
