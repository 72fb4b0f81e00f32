// connectorentries.cpp - the port records of a compile, the connectors they mark and those a block plays on
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "compilerun.h"
#include "hwengine/exportednames.h"
#include "kessport.h"
#include "kessterminal.h"
#include "rigmodel/kessschemegeneral.h"
#include "rigmodel/sequences/moduleinfo.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

// The port kind passed to both GetPortCount and PortAt, so the count and the lookup speak of the
// same list.
constexpr int kDataPorts = 0;

// The traces a generator terminal carries by its connector's CAC mode.
int TracesOfCacMode(double mode) {
  // Modes 1 and 2 give two traces and mode 3 gives four; any other number, including 0, falls back
  // to one.
  if (mode == 1 || mode == 2) return 2;
  if (mode == 3) return 4;
  return 1;
}

}  // namespace

// Rebuilds run.ports from the scheme, so the record of scheme port p ends up at index p - 1;
// MarkEventSources relies on that index. The result is the worst state met so far, and a state of
// 2 or more stops at once, leaving only the ports finished before it in the list. Without a scheme
// the list stays empty and the result is 0.
ExState SequenceParser::BuildPortRecords(CompileRun& run, ConditionList& conditions) {
  run.ports.clear();
  KessSchemeGeneral* scheme = GetSchemeHandler();
  if (scheme == nullptr) return 0;
  ExState worst = 0;
  for (unsigned p = 1; p <= scheme->GetPortCount(kDataPorts); ++p) {
    const KessPort* port = scheme->PortAt(kDataPorts, p);
    PortInfo record(port->GetTerminalCount(), port->GetType());
    const bool analyzer = port->GetType() == kAnalyzerPortType;
    // The record counts terminals from 0 while the port counts them from 1, hence t + 1 in the
    // calls on the port.
    for (unsigned t = 0; t < port->GetTerminalCount(); ++t) {
      Dstring pin;
      worst = std::max(worst, port->GetTerminalPin(t + 1, pin, conditions));
      if (worst >= 2) return worst;
      record.SetTerminalPin(t, pin);
      if (record.IsConnected(t)) {
        int group = 0, module = 0, connector = 0;
        record.GetPinNumbers(t, group, module, connector);
        const KessTerminal* terminal = port->TerminalAt(t + 1);
        MarkConnectorMeasured(group, module, connector,
                              terminal != nullptr ? terminal->GetInvolved() : 0);
      }
      int traces = 1;
      // A connector without the CAC mode carries one trace; a read that fails ends the compile.
      if (!analyzer && record.IsConnected(t)) {
        int exists = 0;
        worst = std::max(worst, ExistProperty(prName_CAC_MODE, pin, exists, conditions));
        if (worst >= 2) return worst;
        DataParcel mode;
        double value = 0;
        if (exists != 0) {
          worst = std::max(worst, GetProperty(prName_CAC_MODE, pin, mode, conditions));
          if (worst >= 2) return worst;
          if (FirstNumber(mode, value)) traces = TracesOfCacMode(value);
        }
      }
      // Set for unconnected terminals and analyzer terminals too, both with width 1.
      // AssignConnectors likewise lets an unconnected terminal use up one trace number.
      record.SetTerminalWidth(t, traces);
    }
    run.ports.push_back(std::move(record));
  }
  return worst;
}

void SequenceParser::MarkConnectorMeasured(int group, int module, int connector,
                                           unsigned long involved) {
  // Pin numbers count connectors from 1 and the module info from 0. An unknown module or a
  // connector below 1 is passed over without a condition.
  R23xxInfo* info = ModuleInfoAt(group, module);
  if (info != nullptr && connector >= 1)
    info->SetConnectorMeasured(static_cast<unsigned>(connector) - 1, involved != 0);
}

// Needs run.ports and run.lines to be filled already. For each error-on-port line it walks the
// watched port's connected terminals and notes the line on those connectors that lie in this
// module.
void SequenceParser::MarkEventSources(const CompileRun& run, R23xxInfo& info) {
  for (int line = 0; line < SeqEventTable::kEntries; ++line) {
    if (run.lines.Kind(line) != SeqEventTable::kErrorOnPort) continue;
    // The line's value is the watched port's index.
    const auto index = static_cast<unsigned>(run.lines.Value(line));
    // A negative value turns into a huge unsigned index in the cast, so this one test drops it
    // together with values past the last port.
    if (index >= run.ports.size()) continue;
    const PortInfo& port = run.ports[index];
    for (unsigned t = 0; t < port.TerminalCount(); ++t) {
      if (!port.IsConnected(t)) continue;
      int group = 0, module = 0, connector = 0;
      port.GetPinNumbers(t, group, module, connector);
      // Modules are compared by address: info has to be the very object that ModuleInfoAt returns,
      // as a copy would match nothing.
      if (connector >= 1 && ModuleInfoAt(group, module) == &info)
        info.SetEventSource(static_cast<unsigned>(connector) - 1, line);
    }
  }
}

// Lists the connectors a port plays on, one entry per trace, with the trace number and the port's
// width in each. Earlier contents of entries are dropped; after a refusal the entries made before
// it are still there.
ExState SequenceParser::AssignConnectors(const PortInfo& port, unsigned portNumber, bool prws,
                                         const ConnectorGroupSize& groupSize, unsigned block,
                                         std::vector<ConnectorAssignment>& entries,
                                         ConditionList& conditions) {
  entries.clear();
  const unsigned terminals = port.ConnectedCount();
  int group = 0, module = 0, connector = 0;
  auto refuseBeyond = [&](unsigned terminal) {
    return ReportCondition(conditions, "SEQ_CONNECTOR_INDEX_BEYOND_MODULE", block, portNumber,
                           terminal + 1);
  };
  unsigned trace = 0;
  if (prws) {
    const int product = port.UniformWidthProduct();
    if (product == -1) return ReportCondition(conditions, "SEQ_PRWS_CAC_CONFLICT", block,
                                              portNumber);
    const unsigned width = static_cast<unsigned>(product);
    // The product is shared out over the terminals to get the traces of each; the test for 0 keeps
    // an empty port from dividing by zero.
    const int traces = terminals == 0 ? 0 : product / static_cast<int>(terminals);
    // PRWS traces are interleaved over the terminals. With two terminals of width 2, traces 0 and
    // 1 are the first traces of both terminals, and traces 2 and 3 their second ones. The trace
    // number also advances for a skipped terminal, so the others keep their places.
    for (int pass = 0; pass < traces; ++pass)
      for (unsigned t = 0; t < terminals; ++t, ++trace) {
        if (!port.IsConnected(t) || port.GetWidth(t) <= pass) continue;
        port.GetPinNumbers(t, group, module, connector);
        // Each further pass takes the next lower connector: connector 4 gives index 3, then 2. A
        // negative index means the width reaches below the module's first connector.
        const int index = connector - 1 - pass;
        if (index < 0) return refuseBeyond(t);
        entries.push_back({static_cast<unsigned>(group), static_cast<unsigned>(module),
                           static_cast<unsigned>(index), portNumber, trace, width});
      }
    return 0;
  }
  const unsigned width = port.TotalWidth();
  for (unsigned t = 0; t < terminals; ++t) {
    if (!port.IsConnected(t)) {
      ++trace;
      continue;
    }
    port.GetPinNumbers(t, group, module, connector);
    int distance = 1;
    for (int i = 0; i < port.GetWidth(t); ++i, ++trace) {
      const int index = connector - distance;
      if (index < 0) return refuseBeyond(t);
      entries.push_back({static_cast<unsigned>(group), static_cast<unsigned>(module),
                         static_cast<unsigned>(index), portNumber, trace, width});
      // Outside PRWS a terminal's traces are consecutive, and the step down is the group size at
      // the connector just used. Connector 5 with width 2 and a group size of 2 gives index 4,
      // then distance 3 and index 2.
      distance += static_cast<int>(groupSize(static_cast<unsigned>(group),
                                             static_cast<unsigned>(module),
                                             static_cast<unsigned>(index)));
    }
  }
  return 0;
}
