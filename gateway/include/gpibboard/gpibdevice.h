// gpibdevice.h - the GPIB gateway's board interface: one GPIB board acting as a device
#pragma once

#include <atomic>
#include <string>

class CLogFile;
class Dstring;

// The gateway reads program messages from the board and writes answers to it through these
// thirteen operations, in this order; each board class implements them. Failures are results,
// statuses and log lines, never exceptions.
//   board->SetLogFile(&log);
//   board->SetRunIndicator(&run);
//   if (board->Init("GPIB0,cmdr", "5")) board->ReadFrom(message, received, count);
class CGpibDevice {
public:
  // Opens the board as a device at the primary address (decimal text); non-zero when open.
  virtual int Init(const std::string& interfaceText, const std::string& addressText) = 0;
  virtual void CleanUp() = 0;
  // Installs the bus-event handler where the board offers one.
  virtual bool InstallIRQHandler() = 0;
  // -1: reads end only with END.
  virtual bool SetTermChar(int character) = 0;
  // Empties the message and reads chunks of at most 1024 bytes until the message has ended, the
  // board failed or the run indicator dropped to 0. Returns the status of the last board call.
  virtual int ReadFrom(Dstring& message, bool& received, unsigned long& count) = 0;
  // Writes the answer from offset to its end with END on the last byte; count gets what the
  // board took. The caller advances the offset.
  virtual int WriteTo(Dstring& answer, long& offset, unsigned long& count) = 0;
  virtual int SetTimeout(int milliseconds) = 0;
  // Closes the session and opens it again as Init did.
  virtual int ClearError() = 0;
  // True when the preceding transfer failed so that ClearError must come first.
  virtual bool NeedToRestart(int status) = 0;
  virtual void SetRunIndicator(const std::atomic<int>* run) = 0;
  virtual void ClearStrings(Dstring& message, Dstring& answer) = 0;
  virtual void SetLogFile(CLogFile* log) = 0;
  // Empty before a successful Init; owned by the board object.
  virtual char* GetSessionInfo() = 0;
  virtual ~CGpibDevice();
};
