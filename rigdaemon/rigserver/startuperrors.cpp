// startuperrors.cpp - the listing of the model's error queue after a start with errors
#include "rigserver/startuperrors.h"

#include "rigserver/instrumentmodel.h"
#include "rigwire/cataloguetext.h"

#include <cstdlib>

namespace {

constexpr int kMaxListedEntries = 42;

}  // namespace

Dstring StartupErrorListing(InstrumentModel& model) {
  Dstring text = rigwire::CatalogueText("RIGDAEMON_STARTUP_QUEUE_HEADING");
  text += "\n";
  bool lastWasEntry = false;
  for (int read = 0; read < kMaxListedEntries; ++read) {
    Dstring answer;
    model.Call(0, ":VYR:SYST:ERR?", answer);
    lastWasEntry = std::strtol(answer.c_str(), nullptr, 10) != 0;
    if (!lastWasEntry) break;
    text += "\n";
    text += answer;
  }
  if (lastWasEntry) {
    text += "\n\n";
    text += rigwire::CatalogueText("RIGDAEMON_STARTUP_QUEUE_TOO_LONG");
  }
  return text;
}
