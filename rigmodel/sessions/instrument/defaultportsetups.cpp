// defaultportsetups.cpp - the fixed ports of a multiplexer or demultiplexer module in use
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "hwengine/exportednames.h"
#include "hwengine/transactions/transactionengine.h"
#include "parser/chanlist.h"
#include "rigmodel/kessadmstorcl.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/kessschemegeneral.h"
#include "rigmodel/sequenceparser.h"
#include "rigmodel/vyrinstkess.h"
#include "sessions/instrument/pinwalk.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

using Handler = KessAdmTransActionHdlg;

constexpr unsigned kPortTerminals = 16;
constexpr int kDataPortKind = 1;
constexpr int kDataPortList = 0;

// One value that the setup sets on each of its pins.
struct PinValue {
  const char* property;
  bool isFloat;
  double value;
};

const PinValue kMuxValues[] = {
    {prName_HIL, true, 0.0},          {prName_LOL, true, -0.4},
    {prName_TermConfig, false, 0},    {prName_TERM_RESIST, true, 50.0},
    {prName_TERM_VOLT, true, 0.0},    {prName_STATE, false, 1},
    {prName_CSTATE, false, 1},
};

const PinValue kDemuxValues[] = {
    {prNameR2394_KESS_INP_MODE, false, 0},  {prNameR2394_KESS_INP_TYPE, false, 0},
    {prNameR2394_KESS_INP_RANGE, true, 1.0}, {prName_TermConfig, false, 1},
    {prNameR2322_KESS_SERIAL_RES, true, 0.0}, {prName_STATE, false, 1},
};

// One block of 1024 with SYNC and PAUSE, then an endless loop over one block of 1024.
const char* const kDemuxSequence =
    "(3.0,\"Start\",(SEQ,(BLOCK,0,1024,0,\"00\",SYNC,PAUSE,0,0),\"\",(LOOP5,0,INF,\"00\","
    "(BLOCK,0,1024,0,\"00\",(),PAUSE,0,0))))";

// What distinguishes the multiplexer setup from the demultiplexer setup.
struct PortSetup {
  const char* moduleUseCase;  // read on every pin
  unsigned long selects;      // the module use case that asks for the port
  const char* firstChoice;    // front-end use-case properties, in the order they are counted
  const char* secondChoice;
  const char* portType;       // "INPUT_PORT" on generator pins, "OUTPUT_PORT" on analyzer pins
  const char* portName;       // names the module family
  const PinValue* values;
  unsigned valueCount;
  const char* sequence;  // the default sequence, or null
};

const PortSetup kMuxSetup = {prNameR2313A_USE_CASE, 1, prNameR2316A_USE_CASE,
                             prNameR2316B_USE_CASE, "INPUT_PORT", "R2313_MUX", kMuxValues,
                             sizeof kMuxValues / sizeof kMuxValues[0], nullptr};
const PortSetup kDemuxSetup = {prNameR2317A_USE_CASE, 2, prNameR2319A_USE_CASE,
                               prNameR2319B_USE_CASE, "OUTPUT_PORT", "R2317_DMUX", kDemuxValues,
                               sizeof kDemuxValues / sizeof kDemuxValues[0], kDemuxSequence};

// Step 1: some pin's module use case selects the setup.
bool UseCaseSelected(KessConfiguration& configuration, const PortSetup& setup, ExState& worst,
                     ConditionList& conditions) {
  bool selected = false;
  ForEachPin(configuration, [&](const ConnectorPlace& place) {
    if (PinHasProperty(setup.moduleUseCase, place.pin, worst, conditions)) {
      DataParcel value;
      Raise(worst, Handler::GetProperty(setup.moduleUseCase, place.pin, value, conditions));
      double useCase = 0.0;
      if (worst < 2 && FirstNumber(value, useCase) && useCase == setup.selects) selected = true;
    }
    return worst < 2;
  });
  return selected;
}

ExState SetPinValues(const PortSetup& setup, const Dstring& pin, ConditionList& conditions) {
  ExState worst = 0;
  for (unsigned i = 0; i < setup.valueCount && worst < 2; ++i) {
    const PinValue& v = setup.values[i];
    DataParcel value;
    if (v.isFloat) {
      value.append(DataItem(static_cast<float>(v.value)));
    } else {
      value.append(DataItem(static_cast<unsigned long>(v.value)));
    }
    Raise(worst, Handler::SetProperty(v.property, pin, value, conditions));
  }
  return worst;
}

// Steps 4 to 7: the port, its terminals on the first 16 pins with the chosen property and the
// pins' values, in one firmware transaction that is ended however the steps went. The
// terminals are those of the port just appended. Gives the number of terminals connected.
unsigned BuildPort(const PortSetup& setup, KessConfiguration& configuration,
                   const char* chosen, const Dstring& handle, ExState& worst,
                   ConditionList& conditions) {
  KessSchemeGeneral* scheme = Handler::GetSchemeHandler();
  Raise(worst, Handler::BeginTransaction(conditions));
  unsigned port = 0;
  if (worst < 2 && scheme != nullptr) {
    Raise(worst, scheme->AppendPort(kDataPortKind, setup.portType, setup.portName,
                                    kPortTerminals, 0, conditions));
    port = scheme->GetPortCount(kDataPortList);
  }
  ChanList pins;
  unsigned taken = 0;
  if (worst < 2) {
    ForEachPin(configuration, [&](const ConnectorPlace& place) {
      if (!PinHasProperty(chosen, place.pin, worst, conditions)) return worst < 2;
      pins.Append(place.pin, nullptr);
      ++taken;
      if (scheme != nullptr)
        Raise(worst, scheme->ConnectTerminal(kDataPortList, port, handle, place.pin, taken,
                                             conditions));
      if (worst < 2) Raise(worst, SetPinValues(setup, place.pin, conditions));
      return worst < 2 && taken < kPortTerminals;
    });
  }
  if (worst < 2 && scheme != nullptr)
    Raise(worst, scheme->RecordPinList(pins, kDataPortList, port, 1, conditions));
  Raise(worst, Handler::EndTransaction(VcRcNewRecord, conditions));
  return taken;
}

using UseCaseSwitch = ExState (VyrInstKess::*)(unsigned, ConditionList&);

// The whole setup; use case 1 of the front ends is written afterwards through useCase.
ExState SetUpDefaultPort(const PortSetup& setup, const Dstring& handle, VyrInstKess& application,
                         UseCaseSwitch useCase, ConditionList& conditions) {
  KessConfiguration* configuration = Handler::GetConfiguration();
  if (configuration == nullptr) return 0;
  ExState worst = 0;
  if (!UseCaseSelected(*configuration, setup, worst, conditions) || worst >= 2) return worst;
  // Step 3: the front-end property that is the first to be found on 16 pins.
  const char* chosen = FirstPropertyOnPins(*configuration, setup.firstChoice, setup.secondChoice,
                                           kPortTerminals, worst, conditions);
  if (chosen == nullptr) return worst;
  SequenceParser* sequenceParser = Handler::GetSequenceParser();
  if (setup.sequence != nullptr && sequenceParser != nullptr) {
    Raise(worst, sequenceParser->SetSequenceText(setup.sequence, conditions));
    sequenceParser->SetDemuxMode(true);
  }
  if (worst >= 2) return worst;
  const unsigned connected = BuildPort(setup, *configuration, chosen, handle, worst, conditions);
  if (worst < 2 && connected == kPortTerminals) Raise(worst, (application.*useCase)(1, conditions));
  return worst;
}

}  // namespace

ExState VyrInstKess::SetUpDefaultMuxPort(const Dstring& handle, ConditionList& conditions) {
  storeRecall_->SetApplication(this);
  return SetUpDefaultPort(kMuxSetup, handle, *this, &VyrInstKess::SetMuxUseCase, conditions);
}

ExState VyrInstKess::SetUpDefaultDemuxPort(const Dstring& handle, ConditionList& conditions) {
  storeRecall_->SetApplication(this);
  return SetUpDefaultPort(kDemuxSetup, handle, *this, &VyrInstKess::SetDemuxUseCase, conditions);
}
