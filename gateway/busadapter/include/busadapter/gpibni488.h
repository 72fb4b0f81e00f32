// gpibni488.h - the GPIB board through the NI-488.2 driver, as a device in non-controller mode
#pragma once

#include "gpibboard/gpibboardbase.h"

// Reads until END, writes with END on the last byte, counts a time-out (EABO) as no failure and
// reopens the interface after any other. The driver library is bound on the first call.
//   CGPIB_ni488 board;
//   board.Init("GPIB1,cmdr", "7");  // "NI-488.2: GPIB1 is in non-controller mode, p-address = 7"
class CGPIB_ni488 : public GpibBoardBase {
public:
  CGPIB_ni488();
  CGPIB_ni488(const CGPIB_ni488&) = default;
  CGPIB_ni488& operator=(const CGPIB_ni488&) = default;
  ~CGPIB_ni488() override;

  // True when the NI-488.2 driver library could be loaded.
  static bool DriverInstalled();
  // The time-out code for milliseconds; -1 above 1,000,000 ms (the board keeps its time-out).
  static int TimeoutCode(int milliseconds);

  int Init(const std::string& interfaceText, const std::string& addressText) override;
  void CleanUp() override;
  bool InstallIRQHandler() override { return true; }
  bool SetTermChar(int) override { return true; }
  int ReadFrom(Dstring& message, bool& received, unsigned long& count) override;
  int WriteTo(Dstring& answer, long& offset, unsigned long& count) override;
  int SetTimeout(int milliseconds) override;
  int ClearError() override;
  bool NeedToRestart(int status) override;

private:
  int board_ = -1;
  int primaryAddress_ = 0;
  char interfaceName_[1024];
};
