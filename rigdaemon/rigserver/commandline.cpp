// commandline.cpp - the firmware server's own command-line switches
#include "rigserver/commandline.h"

#include "basetypes/conditionlistloader.h"
#include "basetypes/programswitches.h"
#include "rigserver/serversettings.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

namespace {

bool Refuse(ConditionList& conditions, const char* token, const char* argument) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken(token);
  loader.ConditionArgument(argument);
  loader.ConditionDone();
  return false;
}

// A whole number of MiB from 1 on, as bytes.
bool TakeMebibytes(const char* text, std::size_t& bytes) {
  constexpr int kMebibyteShift = 20;
  char* end = nullptr;
  errno = 0;
  const unsigned long long count = std::strtoull(text, &end, 10);
  if (*text < '0' || *text > '9' || *end != '\0' || errno != 0 || count == 0 ||
      count > (std::numeric_limits<std::size_t>::max() >> kMebibyteShift))
    return false;
  bytes = static_cast<std::size_t>(count) << kMebibyteShift;
  return true;
}

}  // namespace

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
    } else if (std::strcmp(word, "-Listen") == 0 || std::strcmp(word, "-RequestMemory") == 0) {
      if (i + 1 >= argc) return Refuse(conditions, "RIGDAEMON_SWITCH_ARGUMENT_MISSING", word);
      const char* value = argv[++i];
      in_addr parsed{};
      if (std::strcmp(word, "-Listen") == 0) {
        if (inet_pton(AF_INET, value, &parsed) != 1) return Refuse(conditions, "RIGDAEMON_LISTEN_ADDRESS_INVALID", value);
        settings.listenAddress = value;
      } else if (!TakeMebibytes(value, settings.requestBytesTotal)) {
        return Refuse(conditions, "RIGDAEMON_REQUEST_MEMORY_INVALID", value);
      }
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
        {"-RequestMemory", "MIB", "the most that the unfinished requests of all clients hold together (default 512)"},
    }};
    for (programswitches::Switch& entry : programswitches::EnvironmentSwitches())
      server.switches.push_back(std::move(entry));
    return server;
  }();
  return program;
}
