// settingtransfer.h - what the open and export dialogs share: the cable-delay choice as two
// flags, their transfer buffer and their dialog base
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

// A setting or file name with its cable-delay choice.
struct SettingTransferBuffer {
  Dstring mName;
  CableDelayFlags mFlags;
};

// A setting name from the file picker without the store's folder in front ("Settings\" or
// "Settings/").
Dstring SettingWithoutFolder(const Dstring& name);

// A dialog of module "MainWin" with a name field and the three cable-delay radio buttons
// ("RButCableDelayYes", "RButCableDelayNo", "RButCableDelayOnly") in a panel.
class MainWinSettingTransfer : public NDWin {
public:
  virtual void HitPButCancel();
  virtual void HitPButHelp();
  void NfyInit() override;

protected:
  MainWinSettingTransfer(const char* window, const char* nameField, const char* panel,
                         SettingTransferBuffer* buffer);
  // Runs the dialog modally: its buffer after OK, null after Cancel.
  SettingTransferBuffer* Run();
  Dstring Name() const;
  void ShowName(const Dstring& name);
  // The buffer takes the name field and the radio buttons; the dialog ends with it.
  void Accept();
  NDWgt* NameField() const;

private:
  bool Selected(const char* button) const;
  void Select(const char* button, bool selected);
  const char* mNameField;
  const char* mPanel;
  SettingTransferBuffer* mBuffer;
};
