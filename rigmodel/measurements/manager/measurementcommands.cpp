// measurementcommands.cpp - the MEAS set commands and queries, dispatched by op and sub code
#include <algorithm>

#include "sessions/instrument/opcodegroups.h"
#include "sessions/instrument/propertyvalues.h"
#include "measurements/manager/managerstate.h"
#include "measurements/ports/portlist.h"
#include "parser/parserclass.h"
#include "rigmodel/errorqueue.h"
#include "rigmodel/measurementkinds.h"

namespace {

constexpr int kGeneric = 0;
constexpr int kByHandle = 1;  // mask bit: suffix 1 names a measurement

// GENeric sub codes the manager serves itself.
enum GenericSub : int {
  DSYSTEM = 8, DSYSTEM_QUERY = 9, ABORT = 10, CLOSE = 11, GO = 12, PREPARE = 13,
  ERROR_QUERY = 16, OPC = 17, PROGRESS = 18, CAPABILITY = 19, RESOLUTION = 20, PASSED = 21,
  STATE = 22, PERIOD = 23, DATA_AVAILABLE = 31, PULSE_DATA_AVAILABLE = 40
};

// The GENeric codes of the data and pulse port lists, which the measurement serves.
bool IsPortListCode(int subCode) {
  return (subCode >= 0 && subCode <= 7) || subCode == 14 || subCode == 15 ||
         (subCode >= 24 && subCode <= 40 && subCode != 32);
}

// RESolution? answers, by the index of the quantity word.
double Resolution(unsigned long quantity) {
  static const double kResolutions[] = {1e-13, 1e-13, 1e-5, 1e-4, 1e-7, 1e-4,
                                        1e-3,  1e-3,  1e-15, 1e3, 1e-6, 1e-3};
  return quantity < sizeof kResolutions / sizeof kResolutions[0] ? kResolutions[quantity] : 1.0;
}

unsigned long HandleOf(DataParcel& suffixes) {
  return suffixes.length() > 1 ? suffixes[1].u() : 0;
}

// Item index as text, or empty when it is missing or no text.
Dstring TextArgument(DataParcel& arguments, unsigned long index) {
  if (index >= arguments.length() || arguments[index].ValueType() != DIstringT) return Dstring();
  return arguments[index].s();
}

int Result(ExState state) { return state != 0 ? 1 : 0; }

}  // namespace

int MeasurementManager::BeginTransaction(int client) {
  GetContext(client);
  return 0;
}

int MeasurementManager::Set(int client, int, int opcode, int subcode, int mask,
                            DataParcel& suffixValues, DataParcel& arguments) {
  Context& context = GetContext(client);
  if (context.pending) {
    Refuse(context.conditions, "KESS_ONLY_ONE_CMD_IN_PROGRAM_MSG_ALLOWED");
    return 1;
  }
  context.pending.reset(new PendingCommand{opcode, subcode, mask, suffixValues, arguments});
  return 0;
}

void MeasurementManager::AbortTransaction(int client) { GetContext(client).pending.reset(); }

int MeasurementManager::CompleteTransaction(int client, const Dstring&) {
  Context& context = GetContext(client);
  std::unique_ptr<PendingCommand> command = std::move(context.pending);
  if (!command) return 0;
  return Result(ExecuteSet(context, command->opCode, command->subCode, command->mask,
                           command->suffixes, command->arguments));
}

ExState MeasurementManager::ExecuteSet(Context& context, int opCode, int subCode, int mask,
                                       DataParcel& suffixes, DataParcel& arguments) {
  ConditionList& conditions = context.conditions;
  const unsigned long handle = HandleOf(suffixes);
  Measurement* measurement = nullptr;
  if (mask & kByHandle) {
    std::lock_guard<std::mutex> hold(state_->tableLock);
    const auto& table = state_->table;
    // CLOSe of an empty entry has nothing to do.
    if (opCode == kGeneric && subCode == CLOSE &&
        (handle >= table.size() || !table[handle].measurement))
      return 0;
  }
  if (mask & kByHandle) {
    measurement = FindMeasurement(context.client, handle, opCode, conditions);
    if (measurement == nullptr) return 2;
  }
  if (opCode == kGeneric) {
    if (measurement == nullptr) return 0;
    if (subCode == ABORT) return measurement->Abort(conditions);
    if (subCode == CLOSE) {
      const ExState state = measurement->Abort(conditions);
      if (state < 2) DeleteMeasurement(handle);
      return state;
    }
    const ExState idle = measurement->CheckIdle(conditions);
    if (idle >= 2) return idle;
    switch (subCode) {
      case DSYSTEM:
        return measurement->SetDelayedSystem(arguments, conditions);
      case GO:
        // NOSTartstop is the word of index 0 of GO's optional parameter.
        return measurement->Start(conditions, arguments.length() == 1 &&
                                                  arguments[0].ValueType() == DIuintT &&
                                                  arguments[0].u() == 0);
      case PREPARE:
        return measurement->Prepare(conditions);
      default:
        return IsPortListCode(subCode)
                   ? measurement->SetPortCommand(subCode, suffixes, arguments, conditions)
                   : 0;
    }
  }
  const MeasurementKind* kind = FindMeasurementKind(opCode);
  if (kind == nullptr || measurement == nullptr || subCode % 2 != 0 ||
      subCode > kind->lastSetSub)
    return 0;
  const ExState idle = measurement->CheckIdle(conditions);
  if (idle >= 2) return idle;
  return measurement->SetKindCommand(subCode, suffixes, arguments, conditions);
}

int MeasurementManager::Query(int client, int, int opcode, int subcode, int mask,
                              DataParcel& suffixValues, DataParcel& arguments,
                              DataParcel& output) {
  Context& context = GetContext(client);
  Measurement* measurement = nullptr;
  if (mask & kByHandle) {
    measurement = FindMeasurement(client, HandleOf(suffixValues), opcode, context.conditions);
    if (measurement == nullptr) return 1;
  }
  const ExState state =
      opcode == kGeneric
          ? ExecuteGenericQuery(client, context, measurement, subcode, suffixValues, arguments,
                                output)
          : ExecuteKindQuery(client, context, measurement, opcode, subcode, suffixValues,
                             arguments, output);
  return Result(state);
}

ExState MeasurementManager::ExecuteGenericQuery(int client, Context& context,
                                                Measurement* measurement, int subCode,
                                                DataParcel& suffixes, DataParcel& arguments,
                                                DataParcel& output) {
  ConditionList& conditions = context.conditions;
  switch (subCode) {
    case ERROR_QUERY:
      CollectRunConditions(client, conditions);
      GetErrorQueueEntry(conditions, output);
      return 0;
    case CAPABILITY: {
      const MeasurementKind* kind = FindMeasurementKindByTitle(TextArgument(arguments, 0));
      output.append(DataItem(Dstring(kind ? kind->capability : "FALS,FALS,FALS")));
      return 0;
    }
    case RESOLUTION:
      output.append(DataItem(Resolution(arguments.length() > 0 ? arguments[0].u() : 0)));
      return 0;
    default:
      break;
  }
  if (measurement == nullptr) return 0;
  switch (subCode) {
    case DSYSTEM_QUERY:
      measurement->QueryDelayedSystem(output);
      return 0;
    case OPC: {
      // Without its parameter OPC? blocks.
      const unsigned mode = arguments.length() > 0 ? static_cast<unsigned>(arguments[0].u()) : 0;
      int answer = 0;
      const ExState state = measurement->WaitOrPoll(mode, answer, context.connectionGone);
      output.append(DataItem(static_cast<long>(answer)));
      return state;
    }
    case PROGRESS:
      output.append(DataItem(static_cast<double>(measurement->QueryProgress())));
      return 0;
    case PASSED: {
      int answer = 0;
      const ExState state = measurement->QueryPassed(answer, conditions);
      if (state < 2) output.append(DataItem(static_cast<long>(answer)));
      return state;
    }
    case STATE:
      output.append(DataItem(static_cast<unsigned long>(measurement->RunState())));
      return 0;
    case PERIOD:
      measurement->AppendPeriod(output);
      return 0;
    case DATA_AVAILABLE:
    case PULSE_DATA_AVAILABLE:
      return measurement->QueryDataAvailable(subCode == PULSE_DATA_AVAILABLE, suffixes, output,
                                             conditions);
    default:
      return IsPortListCode(subCode)
                 ? measurement->QueryPortCommand(subCode, suffixes, output, conditions)
                 : 0;
  }
}

ExState MeasurementManager::ExecuteKindQuery(int client, Context& context,
                                             Measurement* measurement, int opCode, int subCode,
                                             DataParcel& suffixes, DataParcel& arguments,
                                             DataParcel& output) {
  const MeasurementKind* kind = FindMeasurementKind(opCode);
  if (kind == nullptr) return 0;
  if (subCode == kind->createSub)
    return Create(client, opCode, arguments, output, context.conditions);
  if (subCode == kind->capabilitySub) {
    output.append(DataItem(Dstring(kind->capability)));
    return 0;
  }
  if (measurement == nullptr) return 0;
  if (subCode == kind->possibleSub)
    return measurement->QueryMeasurementPossible(suffixes, output, context.conditions);
  return measurement->QueryKindCommand(subCode, suffixes, arguments, output, context.conditions);
}

ExState MeasurementManager::Create(int client, int opCode, DataParcel& arguments,
                                   DataParcel& output, ConditionList& conditions) {
  const MeasurementFactory factory = MeasurementFactoryOf(opCode);
  if (factory == nullptr)
    return RefuseUnavailable("measurement kind", opCode, FindMeasurementKind(opCode)->createSub,
                             conditions);
  const Dstring analyzer = TextArgument(arguments, 0);
  Dstring generator = TextArgument(arguments, 1);
  if (generator.length() == 0) generator = analyzer;
  Dstring delayed = TextArgument(arguments, 2);
  if (delayed.length() == 0) delayed = analyzer;
  const float delay =
      arguments.length() > 3 && arguments[3].ValueType() == DIfloatT ? arguments[3].f() : 0.0f;
  std::unique_ptr<Measurement> measurement(
      factory(client, *this, analyzer, generator, delayed, delay));
  const ExState state = measurement->Initialize(conditions);
  if (state != 0) return std::max(state, 1);
  output.append(DataItem(static_cast<unsigned long>(AddMeasurement(measurement.release(), opCode))));
  return 0;
}

int MeasurementManager::CallVC(int client, int, int opcode, int subcode,
                               DataParcel& suffixValues, Dstring& text) {
  Context& context = GetContext(client);
  if (FindMeasurement(client, HandleOf(suffixValues), opcode, context.conditions) == nullptr)
    return 1;
  text = GetParser()->ConstructCommand(state_->handle, opcode, subcode, suffixValues, 0);
  return 0;
}

int MeasurementManager::CallRC(int client, int flag, int opcode, int subcode,
                               DataParcel& suffixValues, Dstring& text) {
  return CallVC(client, flag, opcode, subcode, suffixValues, text);
}
