// commandline.cpp - the firmware server's own command-line switches
#include "rigserver/commandline.h"

#include "basetypes/conditionlistloader.h"
#include "basetypes/programswitches.h"
#include "rigserver/serversettings.h"

#include <arpa/inet.h>
#include <cstring>
#include <utility>

bool ParseServerSwitches(int argc, char** argv, ServerSettings& settings,
                         std::vector<char*>& rest, ConditionList& conditions) {
  rest.clear();
  if (argc > 0) rest.push_back(argv[0]);
  for (int i = 1; i < argc; ++i) {
    const char* word = argv[i];
    if (std::strcmp(word, "-ExitWhenIdle") == 0) {
      settings.exitWhenIdle = true;
    } else if (std::strcmp(word, "-Window") == 0) {
      settings.window = true;
    } else if (std::strcmp(word, "-NoResolve") == 0) {
      settings.resolveHostNames = false;
    } else if (std::strcmp(word, "-Listen") == 0) {
      ConditionListLoader loader(conditions);
      if (i + 1 >= argc) {
        loader.ConditionToken("RIGDAEMON_SWITCH_ARGUMENT_MISSING");
        loader.ConditionArgument(word);
        loader.ConditionDone();
        return false;
      }
      const char* address = argv[++i];
      in_addr parsed{};
      if (inet_pton(AF_INET, address, &parsed) != 1) {
        loader.ConditionToken("RIGDAEMON_LISTEN_ADDRESS_INVALID");
        loader.ConditionArgument(address);
        loader.ConditionDone();
        return false;
      }
      settings.listenAddress = address;
    } else {
      rest.push_back(argv[i]);
    }
  }
  return true;
}

const programswitches::Program& ServerProgramSwitches() {
  static const programswitches::Program program = [] {
    programswitches::Program server{"rigdaemon", "", {
        {"-Listen", "ADDRESS", "listen on that IPv4 address only (default: all addresses)"},
        {"-ExitWhenIdle", "", "end the server when the last client has gone"},
        {"-NoResolve", "", "show client addresses, do not look up host names"},
        {"-Window", "", "show the server's window"},
    }};
    for (programswitches::Switch& entry : programswitches::EnvironmentSwitches())
      server.switches.push_back(std::move(entry));
    return server;
  }();
  return program;
}
