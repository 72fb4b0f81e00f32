// firmwareserverprogram.cpp - the firmware server program from start-up to its end
#include "rigdaemon/firmwareserverprogram.h"

#include "servesignals.h"

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "basetypes/vyrenvironment.h"
#include "procwatch/process_info.h"
#include "rigdaemon/vyrinstrumentmodel.h"
#include "rigmodel/vyrinstrument.h"
#include "rigserver/commandline.h"
#include "rigserver/firmwareserver.h"
#include "rigserver/serverlog.h"
#include "rigserver/serversettings.h"
#include "rigserver/startuperrors.h"
#include "rigwire/portnumber.h"

#include <cstdio>
#include <vector>

namespace {

const char kProgramName[] = "rigdaemon";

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

// Serves the connected model until the ending; the exit code.
int Serve(InstrumentModel& model, ServerSettings settings, const char* product, ServerLog& log) {
  const Dstring& portSetting = VYREnvironment::GetEnv(VYRKESSPORT);
  if (!rigwire::ParsePortNumber(portSetting.c_str(), settings.port)) {
    log.Report("RIGDAEMON_PORT_INVALID", {product, "VYRKESSPORT", portSetting});
    return 1;
  }
  FirmwareServer server(model, log);
  if (!server.Open(settings)) return 1;
  ServeSignals signals(server);
  Dstring port;
  port.sprintf("%u", static_cast<unsigned>(server.Port()));
  log.Report("RIGDAEMON_LISTENING",
             {product, settings.listenAddress.empty() ? "0.0.0.0" : settings.listenAddress.c_str(), port});
  server.Run();
  log.Report("RIGDAEMON_ENDED", {product});
  return 0;
}

}  // namespace

int RunFirmwareServerProgram(int argc, char** argv) {
  ServerLog log(stderr);
  ServerSettings settings;
  if (!ReadCommandLine(argc, argv, settings, log) || !RegisterProcess(log)) return 1;
  const char* product = "Velmora 38605";
  VYREnvironment::Init(OperationModeEnvironment);

  VyrInstrument instrument;
  VyrInstrumentModel model(instrument);
  const int connected = instrument.ConnectToServer("");
  if (connected < 0) {
    log.Report("RIGDAEMON_STARTUP_MESSAGE", {product, instrument.GetErrMessage(connected)});
    return 1;
  }
  int exitCode = 1;
  if (connected == 1)
    log.Report("RIGDAEMON_STARTUP_MESSAGE", {product, StartupErrorListing(model)});
  else
    exitCode = Serve(model, settings, product, log);
  instrument.DisconnectServer();
  return exitCode;
}
