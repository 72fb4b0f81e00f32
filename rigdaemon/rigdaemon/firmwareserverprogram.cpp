// firmwareserverprogram.cpp - the firmware server program from start-up to its end
#include "rigdaemon/firmwareserverprogram.h"

#include "dutcablecheck.h"
#include "hostcallback.h"
#include "servesignals.h"

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "basetypes/heapreuse.h"
#include "basetypes/vyrenvironment.h"
#include "hwengine/drivers/capturefile.h"
#include "hwengine/drivers/simulateddut.h"
#include "hwengine/firmwareinterface/lumiprocess.h"
#include "procwatch/process_info.h"
#include "rigdaemon/vyrinstrumentmodel.h"
#include "rigmodel/vyrinstrument.h"
#include "rigserver/bytecount.h"
#include "rigserver/commandline.h"
#include "rigserver/firmwareserver.h"
#include "rigserver/serverlog.h"
#include "rigserver/serversettings.h"
#include "rigserver/startuperrors.h"
#include "rigtransports/transportset.h"
#include "rigwindow/serverwindownames.h"
#include "rigwire/portnumber.h"
#include "windowedserver.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char kProgramName[] = "rigdaemon";
// Named in the internal error dialog.
const char kSupportAddress[] = "support@velmora-technologies.com";
// Freed heap the server keeps for its next import or save rather than faulting it in again.
constexpr std::size_t kReusedHeapBytes = std::size_t{256} << 20;

// Takes the command line; false after logging what is wrong with it.
bool ReadCommandLine(int argc, char** argv, ServerSettings& settings, ServerLog& log) {
  std::vector<char*> rest;
  ConditionList conditions;
  const bool read = ParseServerSwitches(argc, argv, settings, rest, conditions) &&
                    VYREnvironment::Init(static_cast<int>(rest.size()), rest.data(), conditions) == 0;
  for (unsigned long i = 0; i < conditions.length(); ++i) log.Report(conditions[i]);
  return read;
}

// The single-instance check; false when this process is to end.
bool RegisterProcess(ServerLog& log) {
  const int refusal = ProcessInfo::Register();
  if (refusal == 0) return true;
  if (refusal == 1) {
    ProcessInfo::BringWindowsToTop();
    log.Report("RIGDAEMON_ALREADY_RUNNING");
  } else {
    log.Report("RIGDAEMON_PROCESS_REGISTRY_ERROR", {kProgramName, ProcessInfo::GetErrorStr(refusal)});
  }
  return false;
}

// The product name that begins the server's messages, and the server's title.
struct ProgramNames {
  const char* product;
  const char* title;
};

ProgramNames NamesOfThisProcess() {
  if (IsLumiFirmwareProcess() != 0) return {"Velmora S275x", "Velmora S275x Rev: NoVersion"};
  return {"Velmora 38605", "Velmora 38605"};
}

// The file that the environment variable names loaded, when it names one (the simulated device
// under test of VYRKESSDUT, the capture file of VYRKESSCAPTURE); false after logging why the
// file cannot be used.
bool LoadNamedFile(const char* variable, bool (*load)(const std::string&, std::string&),
                   const ProgramNames& names, ServerLog& log) {
  const char* path = std::getenv(variable);
  if (path == nullptr || *path == '\0') return true;
  std::string problem;
  if (load(path, problem)) return true;
  log.Report("RIGDAEMON_STARTUP_MESSAGE", {names.product, problem.c_str()});
  return false;
}

// The simulated device under test of the file the system description names, unless VYRKESSDUT
// named one, and its cables against the connected model's systems; false after logging why the
// file cannot be used or the cable that does not fit.
bool CheckedSimulatedDut(VyrInstrument& instrument, const ProgramNames& names, ServerLog& log) {
  const char* variable = std::getenv("VYRKESSDUT");
  std::string path = variable != nullptr ? variable : "";
  std::string problem;
  if (path.empty()) {
    path = simulateddut::NamedFile();
    if (!path.empty() && !simulateddut::Load(path, problem)) {
      log.Report("RIGDAEMON_STARTUP_MESSAGE", {names.product, problem.c_str()});
      return false;
    }
  }
  if (CheckSimulatedDutCables(instrument, problem)) return true;
  log.Report("RIGDAEMON_STARTUP_MESSAGE", {names.product, (path + ": " + problem).c_str()});
  return false;
}

// Serves the connected model until the ending; the exit code.
int Serve(VyrInstrument& instrument, InstrumentModel& model, ServerSettings settings, const ProgramNames& names,
          ServerLog& log) {
  const Dstring& portSetting = VYREnvironment::GetEnv(VYRKESSPORT);
  if (!rigwire::ParsePortNumber(portSetting.c_str(), settings.port)) {
    log.Report("RIGDAEMON_PORT_INVALID", {names.product, "VYRKESSPORT", portSetting});
    return 1;
  }
  FirmwareServer server(model, log);
  if (!server.Open(settings)) return 1;
  TransportSet transports(model, log, VYREnvironment::GetEnv(VYRKESSLOGDIR).c_str());
  transports.Open(server.Sockets(), server.Requests(), ReadRemoteAccess(), settings.listenAddress);
  server.OnClientTable([&transports] { transports.ReportClients(); });
  HostCallbackRegistration callback(transports);
  instrument.RegisterCallBackFct(ServerCallBackFct);
  ServeSignals signals(server);
  log.Report("RIGDAEMON_LISTENING",
             {names.title, settings.listenAddress.empty() ? "0.0.0.0" : settings.listenAddress.c_str(),
              DecimalText(server.Port())});
  if (!settings.window)
    server.Run();
  else if (!ServeInWindow(server, {names.product, std::string(names.title) + " - Firmware Server", kSupportAddress}, log))
    return 1;
  transports.Close(server.Sockets());
  log.Report("RIGDAEMON_ENDED", {names.title});
  return 0;
}

}  // namespace

int RunFirmwareServerProgram(int argc, char** argv) {
  KeepFreedHeapForReuse(kReusedHeapBytes);
  ServerLog log(stderr);
  ServerSettings settings;
  if (!ReadCommandLine(argc, argv, settings, log) || !RegisterProcess(log)) return 1;
  const ProgramNames names = NamesOfThisProcess();
  VYREnvironment::Init(IsLumiFirmwareProcess() != 0 ? OperationModeRegistry : OperationModeEnvironment);
  if (!LoadNamedFile("VYRKESSDUT", simulateddut::Load, names, log) ||
      !LoadNamedFile("VYRKESSCAPTURE", simulateddut::LoadCaptureFile, names, log))
    return 1;

  VyrInstrument instrument;
  VyrInstrumentModel model(instrument);
  const int connected = instrument.ConnectToServer("");
  if (connected < 0) {
    log.Report("RIGDAEMON_STARTUP_MESSAGE", {names.product, instrument.GetErrMessage(connected)});
    return 1;
  }
  int exitCode = 1;
  if (connected == 1)
    log.Report("RIGDAEMON_STARTUP_MESSAGE", {names.product, StartupErrorListing(model)});
  else if (CheckedSimulatedDut(instrument, names, log))
    exitCode = Serve(instrument, model, settings, names, log);
  instrument.DisconnectServer();
  return exitCode;
}
