// self_test.cpp - starting the modules' self tests, waiting and reading their results
#include "flashtool/self_test.h"

#include "flashtool/prompter.h"
#include "flashtool/update_engine.h"

#include <functional>

namespace flashtool {

namespace {

// Runs `step` for every chosen record until cancelled; a failed step asks whether to go on.
bool ForEachChosen(UpdateEngine& engine, const ModuleList& modules, SelfTestChoice choice,
                   AbortFlag& cancel,
                   const std::function<bool(const ModuleRecord&, std::string&)>& step,
                   const char* success) {
  bool allGood = true;
  for (const ModuleRecord& record : modules) {
    if (cancel) break;
    bool chosen = choice == SelfTestChoice::All ? record.recognised : record.selected;
    if (!chosen) continue;
    std::string name = NameText(record);
    engine.Log("\t" + name);
    std::string error;
    if (step(record, error)) {
      engine.Log(success);
      continue;
    }
    allGood = false;
    if (engine.prompter().Show(name + "\n" + error + "\n\nContinue ?", "", BoxIcon::Error,
                               BoxButtons::YesNo) == BoxAnswer::No)
      cancel = true;
  }
  return allGood;
}

}  // namespace

bool RunSelfTest(UpdateEngine& engine, const ModuleList& modules, SelfTestChoice choice,
                 AbortFlag& cancel, ProgressSink& standby) {
  standby.Post(kStandbyRange, 0, kSelfTestSeconds);
  engine.Log("");
  engine.Log(choice == SelfTestChoice::All ? "Now testing all modules:"
                                           : "Now testing selected module(s):");
  bool started = ForEachChosen(
      engine, modules, choice, cancel,
      [&](const ModuleRecord& record, std::string& error) {
        return engine.StartSelfTest(record, error);
      },
      "\t...selftest successfully started");
  for (int second = 0; second < kSelfTestSeconds && !cancel; ++second) {
    engine.pause(1000);
    standby.Post(kStandbyStep, 0, 0);
  }
  engine.pause(1000);
  bool passed = ForEachChosen(
      engine, modules, choice, cancel,
      [&](const ModuleRecord& record, std::string& error) {
        return engine.CheckModule(record, 1, error);
      },
      "\t...no error");
  standby.Post(kStandbyEnd, 0, 0);
  if (cancel) {
    engine.Log("\t<Selftest canceled>");
    return false;
  }
  if (!started || !passed) return false;
  engine.prompter().Show("Selftest successful !", "", BoxIcon::Information, BoxButtons::Ok);
  return true;
}

}  // namespace flashtool
