// qzWorkbookMode.h - whether the main frame shows its windows as tabs, kept under the Setup key
#pragma once

// The DWORD "Workbook Mode": false when it was never written.
bool ReadWorkbookMode();
void WriteWorkbookMode(bool tabs);
