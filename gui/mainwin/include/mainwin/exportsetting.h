// exportsetting.h - the dialog that names the file of the server's computer that the setting in
// force is written to, and what of it to write
#pragma once

#include "mainwin/settingtransfer.h"

struct ExportSettingTransferBuffer : SettingTransferBuffer {};

// Kit resource "MainWin"."ExportSetting". OK asks before an existing file is overwritten.
class MainWinExportSetting : public MainWinSettingTransfer {
public:
  explicit MainWinExportSetting(ExportSettingTransferBuffer* buffer);
  // The buffer after OK, null after Cancel.
  static ExportSettingTransferBuffer* LoadProcess(ExportSettingTransferBuffer* buffer);

  virtual void HitPButBrowse();
  virtual void HitPButOk();
};
