// signallist.cpp - the instrument data source's signal list: gathered per view, bound to the
// parameters and segment sources, renamed and released
#include <cstdint>
#include <cstring>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "panelcore/dte.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "panelcore/vyrparamds.h"
#include "resultviews/basicdigdata.h"
#include "segments/vyrsegmentds.h"
#include "segments/vyrsegmentpool.h"
#include "sequences/csequence.h"

struct basic_dig_data::SignalListEntry {
  const char* cls;
  const char* kind;
  std::string name;
  unsigned long port;
  short width;
  unsigned long term;
};

namespace {
struct Memory {
  const char* segment;
  const char* kind;
  const char* suffix;
};
// In the order the list shows them.
const Memory kMemories[] = {{"Analyzer\\Capture.%ld", basic_dig_data::kCaptMem, " (Capt)"},
                            {"Analyzer\\ErrMem.%ld", basic_dig_data::kErrMem, " (Err)"},
                            {"Analyzer\\Compare.%ld", basic_dig_data::kCompMem, " (Comp)"}};

Dstring MemoryName(const char* kind, long port) {
  for (const Memory& m : kMemories)
    if (kind == m.kind) {
      Dstring name;
      name.sprintf(m.segment, port);
      return name;
    }
  return {};
}

void SetName(dig_sig_t& sig, const char* name) {
  std::memset(sig.name, 0, sizeof sig.name);
  std::strncpy(sig.name, name, sizeof sig.name - 1);
}

Dstring Header(const dig_sig_t& sig, const char* tail) {
  Dstring header;
  if (sig.term_no == 0)
    header.sprintf(":%s:SGEN:%s%u:%s", FrontdeskInst::GetAppHandle().c_str(), sig.port_class, sig.port_no, tail);
  else
    header.sprintf(":%s:SGEN:%s%u:TERM%u:%s", FrontdeskInst::GetAppHandle().c_str(), sig.port_class, sig.port_no,
                   sig.term_no, tail);
  return header;
}

VyrParamDs* Bind(const dig_sig_t& sig, const char* tail, void* client) {
  const Dstring header = Header(sig, tail);
  Dte::RegisterProc(header, basic_dig_data::_NfyParamUpdated, client, 0);
  return Dte::GetDsByName(header);
}
}  // namespace

VyrSegmentDs* basic_dig_data::segment_of(short id) const {
  return id >= 0 && std::size_t(id) < mSources.size() ? mSources[std::size_t(id)].ds : nullptr;
}

int basic_dig_data::gather_memories(std::vector<SignalListEntry>& out, ConditionList& conditions) {
  Dstring portName;
  if (int result = CPortInfo::GetPortName(kPdat, mOutputPort, portName, conditions)) return result;
  unsigned long terms = 0;
  if (int result = CPortInfo::GetNumTerms(kPdat, mOutputPort, terms, conditions)) return result;
  std::vector<std::string> termNames;
  for (unsigned long t = 1; t <= terms; ++t) {
    Dstring name;
    if (int result = CPortInfo::GetTermName(kPdat, mOutputPort, t, name, conditions)) return result;
    termNames.emplace_back(name.c_str());
  }
  const unsigned long port = static_cast<unsigned long>(mOutputPort);
  for (const Memory& m : kMemories) {
    unsigned exists = 0;
    if (int result = VyrSegmentPool::Exists(MemoryName(m.kind, mOutputPort), exists, conditions)) return result;
    if (!exists) continue;
    // Every terminal, connected or not.
    out.push_back({kPdat, m.kind, std::string(portName.c_str()) + m.suffix, port, short(terms), 0});
    for (unsigned long t = 1; t <= terms; ++t) out.push_back({kPdat, m.kind, termNames[t - 1] + m.suffix, port, 1, t});
  }
  return 0;
}

int basic_dig_data::gather_block_ports(std::vector<SignalListEntry>& out, ConditionList& conditions) {
  Dstring mode;
  if (int result = FrontdeskInst::Call(":" + FrontdeskInst::GetAppHandle() + ":SGEN:GLOB:CONF?", mode, conditions))
    return result;
  unsigned long ports = 0;
  if (int result = CPortInfo::GetNumPorts(kPdat, ports, conditions)) return result;
  for (unsigned long p = 1; p <= ports; ++p) {
    Dstring type;
    if (int result = CPortInfo::GetPortType(kPdat, p, type, conditions)) return result;
    const char* kind = type == kInputPort ? kInputPort : type == kOutputPort ? kOutputPort : nullptr;
    // Analyzer ports play no part of a block while the analyzer captures.
    if (!kind || (kind == kOutputPort && mode == "\"CAPT\"")) continue;
    unsigned long terms = 0;
    if (int result = CPortInfo::GetNumTerms(kPdat, p, terms, conditions)) return result;
    std::vector<SignalListEntry> connected;
    for (unsigned long t = 1; t <= terms; ++t) {
      unsigned long yes = 0;
      if (int result = CPortInfo::IsConnected(kPdat, p, t, yes, conditions)) return result;
      if (!yes) continue;
      Dstring name;
      if (int result = CPortInfo::GetTermName(kPdat, p, t, name, conditions)) return result;
      connected.push_back({kPdat, kind, name.c_str(), p, 1, t});
    }
    if (connected.empty()) continue;
    Dstring portName;
    if (int result = CPortInfo::GetPortName(kPdat, p, portName, conditions)) return result;
    out.push_back({kPdat, kind, portName.c_str(), p, short(terms), 0});
    out.insert(out.end(), connected.begin(), connected.end());
  }
  return 0;
}

int basic_dig_data::gather_pulses(std::vector<SignalListEntry>& out, ConditionList& conditions) {
  unsigned long ports = 0;
  if (int result = CPortInfo::GetNumPorts(kPpul, ports, conditions)) return result;
  for (unsigned long p = 1; p <= ports; ++p) {
    unsigned long terms = 0;
    if (int result = CPortInfo::GetNumTerms(kPpul, p, terms, conditions)) return result;
    for (unsigned long t = 1; t <= terms; ++t) {
      unsigned long yes = 0;
      if (int result = CPortInfo::IsConnected(kPpul, p, t, yes, conditions)) return result;
      if (!yes) continue;
      Dstring name;
      if (int result = CPortInfo::GetTermName(kPpul, p, t, name, conditions)) return result;
      out.push_back({kPpul, kInputPort, name.c_str(), p, 1, t});
    }
  }
  return 0;
}

void basic_dig_data::bind_params(dig_sig_t& sig) {
  if (mSysMuxDs) Dte::RegisterProc(mSysMuxDs, _NfyParamUpdated, this, 0);
  sig.sys_mux_ds = mSysMuxDs;
  sig.sig_mux_ds = Bind(sig, "MUX", this);
  if (sig.port_kind == kInputPort) {
    sig.delay_ds = Bind(sig, "PULS:DEL", this);
    sig.format_ds = Bind(sig, "DIG:SIGN:FORM", this);
    sig.pulse_width_ds = Bind(sig, "PULS:WIDT", this);
  } else if (sig.port_kind == kOutputPort) {
    sig.delay_ds = Bind(sig, "INP:DEL", this);
  }
}

int basic_dig_data::AllocSignalList(ConditionList& conditions) {
  FWBlocker blocker("basic_dig_data::AllocSignalList", conditions);
  if (int result = blocker.Block()) return result;
  std::vector<SignalListEntry> gathered;
  int result = 0;
  if (mOutputPort != 0) {
    result = gather_memories(gathered, conditions);
  } else {
    if (mBlock != 0) result = gather_block_ports(gathered, conditions);
    if (result == 0) result = gather_pulses(gathered, conditions);
  }
  if (result) return result;
  // The old list goes whole also when one of its memories could not be closed any more.
  FreeSignalList(conditions);
  mSigs.assign(gathered.size(), dig_sig_t{});
  mSources.assign(gathered.size(), DataSource{});
  sig_info = mSigs.data();
  num_sig = short(mSigs.size());
  for (std::size_t i = 0; i < gathered.size(); ++i) {
    dig_sig_t& sig = mSigs[i];
    const SignalListEntry& g = gathered[i];
    SetName(sig, g.name.c_str());
    sig.port_class = g.cls;
    sig.port_kind = g.kind;
    sig.port_no = std::uint32_t(g.port);
    sig.term_no = std::uint32_t(g.term);
    sig.is_bus = g.term == 0 ? 1 : 0;
    sig.id = short(i);
    sig.num_bits = g.width;
    bind_params(sig);
    if (int looked = lookup_source(i, conditions)) return looked;
  }
  return 0;
}

int basic_dig_data::lookup_source(std::size_t i, ConditionList& conditions) {
  dig_sig_t& sig = mSigs[i];
  DataSource& source = mSources[i];
  // A data terminal shares its port's bus entry's source, which comes right before it.
  if (!sig.is_bus && sig.port_class != kPpul && i > 0) {
    sig.seq_type = mSigs[i - 1].seq_type;
    source = {mSources[i - 1].ds, mSources[i - 1].buffer, false};
    sig.owns_segment = 0;
  } else {
    sig.seq_type = 3;
    source = {};
    Dstring segment;
    if (sig.port_class != kPpul && sig.port_kind != kInputPort && sig.port_kind != kOutputPort) {
      sig.seq_type = 0;
      segment = MemoryName(sig.port_kind, mOutputPort);
    } else if (sig.port_class != kPpul) {
      // What the block plays on the port; a block or port the sequence does not hold (any
      // more) plays nothing: constant data of a missing segment.
      sig.seq_type = 0;
      const CSequence* sequence = CPortInfo::GetSequence();
      if (sequence && mBlock >= 1 && mBlock <= sequence->GetNumBlocks() && sig.port_no <= sequence->GetNumPorts()) {
        const SeqSegType type = sequence->GetType(mBlock, sig.port_no);
        sig.seq_type = static_cast<std::uint32_t>(type);
        if (type == SeqSegNamed) segment = sequence->GetSegment(mBlock, sig.port_no);
      }
    }
    sig.owns_segment = 1;
    if (segment.length() > 0) {
      unsigned exists = 0;
      if (int result = VyrSegmentPool::Exists(segment, exists, conditions)) return result;
      if (exists) {
        Dstring path;
        const int resolved = VyrSegmentPool::RealPath(segment, path, conditions);
        source.ds = VyrSegmentPool::AllocDs(resolved == 0 ? path : segment);
        source.owns = true;
        if (resolved) return resolved;
        if (int result = source.ds->Open(conditions)) return result;
        if (int result = source.ds->CreateBuffer(source.buffer, conditions)) return result;
      }
    }
  }
  sig.segment_ds = source.ds ? 1 : 0;
  sig.segment_buffer = source.buffer ? 1 : 0;
  if (source.ds) source.ds->RegisterProc(_NfyDataUpdated, this);
  return 0;
}

// Every source is given back and every registration taken back also when a close fails (a
// memory that vanished cannot be closed): a registration left behind would call a source that
// is gone. The first failure is returned.
int basic_dig_data::release_sources(ConditionList& conditions) {
  int first = 0;
  for (std::size_t i = mSources.size(); i-- > 0;) {
    DataSource& source = mSources[i];
    if (source.ds) source.ds->UnregisterProc(_NfyDataUpdated, this);
    if (source.owns && source.ds) {
      int result = source.buffer ? source.ds->DestroyBuffer(source.buffer, conditions) : 0;
      if (result == 0) result = source.ds->Close(conditions);
      VyrSegmentPool::FreeDs(source.ds);
      if (first == 0) first = result;
    }
    source = {};
    mSigs[i].segment_ds = mSigs[i].segment_buffer = 0;
  }
  return first;
}

int basic_dig_data::FreeSignalList(ConditionList& conditions) {
  if (mSigs.empty()) return 0;
  const int result = release_sources(conditions);
  for (dig_sig_t& sig : mSigs) {
    for (VyrParamDs* ds : {sig.delay_ds, sig.pulse_width_ds, sig.format_ds, sig.sys_mux_ds, sig.sig_mux_ds})
      if (ds) Dte::UnregisterProc(ds, _NfyParamUpdated, this);
  }
  mSigs.clear();
  mSources.clear();
  sig_info = nullptr;
  num_sig = 0;
  return result;
}

int basic_dig_data::UpdateSignalNames(ConditionList& conditions) {
  FWBlocker blocker("basic_dig_data::UpdateSignalNames", conditions);
  if (int result = blocker.Block()) return result;
  for (dig_sig_t& sig : mSigs) {
    Dstring name;
    const int result = sig.is_bus ? CPortInfo::GetPortName(sig.port_class, sig.port_no, name, conditions)
                                  : CPortInfo::GetTermName(sig.port_class, sig.port_no, sig.term_no, name, conditions);
    if (result) return result;
    SetName(sig, name.c_str());
  }
  return 0;
}

int basic_dig_data::UpdateData(ConditionList& conditions) {
  FWBlocker blocker("basic_dig_data::UpdateData", conditions);
  if (int result = blocker.Block()) return result;
  for (const DataSource& source : mSources) {
    if (!source.owns || !source.ds) continue;
    if (int result = source.ds->Close(conditions)) return result;
    if (int result = source.ds->Open(conditions)) return result;
  }
  return 0;
}

int basic_dig_data::RereadData(ConditionList& conditions) {
  FWBlocker blocker("basic_dig_data::RereadData", conditions);
  if (int result = blocker.Block()) return result;
  if (int result = release_sources(conditions)) return result;
  for (std::size_t i = 0; i < mSigs.size(); ++i)
    if (int result = lookup_source(i, conditions)) return result;
  return 0;
}
