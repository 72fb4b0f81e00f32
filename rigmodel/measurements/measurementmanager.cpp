// measurementmanager.cpp - registration and withdrawal of the handle "MEAS"
#include "rigmodel/measurementmanager.h"

#include "basetypes/dstring.h"
#include "parser/parserclass.h"

namespace {

const char* const kHandle = "MEAS";
constexpr int kLanguageSetUpFailed = -8;  // ERR_LANGUAGE_SET_UP_FAILED

}  // namespace

MeasurementManager::MeasurementManager(ParserClass* parser) : ParserApplication(parser) {}

ExState MeasurementManager::Startup(int client, int* stateWord, ConditionList& conditions) {
  const ExState state =
      GetParser()->RegisterApplicationHandle(client, kHandle, this, 0, conditions);
  if (state >= 2) *stateWord = kLanguageSetUpFailed;
  return state;
}

// The meta application also reports every destroyed instrument handle here; only the model's
// teardown (client 0 with no handle or "MEAS") withdraws the manager.
int MeasurementManager::ReleaseHandle(int client, const Dstring& handle,
                                      ConditionList& conditions) {
  if (client != 0 || (handle != "" && handle != kHandle)) return 0;
  return GetParser()->UnregisterApplicationHandle(client, kHandle, conditions);
}

// Without measurements the manager keeps nothing per client and answers no command.
void MeasurementManager::ThreadIsTerminating(int) {}
void MeasurementManager::ClientDied(int, const Dstring&) {}
void MeasurementManager::AppendErrors(int, ConditionList&) {}
ConditionList* MeasurementManager::ClientErrors(int) { return nullptr; }
unsigned long MeasurementManager::GetAppData() { return 0; }
void MeasurementManager::SetAppData(unsigned long) {}
int MeasurementManager::BeginTransaction(int) { return 0; }
int MeasurementManager::CompleteTransaction(int, const Dstring&) { return 0; }
void MeasurementManager::AbortTransaction(int) {}
int MeasurementManager::Set(int, int, int, int, int, DataParcel&, DataParcel&) { return 0; }
int MeasurementManager::Query(int, int, int, int, int, DataParcel&, DataParcel&, DataParcel&) {
  return 0;
}
int MeasurementManager::CallVC(int, int, int, int, DataParcel&, Dstring&) { return 0; }
int MeasurementManager::CallRC(int, int, int, int, DataParcel&, Dstring&) { return 0; }
int MeasurementManager::CallSR(int, int, int, int, DataParcel&, Dstring&) { return 0; }
void MeasurementManager::ForgetHandle(int, const Dstring&) {}
void MeasurementManager::ReleaseLock(const Dstring&) {}
