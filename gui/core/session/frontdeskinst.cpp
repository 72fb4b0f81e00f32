// frontdeskinst.cpp - the GUI's server connection: the command round trip and its log file
#include "panelcore/frontdeskinst.h"

#include <unistd.h>

#include <cstdlib>
#include <ctime>

#include "basetypes/conditionlist.h"
#include "basetypes/dstringlist.h"
#include "basetypes/lorvodebug.h"
#include "basetypes/vyrenvironment.h"
#include "oikit/ndalrtw.h"
#include "riglink/vyrinstrument.h"

riglink::VyrInstrument* FrontdeskInst::mInstrument = nullptr;
Dstring FrontdeskInst::mAppHandle;
std::FILE* FrontdeskInst::errorlog = nullptr;

namespace {

constexpr int kLocked = -19;
constexpr int kServerDied = -18;

void TraceNow(const LorvoDebug& trace) {
  if (!trace.Active()) return;
  const std::time_t now = std::time(nullptr);
  trace.o("%s", std::ctime(&now));
}

// The node that starts at at, up to the next colon or the end; at then stands after the colon.
Dstring NodeAt(const char*& at) {
  const char* start = at;
  while (*at != '\0' && *at != ':') ++at;
  const unsigned long length = static_cast<unsigned long>(at - start);
  if (*at == ':') ++at;
  return length == 0 ? Dstring("") : Dstring(start, length);
}

}  // namespace

void FrontdeskInst::Init() {
  if (errorlog != nullptr) std::fclose(errorlog);
  const Dstring path = VYREnvironment::GetEnv(VYRKESSLOGDIR) + "/frontdesk.log";
  errorlog = std::fopen(path.c_str(), "w");
  if (errorlog == nullptr) NDAlrtW::ShowInfo("Unable to create logfile");
  mInstrument = nullptr;
  mAppHandle = "";
}

void FrontdeskInst::End() {
  delete mInstrument;
  mInstrument = nullptr;
  if (errorlog != nullptr) std::fclose(errorlog);
  errorlog = nullptr;
}

int FrontdeskInst::IsConnectedToServer() {
  return mInstrument != nullptr && mInstrument->IsConnectedToServer() ? 1 : 0;
}

int FrontdeskInst::ListServerHostsAtPort(DstringList& hosts, unsigned short port,
                                         unsigned long timeoutMs) {
  if (mInstrument == nullptr) return -5;  // the client library's "not connected"
  return mInstrument->ListServerHostsAtPort(hosts, port, timeoutMs, 1);
}

Dstring FrontdeskInst::GetAppHandle() { return mAppHandle; }

void FrontdeskInst::SetAppHandle(const Dstring& handle) { mAppHandle = handle; }

void FrontdeskInst::Log(const char* line) {
  if (errorlog == nullptr) return;
  // Each line carries its local date and time, so that it can be matched with what happened.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
  std::fprintf(errorlog, "%s %s\n", stamp, line);
  std::fflush(errorlog);
}

int FrontdeskInst::Call(const Dstring& command, Dstring& answer, ConditionList& conditions) {
  return Call(mInstrument, command, answer, conditions);
}

int FrontdeskInst::Call(riglink::VyrInstrument* instrument, const Dstring& command,
                        Dstring& answer, ConditionList& conditions) {
  LorvoDebug trace("FrontdeskInst::Call ", "frontdeskinst,traffic");
  TraceNow(trace);
  if (trace.Active()) trace.o("Command : %s\n", command.c_str());
  int result = 0;
  if (instrument != nullptr) result = instrument->Call(command, answer);
  if (trace.Active()) {
    trace.o("Response: %s\n", answer.c_str());
    trace.o("Error   : %i\n\n", result);
  }
  if (result == 0 || result == kLocked) return result;
  if (result == kServerDied) {
    if (trace.Active()) trace.o("Error   : Server has terminated. Shutdown.\n");
    EndOnServerDeath();
  }
  GetErrors(instrument, GetHandleFromCommand(command), result, conditions);
  return result;
}

int FrontdeskInst::Probe(const Dstring& command, Dstring& answer) {
  LorvoDebug trace("FrontdeskInst::Probe ", "frontdeskinst,traffic");
  TraceNow(trace);
  if (mInstrument == nullptr) return 0;
  const int result = mInstrument->Call(command, answer);
  if (trace.Active()) trace.o("Command : %s\nResponse: %s\nError   : %i\n\n", command.c_str(), answer.c_str(), result);
  if (result == kServerDied) EndOnServerDeath();
  if (result > 0 && ClearErrorQueue(mInstrument, GetHandleFromCommand(command)) == kLocked) return kLocked;
  return result;
}

void FrontdeskInst::EndOnServerDeath() {
  Log("Server has terminated. Shutdown.");
  NDAlrtW::ShowInfo("The user interface will be terminated\nbecause the firmware server has died.");
  _exit(0);
}

Dstring FrontdeskInst::GetHandleFromCommand(const Dstring& command) {
  const char* at = command.c_str();
  if (*at == ':') ++at;
  Dstring first = NodeAt(at);
  Dstring upper = first;
  upper.toUpper();
  if (upper == "L" || upper == "VC" || upper == "RC" || upper == "SR") return NodeAt(at);
  first.toUpper();
  return first;
}

void FrontdeskInst::AppendUnsplitText(const Dstring& text, ConditionList& conditions) {
  conditions.append(Condition{0, ERROR, text});
  conditions.append(Condition{0, ERROR, "Unable to parse error message"});
}

void FrontdeskInst::GetErrors(riglink::VyrInstrument* instrument, const Dstring& handle,
                              int& code, ConditionList& conditions) {
  LorvoDebug trace("FrontdeskInst::GetErrors ", "frontdeskinst,traffic");
  TraceNow(trace);
  if (code > 0) {
    const Dstring query = ":" + handle + ":SYST:ERR?";
    for (;;) {
      Dstring answer;
      const int queried = instrument == nullptr ? 0 : instrument->Call(query, answer);
      if (queried == kLocked) {
        if (trace.Active()) trace.o("Error   : Locked\n");
        Log("Locked");
        code = kLocked;
        return;
      }
      if (queried != 0) {
        const Dstring text = instrument->GetErrMessage(-7);
        conditions.append(Condition{-7, ERROR, text});
        if (trace.Active()) trace.o("Error   : %s\n", text.c_str());
        Log(text.c_str());
        return;
      }
      if (std::atoi(answer.c_str()) == 0) return;
      if (trace.Active()) trace.o("Error   : %s\n", answer.c_str());
      Log(answer.c_str());
      Condition condition;
      if (ParseErrorMsg(answer, condition) == 0) {
        conditions.append(condition);
      } else {
        AppendUnsplitText(answer, conditions);
        if (trace.Active()) trace.o("Error   : Unable to parse error message\n");
        Log("Unable to parse error message");
      }
    }
  }
  if (code < 0) {
    riglink::VyrInstrument texts;
    const Dstring text = instrument != nullptr ? instrument->GetErrMessage(code) : texts.GetErrMessage(code);
    if (trace.Active()) trace.o("Error   : %s\n", text.c_str());
    Condition condition;
    if (ParseErrorMsg(text, condition) == 0)
      conditions.append(condition);
    else
      AppendUnsplitText(text, conditions);
  }
}

int FrontdeskInst::ClearErrorQueue(riglink::VyrInstrument* instrument, const Dstring& handle) {
  if (instrument == nullptr) return 0;
  const Dstring query = ":" + handle + ":SYST:ERR?";
  for (;;) {
    Dstring answer;
    const int result = instrument->Call(query, answer);
    if (result != 0 || std::atoi(answer.c_str()) == 0) return result;
  }
}

int FrontdeskInst::DisconnectFromServer(ConditionList& conditions) {
  if (mInstrument == nullptr) return 0;
  int result = mInstrument->DisconnectServer();
  if (result != 0) GetErrors(mInstrument, Dstring(), result, conditions);
  return result;
}
