// selftest.cpp - the start-up self test: power-on results and the short global test, each
// failed message of the instrument's message queue opening the self-test window
#include <cstdlib>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "panelcore/coresources.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/neighbours.h"
#include "panelcore/statesources.h"
#include "parser/parserexpression.h"
#include "startupsteps.h"

namespace panelcore {

namespace {

constexpr int kPowerOnDisplay = 2;
constexpr int kSystemTestDisplay = 0;

// Reads every message of the queue; each one whose sixth item is "Failed" opens the window.
int ReadMessageQueue(int display, ConditionList& conditions) {
  Dstring answer;
  if (int result = SendOnHandle(":SYST:MQU:LENG?", answer, conditions)) return result;
  const unsigned long count = std::strtoul(answer.c_str(), nullptr, 10);
  for (unsigned long i = 0; i < count; ++i) {
    if (int result = SendOnHandle(":SYST:MQU?", answer, conditions)) return result;
    DataParcel message;
    ParserExpression reader(answer, conditions);
    if (reader.Parse(message) != 0) return -1;
    if (message.length() > 5 && message[5].ValueType() == DIstringT && message[5].s() == "Failed") {
      const Neighbours& neighbours = GetNeighbours();
      if (neighbours.openSelfTest != nullptr) neighbours.openSelfTest(display);
    }
  }
  return 0;
}

}  // namespace

int DoSelfTest(ConditionList& conditions) {
  FWBlocker blocker("panelcore::DoSelfTest", conditions);
  if (int result = blocker.Block()) return result;
  const Neighbours& neighbours = GetNeighbours();
  if (neighbours.omitSelftestsOnStartup != nullptr && neighbours.omitSelftestsOnStartup() != 0) return 0;
  if (int result = CoreSources::mSystemStateDs->UpdateFromFW(conditions)) return result;
  if (CoreSources::mSystemStateDs->GetState() != SysProg) return 0;
  Dstring answer;
  if (int result = SendOnHandle(":SYST:PON SHOR", answer, conditions)) return result;
  if (int result = ReadMessageQueue(kPowerOnDisplay, conditions)) return result;
  if (int result = SendOnHandle(":SYST:TEST:GLOB SHOR", answer, conditions)) return result;
  return ReadMessageQueue(kSystemTestDisplay, conditions);
}

}  // namespace panelcore
