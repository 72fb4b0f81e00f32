// gpibvisa.cpp - the GPIB board through VISA
#include "busadapter/gpibvisa.h"

#include <algorithm>
#include <cctype>

#include "gpibboard/logfile.h"
#include "gpibsim/visa.h"

namespace {

constexpr ViUInt32 kOpenTimeoutMs = 3000;
constexpr char kCloseFailed[] = "Cannot Close the Device Session: ";
constexpr char kOpenFailed[] = "Cannot Open %s: ";

// The most recent status of any object's VISA call.
ViStatus lastStatus = VI_SUCCESS;

}  // namespace

std::mutex CGPIB_Visa::m_gpibLock;

CGPIB_Visa::CGPIB_Visa() : resourceName_{} { lastStatus = VI_SUCCESS; }

CGPIB_Visa::~CGPIB_Visa() {
  CleanUp();
  Log("Visa class deleted");
}

bool CGPIB_Visa::Check(std::int32_t status, const std::string& lead) {
  lastStatus = status;
  if (status >= VI_SUCCESS) return true;
  if (log_ != nullptr && status != VI_ERROR_TMO) {
    char description[256] = {};
    viStatusDesc(resourceManager_, status, description);
    Log(lead + description);
  }
  return false;
}

bool CGPIB_Visa::SetAttribute(std::uint32_t attribute, std::uint64_t value, const std::string& lead) {
  return Check(viSetAttribute(session_, attribute, value), lead);
}

bool CGPIB_Visa::ConfigureSession(int address) {
  const std::string primaryFailed = FormatLogLine("Cannot Set primary address %d: ", address);
  if (!SetAttribute(VI_ATTR_GPIB_PRIMARY_ADDR, static_cast<ViAttrState>(address), primaryFailed))
    return false;
  if (!SetAttribute(VI_ATTR_GPIB_SECONDARY_ADDR, VI_NO_SEC_ADDR, "Cannot Set secondary address <NONE>: "))
    return false;
  primaryAddress_ = address;
  return SetAttribute(VI_ATTR_SEND_END_EN, VI_TRUE, "Cannot Set \"Send EOT after each write\": ");
}

int CGPIB_Visa::Init(const std::string& interfaceText, const std::string& addressText) {
  std::string name = BeforeComma(interfaceText, "ERROR");
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  const std::string resource = name + "::INTFC";
  primaryAddress_ = 0;
  Log(FormatLogLine("Try to Open %s in non-commander mode", resource.c_str()));
  lastStatus = viOpenDefaultRM(&resourceManager_);
  if (lastStatus < VI_SUCCESS) {
    Log("Cannot open default RM Session -> Give Up");
    return 0;
  }
  const std::string openFailed = FormatLogLine(kOpenFailed, resource.c_str());
  if (!Check(viOpen(resourceManager_, resource.c_str(), VI_NO_LOCK, kOpenTimeoutMs, &session_),
             openFailed))
    return 0;
  const std::size_t kept = std::min(resource.size(), sizeof resourceName_ - 1);
  resource.copy(resourceName_, kept);
  resourceName_[kept] = '\0';
  const int address = LeadingNumber(addressText);
  if (!ConfigureSession(address)) return 0;
  SetSessionInfo(FormatLogLine("NI-VISA: %s is open, p-address = %d", resourceName_, address));
  return 1;
}

void CGPIB_Visa::CleanUp() {
  Check(viClose(session_), kCloseFailed);
  session_ = 0;
  Check(viClose(resourceManager_), kCloseFailed);
  resourceManager_ = 0;
}

bool CGPIB_Visa::SetTermChar(int character) {
  if (character == -1) return SetAttribute(VI_ATTR_TERMCHAR_EN, VI_FALSE, "Cannot Disable TERMCHAR usage: ");
  const std::string setFailed = FormatLogLine("Cannot Set TERMCHAR=0x%2X: ", static_cast<unsigned>(character));
  if (!SetAttribute(VI_ATTR_TERMCHAR, static_cast<ViAttrState>(character), setFailed)) return false;
  return SetAttribute(VI_ATTR_TERMCHAR_EN, VI_TRUE, "Cannot Enable TERMCHAR usage: ");
}

int CGPIB_Visa::ReadFrom(Dstring& message, bool& received, unsigned long& count) {
  received = false;
  StartMessage(message);
  for (;;) {
    ViUInt32 got = 0;
    const ViStatus status = viRead(session_, reinterpret_cast<unsigned char*>(readBuffer_), kReadChunk, &got);
    count = got;
    if (!Check(status, "Error occured when reading: ") && status != VI_ERROR_TMO) return status;
    if (!Running()) return status;
    if (status >= VI_SUCCESS) received = true;
    if (TakeChunk(message, count, status == VI_SUCCESS || status == VI_SUCCESS_TERM_CHAR)) return status;
  }
}

int CGPIB_Visa::WriteTo(Dstring& answer, long& offset, unsigned long& count) {
  const long from = WriteStart(answer, offset);
  ViUInt32 taken = 0;
  const ViStatus status = viWrite(session_, reinterpret_cast<const unsigned char*>(answer.c_str()) + from,
                                  static_cast<ViUInt32>(static_cast<long>(answer.length()) - from), &taken);
  count = taken;
  Check(status, "Error occured when writing: ");
  return status;
}

int CGPIB_Visa::SetTimeout(int milliseconds) {
  const std::string failed = FormatLogLine("Cannot Set the TimeOut to %dms: ", milliseconds);
  return SetAttribute(VI_ATTR_TMO_VALUE, static_cast<ViAttrState>(milliseconds), failed) ? 1 : 0;
}

int CGPIB_Visa::ClearError() {
  ViStatus opened;
  {
    std::lock_guard<std::mutex> hold(m_gpibLock);
    Check(viClose(session_), kCloseFailed);
    session_ = 0;
    opened = viOpen(resourceManager_, resourceName_, VI_NO_LOCK, kOpenTimeoutMs, &session_);
  }
  const std::string openFailed = FormatLogLine(kOpenFailed, resourceName_);
  if (!Check(opened, openFailed)) return 0;
  ConfigureSession(primaryAddress_);
  return 0;
}

bool CGPIB_Visa::NeedToRestart(int) { return lastStatus < VI_SUCCESS && lastStatus != VI_ERROR_TMO; }
