// propertytables.h - the property-name tables that bind command sub codes to firmware properties
#pragma once

// One row of a property table: the firmware property a command sets or reads, what a write
// of it asks of the transaction end, and where it exists.
struct PropertyRow {
  const char* property;
  unsigned actions;       // the PropertyAction bits
  int kind;               // connector table: connector-type mask; system table: signal index
  const char* stopStart;  // read for kStopStartProperty; null when the row has none
  const char* halted;     // read for kHaltedProperty; null when the row has none
};

// Action bits of a row, applied when the property is written.
enum PropertyAction : unsigned {
  kRequestPause = 0x01,        // stop and restart the system around the transaction end
  kSequenceChanged = 0x02,     // the sequence counts as changed
  kNotWhileRunning = 0x04,     // refused while the system runs
  kStopStartProperty = 0x10,   // the row's stop/start property decides the pause
  kHaltedProperty = 0x20,      // the row's while-halted property may refuse it while halted
  kSubSignal = 0x40,           // the property lives on a sub-signal of the pin
};

// Table selectors of the lookups.
constexpr int kConnectorTable = 0;
constexpr int kSystemTable = 1;

// Connector table: row = sub code of the port, terminal and connector commands.
constexpr int kConnectorRowCount = 105;
// System table: row r serves the configuration's set sub code r + 12.
constexpr int kSystemRowCount = 35;

extern const PropertyRow kConnectorRows[kConnectorRowCount];
extern const PropertyRow kSystemRows[kSystemRowCount];

// The sub-signal of a sub code whose row has kSubSignal; null for any other sub code.
const char* PinSuffixOf(int subCode);
