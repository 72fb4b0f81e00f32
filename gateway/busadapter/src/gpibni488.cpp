// gpibni488.cpp - the GPIB board through the NI-488.2 driver
#include "busadapter/gpibni488.h"

#include <algorithm>

#include "gpibboard/logfile.h"
#include "gpibsim/ni488.h"
#include "ni488language.h"

namespace {

// Upper limits in ms of the time-out codes 6 (T3ms) to 17 (T1000s).
constexpr int kCodeLimits[] = {3, 10, 30, 100, 300, 1000, 3000, 10000, 30000, 100000, 300000, 1000000};
// The code is this number plus the index of the first limit that is not below the request. For 5
// ms, 3 is too small and 10 fits at index 1, so the code is 7; 0 ms gives 6.
constexpr int kFirstCode = 6;

}  // namespace

CGPIB_ni488::CGPIB_ni488() : interfaceName_{} {}

CGPIB_ni488::~CGPIB_ni488() {
  ni488::Onl(board_, 0);
  Log("Ni488 class deleted");
}

bool CGPIB_ni488::DriverInstalled() { return ni488::DriverPresent(); }

int CGPIB_ni488::TimeoutCode(int milliseconds) {
  for (int i = 0; i < static_cast<int>(sizeof kCodeLimits / sizeof kCodeLimits[0]); ++i)
    if (milliseconds <= kCodeLimits[i]) return kFirstCode + i;
  return -1;
}

int CGPIB_ni488::Init(const std::string& interfaceText, const std::string& addressText) {
  // The name must be followed by a comma: "GPIB1,cmdr" gives "GPIB1", while "GPIB1" alone gives an
  // empty name.
  const std::string name = BeforeComma(interfaceText, "");
  board_ = -1;
  primaryAddress_ = 0;
  Log(FormatLogLine("Try to Open %s in non-commander mode", name.c_str()));
  board_ = ni488::Find(name.c_str());
  if (ni488::Err() != 0) return 0;
  // The name is kept, cut to the buffer if need be, because ClearError finds the interface again
  // by it.
  const std::size_t kept = std::min(name.size(), sizeof interfaceName_ - 1);
  name.copy(interfaceName_, kept);
  interfaceName_[kept] = '\0';
  const int address = LeadingNumber(addressText);
  if (ni488::Pad(board_, address) & kIbstaErr) return 0;
  // The address is stored only once the driver has accepted it, and ClearError sets it again after
  // reopening.
  primaryAddress_ = address;
  if (ni488::Rsc(board_, 0) & kIbstaErr) return 0;
  if (ni488::Eot(board_, 1) & kIbstaErr) return 0;
  SetSessionInfo(FormatLogLine("NI-488.2: %s is in non-controller mode, p-address = %d", name.c_str(), address));
  Log(FormatLogLine("Interface successfully opened: %s", sessionInfo_));
  return 1;
}

void CGPIB_ni488::CleanUp() { ni488::Onl(board_, 0); }

// Reads chunk by chunk until END, a failure other than a time-out, or Running() turning false.
// After a time-out the bytes that did arrive are added and reading goes on. On return count holds
// the size of the last chunk, not of the message.
int CGPIB_ni488::ReadFrom(Dstring& message, bool& received, unsigned long& count) {
  received = false;
  StartMessage(message);
  for (;;) {
    ni488::Rd(board_, readBuffer_, kReadChunk);
    const long got = ni488::Cntl();
    count = got > 0 ? static_cast<unsigned long>(got) : 0;
    const int status = ni488::Sta();
    const int error = ni488::Err();
    // A chunk cut short by a time-out has an error set, so it doesn't mark the message as received
    // by itself.
    if (error == 0 && count != 0) received = true;
    if ((status & kIbstaErr) && error != kIberrEabo) return error;
    if (!Running()) return error;
    if (TakeChunk(message, count, (status & kIbstaEnd) != 0)) return error;
  }
}

// The offset is not advanced here; count tells how many bytes the driver took. The result is the
// bare error bit, which a time-out sets as well, and NeedToRestart tells the two apart.
int CGPIB_ni488::WriteTo(Dstring& answer, long& offset, unsigned long& count) {
  const long from = WriteStart(answer, offset);
  ni488::Wrt(board_, answer.c_str() + from, static_cast<long>(answer.length()) - from);
  const long taken = ni488::Cntl();
  count = taken > 0 ? static_cast<unsigned long>(taken) : 0;
  return ni488::Sta() & kIbstaErr;
}

int CGPIB_ni488::SetTimeout(int milliseconds) {
  const int code = TimeoutCode(milliseconds);
  if (code >= 0) ni488::Tmo(board_, code);
  return ni488::Err();
}

int CGPIB_ni488::ClearError() {
  // The old handle is taken offline before the interface is found again, since board_ is
  // overwritten by the new one. Address and non-controller mode must then be set anew.
  ni488::Onl(board_, 0);
  board_ = ni488::Find(interfaceName_);
  ni488::Pad(board_, primaryAddress_);
  ni488::Rsc(board_, 0);
  return ni488::Err();
}

// The argument is ignored. The answer comes from the state left by the latest driver call, so ask
// before making another one.
bool CGPIB_ni488::NeedToRestart(int) {
  return (ni488::Sta() & kIbstaErr) != 0 && ni488::Err() != kIberrEabo;
}
