// portlist.cpp - a measurement's port list: building, suffix checks, queries and run walks
#include "measurements/ports/portlist.h"

#include <algorithm>
#include <cstdlib>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstringlist.h"
#include "hwengine/firmwareinterface/lumiprocess.h"
#include "measurements/ports/fourchannelport.h"
#include "measurements/ports/measport.h"
#include "parser/chanlist.h"
#include "rigmodel/kessadmtransactionhdlg.h"
#include "rigmodel/measurement.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

// QueryPortInvolved answers this number in place of a common value, so a caller has to test for it
// before taking the answer as the involvement of the whole port.
constexpr long kMixedInvolvement = 9999;
// Compared with a port's type, the third argument of AddPort, and not with its kind.
const char* const kMeasOutputPort = "OUTPUT_PORT";

}  // namespace

// The reserved 64 is room, not a limit: push_back grows the vector beyond it. The ports live on
// the heap behind unique_ptr, so a pointer from PortAt survives such growth but not Clear().
PortList::PortList(Measurement& measurement) : measurement_(measurement) { ports_.reserve(64); }

// Defaulted here and not in the header because destroying the unique_ptr elements needs the
// complete MeasPort, which the header only forward-declares.
PortList::~PortList() = default;

MeasPort* PortList::PortAt(unsigned long port) const {
  // Zero is tested first because port - 1 would wrap around in unsigned arithmetic. With two
  // ports, 1 gives ports_[0], 2 gives ports_[1], and 0 and 3 give null.
  return port == 0 || port > ports_.size() ? nullptr : ports_[port - 1].get();
}

// Turns a 0-based index into a suffix, so PortAt does the range check. The largest unsigned long
// wraps to 0, which PortAt also answers with null.
MeasPort* PortList::PortOfIndex(unsigned long port) const { return PortAt(port + 1); }

// The common entry of the suffix commands: a bad suffix leaves its condition here, and the callers
// turn the null into state 2 without adding another one.
MeasPort* PortList::CheckedPort(unsigned long port, ConditionList& conditions) const {
  MeasPort* found = PortAt(port);
  if (found == nullptr) Refuse(conditions, "KESS_SCHEME_INVALID_PORT_SUFFIX");
  return found;
}

// Checks the port suffix alone; the terminal suffix is passed on for the port to check, and its
// state is returned unchanged.
ExState PortList::SetTermInvolved(unsigned long port, unsigned long terminal, int value,
                                  ConditionList& conditions) {
  MeasPort* found = CheckedPort(port, conditions);
  return found == nullptr ? 2 : found->SetTermInvolved(terminal, value, conditions);
}

// Two queries in a row: the first answers the module, whose text is put into the second. An answer
// of "3" gives "CGR1:MOD3:UCAS?". A state of 2 or more from the first ends the method with useCase
// untouched.
ExState PortList::ReadLastModuleUseCase(Dstring& useCase) {
  // Conditions from these calls end with this local list, so a failed query shows in the returned
  // state alone and AddPort can carry on with a plain port.
  ConditionList dropped;
  Dstring module;
  const Dstring& system = measurement_.AnalyzerSystem();
  ExState state = measurement_.CallSystem(system, "CONF:CGR1:MOD?", module, dropped);
  if (state >= 2) return state;
  Dstring query;
  query.sprintf("CGR1:MOD%s:UCAS?", module.c_str());
  return measurement_.CallSystem(system, query, useCase, dropped);
}

// The conditions below are evaluated left to right, so the instrument is queried just for a data
// port with index 1 outside the Lumi firmware process; other ports cause no traffic.
int PortList::AddPort(const Dstring& portKind, const Dstring& name, const Dstring& type,
                      unsigned species, int index, unsigned uid, int& size) {
  std::unique_ptr<MeasPort> port;
  Dstring useCase;
  // A use case that cannot be read leaves port 1 a plain port, so that list position n
  // stays the instrument's port n. Only a data port sweeps itself.
  if (index == 1 && portKind == "DATA" && IsLumiFirmwareProcess() == 0 &&
      ReadLastModuleUseCase(useCase) < 2 && useCase == "DMUX") {
    // Presence of the variable decides; its value is not looked at. It is read again whenever a
    // four-channel port is created.
    if (std::getenv("VYRKESS4xGEDL") != nullptr)
      port = std::make_unique<MeasPort4xG_edl>(portKind, name, type, species, 1, uid);
    else
      port = std::make_unique<MeasPort4xG>(portKind, name, type, species, 1, uid);
  } else {
    port = std::make_unique<MeasPort>(portKind, name, type, species, index, uid);
  }
  ports_.push_back(std::move(port));
  size = static_cast<int>(ports_.size());
  return size;
}

// Takes the list position, not the index given to AddPort, so the size AddPort hands back
// addresses the port just appended: after the second AddPort, size is 2 and PortAt(2) is
// ports_[1].
void PortList::AddTerm(unsigned long position, int index, const Dstring& name, unsigned uid,
                       int involved, const Dstring& pin) {
  MeasPort* port = PortAt(position);
  if (port == nullptr) return;
  // The caller's involved and pin are dropped in this branch. Terminals other than 1 get an empty
  // pin.
  if (position == 1 && port->IsFourChannel())
    port->AddTerm(index, uid, name, 0, index == 1 ? Dstring("0101001") : Dstring());
  else
    port->AddTerm(index, uid, name, involved, pin);
}

void PortList::Clear() { ports_.clear(); }

// Compares position by position, so the order of the ports counts as well as their content. Two
// empty lists are equal.
bool PortList::Equals(const PortList& other) const {
  if (ports_.size() != other.ports_.size()) return false;
  for (unsigned long i = 0; i < ports_.size(); ++i)
    if (!ports_[i]->Equals(*other.ports_[i])) return false;
  return true;
}

// The names are joined into one quoted list and appended as a single item, however many ports
// there are.
ExState PortList::PortNames(DataParcel& out) const {
  DstringList names;
  for (const auto& port : ports_) names.append(port->name);
  Dstring joined;
  KessAdmTransActionHdlg::JoinQuotedList(names, joined);
  out.append(DataItem(joined));
  return 0;
}

// On a bad suffix out stays as it was; the same holds for PortSpecies and TermCount, while
// QueryPortInvolved appends its item first.
ExState PortList::PortType(unsigned long port, DataParcel& out, ConditionList& conditions) const {
  const MeasPort* found = CheckedPort(port, conditions);
  if (found == nullptr) return 2;
  out.append(DataItem(found->type));
  return 0;
}

ExState PortList::PortSpecies(unsigned long port, DataParcel& out,
                              ConditionList& conditions) const {
  const MeasPort* found = CheckedPort(port, conditions);
  if (found == nullptr) return 2;
  out.append(DataItem(static_cast<unsigned long>(found->species)));
  return 0;
}

ExState PortList::TermCount(unsigned long port, DataParcel& out, ConditionList& conditions) const {
  const MeasPort* found = CheckedPort(port, conditions);
  if (found == nullptr) return 2;
  out.append(DataItem(static_cast<unsigned long>(found->TermCount())));
  return 0;
}

ExState PortList::TermNames(unsigned long port, DataParcel& out, ConditionList& conditions) const {
  const MeasPort* found = CheckedPort(port, conditions);
  return found == nullptr ? 2 : found->TermNameList(out);
}

// The common involvement of the port's terminals, 9999 when they differ, 0 without
// terminals.
ExState PortList::QueryPortInvolved(unsigned long port, DataParcel& out,
                                    ConditionList& conditions, bool perTerminal) const {
  // The placeholder goes in before any check, so out gains one item on every path, and a bad port
  // or a port without terminals leaves it at 0.
  out.append(DataItem(0l));
  const MeasPort* found = CheckedPort(port, conditions);
  if (found == nullptr) return 2;
  if (found->TermCount() == 0) return 0;
  // Items already in out before the call are kept; the answer is written over the placeholder at
  // this position.
  const unsigned long last = out.length() - 1;
  DataParcel value;
  // Terminal 1 sets the value that the others are compared with. Its answer goes into a separate
  // parcel, so that out does not grow with each terminal.
  ExState state = found->QueryTermInvolved(1, value, conditions, perTerminal);
  if (state >= 2) return state;
  out[last] = value[0];
  for (unsigned long t = 2; t <= found->TermCount(); ++t) {
    // Emptied for each terminal because the fresh answer is read at index 0.
    value.length(0);
    state = found->QueryTermInvolved(t, value, conditions, perTerminal);
    if (state >= 2) return state;
    // Once 9999 is stored, later terminals are compared with it and it stays. Involvements 1, 0, 1
    // go 1, then 9999 at terminal 2, and remain 9999 at terminal 3, although that matches terminal
    // 1.
    if (value[0].i() != out[last].i()) out[last] = DataItem(kMixedInvolvement);
  }
  return state;
}

ExState PortList::QueryTermInvolved(unsigned long port, unsigned long terminal, DataParcel& out,
                                    ConditionList& conditions) const {
  const MeasPort* found = CheckedPort(port, conditions);
  return found == nullptr ? 2 : found->QueryTermInvolved(terminal, out, conditions, true);
}

ExState PortList::QueryTermSelected(unsigned long port, unsigned long terminal, int& out,
                                    ConditionList& conditions) const {
  const MeasPort* found = CheckedPort(port, conditions);
  return found == nullptr ? 2 : found->QueryTermSelected(terminal, out, conditions);
}

// Looks the port up with PortAt, as there is no condition list here to report a bad suffix in.
ExState PortList::TermPin(unsigned long port, unsigned long terminal, DataParcel& out,
                          Dstring& pin) const {
  const MeasPort* found = PortAt(port);
  return found == nullptr ? 2 : found->TermPin(terminal, out, pin);
}

// Appends two zeros without consulting any port.
ExState PortList::QueryClock(DataParcel& out) const {
  out.append(DataItem(0l));
  out.append(DataItem(0l));
  return 0;
}

bool PortList::CheckPortIndex(unsigned long port, ConditionList& conditions) const {
  // An index, not a suffix: with two ports 0 and 1 pass and 2 is refused, whereas CheckedPort
  // accepts 1 and 2.
  if (port < ports_.size()) return true;
  Refuse(conditions, "KESS_SCHEME_INVALID_PORT_SUFFIX");
  return false;
}

bool PortList::CheckPortAndTerm(unsigned long port, unsigned long terminal,
                                ConditionList& conditions) const {
  // The port check has to come first, since it guards the unchecked ports_[port] behind it.
  return CheckPortIndex(port, conditions) && ports_[port]->CheckTermIndex(terminal, conditions);
}

bool PortList::IsFourChannel(unsigned long port) const {
  const MeasPort* found = PortAt(port);
  return found != nullptr && found->IsFourChannel();
}

bool PortList::IsTermConnected(unsigned long port, unsigned long terminal) const {
  const MeasPort* found = PortAt(port);
  return found != nullptr && found->IsTermConnected(terminal);
}

Dstring PortList::PortTypeText(unsigned long port) const {
  const MeasPort* found = PortAt(port);
  return found == nullptr ? Dstring() : found->type;
}

// Sums over the whole list, whatever the type of the port; an empty list gives 0.
int PortList::ConnectedTermCount() const {
  int count = 0;
  for (const auto& port : ports_) count += port->ConnectedTermCount();
  return count;
}

int PortList::InvolvedTermCount() const {
  int count = 0;
  for (const auto& port : ports_) count += port->InvolvedTermCount();
  return count;
}

// Divides the sum over all ports by the number of involved terminals of the whole list, so ports
// weigh by their terminals: a sum of 150 with 3 involved gives 50. The zero test avoids a division
// by zero.
float PortList::AverageProgress() const {
  float sum = 0.0f;
  for (const auto& port : ports_) sum += port->ProgressSum();
  const int involved = InvolvedTermCount();
  return involved == 0 ? 0.0f : sum / static_cast<float>(involved);
}

// Both arguments are 0-based and moved up by one for the 1-based lookups, so (0, 0) is terminal 1
// of port 1. An index outside the list is ignored.
void PortList::SetProgress(unsigned long port, unsigned long terminal, float progress) {
  if (const MeasPort* found = PortOfIndex(port))
    if (MeasTerm* term = found->TermAt(terminal + 1)) term->progress = progress;
}

// Reaches every terminal, involved or not, and relies on TermAt giving one for each suffix from 1
// to TermCount().
void PortList::SetAllProgress(float progress) {
  for (const auto& port : ports_)
    for (unsigned long t = 1; t <= port->TermCount(); ++t) port->TermAt(t)->progress = progress;
}

// Answers 0.0 for a missing terminal, which a caller cannot tell from a stored reference of 0.
double PortList::GetReference(unsigned long port, unsigned long terminal) const {
  const MeasPort* found = PortOfIndex(port);
  const MeasTerm* term = found == nullptr ? nullptr : found->TermAt(terminal + 1);
  return term == nullptr ? 0.0 : term->reference;
}

void PortList::LatchReference(unsigned long port, unsigned long terminal, double value) {
  const MeasPort* found = PortOfIndex(port);
  MeasTerm* term = found == nullptr ? nullptr : found->TermAt(terminal + 1);
  // The flag decides, not the value, so a latched 0.0 also holds against later calls until
  // referenceSet is cleared.
  if (term == nullptr || term->referenceSet) return;
  term->referenceSet = true;
  term->reference = value;
}

// Takes 1-based suffixes, unlike the progress and reference methods above, so nothing is added
// before the lookups.
int PortList::GetMaskPointsMeasured(unsigned long port, unsigned long terminal) const {
  const MeasPort* found = PortAt(port);
  const MeasTerm* term = found == nullptr ? nullptr : found->TermAt(terminal);
  return term == nullptr ? 0 : term->maskPointsMeasured;
}

void PortList::SetMaskPointsMeasured(unsigned long port, unsigned long terminal, int count) {
  const MeasPort* found = PortAt(port);
  if (MeasTerm* term = found == nullptr ? nullptr : found->TermAt(terminal))
    term->maskPointsMeasured = count;
}

// Assigns the same parameters to each port and answers how many ports there are, 0 for an empty
// list.
int PortList::SetParameters(const DataParcel& parameters) {
  for (const auto& port : ports_) port->parameters = parameters;
  return static_cast<int>(ports_.size());
}

// any_of stops at the first port that answers true, so later ports are not called for this pin.
// False means that no port took it; the other pin methods below work the same way.
bool PortList::SetStopReachedByPin(const Dstring& pin, int value) {
  return std::any_of(ports_.begin(), ports_.end(),
                     [&](const auto& port) { return port->SetStopReachedByPin(pin, value); });
}

bool PortList::SetFinishedByPin(const Dstring& pin, int value) {
  return std::any_of(ports_.begin(), ports_.end(),
                     [&](const auto& port) { return port->SetFinishedByPin(pin, value); });
}

bool PortList::FindTermByPin(const Dstring& pin, int& port, int& terminal) const {
  return std::any_of(ports_.begin(), ports_.end(), [&](const auto& candidate) {
    return candidate->FindTermByPin(pin, port, terminal);
  });
}

bool PortList::GetLastCounts(const Dstring& pin, double counts[4]) const {
  return std::any_of(ports_.begin(), ports_.end(),
                     [&](const auto& port) { return port->GetLastCounts(pin, counts); });
}

bool PortList::SetLastCounts(const Dstring& pin, const double counts[4]) {
  return std::any_of(ports_.begin(), ports_.end(),
                     [&](const auto& port) { return port->SetLastCounts(pin, counts); });
}

void PortList::ClearLastCounts() {
  for (const auto& port : ports_) port->ClearLastCounts();
}

void PortList::ResetTerms(bool visitedOnly) {
  for (const auto& port : ports_) port->ResetTerms(visitedOnly);
}

void PortList::MarkFirstStep() {
  for (const auto& port : ports_) port->firstStep = true;
}

// Ports are tried in list order, so an earlier port is served until it has no terminal left to
// measure. port is written just on a hit, as a 1-based suffix.
bool PortList::FindPortOfType(const Dstring& type, int& port, int& terminal, DataParcel& pins) {
  for (unsigned long i = 0; i < ports_.size(); ++i) {
    // The type is tested first because NextTermToMeasure fills terminal and pins, and a port of
    // another type must not be asked.
    if (!(ports_[i]->type == type) || !ports_[i]->NextTermToMeasure(terminal, pins)) continue;
    port = static_cast<int>(i + 1);
    return true;
  }
  return false;
}

ExState PortList::RunStep(int runKind, unsigned long port, DataParcel& in, DataParcel& aux,
                          DataParcel& out, ConditionList& conditions) {
  MeasPort* found = CheckedPort(port, conditions);
  return found == nullptr ? 2 : found->RunStep(measurement_, runKind, in, aux, out, conditions);
}

// A failing port does not stop the walk: the remaining ports are still prepared, and the highest
// state is returned. States 0, 2, 1 give 2; an empty list gives 0. FinishRunAll follows the same
// rule.
ExState PortList::PrepareRunAll(ConditionList& conditions) {
  ExState worst = 0;
  for (const auto& port : ports_)
    worst = std::max(worst, port->PrepareRun(measurement_, conditions));
  return worst;
}

ExState PortList::FinishRunAll(ConditionList& conditions) {
  ExState worst = 0;
  for (const auto& port : ports_)
    worst = std::max(worst, port->FinishRun(measurement_, conditions));
  return worst;
}

// Ports of other types count as finished, so the answer is also true when the list holds no port
// of this type.
bool PortList::AllTermsFinished(const Dstring& type) const {
  return std::all_of(ports_.begin(), ports_.end(), [&](const auto& port) {
    return !(port->type == type) || port->AllTermsFinished();
  });
}

bool PortList::AllTermsStopReached(const Dstring& type) const {
  return std::all_of(ports_.begin(), ports_.end(), [&](const auto& port) {
    return !(port->type == type) || port->AllTermsStopReached();
  });
}

// Old selections are cleared on all output ports before the first channel is handled; clearing
// inside the channel loop would lose the marks of earlier channels. An empty channel list thus
// leaves no output terminal selected.
void PortList::SelectOutputTerms(ChanList& channels) {
  for (const auto& port : ports_)
    if (port->type == kMeasOutputPort) port->ClearSelection();
  for (channels.Reset(); !channels.IsDone(); channels.Next()) {
    const Dstring pin = channels.CurrentItem();
    // Starts over for each channel, so a pin found earlier does not end the search for the next
    // one. A pin on no output port is passed over.
    bool found = false;
    for (const auto& port : ports_) {
      if (port->type == kMeasOutputPort) port->SelectTermByPin(pin, found);
      if (found) break;
    }
  }
}
