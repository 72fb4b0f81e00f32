// portdiscovery.cpp - reading a system's ports into a port list, involvement and thresholds
#include <algorithm>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "measurements/ports/measport.h"
#include "measurements/ports/measwalk.h"
#include "measurements/ports/portlist.h"
#include "rigmodel/applicationaccess.h"
#include "rigmodel/measurement.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

using Query = ApplicationAccess::Query;

// The port and terminal queries of one port kind, in the order they are read.
struct PortQueries {
  // The two tables below fill these fields by position, so a field moved or inserted here needs
  // the same change in both.
  Query count, type, species, uid, name, termCount, termUid, termName, termConnection;
};

const PortQueries kDataQueries = {
    ApplicationAccess::DataPortCount,     ApplicationAccess::DataPortType,
    ApplicationAccess::DataPortSpecies,   ApplicationAccess::DataPortUid,
    ApplicationAccess::DataPortName,      ApplicationAccess::DataTermCount,
    ApplicationAccess::DataTermUid,       ApplicationAccess::DataTermName,
    ApplicationAccess::DataTermConnection};
const PortQueries kPulseQueries = {
    ApplicationAccess::PulsePortCount,     ApplicationAccess::PulsePortType,
    ApplicationAccess::PulsePortSpecies,   ApplicationAccess::PulsePortUid,
    ApplicationAccess::PulsePortName,      ApplicationAccess::PulseTermCount,
    ApplicationAccess::PulseTermUid,       ApplicationAccess::PulseTermName,
    ApplicationAccess::PulseTermConnection};

// Kind 2 means pulse ports; every other value falls back to the data port queries.
const PortQueries& QueriesOf(int kind) { return kind == 2 ? kPulseQueries : kDataQueries; }

unsigned long NumberOf(const DataParcel& answer) { return SuffixAt(answer, 0); }

// "(@0101001)" gives "0101001".
Dstring PinOfConnection(const Dstring& connection) {
  // The three characters are dropped wherever they stand and all others are kept. "(@)" gives an
  // empty pin, which the port treats as not connected.
  std::string pin;
  for (const char* c = connection.c_str(); *c != '\0'; ++c)
    if (*c != '(' && *c != '@' && *c != ')') pin += *c;
  return Dstring(pin.c_str());
}

}  // namespace

// Blocks the system in one short transaction, reads the ports outside it and unblocks in a second
// one. worst only rises, so a later success cannot hide an earlier failure.
ExState Measurement::ReadPortList(const Dstring& system, int kind, PortList& list,
                                  ConditionList& conditions) {
  ExState worst = BeginSystemTransaction(system, conditions);
  // Nothing has been blocked yet, so this is the one early return; past this point the code runs
  // through to the unblock.
  if (worst >= 2) return worst;
  worst = std::max(worst, access_->BlockSystem(system, conditions));
  worst = std::max(worst, EndSystemTransaction(system, conditions));
  if (worst < 2) {
    DataParcel suffixes = Suffixes(system, {1});
    DataParcel arguments, answer;
    const ExState counted = access_->PassThrough(QueriesOf(kind).count, system, suffixes,
                                                 arguments, answer, conditions);
    worst = std::max(worst, counted);
    // With a count of zero the list stays as it was and the result is not an error.
    if (counted < 2 && NumberOf(answer) != 0)
      worst = std::max(worst, ReadPorts(system, static_cast<unsigned>(NumberOf(answer)), kind,
                                        list, conditions));
  }
  // Reached after failed reads too, so that a read error does not leave the system blocked.
  worst = std::max(worst, BeginSystemTransaction(system, conditions));
  worst = std::max(worst, access_->UnblockSystem(system, conditions));
  return std::max(worst, EndSystemTransaction(system, conditions));
}

// A failure returns at once and leaves the ports and terminals added so far in the list, so the
// caller must go by the state and not by the list's size.
ExState Measurement::ReadPorts(const Dstring& system, unsigned count, int kind, PortList& list,
                               ConditionList& conditions) {
  const PortQueries& queries = QueriesOf(kind);
  ExState worst = 0;
  DataParcel arguments, answer;
  // One query of the port or terminal; false once the worst state exceeds 1.
  const auto read = [&](Query query, DataParcel suffixes) {
    // Cleared first so that a query that returns nothing cannot pass off the previous answer as
    // its own.
    answer.length(0);
    worst = std::max(worst, access_->PassThrough(query, system, suffixes, arguments, answer,
                                                 conditions));
    // State 1 lets the reading go on; from 2 upwards it stops. As worst is shared by all reads,
    // the callers need no state of their own.
    return worst <= 1;
  };
  for (unsigned long n = 1; n <= count; ++n) {
    const DataParcel port = Suffixes(system, {n});
    if (!read(queries.type, port)) return worst;
    const Dstring type = TextOf(answer);
    if (!read(queries.species, port)) return worst;
    const unsigned species = static_cast<unsigned>(NumberOf(answer));
    if (!read(queries.uid, port)) return worst;
    const unsigned uid = static_cast<unsigned>(NumberOf(answer));
    if (!read(queries.name, port)) return worst;
    int position = 0;
    // A port is added before its terminals are read because AddTerm needs the position AddPort
    // hands back. n is stored as the port's index, while position addresses it within the list.
    list.AddPort(kind == 2 ? "PULSE" : "DATA", TextOf(answer), type, species,
                 static_cast<int>(n), uid, position);
    if (!read(queries.termCount, port)) return worst;
    const unsigned long terminals = NumberOf(answer);
    // Terminal 2 of port 3 is asked for with the suffixes [system, 3, 2]. Terminals enter the list
    // as not involved; InvolveTerminal and InvolvePort set the flag later.
    for (unsigned long t = 1; t <= terminals; ++t) {
      const DataParcel terminal = Suffixes(system, {n, t});
      if (!read(queries.termUid, terminal)) return worst;
      const unsigned termUid = static_cast<unsigned>(NumberOf(answer));
      if (!read(queries.termName, terminal)) return worst;
      const Dstring termName = TextOf(answer);
      if (!read(queries.termConnection, terminal)) return worst;
      list.AddTerm(static_cast<unsigned long>(position), static_cast<int>(t), termName, termUid, 0,
                   PinOfConnection(TextOf(answer)));
    }
  }
  return worst;
}

// A used kind outside 0 to 2 allows no species, so CheckInvolvedPort then refuses every port.
bool Measurement::SpeciesAllowed(int usedKind, unsigned species) {
  switch (usedKind) {
    case 0: return species == 0;
    case 1: return species == 1;
    case 2: return true;
    default: return false;
  }
}

// Shared gate of InvolveTerminal and InvolvePort. terminals is not written when the species query
// fails or the species is refused, which is why both callers start it at 0.
ExState Measurement::CheckInvolvedPort(PortList& list, unsigned long port,
                                       unsigned long& terminals, ConditionList& conditions) {
  DataParcel answer;
  ExState state = list.PortSpecies(port, answer, conditions);
  if (state >= 2) return state;
  if (!SpeciesAllowed(usedPortKind_.load(), static_cast<unsigned>(NumberOf(answer))))
    return Refuse(conditions, "MEAS_INVALID_INVOLVE_CMD");
  answer.length(0);
  state = list.TermCount(port, answer, conditions);
  terminals = NumberOf(answer);
  return state;
}

ExState Measurement::InvolveTerminal(const Dstring& system, DataParcel& suffixes,
                                     DataParcel& arguments, int kind, PortList& list,
                                     ConditionList& conditions) {
  // The incoming parcel holds the port at item 2 and the terminal at item 3, whereas the step
  // below is sent with [system, port, terminal].
  const unsigned long port = SuffixAt(suffixes, 2);
  const unsigned long terminal = SuffixAt(suffixes, 3);
  unsigned long terminals = 0;
  ExState worst = CheckInvolvedPort(list, port, terminals, conditions);
  if (worst >= 2) return worst;
  // Checked before the step is sent, so an invalid suffix does not reach the analyzer system.
  if (terminal == 0 || terminal > terminals) return 2;
  DataParcel step = Suffixes(system, {port, terminal});
  worst = std::max(worst, RunBlockedStep(system, step, arguments, kind, conditions));
  if (worst >= 2) return worst;
  // The list is changed after the step has succeeded, so a failed command leaves the terminal's
  // old flag in place.
  return list.SetTermInvolved(port, terminal, static_cast<int>(SuffixAt(arguments, 0)),
                              conditions);
}

ExState Measurement::InvolvePort(const Dstring& system, DataParcel& suffixes,
                                 DataParcel& arguments, int kind, PortList& list,
                                 ConditionList& conditions) {
  const unsigned long port = SuffixAt(suffixes, 2);
  unsigned long terminals = 0;
  ExState worst = CheckInvolvedPort(list, port, terminals, conditions);
  if (worst >= 2) return worst;
  // Every terminal sees its step, even after a failure.
  for (unsigned long t = 1; t <= terminals; ++t) {
    DataParcel step = Suffixes(system, {port, t});
    worst = std::max(worst, RunBlockedStep(system, step, arguments, kind, conditions));
    // worst never falls, so after a failed step the list keeps the old flags of that terminal and
    // of the later ones, although their steps are still sent.
    if (worst < 2)
      worst = std::max(worst, list.SetTermInvolved(
                                  port, t, static_cast<int>(SuffixAt(arguments, 0)),
                                  conditions));
  }
  return worst;
}

// Fills three parallel parcels: item k of ports, terminals and values describes one terminal, the
// layout WriteThresholds takes. Items are appended, so the parcels should arrive empty or already
// in step with each other.
ExState Measurement::ReadInvolvedThresholds(const Dstring& system, PortList& list,
                                            DataParcel& ports, DataParcel& terminals,
                                            DataParcel& values, ConditionList& conditions) {
  ExState worst = 0;
  for (unsigned long n = 1; n <= list.Count() && worst < 2; ++n) {
    if (!(list.PortTypeText(n) == "OUTPUT_PORT")) continue;
    const MeasPort& port = *list.PortAt(n);
    for (unsigned long t = 1; t <= port.TermCount() && worst < 2; ++t) {
      DataParcel involved;
      // Goes through the virtual query instead of the terminal's flag, so a port type with its own
      // rule for involvement is respected.
      worst = std::max(worst, port.QueryTermInvolved(t, involved, conditions, false));
      double flag = 0.0;
      if (worst >= 2 || !FirstNumber(involved, flag) || flag == 0.0) continue;
      DataParcel suffixes = Suffixes(system, {n, t});
      DataParcel arguments, answer;
      const ExState read = access_->PassThrough(ApplicationAccess::DataTermThreshold, system,
                                                suffixes, arguments, answer, conditions);
      worst = std::max(worst, read);
      // Leaving before the three appends keeps the parcels the same length. An empty answer merely
      // skips the terminal, while a failed read also ends both loops through worst.
      if (read >= 2 || answer.length() == 0) continue;
      ports.append(DataItem(n));
      terminals.append(DataItem(t));
      values.append(answer[0]);
    }
  }
  return worst;
}

// Writes all thresholds in one transaction. With sameValue, values[0] goes to every terminal;
// otherwise item i goes to terminal i. For three terminals and the values 0.1 and 0.2, the third
// write repeats 0.2.
ExState Measurement::WriteThresholds(const Dstring& system, DataParcel& ports,
                                     DataParcel& terminals, DataParcel& values, bool sameValue,
                                     ConditionList& conditions) {
  // Messages are gathered apart from the caller's list, so that a series of failing writes adds at
  // most one condition to it.
  ConditionList own;
  DataParcel argument;
  // Creates the item that argument[0] overwrites in the loop. With no values, argument stays empty
  // and the length test there keeps it from being indexed.
  if (values.length() != 0) argument.append(values[0]);
  ExState worst = BeginSystemTransaction(system, own);
  if (worst < 2) {
    // The limit is <= 2 here, not < 2: a write that fails with state 2 does not keep the remaining
    // terminals from being written, but a higher state ends the loop.
    for (unsigned long i = 0; i < ports.length() && worst <= 2; ++i) {
      DataParcel suffixes =
          Suffixes(system, {SuffixAt(ports, i), SuffixAt(terminals, i)});
      if (!sameValue && i < values.length()) argument[0] = values[i];
      int applicationState = 0;
      worst = std::max(worst, access_->SetDataTermThreshold(system, suffixes, argument, own,
                                                            applicationState));
    }
    // Inside the branch because the transaction is closed only if it was opened, and closed after
    // failed writes as well.
    worst = std::max(worst, EndSystemTransaction(system, own));
  }
  // Passes on the first condition gathered; below state 2, own is discarded with its contents.
  if (worst >= 2 && own.length() != 0) conditions.append(own[0]);
  return worst;
}
