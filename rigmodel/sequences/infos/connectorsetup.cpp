// connectorsetup.cpp - data module info: connectors, port groups, set-up reads and program download
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "hwengine/exportednames.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "hwengine/transactions/transactionengine.h"
#include "rigmodel/sequences/datamoduleinfo.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

// Keeps the state of a data module's connectors and port groups, and moves it between firmware and
// sequence code. ReadConnectorSetup reads what belongs to the hardware, such as type, limits and
// front end size; ReadSetup then relies on that type to read mux, receive mode and format. Reset
// clears the second kind but keeps the first, so ReadSetup must run again after it. The front end
// helpers walk the connectors by frontEndSize and are shared by the checks and the download.
constexpr unsigned long kFullMemory = 268435456;
constexpr unsigned long kDownloadCommand = 65666;
constexpr unsigned kMaxFrontEnds = 4;

// The sequencer words of a group's memory: DATARAM_SIZE divided by the module kind's
// power of two.
unsigned MemoryShift(int kind) {
  // A shift of 4 divides by 16, so a full memory of 268435456 gives 16777216 words; a shift of 3
  // gives 33554432.
  switch (kind) {
    case kKindR2318a: return 3;
    case kKindR2318b: case kKindR2385a: case kKindR2388a: return 4;
    case kKindR2311a: case kKindR2314a: case kKindS2346a: case kKindS2349a: return 5;
    case kKindR2338a: case kKindR2336a: return 6;
    default: return 1;
  }
}

// A read of one property into a number or a text; a failure copies the session's conditions.
ExState Read(const char* property, const Dstring& pin, SeqFirmware fw, DataParcel& value,
                    ConditionList& conditions) {
  const ExState state = fw.firmware.GetProperty(property, pin, value, 0, fw.session);
  if (state != 0) fw.firmware.GetConditionList(conditions, fw.session);
  return state;
}

ExState ReadNumber(const char* property, const Dstring& pin, SeqFirmware fw,
                          unsigned& number, ConditionList& conditions) {
  DataParcel value;
  const ExState state = Read(property, pin, fw, value, conditions);
  double read = 0;
  // On a failure or a value without a number the caller's variable is left alone, so its earlier
  // content acts as the default.
  if (state < 2 && FirstNumber(value, read)) number = static_cast<unsigned>(read);
  return state;
}

}  // namespace

R23x8aInfo::R23x8aInfo(const Dstring& name, unsigned group, unsigned module, unsigned connectors,
                       unsigned portGroups, unsigned split, int prbsCapability)
    : R23xxInfo(name, group, module),
      connectors_(connectors),
      portGroups_(portGroups),
      prbsCapability_(prbsCapability) {
  // A single group takes all connectors, and a split beyond the count is cut back. With 4
  // connectors, 2 groups and a split of 2 the ranges are 0 to 1 and 2 to 3; the ends are
  // exclusive.
  if (portGroups <= 1) split = connectors;
  split = std::min(split, connectors);
  first_[0] = 0;
  end_[0] = split;
  first_[1] = split;
  end_[1] = portGroups > 1 ? connectors : split;
  for (unsigned g = 0; g < 2; ++g) {
    SymbolTableEntry& current = groups_[g].current;
    current.first = first_[g];
    current.end = end_[g];
    // Entries are indexed by connector number on the module, not from the group's start, hence the
    // size end_ and not the difference.
    current.entries.resize(end_[g]);
  }
}

R23x8aInfo::~R23x8aInfo() = default;

ExState R23x8aInfo::ReadConnectorSetup(SeqFirmware fw, ConditionList& conditions) {
  ExState worst = 0;
  for (unsigned c = 0; c < connectors_.size() && worst < 2; ++c) {
    Connector& connector = connectors_[c];
    const Dstring pin = ConnectorPin(c);
    Raise(worst, ReadNumber(prName_BiosPin, pin, fw, connector.biosPin, conditions));
    Raise(worst, ReadNumber(prName_ConnType, pin, fw, connector.type, conditions));
    if (worst < 2 && connector.type == kReceivingType) {
      unsigned size = 0;
      Raise(worst, ReadNumber(prName_NrOfCons, pin, fw, size, conditions));
      const ExState begun = fw.firmware.BeginTransaction(fw.session);
      // State 3 is accepted as well as 0, but just a 0 is matched by an EndTransaction below.
      if (begun != 0 && begun != 3) {
        fw.firmware.GetConditionList(conditions, fw.session);
        Raise(worst, begun);
      }
      // A receiver alone in its front end feeds itself back.
      if (worst < 2 && size != 2) {
        const ExState state =
            fw.firmware.OverWriteProperty(prNameR2322_KESS_REC_FB, pin, UnsignedParcel(1), fw.session);
        if (state != 0) fw.firmware.GetConditionList(conditions, fw.session);
        Raise(worst, state);
      }
      // Runs even if the feedback write failed, so a transaction begun here is closed before the
      // loop stops.
      if (begun == 0) {
        const ExState state = fw.firmware.EndTransaction(VcRcKeepRecord, fw.session);
        if (state != 0) fw.firmware.GetConditionList(conditions, fw.session);
        Raise(worst, state);
      }
    }
    if (worst >= 2) break;
    Raise(worst, ReadNumber(prName_MaxMux, pin, fw, connector.maxMux, conditions));
    Raise(worst, ReadNumber(prName_MaxMuxDegraded, pin, fw, connector.maxMuxDegraded, conditions));
    Raise(worst, ReadNumber(prName_NrOfCons, pin, fw, connector.frontEndSize, conditions));
  }
  for (unsigned g = 0; g < portGroups_; ++g) {
    unsigned smallest = kFullMemory;
    for (unsigned c = first_[g]; c < end_[g]; ++c) {
      unsigned size = kFullMemory;
      if (Raise(worst, ReadNumber(prNameR2329_RAM_SIZE, ConnectorPin(c), fw, size, conditions)) > 1)
        break;
      // The connector with the least memory limits its group. Sizes of 134217728 and 268435456 at
      // a shift of 4 give 8388608 words.
      smallest = std::min(smallest, size);
    }
    groups_[g].memory = smallest >> MemoryShift(GetModuleKind());
  }
  return worst;
}

ExState R23x8aInfo::ReadSetup(unsigned, unsigned, bool, bool, SeqFirmware fw,
                              ConditionList& conditions) {
  ExState worst = 0;
  for (unsigned c = 0; c < connectors_.size() && worst < 2; ++c) {
    Connector& connector = connectors_[c];
    const Dstring pin = ConnectorPin(c);
    Raise(worst, ReadNumber(prNameR2329_MUX1, pin, fw, connector.mux, conditions));
    // The type comes from ReadConnectorSetup. Other connectors keep an empty receiveMode, which
    // the checks and the download take as the sign that they are not receivers.
    if (connector.type == kReceivingType) {
      DataParcel mode;
      if (Raise(worst, Read(prNameR2322_KESS_REC_MODE, pin, fw, mode, conditions)) < 2)
        FirstText(mode, connector.receiveMode);
      Raise(worst, ReadNumber(prName_REC_DEL_SWEEP_AVA, pin, fw, connector.delaySweep, conditions));
    } else {
      // A connector without a data format (one that is not an output) keeps format 0.
      int exists = 0;
      Raise(worst, fw.firmware.ExistProperty(prName_FORMat, pin, exists, fw.session));
      if (exists != 0) Raise(worst, ReadNumber(prName_FORMat, pin, fw, connector.format, conditions));
    }
  }
  return worst;
}

unsigned R23x8aInfo::GetConnectorMux(unsigned connector) const {
  return connector < connectors_.size() ? connectors_[connector].mux : 0;
}

unsigned R23x8aInfo::GetConnectorGroupSize(unsigned connector) const {
  // A size of 0 would hand every trace of a terminal to the same connector.
  if (connector >= connectors_.size() || connectors_[connector].frontEndSize == 0) return 1;
  return connectors_[connector].frontEndSize;
}

// Clears what one sequence has gathered or read. Type, limits, front end sizes and group memory
// stay, as they are not read again by ReadSetup.
void R23x8aInfo::Reset() {
  for (PortGroup& group : groups_) {
    group.symbols.clear();
    group.reserved = 0;
    group.clearFiled = 0;
    group.currentIndex = 0;
    group.rotating = 0;
  }
  for (Connector& connector : connectors_) {
    connector.mux = 0;
    connector.receiveMode = connector.softwarePrbs = connector.hardwarePrbs = "";
    connector.syncSegment = connector.syncState = "";
    connector.format = 0;
    connector.used = 0;
    connector.detectWords = DataParcel();
    connector.delaySweep = 0;
    connector.savedHardwarePrbs.reset();
    connector.measured = 0;
  }
  std::fill(std::begin(analyzerInSync_), std::end(analyzerInSync_), 0);
}

// Counts the front ends passed on the way to the connector. With sizes 2 and 2, connectors 0 and 1
// give 0, and 2 and 3 give 1.
unsigned R23x8aInfo::GetFrontEndIndex(unsigned connector) const {
  unsigned position = 0;
  unsigned index = 0;
  while (position < connectors_.size()) {
    // A size of 0 would never advance: it counts as one connector.
    position += std::max(connectors_[position].frontEndSize, 1u);
    // The result serves as an array index, so it is held at 3: with five front ends of size 1,
    // connector 4 also gets 3.
    if (connector < position || index == kMaxFrontEnds - 1) break;
    ++index;
  }
  return index;
}

int R23x8aInfo::UsesRotatingMemory(unsigned connector) const {
  // An unused connector reports 0 even if its group plays rotating memory.
  if (connector >= connectors_.size() || connectors_[connector].used == 0) return 0;
  for (unsigned g = 0; g < portGroups_; ++g)
    if (connector >= first_[g] && connector < end_[g]) return groups_[g].rotating;
  return 0;
}

void R23x8aInfo::SetConnectorMeasured(unsigned connector, int flag) {
  if (connector < connectors_.size()) connectors_[connector].measured = flag;
}

ExState R23x8aInfo::PrepareDownload(SeqFirmware fw, ConditionList& conditions) {
  return SetValue(prName_USR_CMD, Name(), UnsignedParcel(kDownloadCommand), fw, conditions);
}

ExState R23x8aInfo::DownloadProgram(int analyzerSync, unsigned waveConnector, unsigned mode,
                                    float berThreshold, float accuracy, SeqFirmware fw,
                                    ConditionList& conditions) {
  ExState worst = 0;
  // A CCAP receiver needs the feedback settings below even when the sequence does not synchronise.
  // This changes the local argument alone.
  for (const Connector& connector : connectors_)
    if (connector.receiveMode == paramKessRecModeCcap) analyzerSync = 1;
  // A waveConnector at or above the connector count means that this module has none.
  if (analyzerSync != 0 || waveConnector < connectors_.size()) {
    for (unsigned c = 0; c < connectors_.size(); ++c) {
      const Connector& connector = connectors_[c];
      if (connector.receiveMode.length() == 0) continue;
      // The size is taken from the first connector of the front end, which describes the whole of
      // it. Receivers alone in theirs were already set to feed back in ReadConnectorSetup.
      if (GetModuleKind() != kKindR2396a && connectors_[FrontEndStart(c)].frontEndSize != 2) continue;
      // In a pair, the used receiver or the wave connector gets 1 and an unused one 0.
      const unsigned long feedback = connector.used != 0 || c == waveConnector ? 1 : 0;
      Raise(worst, SetValue(prNameR2322_KESS_REC_FB, ConnectorPin(c), UnsignedParcel(feedback), fw,
                            conditions));
    }
  }
  return Raise(worst, DownloadCompact(mode, berThreshold, accuracy, fw, conditions));
}

// Walks like GetFrontEndIndex but returns the first connector: with sizes 2 and 2, connector 3
// gives 2. A number beyond the module comes back unchanged.
unsigned R23x8aInfo::FrontEndStart(unsigned connector) const {
  unsigned position = 0;
  while (position < connectors_.size()) {
    const unsigned next = position + std::max(connectors_[position].frontEndSize, 1u);
    if (connector < next) return position;
    position = next;
  }
  return connector;
}
