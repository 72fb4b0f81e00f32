// bersvr.cpp - the bit-error-count server: its table, its clients and the instrument's counters
#include "resultviews/bersvr.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "basetypes/lorvodebug.h"
#include "panelcore/coresources.h"
#include "panelcore/dte.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/neighbours.h"
#include "panelcore/portinfo.h"
#include "panelcore/statesources.h"
#include "parser/parseroutput.h"

namespace {

// Port appended, deleted, renamed; terminal appended, deleted; connectors connected and
// disconnected.
constexpr unsigned long kPortKinds = 0x19F;

// Puts the application handle in front of a command path: handle X and tail ":SGEN:GLOB:MUX" give
// ":X:SGEN:GLOB:MUX". Registering and unregistering must build the same text.
Dstring Header(const char* tail) { return ":" + FrontdeskInst::GetAppHandle() + tail; }

// Without a state source the state reads as 0.
int SystemState() { return CoreSources::mSystemStateDs ? int(CoreSources::mSystemStateDs->GetState()) : 0; }

// Counters are read while a run shows them: running, halted or finished.
int ReadFlag() {
  const int state = SystemState();
  return state == SysRunning || state == SysFinished || state == SysHalt ? 1 : 0;
}

int AskMode(Dstring& answer, ConditionList& conditions) {
  return FrontdeskInst::Call(Header(":SGEN:GLOB:CONF?"), answer, conditions);
}

}  // namespace

BerSvr::~BerSvr() = default;

BerSvr& BerSvr::Instance() {
  // The one server is built on first use and lives until the program exits, so its address can be
  // handed out as callback data.
  static BerSvr server;
  return server;
}

void BerSvr::RegisterNeighbours() {
  // Fills a table of functions through which panelcore reaches the server. The update entry passes
  // 1, so it reads the counters whatever the system state, unlike the notifications below, which
  // pass ReadFlag().
  panelcore::Neighbours& neighbours = panelcore::GetNeighbours();
  neighbours.berSvr = [] { return &Instance(); };
  neighbours.berSvrInit = [](ConditionList& conditions) { return Instance().Init(conditions); };
  neighbours.berSvrIsInitialized = [] { return Instance().IsInitialized(); };
  neighbours.berSvrUpdateFromFW = [](ConditionList& conditions) { return Instance().UpdateFromFW(1, conditions); };
  neighbours.berSvrEnd = [] {
    ConditionList conditions;
    Instance().End(conditions);
  };
}

BerTable* BerSvr::Ports() { return mPorts.get(); }

// Hooks up the notifications, then builds a fresh table sized from the instrument's PDAT ports and
// publishes it. The hooks are set before the port queries, so they stay in place even if a query
// fails; the table built so far is then still published, but clients are not updated and the
// failure is returned.
int BerSvr::Init(ConditionList& conditions) {
  // A second Init without End registers nothing twice.
  Unhook();
  if (CoreSources::mRunStopDs) CoreSources::mRunStopDs->RegisterProc(_NfyViewDataUpdatedRunStop, this);
  CPortInfo::RegisterNotificationRequest(static_cast<void*>(this), _NfyPortInfo, nullptr, kPortKinds);
  Dte::RegisterProc(Header(":SGEN:GLOB:CONF"), _NfyMeasurementModeUpdate, this, 1);
  Dte::RegisterProc(Header(":SGEN:GLOB:MUX"), _NfySysMuxUpdate, this, 0);
  FWBlocker blocker("BerSvr::Init", conditions);
  int result = blocker.Block();
  auto table = std::make_shared<BerTable>();
  unsigned long count = 0;
  if (result == 0) result = CPortInfo::GetNumPorts("PDAT", count, conditions);
  if (result == 0) {
    mPortCount = count;
    table->resize(count);
    for (unsigned long p = 1; p <= count && result == 0; ++p) {
      Dstring type;
      // Only an OUTPUT_PORT is asked for its terminal count; ports of other types keep this
      // preset.
      unsigned long terminals = 8;
      result = CPortInfo::GetPortType("PDAT", p, type, conditions);
      if (result == 0 && type == "OUTPUT_PORT") result = CPortInfo::GetNumTerms("PDAT", p, terminals, conditions);
      // Ports count from 1 in the instrument's commands, while the table counts from 0.
      if (result == 0) (*table)[p - 1].CreateTerminals(long(terminals));
    }
  }
  mPorts = table;
  mInitialized = 1;
  // Every client gets the new table at once: none keeps drawing from the one before.
  if (result == 0 && !mClients.empty()) result = UpdateClients(conditions, -1, -1);
  return result;
}

// Each call mirrors a registration in Init, with the same function and the same pointer. A
// registration added there needs its counterpart here, since both End and a repeated Init rely on
// this to drop the old hooks.
void BerSvr::Unhook() {
  if (CoreSources::mRunStopDs) CoreSources::mRunStopDs->UnregisterProc(_NfyViewDataUpdatedRunStop, this);
  Dte::UnregisterProc(Header(":SGEN:GLOB:CONF"), _NfyMeasurementModeUpdate, this);
  Dte::UnregisterProc(Header(":SGEN:GLOB:MUX"), _NfySysMuxUpdate, this);
  CPortInfo::UnregisterNotificationRequests(static_cast<void*>(this));
}

// Drops the server's hold on the table but leaves the client list alone, so a following Init can
// hand the same clients their new table. A client still holding the old shared table keeps it
// alive.
int BerSvr::End(ConditionList&) {
  mInitialized = 0;
  Unhook();
  mPorts.reset();
  return 0;
}

// Fetches and parses the counters of every port in the table. With reset set, the answers are
// discarded and the local terminals are cleared and restamped instead. The first failure ends the
// walk, leaving earlier ports already updated. Without a table there is nothing to do, and the
// result is 0.
int BerSvr::ReadErrorInfo(ConditionList& conditions, unsigned reset) {
  LorvoDebug trace("BerSvr::ReadErrorInfo ", "bersvr");
  if (trace.Active()) trace.o("%d\n", int(reset));
  FWBlocker blocker("BerSvr::ReadErrorInfo", conditions);
  if (int result = blocker.Block()) return result;
  BerTable* ports = Ports();
  if (ports == nullptr) return 0;
  // Taken once before the loop, so terminals that started together show the same elapsed time
  // however long the queries take. The grid compares these times for equality.
  const long now = BerNow();
  for (unsigned long p = 1; p <= ports->size(); ++p) {
    Dstring command, answer;
    command.sprintf(":%s:SGEN:PDAT%lu:FETC:ECO?", FrontdeskInst::GetAppHandle().c_str(), p);
    if (int result = FrontdeskInst::Call(command, answer, conditions)) return result;
    DataParcel items;
    ParserOutput parser(answer, conditions);
    if (int result = parser.Parse(items)) return result;
    CPort& port = (*ports)[p - 1];
    if (reset) {
      port.ResetAllTerminals(port.GetNumTerminals());
      continue;
    }
    port.ApplyCounts(items, now);
  }
  return 0;
}

int BerSvr::UpdateClients(ConditionList& conditions, long port, long terminal) {
  FWBlocker blocker("BerSvr::UpdateClients", conditions);
  if (int result = blocker.Block()) return result;
  // SetCounters runs client code, which may register or unregister; walking a copy keeps the
  // iteration valid when mClients changes.
  const std::vector<CBerCli> clients = mClients;
  LorvoDebug trace("BerSvr::UpdateClients ", "bersvr");
  for (const CBerCli& entry : clients) {
    // Port -1 reaches every client, any other value only those registered for that port. The
    // terminal is not checked here, just passed on, with -1 standing for all terminals.
    if (port != -1 && long(entry.port) != port) continue;
    if (trace.Active()) trace.o("thePort: %d theTerm: %d\n", int(entry.port), int(terminal));
    if (int result = entry.client->SetCounters(mPorts, conditions, terminal)) return result;
  }
  return 0;
}

// The new client gets the current table at once, so it need not wait for the next update. Before
// Init or after End that table is null, and clients must accept this.
int BerSvr::BerRegister(BerClient* client, unsigned long port, ConditionList& conditions) {
  LorvoDebug trace("BerSvr::BerRegister ", "bersvr");
  if (trace.Active()) trace.o("  %d\n", int(port));
  mClients.push_back({client, port});
  return client->SetCounters(mPorts, conditions, -1);
}

void BerSvr::BerUnregister(BerClient* client) {
  LorvoDebug trace("BerSvr::BerUnregister ", "bersvr");
  if (trace.Active()) trace.o("\n");
  // Removes every entry of this client, whatever its port; an unknown client changes nothing, so a
  // second call does no harm.
  mClients.erase(std::remove_if(mClients.begin(), mClients.end(), [client](const CBerCli& e) { return e.client == client; }),
                 mClients.end());
}

// The format must take the handle as a string, the port as unsigned long and, if it uses it, the
// terminal as long, in that order. A format without the terminal leaves the last argument unused.
// The answer text is dropped, and only the result counts.
int BerSvr::Send(const char* format, unsigned long port, long terminal, ConditionList& conditions) {
  Dstring command, answer;
  command.sprintf(format, FrontdeskInst::GetAppHandle().c_str(), port, terminal);
  return FrontdeskInst::Call(command, answer, conditions);
}

int BerSvr::ResetTerm(long port, long terminal, ConditionList& conditions) {
  LorvoDebug trace("BerSvr::ResetTerm ", "bersvr");
  if (trace.Active()) trace.o("P:%d T:%d\n", int(port), int(terminal));
  FWBlocker blocker("BerSvr::ResetTerm", conditions);
  if (int result = blocker.Block()) return result;
  // Ports start at 1 and terminals at 0; smaller values are ignored without an error.
  if (port < 1 || terminal < 0) return 0;
  // The instrument counts terminals from 1, so terminal 2 of port 1 is sent as "PDAT1:ECO:RES
  // (@3)". The local copy is cleared only after this succeeds, so a failed command leaves the
  // shown counts as they were.
  if (int result = Send(":%s:SGEN:PDAT%lu:ECO:RES (@%ld)", static_cast<unsigned long>(port), terminal + 1, conditions))
    return result;
  if (BerTable* ports = Ports(); ports && static_cast<unsigned long>(port) <= ports->size())
    (*ports)[port - 1].ResetTerminal(terminal);
  // The reread and the client update follow only in state SysProg; in other states the local reset
  // is the last step.
  if (SystemState() != SysProg) return 0;
  if (int result = ReadErrorInfo(conditions, 0)) return result;
  return UpdateClients(conditions, port, terminal);
}

int BerSvr::ResetPort(long port, ConditionList& conditions) {
  LorvoDebug trace("BerSvr::ResetPort ", "bersvr");
  if (trace.Active()) trace.o("%d\n", int(port));
  FWBlocker blocker("BerSvr::ResetPort", conditions);
  if (int result = blocker.Block()) return result;
  if (port < 1) return 0;
  // Without a terminal list the command addresses the whole port; the 0 only fills the unused
  // argument.
  if (int result = Send(":%s:SGEN:PDAT%lu:ECO:RES", static_cast<unsigned long>(port), 0, conditions)) return result;
  if (BerTable* ports = Ports(); ports && static_cast<unsigned long>(port) <= ports->size()) {
    CPort& counters = (*ports)[port - 1];
    counters.ResetAllTerminals(counters.GetNumTerminals());
  }
  if (SystemState() != SysProg) return 0;
  if (int result = ReadErrorInfo(conditions, 0)) return result;
  return UpdateClients(conditions, port, -1);
}

int BerSvr::ResetAll(ConditionList& conditions) {
  LorvoDebug trace("BerSvr::ResetAll ", "bersvr");
  if (trace.Active()) trace.o("\n");
  FWBlocker blocker("BerSvr::ResetAll", conditions);
  if (int result = blocker.Block()) return result;
  // Uses the port count stored by the last successful count in Init, and stops at the first port
  // that fails.
  for (unsigned long p = 1; p <= mPortCount; ++p)
    if (int result = ResetPort(long(p), conditions)) return result;
  return 0;
}

int BerSvr::IsEcoAnswer(ConditionList& conditions, int& eco) {
  Dstring answer;
  if (int result = AskMode(answer, conditions)) return result;
  // The answer carries its opening quote, so the comparison includes it: the mode name must start
  // with ECO in capitals.
  eco = answer.Left(4) == "\"ECO";
  return 0;
}

int BerSvr::NfyViewDataUpdatedRunStop(ConditionList& conditions) {
  FWBlocker blocker("BerSvr::NfyViewDataUpdated", conditions);
  if (int result = blocker.Block()) return result;
  int eco = 0;
  if (int result = IsEcoAnswer(conditions, eco)) return result;
  if (!eco) return 0;
  // This becomes the reset flag: a running instrument clears the local counters and start times, a
  // stopped one has its counts read in. Clients are updated in both cases.
  const unsigned running = CoreSources::mRunStopDs && CoreSources::mRunStopDs->IsRunning() ? 1u : 0u;
  if (int result = ReadErrorInfo(conditions, running)) return result;
  return UpdateClients(conditions, -1, -1);
}

// Decides whether the grids still have something to show. With an OUTPUT_PORT present and an
// error-count mode set, it reads and spreads the counters if asked to; otherwise it closes every
// client's window.
int BerSvr::UpdateFromFW(int read, ConditionList& conditions) {
  FWBlocker blocker("BerSvr::UpdateFromFW", conditions);
  if (int result = blocker.Block()) return result;
  unsigned long count = 0;
  if (int result = CPortInfo::GetNumPorts("PDAT", count, conditions)) return result;
  bool analyzer = false;
  for (unsigned long p = 1; p <= count && !analyzer; ++p) {
    Dstring type;
    if (int result = CPortInfo::GetPortType("PDAT", p, type, conditions)) return result;
    analyzer = type == "OUTPUT_PORT";
  }
  Dstring mode;
  if (int result = AskMode(mode, conditions)) return result;
  Dstring lower = mode;
  // The cast matters because tolower is undefined for negative char values other than EOF.
  for (unsigned long i = 0; i < lower.length(); ++i) lower[i] = char(std::tolower(static_cast<unsigned char>(lower[i])));
  const bool counting = std::string(lower.c_str()).find("eco") != std::string::npos;
  if (counting && analyzer) {
    // Without a read the windows stay open with the counts they have.
    if (!read) return 0;
    if (int result = ReadErrorInfo(conditions, 0)) return result;
    return UpdateClients(conditions, -1, -1);
  }
  // The windows unregister while they end: the walk goes over a copy.
  const std::vector<CBerCli> clients = mClients;
  for (const CBerCli& entry : clients) entry.client->CloseWindow();
  return 0;
}

int BerSvr::NfyMeasurementModeUpdate(ConditionList& conditions) { return UpdateFromFW(ReadFlag(), conditions); }

int BerSvr::NfySysMuxUpdate(VyrDs*, ConditionList& conditions) { return UpdateFromFW(ReadFlag(), conditions); }

// Ports or terminals changed, so the table no longer fits. End and Init rebuild it, and the
// clients, kept through End, receive the new one. The kinds of change are not told apart.
int BerSvr::NfyPortInfo(unsigned long, ConditionList& conditions) {
  FWBlocker blocker("BerSvr::NfyPortInfo", conditions);
  if (int result = blocker.Block()) return result;
  if (int result = End(conditions)) return result;
  return Init(conditions);
}

// The static callbacks get back the pointer given at registration, which is why Init must pass
// this server itself.
int BerSvr::_NfyViewDataUpdatedRunStop(VyrDs*, void* server, ConditionList& conditions) {
  return static_cast<BerSvr*>(server)->NfyViewDataUpdatedRunStop(conditions);
}

int BerSvr::_NfyMeasurementModeUpdate(VyrDs*, void* server, ConditionList& conditions) {
  return static_cast<BerSvr*>(server)->NfyMeasurementModeUpdate(conditions);
}

int BerSvr::_NfySysMuxUpdate(VyrDs* source, void* server, ConditionList& conditions) {
  return static_cast<BerSvr*>(server)->NfySysMuxUpdate(source, conditions);
}

int BerSvr::_NfyPortInfo(void* server, unsigned long kinds, ConditionList& conditions) {
  return static_cast<BerSvr*>(server)->NfyPortInfo(kinds, conditions);
}
