// opensetting.h - the dialog that names a stored setting to open and what of it to load: the
// setting, the setting without its cable delays, or only its cable delays
#pragma once

#include "mainwin/settingtransfer.h"

struct OpenSettingTransferBuffer : SettingTransferBuffer {};

// Kit resource "MainWin"."OpenSetting".
class MainWinOpenSetting : public MainWinSettingTransfer {
public:
  explicit MainWinOpenSetting(OpenSettingTransferBuffer* buffer);
  // The buffer after OK, null after Cancel.
  static OpenSettingTransferBuffer* LoadProcess(OpenSettingTransferBuffer* buffer);

  virtual void HitPButBrowse();
  virtual void HitPButOk();
};
