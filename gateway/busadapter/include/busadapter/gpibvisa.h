// gpibvisa.h - the GPIB board through VISA: its INTFC resource as a device
#pragma once

#include <cstdint>
#include <mutex>

#include "gpibboard/gpibboardbase.h"

// Reads until END or the termination character, writes with END on the last byte, logs every
// VISA failure with VISA's description of it (time-outs excepted) and reopens the interface
// session after a failure other than a time-out.
//   CGPIB_Visa board;
//   board.Init("gpib0,cmdr", "5");  // "NI-VISA: GPIB0::INTFC is open, p-address = 5"
class CGPIB_Visa : public GpibBoardBase {
public:
  CGPIB_Visa();
  CGPIB_Visa(const CGPIB_Visa&) = default;
  CGPIB_Visa& operator=(const CGPIB_Visa&) = default;
  ~CGPIB_Visa() override;

  int Init(const std::string& interfaceText, const std::string& addressText) override;
  void CleanUp() override;
  bool InstallIRQHandler() override { return true; }
  bool SetTermChar(int character) override;
  int ReadFrom(Dstring& message, bool& received, unsigned long& count) override;
  int WriteTo(Dstring& answer, long& offset, unsigned long& count) override;
  int SetTimeout(int milliseconds) override;
  int ClearError() override;
  bool NeedToRestart(int status) override;

  // Serialises the close and reopen of a session among all objects of the class.
  static std::mutex m_gpibLock;

private:
  // Stores the status as the class's last one; a failure other than a time-out is logged as the
  // lead text followed by VISA's description of the status. True for success.
  bool Check(std::int32_t status, const std::string& lead);
  bool SetAttribute(std::uint32_t attribute, std::uint64_t value, const std::string& lead);
  // Sets address, no secondary address and END on writes; false after a logged failure.
  bool ConfigureSession(int address);

  int primaryAddress_ = 0;
  char resourceName_[1024];
  std::uint32_t resourceManager_ = 0;
  std::uint32_t session_ = 0;
};
