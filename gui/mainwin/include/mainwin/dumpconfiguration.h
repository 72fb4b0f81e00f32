// dumpconfiguration.h - the dialog that chooses how detailed the system's configuration dump is
// and the file of the server's computer it goes to
#pragma once

#include <cstdint>

#include "basetypes/dstring.h"
#include "oikit/ndwin.h"

struct MainWinDumpConfigurationTransferBuffer {
  Dstring mFilename;
  std::int32_t mDetailed = 0;  // 1 detailed, 0 short
};

// Kit resource "MainWin"."DumpConfiguration". Its browse button keeps the folder it ended in
// under "DUMPCONFIG_PATH" of the system profile.
class MainWinDumpConfiguration : public NDWin {
public:
  explicit MainWinDumpConfiguration(MainWinDumpConfigurationTransferBuffer* buffer);
  // The buffer after OK, null after Cancel.
  static MainWinDumpConfigurationTransferBuffer* LoadProcess(MainWinDumpConfigurationTransferBuffer* buffer);

  virtual void HitPButBrowse();
  virtual void HitPButOK();
  virtual void HitPButCancel();
  void NfyInit() override;

private:
  MainWinDumpConfigurationTransferBuffer* mBuffer;
};
