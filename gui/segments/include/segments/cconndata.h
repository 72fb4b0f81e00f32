// cconndata.h - one connector of the deskew window: how it is addressed, labelled and placed,
// its front end and whether it takes part in the next measurement
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "basetypes/dstring.h"
#include "containers/rwcollectable.h"

// Kept by the deskew window in insertion order and read by index; equal only to itself.
//   CConnData entry(1, 2, 3, "0102003", "\"FE1\"", 0, 4, 0, 1);
//   entry.GetConnLabel();   // "C1 M2 C3"
//   entry.GetDsBaseName();  // ":<handle>:CGR1:MOD2:CONN3"
class CConnData : public RWCollectable {
public:
  // No front end: the front end text is this empty quoted text.
  static constexpr const char* kNoFrontend = "\"\"";

  CConnData(std::uint16_t clockGroup, std::uint16_t module, std::uint16_t connector, const Dstring& connectorName,
            const Dstring& frontend, std::uint16_t frame, std::uint16_t slot, int terminalConnected, int generator);
  ~CConnData() override;

  Dstring GetDsBaseName() const { return mDsBaseName; }
  Dstring GetConnLabel() const { return mConnLabel; }
  Dstring GetFrontend() const { return mFrontend; }

  // 0 no front end, 1 generator connector with a front end, 2 analyzer connector with one.
  int mKind;
  int mMeasSelection = 0;
  std::uint16_t mFrame;
  std::uint16_t mSlot;
  std::uint16_t mClockGroup;
  std::uint16_t mModule;
  std::uint16_t mConnector;
  int mTerminalConnected;
  int mGenerator;

private:
  Dstring mDsBaseName;
  Dstring mConnLabel;
  Dstring mFrontend;
};

// The label "C%d M%d C%d" of a connector name of seven digits (two of clock group, two of
// module, three of connector); a name that does not start so is labelled from the numbers.
Dstring ConnectorLabel(const Dstring& connectorName, unsigned clockGroup, unsigned module, unsigned connector);

// The deskew window's lists of connectors. The entries are shared: a measurement dialog keeps
// the ones it was opened with while a poll rebuilds the window's lists.
using CConnList = std::vector<std::shared_ptr<CConnData>>;
