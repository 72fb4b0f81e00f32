// moduleupdate.cpp - starting the module update program and ending the firmware process
#include "hwengine/moduleio/startupchecks.h"

#include "basetypes/dstring.h"
#include "basetypes/vyrenvironment.h"
#include "hwengine/descriptions/descriptionpool.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/moduleio/moduleupdatehooks.h"
#include "portlayer/io_config.h"
#include "portlayer/io_err_string.h"

#include <unistd.h>

namespace {

// The number at the end of an interface name ("VXI3" gives 3; 0 without digits).
int TrailingNumber(const Dstring& text) {
  unsigned long begin = text.length();
  while (begin > 0 && text[begin - 1] >= '0' && text[begin - 1] <= '9') --begin;
  int number = 0;
  for (unsigned long i = begin; i < text.length(); ++i) {
    number = number * 10 + (text[i] - '0');
    if (number >= IoConfig::kInterfaces) return number;  // out of range for any interface
  }
  return number;
}

// Without a stored interface configuration the update program would find no interface: the
// instrument's interface is marked used and stored.
void StoreInterfaceOf(const Instrument& instrument) {
  IoConfig config;
  if (config.Interfaces_RegistryShortInfo() != 0) return;
  config.VXI_SetUsed(TrailingNumber(instrument.GetInterface()), true);
  IoErrString errors;
  config.Interfaces_StoreToRegistry(errors, false);
}

}  // namespace

void StartModuleUpdate(DescriptionPool& pool, unsigned long instrumentIndex) {
  if (const Instrument* instrument = pool.GetInstrument(instrumentIndex))
    StoreInterfaceOf(*instrument);
  const Dstring directory = VYREnvironment::GetEnv(VYRKESSBINDIR);
  // The program file carries no extension here; its command line keeps the program's name.
  const Dstring program = directory + "/flashtool";
  Dstring process;
  process.sprintf("/proc=%d", static_cast<int>(getpid()));
  const char* const arguments[] = {"flashtool.exe", process.c_str(), "/autorun", nullptr};
  if (GetProgramStarter()(program.c_str(), arguments, directory.c_str())) GetProcessEnder()(0);
}
