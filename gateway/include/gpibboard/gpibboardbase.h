// gpibboardbase.h - what every GPIB board class keeps alike: buffers, log, run flag, texts
#pragma once

#include "basetypes/dstring.h"
#include "gpibboard/gpibdevice.h"

// The board classes' shared state and the operations that only store or hand it out, and the
// assembly of a program message from board chunks. A message is capped at 64 MiB: the rest up
// to its end is dropped, the message comes back empty and one log line says so.
class GpibBoardBase : public CGpibDevice {
public:
  static constexpr int kReadChunk = 1024;
  static constexpr unsigned long kMessageCap = 64UL * 1024 * 1024;

  void SetRunIndicator(const std::atomic<int>* run) override { run_ = run; }
  void ClearStrings(Dstring& message, Dstring& answer) override;
  void SetLogFile(CLogFile* log) override { log_ = log; }
  char* GetSessionInfo() override { return sessionInfo_; }

protected:
  GpibBoardBase();
  bool Running() const { return run_ == nullptr || run_->load() != 0; }
  void Log(const std::string& text);
  // Empties message and scratch before a message is read.
  void StartMessage(Dstring& message);
  // Adds count bytes of the read buffer to the message (NUL bytes included); when the chunk
  // ended the message, a message past the cap is emptied and logged once, and true returned.
  bool TakeChunk(Dstring& message, unsigned long count, bool ended);
  // Where a write of the answer from offset starts: the offset, at most the answer's length.
  static long WriteStart(const Dstring& answer, long offset);
  void SetSessionInfo(const std::string& text);

  char readBuffer_[kReadChunk];
  Dstring scratch_;
  CLogFile* log_ = nullptr;
  const std::atomic<int>* run_ = nullptr;
  char sessionInfo_[1024];
  bool overLength_ = false;
};

// The leading decimal digits of a text; 0 without any.
int LeadingNumber(const std::string& text);
// The part before the first comma; fallback when the text has none.
std::string BeforeComma(const std::string& text, const std::string& fallback);
