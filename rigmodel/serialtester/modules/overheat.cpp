// overheat.cpp - the modules' debounced temperature state, its event log entries and shutdown
#include "serialtester/modules/overheat.h"

#include "basetypes/lorvodebug.h"
#include "basetypes/osthread.h"
#include "portlayer/io_config.h"
#include "serialtester/modules/resulttable.h"

namespace {

constexpr long kOverheatLowError = 3, kOverheatHighError = 4;
// Polls from the adoption of an error state until the host is powered off.
constexpr unsigned long kShutdownCountdown = 30;

// Exact comparison works because Handle writes the states as whole numbers converted from long.
// Any other entry, such as 0 or 2.5, reads as state 0.
long OverheatStateCode(double entry) {
  for (long code = 1; code <= kOverheatHighError; ++code)
    if (entry == static_cast<double>(code)) return code;
  return 0;
}

// Event type and identifier per state 0 OK, 1 LOWWARN, 2 HIGHWARN, 3 LOWERROR, 4 HIGHERROR.
struct OverheatEvent {
  EventLogTypes type;
  EventLogIdentifyer identifier;
};
// The state is the index, so the order must follow the codes 0 to 4; Handle checks that range
// before it reads the array.
constexpr OverheatEvent kOverheatEvents[] = {
    {EventLogInformation, EventLogIdentifyer0}, {EventLogWarning, EventLogIdentifyer3},
    {EventLogWarning, EventLogIdentifyer1},     {EventLogError, EventLogIdentifyer4},
    {EventLogError, EventLogIdentifyer2},
};

}  // namespace

const LumiOverheat::Rule LumiOverheat::kGeneratorRule = {
    25, 5, EventLogCategoryFirst, 1, false, "LumiGenerator::TemperatureStateHandler "};
const LumiOverheat::Rule LumiOverheat::kAnalyzerRule = {
    24, 25, EventLogCategorySecond, 2, true, "LumiMeasurement::TemperatureStateHandler "};

bool LumiOverheat::Handle(LumiResultTable& table, long reported) {
  LorvoDebug trace(rule.traceName, "Lumivane,OverheatProtection");
  const int row = 2;
  // Without fromStatus the measured state is the shown one, so nothing can be adopted and an event
  // is logged just when eventPending was set from outside.
  const long shown = OverheatStateCode(table.GetValue(row, rule.entry));
  const long measured = fromStatus ? reported : shown;
  // The first sighting counts as 0 repeats. With adoptRepeats 5, a new state is adopted on its
  // sixth poll in a row; one differing poll starts the count again.
  repeats = measured == lastState ? repeats + 1 : 0;
  lastState = measured;
  if (repeats >= rule.adoptRepeats && measured != shown) {
    table.SetValue(row, rule.entry, static_cast<double>(measured), rule.lockTable);
    eventPending = true;
    repeats = 0;
  }
  bool report = false;
  if (eventPending && measured >= 0 && measured <= kOverheatHighError) {
    const OverheatEvent& event = kOverheatEvents[measured];
    LorvoDebug::PutEventIntoApplicationLog(EventLogProductS275x, event.type,
                                           static_cast<EventLogCategory>(rule.category),
                                           event.identifier);
    // The return to state 0 is logged but not reported.
    report = measured != 0;
    if (measured == kOverheatLowError || measured == kOverheatHighError) {
      IoConfig().Write_Lumivane_TemperatureShutdown(rule.shutdownSetting);
      // Handle does not clear this flag, so the countdown goes on over later polls whatever state
      // they bring.
      if (shutdownEnabled) shutdownPending = true;
    }
  }
  if (shutdownPending) {
    unsigned long hardware = 0;
    IoConfig().Read_Lumivane_RunMode(hardware);
    // Only the OS layer's hook powers off, and only where it is enabled.
    if (hardware == 1 && countdown >= kShutdownCountdown) PortableOperationSystemShutdown();
    ++countdown;
  }
  eventPending = false;
  return report;
}
