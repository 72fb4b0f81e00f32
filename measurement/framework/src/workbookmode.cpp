// workbookmode.cpp - whether the main frame shows its windows as tabs, kept under the Setup key
#include "framework/qzWorkbookMode.h"

#include "framework/qzRegistryPaths.h"
#include "qzcommon/qzRegKey.h"

bool ReadWorkbookMode() {
  CqzRegKey setup(HKEY_CURRENT_USER);
  DWORD mode = 0;
  if (!setup.Open(RegistryPaths::kSetupKey) || !setup.GetDWordValue("Workbook Mode", mode)) return false;
  return mode != 0;
}

void WriteWorkbookMode(bool tabs) {
  CqzRegKey setup(HKEY_CURRENT_USER);
  if (setup.Create(RegistryPaths::kSetupKey)) setup.SetDWordValue("Workbook Mode", tabs ? 1 : 0);
}
