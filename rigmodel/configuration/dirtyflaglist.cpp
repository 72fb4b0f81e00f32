// dirtyflaglist.cpp - marking and answering the per-handle change flags of :DFLag?
#include "rigmodel/dirtyflaglist.h"

#include <algorithm>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "hwengine/exportednames.h"
#include "rigmodel/kessadmtransactionhdlg.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/sequenceparser.h"
#include "sessions/instrument/connectorname.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

constexpr int kConfigurationOp = 28;
constexpr int kContinuousSub = 86;
constexpr int kTriggerSub = 23;
constexpr int kUseCaseSub = 11;
constexpr int kApplicationOp = 31;
constexpr int kSegmentCloseSub = 1;

// The command texts that name a synchronised analyzer input: the actual input delay (sub 72)
// or the input polarity (sub 75) of its data port, its terminal and its connector.
constexpr int kDataPortOp = 1;
constexpr int kDataTerminalOp = 3;
constexpr int kConnectorOp = 25;
constexpr int kActualDelaySub = 72;
constexpr int kPolaritySub = 75;

// A run state that the firmware does not report, so that the next poll sees a change.
constexpr unsigned long kUnseenRunState = 0x0FFFFFFF;

unsigned BitOf(int opCode, int subCode) {
  if (opCode == kConfigurationOp && subCode == kContinuousSub)
    return DirtyFlagList::kContinuousByOther;
  if (opCode == kConfigurationOp && subCode == kTriggerSub) return DirtyFlagList::kTrigger;
  if (opCode == kConfigurationOp && subCode == kUseCaseSub) return DirtyFlagList::kUseCase;
  if (opCode == kApplicationOp && subCode == kSegmentCloseSub)
    return DirtyFlagList::kSegmentClosed;
  return DirtyFlagList::kAll;
}

void AppendPart(Dstring& answer, const char* part) {
  if (answer.length() != 0) answer += ";";
  answer += part;
}

DataParcel Header(const Dstring& handle, std::initializer_list<unsigned long> numbers) {
  DataParcel header;
  header.append(DataItem(handle));
  for (unsigned long number : numbers) header.append(DataItem(number));
  return header;
}

}  // namespace

void DirtyFlagList::Init(int client, const Dstring& handle, KessConfiguration* configuration,
                         KessSchemeGeneral* scheme, ParserClass* parser,
                         SequenceParser* sequenceParser) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    configuration_ = configuration;
    scheme_ = scheme;
    parser_ = parser;
    sequenceParser_ = sequenceParser;
  }
  Register(client, handle);
}

void DirtyFlagList::Register(int client, const Dstring& handle) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (Find(handle) == nullptr) items_.push_back({client, handle, 0});
}

void DirtyFlagList::Remove(int, const Dstring& handle) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto entry = std::find_if(items_.begin(), items_.end(),
                            [&](const DirtyFlagItem& item) { return item.handle == handle; });
  if (entry != items_.end()) items_.erase(entry);
}

void DirtyFlagList::Mark(const Dstring& handle, int opCode, int subCode) {
  std::lock_guard<std::mutex> lock(mutex_);
  const unsigned bit = BitOf(opCode, subCode);
  if (bit == kContinuousByOther && configuration_ != nullptr)
    configuration_->SetLastRunState(kUnseenRunState);
  for (DirtyFlagItem& item : items_) {
    if (!(item.handle == handle))
      item.flags |= bit;
    else if (bit == kContinuousByOther)
      item.flags |= kSystemState;
  }
}

void DirtyFlagList::MarkAll() {
  std::lock_guard<std::mutex> lock(mutex_);
  for (DirtyFlagItem& item : items_) item.flags |= kAll;
}

DirtyFlagList::DirtyFlagItem* DirtyFlagList::Find(const Dstring& handle) {
  for (DirtyFlagItem& item : items_)
    if (item.handle == handle) return &item;
  return nullptr;
}

void DirtyFlagList::SetInOthers(const Dstring& handle, unsigned bit) {
  for (DirtyFlagItem& item : items_)
    if (!(item.handle == handle)) item.flags |= bit;
}

ExState DirtyFlagList::Query(const Dstring& handle, DataParcel& output,
                             ConditionList& conditions) {
  std::lock_guard<std::mutex> lock(mutex_);
  Dstring answer;
  ExState worst = 0;
  if (DirtyFlagItem* entry = Find(handle)) {
    const unsigned flags = entry->flags;
    entry->flags = 0;
    if (flags & kAll) {
      answer = "ALL";
    } else {
      if (flags & kContinuousByOther)
        worst = KessAdmTransActionHdlg::ConstructCommand(parser_, kConfigurationOp,
                                                         kContinuousSub, Header(handle, {}),
                                                         answer, conditions);
      if (flags & kTrigger) {
        AppendPart(answer, ":SGEN:GLOB:PLL:STAT");
        answer += ";:SGEN:GLOB:TRIG";
      } else {
        AppendPart(answer, ":SGEN:GLOB:PLL:STAT");
        SetInOthers(handle, kTrigger);
      }
      if (flags & kUseCase) AppendPart(answer, ":UCAS");
      if (flags & kSegmentClosed) AppendPart(answer, ":EDIT:SEGM:CLOS");
      ExState runState = 0;
      if (flags & kSystemState) {
        AppendPart(answer, ":SGEN:GLOB:SYST:STAT");
      } else if (configuration_ != nullptr) {
        int changed = 0;
        runState = configuration_->RunStateChanged(changed, conditions);
        if (runState < 2 && changed) {
          AppendPart(answer, ":SGEN:GLOB:SYST:STAT");
          SetInOthers(handle, kSystemState);
        }
      }
      worst = std::max(worst, runState);
      if (runState < 2)
        worst = std::max(worst, AppendSyncTexts(handle, (flags & kSystemState) != 0, answer,
                                                conditions));
    }
  }
  output[0] = DataItem(answer);
  return worst;
}

// The command texts of the analyzer inputs that the last compiled sequence synchronises:
// those that report synchronisation (all of them when full), while the system runs.
ExState DirtyFlagList::AppendSyncTexts(const Dstring& handle, bool full, Dstring& answer,
                                       ConditionList& conditions) {
  if (sequenceParser_ == nullptr || KessAdmTransActionHdlg::GetRunning() == 0) return 0;
  ExState worst = 0;
  for (const SequenceParser::AnalyzerSyncItem& entry : sequenceParser_->AnalyzerSyncList()) {
    if (worst >= 2) break;
    if (!entry.participating && !full) continue;
    DataParcel value;
    const ExState read = KessAdmTransActionHdlg::GetProperty(
        prName_Synchronized, ConnectorName(entry.group, entry.module, entry.connector), value,
        conditions);
    worst = std::max(worst, read);
    double synchronized = 0.0;
    const bool reports = read < 2 && FirstNumber(value, synchronized) && synchronized == 1.0;
    for (int sub : {kActualDelaySub, kPolaritySub}) {
      if (sub == kActualDelaySub ? !(reports || full) : !(entry.polarity != 0 || full)) continue;
      const DataParcel headers[] = {Header(handle, {entry.port}),
                                    Header(handle, {entry.port, entry.terminal}),
                                    Header(handle, {entry.group, entry.module, entry.connector})};
      const int ops[] = {kDataPortOp, kDataTerminalOp, kConnectorOp};
      for (int k = 0; k < 3; ++k) {
        Dstring text;
        worst = std::max(worst, KessAdmTransActionHdlg::ConstructCommand(parser_, ops[k], sub,
                                                                         headers[k], text,
                                                                         conditions));
        if (text.length() != 0) AppendPart(answer, text.c_str());
      }
    }
  }
  return worst;
}
