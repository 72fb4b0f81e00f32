// opensetting.h - the dialog that names a stored setting to open and what of it to load: the
// setting, the setting without its cable delays, or only its cable delays
#pragma once

#include <cstdint>

#include "basetypes/dstring.h"
#include "oikit/ndwin.h"

// The cable-delay option text ("YDEL", "NDEL" or "ODEL") as the dialogs' two flags, and back.
struct CableDelayFlags {
  std::int32_t mLoadSetting = 1;
  std::int32_t mLoadCableDelays = 1;
  static CableDelayFlags Of(const Dstring& option);
  // "YDEL" also for two cleared flags, which no dialog gives.
  const char* Option() const;
};

struct OpenSettingTransferBuffer {
  Dstring mSetting;
  CableDelayFlags mFlags;
};

// A setting name from the file picker without the store's folder in front ("Settings\" or
// "Settings/").
Dstring SettingWithoutFolder(const Dstring& name);

// Kit resource "MainWin"."OpenSetting".
class MainWinOpenSetting : public NDWin {
public:
  explicit MainWinOpenSetting(OpenSettingTransferBuffer* buffer);
  // The buffer after OK, null after Cancel.
  static OpenSettingTransferBuffer* LoadProcess(OpenSettingTransferBuffer* buffer);

  virtual void HitPButBrowse();
  virtual void HitPButOk();
  virtual void HitPButCancel();
  virtual void HitPButHelp();
  void NfyInit() override;

private:
  OpenSettingTransferBuffer* mBuffer;
};
