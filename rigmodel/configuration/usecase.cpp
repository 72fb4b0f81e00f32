// usecase.cpp - module use case (FREE, MUX, DMUX) and the measurement data of connectors
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "hwengine/exportednames.h"
#include "parcelnumber.h"
#include "rigmodel/dirtyflaglist.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/kessschemegeneral.h"
#include "rigmodel/sequenceparser.h"
#include "rigmodel/transactionitem.h"
#include "sessions/instrument/connectorname.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

// Sets, confirms and reads the multiplexer or demultiplexer use case of a module, and answers
// measurement queries for single connectors. No role is stored: each use-case method asks the
// firmware again, through ModuleRoleOf, which use-case property the module's first connector has.
// ExecuteUseCase writes the firmware properties, and CheckUseCase then carries the accepted use
// case into the port scheme and the sequence parser, so the two belong in that order. States of 2
// and above count as failures and end a method early, while lower ones are carried along to the
// return value.
enum UseCase : unsigned long { kUseCaseFree = 0, kUseCaseMux = 1, kUseCaseDemux = 2 };
// Worked out by ModuleRoleOf from the properties that exist; a plain module has neither of the two
// use-case properties.
enum ModuleRole { kPlainModule, kMultiplexer, kDemultiplexer };

// Limits the connectors written by one ExecuteUseCase call, not the connectors it looks at.
constexpr unsigned kMaxUseCaseConnectors = 16;
// The sequence parser's demultiplexer words.
constexpr int kSetupLock = 0;
constexpr int kRewiringCheck = 1;
constexpr int kRewiringMode = 2;
constexpr int kRewiringUsage = 3;
// This is a value stored in the word kRewiringMode, not a word index like the four constants
// above.
constexpr unsigned kRewiringModeAutomatic = 2;

// The values are the sub codes that QueryMeasurementData switches on. A new one without its own
// case there gets the YES or NO answer of the default branch.
enum MeasurementQuery : int {
  kModuleErrorCounts = 13,
  kOutputTiming = 14,
  kEyeDiagram = 15,
  kOutputLevel = 16,
  kErrorMemory = 17,
  kErrorMemoryLength = 18,
  kDecisionThreshold = 19,
};

ExState NotAvailable(ConditionList& conditions) {
  return Refuse(conditions, "KESS_QUERY_COMMAND_NOT_AVAILABLE");
}

}  // namespace

// Connector 1 stands for the whole module. The multiplexer property is asked first and a hit ends
// the search. On a failure role stays kPlainModule, so callers must test the state before they
// trust the role.
ExState KessConfiguration::ModuleRoleOf(unsigned long group, unsigned long module, int& role,
                                        ConditionList& conditions) {
  role = kPlainModule;
  const Dstring pin = ConnectorName(group, module, 1);
  int exists = 0;
  ExState state = ExistProperty(prNameR2313A_USE_CASE, pin, exists, conditions);
  if (state >= 2) return state;
  if (exists != 0) {
    role = kMultiplexer;
    return state;
  }
  Raise(state, ExistProperty(prNameR2317A_USE_CASE, pin, exists, conditions));
  if (state < 2 && exists != 0) role = kDemultiplexer;
  return state;
}

// The firmware part: the module's own use-case property and the use-case property of the first
// 16 connectors that follow a multiplexer or demultiplexer. The scheme and the sequence parser
// learn the use case in CheckItem, once the firmware accepted it.
ExState KessConfiguration::ExecuteUseCase(TransActionItem* item, ConditionList& conditions) {
  // Items 1 and 2 of the input are group and module; the wanted use case is item 0 of the side
  // parcel.
  const unsigned long group = NumberAt(item->input, 1);
  const unsigned long module = NumberAt(item->input, 2);
  if (CheckClockGroupSuffix(group, conditions) >= 2 ||
      CheckModuleSuffix(module, group, conditions) >= 2)
    return 2;
  const unsigned long useCase = NumberAt(item->side, 0);
  // Module 1 has no role to look up: Free succeeds without touching the firmware, and anything
  // else is refused.
  if (module == 1) return useCase == kUseCaseFree ? 0 : NotAvailable(conditions);
  int role = kPlainModule;
  ExState worst = ModuleRoleOf(group, module, role, conditions);
  if (worst >= 2) return worst;
  // Free passes for both roles. Only the opposite role's use case is refused here; a plain module
  // is dealt with at the end.
  if ((role == kMultiplexer && useCase == kUseCaseDemux) || (role == kDemultiplexer && useCase == kUseCaseMux))
    return NotAvailable(conditions);
  const Dstring firstPin = ConnectorName(group, module, 1);
  if (role != kPlainModule) {
    DataParcel value = item->side;
    value[0].ClearTag();
    if (Raise(worst, SetProperty(role == kMultiplexer ? prNameR2313A_USE_CASE
                                                      : prNameR2317A_USE_CASE,
                                 firstPin, value, conditions)) >= 2)
      return worst;
    Dstring property = role == kMultiplexer ? prNameR2316A_USE_CASE : prNameR2319A_USE_CASE;
    const char* variant = role == kMultiplexer ? prNameR2316B_USE_CASE : prNameR2319B_USE_CASE;
    // The module property gets the use case itself, the connectors just off or on. Demux on a
    // demultiplexer therefore writes 2 to the module and 1 to its connectors.
    DataParcel connectorValue = UnsignedParcel(useCase == kUseCaseFree ? 0 : 1);
    // Counts successful writes only, so connectors without the property do not use up the limit of
    // 16. All three loops test it together with worst, which ends the whole walk at once.
    unsigned written = 0;
    for (unsigned g = 1; g <= GetEntryCount() && worst < 2 && written < kMaxUseCaseConnectors; ++g)
      for (unsigned m = 1; m <= GetEntryData(g - 1) && worst < 2 &&
                           written < kMaxUseCaseConnectors;
           ++m)
        for (unsigned c = 1; c <= GetConnectorCount(g - 1, m - 1) && worst < 2 &&
                             written < kMaxUseCaseConnectors;
             ++c) {
          const Dstring pin = ConnectorName(g, m, c);
          int exists = 0;
          // The first connector that has the variant property switches the name for the rest of
          // the walk; after that the probe is skipped and later connectors are asked for the
          // variant alone.
          if (!(property == variant)) {
            ConditionList probe;  // a failed probe does not count
            if (ExistProperty(variant, pin, exists, probe) < 2 && exists != 0) property = variant;
          }
          // A missing property just moves on to the next connector, while a failure also makes the
          // loop conditions false.
          if (Raise(worst, ExistProperty(property, pin, exists, conditions)) >= 2 || exists == 0)
            continue;
          if (Raise(worst, SetProperty(property, pin, connectorValue, conditions)) < 2) ++written;
        }
  }
  // This also runs after a connector write failed, because earlier writes may already have changed
  // the hardware, and for a plain module before its refusal below.
  if (DirtyFlagList* dirtyFlags = GetDirtyFlagList()) dirtyFlags->MarkAll();
  if (role == kPlainModule && useCase != kUseCaseFree) return NotAvailable(conditions);
  return worst;
}

// Looks the role up again rather than taking it from ExecuteUseCase. Module 1 and plain modules
// leave the scheme and the parser untouched.
ExState KessConfiguration::CheckUseCase(TransActionItem* item, ConditionList& conditions) {
  const unsigned long module = NumberAt(item->input, 2);
  const unsigned long useCase = NumberAt(item->side, 0);
  if (module == 1) return 0;
  int role = kPlainModule;
  const ExState state = ModuleRoleOf(NumberAt(item->input, 1), module, role, conditions);
  if (state >= 2 || role == kPlainModule) return state;
  KessSchemeGeneral* scheme = GetSchemeHandler();
  SequenceParser* sequenceParser = GetSequenceParser();
  const bool on = useCase != kUseCaseFree;
  if (scheme != nullptr)
    scheme->SetMuxMode(static_cast<int>(on ? (role == kMultiplexer ? kUseCaseMux : kUseCaseDemux)
                                           : kUseCaseFree));
  if (sequenceParser != nullptr) {
    // The lock is written in every case, so going back to Free clears it. The rewiring words are
    // written only when a use case is switched on and otherwise keep their last values.
    sequenceParser->SetDemuxWord(kSetupLock, on && role == kDemultiplexer ? 1 : 0);
    if (on && role == kMultiplexer) sequenceParser->SetDemuxWord(kRewiringUsage, 0);
    if (on && role == kDemultiplexer) {
      sequenceParser->SetDemuxWord(kRewiringUsage, 1);
      sequenceParser->SetDemuxWord(kRewiringMode, kRewiringModeAutomatic);
      sequenceParser->SetDemuxWord(kRewiringCheck, 0);
    }
  }
  return state;
}

ExState KessConfiguration::QueryUseCase(DataParcel& input, DataParcel& output,
                                        ConditionList& conditions) {
  // Module 1 and plain modules answer Free without a property read; for the others the firmware's
  // own value goes to output.
  const unsigned long group = NumberAt(input, 1);
  const unsigned long module = NumberAt(input, 2);
  if (CheckClockGroupSuffix(group, conditions) >= 2 ||
      CheckModuleSuffix(module, group, conditions) >= 2)
    return 2;
  int role = kPlainModule;
  ExState state = module == 1 ? 0 : ModuleRoleOf(group, module, role, conditions);
  if (state >= 2) return state;
  if (role == kPlainModule) {
    output.append(DataItem(static_cast<unsigned long>(kUseCaseFree)));
    return state;
  }
  return Raise(state, GetProperty(role == kMultiplexer ? prNameR2313A_USE_CASE
                                                       : prNameR2317A_USE_CASE,
                                  ConnectorName(group, module, 1), output, conditions));
}

ExState KessConfiguration::QueryMeasurementData(int subCode, DataParcel& input, DataParcel& side,
                                                DataParcel& output, ConditionList& conditions) {
  // The error counts belong to a module, so their input has no connector item: three items instead
  // of four, with connector 1 standing in below.
  const unsigned long wanted = subCode == kModuleErrorCounts ? 3 : 4;
  if (input.length() != wanted) {
    // A wrong number of items is answered with one empty item and state 0, not with a refusal.
    output.append(DataItem());
    return 0;
  }
  const unsigned long group = NumberAt(input, 1);
  const unsigned long module = NumberAt(input, 2);
  const unsigned long connector = subCode == kModuleErrorCounts ? 1 : NumberAt(input, 3);
  if (CheckClockGroupSuffix(group, conditions) >= 2 ||
      CheckModuleSuffix(module, group, conditions) >= 2 ||
      (subCode != kModuleErrorCounts && CheckPinSuffix(connector, module, group, conditions) >= 2))
    return 2;
  const Dstring pin = ConnectorName(group, module, connector);
  switch (subCode) {
    case kModuleErrorCounts:
      return GetProperty(prNameR2322_EXT_ERR_RATE, pin, output, conditions);
    case kOutputTiming:
      return GetProperty(prName_OTIM_DATA_STREAM, pin, output, conditions);
    case kEyeDiagram:
      return GetProperty(prName_EYE_DATA_STREAM, pin, output, conditions);
    case kOutputLevel:
      return GetProperty(prName_OLEV_DATA_STREAM, pin, output, conditions);
    case kErrorMemory:
    case kErrorMemoryLength: {
      // The property's handler fills the request in; the answer sits at a fixed place.
      const bool memory = subCode == kErrorMemory;
      // One parcel carries both request and answer: three items go in, and the answer is expected
      // at index 5 for the memory or index 3 for its length.
      DataParcel request;
      request.append(DataItem(Dstring(prNameR2322_REC_ERROR_MEM)));
      request.append(DataItem(memory ? 1ul : 0ul));
      request.append(DataItem(memory ? NumberAt(side, 0) : 0ul));
      const ExState state = GetProperty(memory ? prNameR2322_REC_ERROR_MEM
                                               : prNameR2322_REC_CAPT_DATA,
                                        pin, request, conditions);
      if (state >= 2) return state;
      const unsigned long at = memory ? 5 : 3;
      // The index must exist before it is read, so the memory answer needs at least six items and
      // the length answer at least four. The memory must be a string, and the length must yield a
      // number.
      bool shaped = request.length() > at;
      if (shaped && memory) shaped = request[at].ValueType() == DIstringT;
      if (shaped && !memory) {
        DataParcel item;
        item.append(request[at]);
        double number = 0.0;
        shaped = FirstNumber(item, number);
      }
      if (!shaped) return Refuse(conditions, "KESS_CFG_WRONG_RESPONSE_FROM_THE_FW");
      // Whatever the caller had in output is dropped, so the answer is its only item.
      output.length(0);
      output.append(request[at]);
      return state;
    }
    // Sub code 19 and any number without a case arrive here. The answer depends only on the
    // connector's product: YES for the two listed front ends, NO for others.
    default: {
      DataParcel product;
      const ExState state = GetProperty(prName_ProdNo, pin, product, conditions);
      if (state >= 2) return state;
      Dstring text;
      FirstText(product, text);
      output.append(DataItem(Dstring(text == FE_s2349a || text == FE_s2340a ? "YES" : "NO")));
      return state;
    }
  }
}
