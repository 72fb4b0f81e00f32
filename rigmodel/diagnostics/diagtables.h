// diagtables.h - the firmware properties behind the diagnosis commands of modules and connectors
#pragma once

// Module properties by op-21 sub code; null where the sub code has its own handling.
inline constexpr int kDiagModuleRowCount = 4;
extern const char* const kDiagModuleProperties[kDiagModuleRowCount];

// Connector entries of op 22: entry e serves sub code e, or e - 1 when its delay suffix is 2.
struct DiagConnectorEntry {
  const char* property;  // null: the sub code has its own handling
  unsigned long delay;   // 0 none, 1 or 2 the delay suffix it serves
};
inline constexpr int kDiagConnectorRowCount = 14;
extern const DiagConnectorEntry kDiagConnectorEntries[kDiagConnectorRowCount];

// Read-only connector diagnostics, from op-22 query sub code 15 on.
inline constexpr int kFirstDiagReadOnly = 15;
inline constexpr int kDiagReadOnlyCount = 10;
extern const char* const kDiagReadOnlyProperties[kDiagReadOnlyCount];
// The read-only row of a query sub code and delay suffix; -1 outside the table.
int DiagReadOnlyRow(int subCode, unsigned long delay);

// The property of a calibration-table identifier that names its own; null for the others,
// which go to the calibration table with the identifier appended.
const char* OwnCalibrationTable(unsigned long identifier);
