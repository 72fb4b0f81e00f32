// wexlgpibdevice.h - the GPIB board through the instrument I/O library
#pragma once

#include <string>

#include "gpibboard/gpibboardbase.h"

struct GatewayEngineState;

// Opens a commander session on the interface text, reads until END or the termination character,
// writes with END, and reopens the session after every failed transfer. Its bus-event handler
// turns a device clear into the engine's bus-event flag (message and answer dropped) and a beep;
// its error handler, installed for the process, shows library errors on the GPIB Monitor,
// time-outs excepted.
//   CWexlGpibDevice board(state);
//   board.Init("qxib7,cmdr", "14");  // "Commander on qxib7 Address: 14"
class CWexlGpibDevice : public GpibBoardBase {
public:
  explicit CWexlGpibDevice(GatewayEngineState& gateway);
  CWexlGpibDevice(const CWexlGpibDevice&) = delete;
  CWexlGpibDevice& operator=(const CWexlGpibDevice&) = delete;
  ~CWexlGpibDevice() override = default;

  int Init(const std::string& interfaceText, const std::string& addressText) override;
  void CleanUp() override;
  bool InstallIRQHandler() override;
  bool SetTermChar(int character) override;
  int ReadFrom(Dstring& message, bool& received, unsigned long& count) override;
  int WriteTo(Dstring& answer, long& offset, unsigned long& count) override;
  int SetTimeout(int milliseconds) override;
  int ClearError() override;
  bool NeedToRestart(int status) override { return status != 0; }

private:
  GatewayEngineState& gateway_;
  int session_ = 0;
  std::string interfaceText_;
};
