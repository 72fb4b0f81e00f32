// wavewin.cpp - the waveform window's instances, its life, title, signature and notices
#include "resultwin/wavewin.h"

#include <cstring>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "containers/rwordered.h"
#include "oikit/ndresources.h"
#include "panelcore/coresources.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/ndtools.h"
#include "panelcore/portinfo.h"
#include "panelcore/statesources.h"
#include "resultviews/basicdigdata.h"
#include "resultviews/capturemode.h"
#include "resultviews/waveformdisplay.h"
#include "segments/vyrsegmentpool.h"
#include "sequences/csequence.h"

namespace {
// The notices that concern the window: every port and terminal change but a move.
constexpr unsigned long kPortInfoMask = 0x3bf;
// The window alarm that closes a block window whose block stayed gone.
constexpr int kBlockGoneAlarm = 1;
// The editor that holds the keyboard focus while the window is disabled.
constexpr char kFocusDummy[] = "STEdDummy";

// The key changes hands here: the list gets it when there is no filter or the filter accepts it,
// otherwise it is deleted. The caller must not use it afterwards.
void Offer(RWOrdered& list, unsigned (*filter)(InstanceInfo*), InstanceInfo* key) {
  if (!filter || filter(key))
    list.insert(key);
  else
    delete key;
}
}  // namespace

WavewinWaveWin::WavewinWaveWin(const char* module, const char* name) : MDIChild(module, name) {}

// The display goes before the data, since it was built on a plain pointer to it. Each flag records
// a registration that was really made; undoing them keeps a later notice from reaching a deleted
// window. The sources may already be gone by then, so they are tested first.
WavewinWaveWin::~WavewinWaveWin() {
  mDisplay.reset();
  mData.reset();
  if (mPortInfoRegistered) CPortInfo::UnregisterNotificationRequests(static_cast<void*>(this));
  if (mSysStateRegistered && CoreSources::mSystemStateDs)
    CoreSources::mSystemStateDs->UnregisterProc(_NfyViewDataUpdatedSysState, this);
  if (mSequenceRegistered)
    if (CSequence* sequence = CPortInfo::GetSequence()) sequence->UnregisterProc(_NfySequenceUpdated, this);
}

// The caller receives the window even if its key was refused or the hook failed. Such a window has
// no mDisplay, which is why the methods below test for it.
NDWin* WavewinWaveWin::LoadProc(InstanceInfo* key) {
  auto* win = new WavewinWaveWin();
  win->SetInstanceInfo(key);
  return win;
}

unsigned WavewinWaveWin::SequenceBlockFilter(InstanceInfo* key) { return SequenceBlockKeyFilter(key); }
unsigned WavewinWaveWin::OutputPortFilter(InstanceInfo* key) { return OutputPortKeyFilter(key); }
unsigned WavewinWaveWin::PulseFilter(InstanceInfo* key) { return PulseKeyFilter(key); }

void WavewinWaveWin::Register() { panelcore::SetToolWindow("wavewin.WaveWin", LoadProc, QueryAllPossibleInstances); }

// Blocks come first, then output ports, then one entry for the pulses. A key that the filter
// refuses is dropped by Offer, and a lookup that fails costs its own entries, not the whole list.
void WavewinWaveWin::QueryAllPossibleInstances(RWOrdered& list, unsigned (*filter)(InstanceInfo*)) {
  ConditionList conditions;
  FWBlocker blocker("WavewinWaveWin::QueryAllPossibleInstances", conditions);
  if (blocker.Block()) return;
  unsigned long ports = 0;
  // A failed count is treated as no ports, which leaves out both the block and the output port
  // entries.
  if (CPortInfo::GetNumPorts("PDAT", ports, conditions) != 0) ports = 0;
  const CSequence* sequence = CPortInfo::GetSequence();
  // Blocks count from 1 and are offered only when there is at least one PDAT port. Block 3 with
  // the label abc appears as "Waveform on Sequence block 3 (abc)".
  for (unsigned long b = 1; sequence && ports > 0 && b <= sequence->GetNumBlocks(); ++b) {
    Dstring label;
    if (sequence->GetLabel(b).length() == 0)
      label.sprintf("Waveform on Sequence block %lu", b);
    else
      label.sprintf("Waveform on Sequence block %lu (%s)", b, sequence->GetLabel(b).c_str());
    auto* key = new SequenceBlockInstanceInfo();
    key->SetInstanceName(label.c_str());
    key->SetBlockNum(b);
    Offer(list, filter, key);
  }
  // Output port windows are offered only while the system is stopped.
  const bool stopped = CoreSources::mSystemStateDs && CoreSources::mSystemStateDs->GetState() == 0;
  for (unsigned long n = 1; stopped && n <= ports; ++n) {
    Dstring segment;
    segment.sprintf("Analyzer\\Capture.%lu", n);
    unsigned exists = 0;
    // A port whose capture segment is missing or cannot be checked is skipped; the ports after it
    // are still tried.
    if (VyrSegmentPool::Exists(segment, exists, conditions) != 0 || !exists) continue;
    Dstring portName;
    if (CPortInfo::GetPortName("PDAT", n, portName, conditions) != 0) portName = "<unknown>";
    Dstring label;
    label.sprintf("Waveform on Output Port %lu (%s)", n, portName.c_str());
    auto* key = new PortInstanceInfo();
    key->SetInstanceName(label.c_str());
    key->SetPortClass("PDAT");
    key->SetPortNum(n);
    Offer(list, filter, key);
  }
  unsigned long pulsePorts = 0;
  // However many pulse ports there are, they share one window, so the key carries no number.
  if (CPortInfo::GetNumPorts("PPUL", pulsePorts, conditions) == 0 && pulsePorts > 0) {
    auto* key = new InstanceInfo();
    key->SetInstanceName("Pulses");
    Offer(list, filter, key);
  }
}

// The steps build on each other: the kind decides which type the key is cast to, the data is
// hooked to the source, the display is made on the data, and the notices are registered last, when
// there is something to update.
void WavewinWaveWin::SetInstanceInfo(InstanceInfo* key) {
  ConditionList conditions;
  FWBlocker blocker("WavewinWaveWin::SetInstanceInfo", conditions);
  if (blocker.Block()) return;
  const Kind kind = WaveformKeyKindOf(key);
  if (kind == Kind::None) return;
  MDIChild::SetInstanceInfo(key);
  mKind = kind;
  // The window keeps its own clone, so later reads of the block or port number do not depend on
  // how long the caller's key lives. mKind is set along with it, and the casts elsewhere rely on
  // the two agreeing.
  mInstance.reset(key->Clone());
  mInstance->SetWin(this);
  // An old display must go before mData is replaced, because it points into the old data.
  mDisplay.reset();
  mData = std::make_unique<basic_dig_data>();
  const int hooked =
      kind == Kind::Block  ? mData->HookOnSequenceBlock(long(static_cast<SequenceBlockInstanceInfo*>(key)->GetBlockNum()),
                                                        conditions)
      : kind == Kind::Port ? mData->HookOnOutputPort(long(static_cast<PortInstanceInfo*>(key)->GetPortNum()), conditions)
                           : mData->HookOnPulses(conditions);
  // Leaving here keeps mDisplay null and registers nothing, so the window stays inert.
  if (hooked) return;
  mDisplay = std::make_unique<waveform_display>(dynamic_cast<WaveformSArea*>(GetNamedWgt("VyrPanelSArea.SArea")), mData.get());
  BindTexts();
  SetWinTitle();
  // An output port window follows the system state. The others, and a port window when there is no
  // state source, follow the port notices instead.
  if (kind == Kind::Port && CoreSources::mSystemStateDs) {
    CoreSources::mSystemStateDs->RegisterProc(_NfyViewDataUpdatedSysState, this);
    mSysStateRegistered = true;
  } else {
    CPortInfo::RegisterNotificationRequest(static_cast<void*>(this), _NfyPortInfo, "PDAT", kPortInfoMask);
    mPortInfoRegistered = true;
  }
  // Nothing else tells a block window that its block was edited or deleted.
  if (CSequence* sequence = CPortInfo::GetSequence(); kind == Kind::Block && sequence) {
    sequence->RegisterProc(_NfySequenceUpdated, this);
    mSequenceRegistered = true;
  }
}

// The number in the title comes from the cloned key, cast by mKind; pulses have no number and take
// their text unformatted.
void WavewinWaveWin::SetWinTitle() {
  std::string title;
  if (mKind == Kind::Block)
    NDStrR::Format(title, NDStrR::Load("Wavewin", "WaveWinBlockLabel").c_str(),
                   {long(static_cast<SequenceBlockInstanceInfo*>(mInstance.get())->GetBlockNum())});
  else if (mKind == Kind::Port)
    NDStrR::Format(title, NDStrR::Load("Wavewin", "WaveWinPortLabel").c_str(),
                   {long(static_cast<PortInstanceInfo*>(mInstance.get())->GetPortNum())});
  else
    title = NDStrR::Load("Wavewin", "WaveWinPulseLabel");
  SetLabel(title.c_str());
}

// Output port windows share one set of properties: their signature stays the bare one.
void WavewinWaveWin::NfyGetWinSignature(Dstring& signature) {
  if (mKind == Kind::Port) return;
  MDIChild::NfyGetWinSignature(signature);
  if (mKind == Kind::Pulses) signature += "@@Pulses";
  if (mKind == Kind::Block) {
    Dstring block;
    // The block number gives each block window its own stored properties: block 3 adds
    // "@@SequenceBlock@@3" to the base signature.
    block.sprintf("@@SequenceBlock@@%lu", static_cast<SequenceBlockInstanceInfo*>(mInstance.get())->GetBlockNum());
    signature += block;
  }
}

// Size and scale choices are set before the stored properties are read. The standard choice of
// signals is made only when nothing was restored, so it does not overwrite the user's own.
void WavewinWaveWin::NfyInit() {
  MDIChild::NfyInit();
  if (!mDisplay) return;
  ConditionList conditions;
  FWBlocker blocker("WavewinWaveWin::NfyInit", conditions);
  if (blocker.Block()) return;
  if (NDWgt* dummy = GetNamedWgt(kFocusDummy)) dummy->Disable();
  mDisplay->set_sarea_size(true);
  mDisplay->configure_per_div_choice();
  int restored = 0;
  if (GetProps(restored, conditions) != 0) return;
  if (!restored) InitVizSigs();
  // This comes after the restore on purpose: block and pulse windows get type 1 whatever was
  // stored, and only an output port window keeps its restored type.
  if (mKind != Kind::Port) mDisplay->set_display_type(1);
}

// The widgets initialise after the window: their texts are set once they have.
void WavewinWaveWin::Init() {
  MDIChild::Init();
  if (!mDisplay) return;
  BindMarkerTexts();
  SetToolTips();
  SyncTexts();
}

// The properties are saved before the base class terminates the window. The result is not looked
// at, so a failed save does not hold up the closing.
void WavewinWaveWin::NfyTerminate() {
  ConditionList conditions;
  SetProps(conditions);
  MDIChild::NfyTerminate();
}

void WavewinWaveWin::NfyEnable() {
  MDIChild::NfyEnable();
  DeepEnable(this);
  // DeepEnable has just switched on the dummy editor with everything else; it has to go off again,
  // as it is meant to be enabled only while it takes over the focus.
  if (NDWgt* dummy = GetNamedWgt(kFocusDummy)) dummy->Disable();
}

// The focus goes to the dummy editor first: an editor being typed in lets go of it before
// the window stops taking input.
void WavewinWaveWin::NfyDisable() {
  if (NDWgt* dummy = GetNamedWgt(kFocusDummy)) {
    dummy->Enable();
    dummy->SetFocus();
  }
  MDIChild::NfyDisable();
  // This walk runs last and reaches the dummy editor too, which by then has done its work of
  // taking the focus.
  DeepDisable(this);
}

// A panel is enabled before its children; DeepDisable goes the other way, children first and the
// panel last.
void WavewinWaveWin::DeepEnable(NDWgt* widget) {
  widget->Enable();
  if (!widget->IsPanel()) return;
  const auto* panel = static_cast<const NDPanel*>(widget);
  for (int i = 0; i < panel->GetWgtCount(); ++i) DeepEnable(panel->GetWgt(i));
}

void WavewinWaveWin::DeepDisable(NDWgt* widget) {
  if (widget->IsPanel()) {
    const auto* panel = static_cast<const NDPanel*>(widget);
    for (int i = 0; i < panel->GetWgtCount(); ++i) DeepDisable(panel->GetWgt(i));
  }
  widget->Disable();
}

// Picks the signals shown when no properties were stored. Signals count from 1, and the order of
// the list is kept: PDAT buses as a whole, the compare memory by its terminals, and pulse signals
// in the pulse window alone.
void WavewinWaveWin::InitVizSigs() {
  if (!mDisplay) return;
  std::vector<short> viz;
  const short n = mDisplay->get_num_sig();
  for (short i = 1; i <= n; ++i) {
    const dig_sig_t& sig = *mDisplay->get_sig_info(i);
    // A term_no of 0 marks the entry of the bus itself; its terminals follow with numbers other
    // than 0. That is why a bus of one bit at signal 4 is shown as signal 5, and why i must be
    // below n for that step.
    const bool dataBus = sig.term_no == 0 && (sig.port_kind == basic_dig_data::kInputPort ||
                                              sig.port_kind == basic_dig_data::kOutputPort ||
                                              sig.port_kind == basic_dig_data::kCaptMem);
    if (dataBus && std::strcmp(sig.port_class, basic_dig_data::kPdat) == 0) {
      // A one-bit bus shows its only terminal instead.
      if (sig.num_bits >= 2)
        viz.push_back(i);
      else if (i < n)
        viz.push_back(short(i + 1));
    } else if (sig.port_kind == basic_dig_data::kCompMem && sig.term_no != 0) {
      viz.push_back(i);
    } else if (sig.port_class == basic_dig_data::kPpul && mKind == Kind::Pulses) {
      viz.push_back(i);
    }
  }
  // With no match the count is 0 and the pointer may be null.
  mDisplay->set_viz_signals(viz.data(), short(viz.size()));
}

// The static functions below take the window as a plain pointer, the one given at registration,
// and pass the call on to the member. They depend on the destructor having withdrawn the
// registration.
int WavewinWaveWin::_NfyPortInfo(void* window, unsigned long notice, ConditionList& conditions) {
  return static_cast<WavewinWaveWin*>(window)->NfyPortInfo(notice, conditions);
}

int WavewinWaveWin::_NfyViewDataUpdatedSysState(VyrDs*, void* window, ConditionList& conditions) {
  return static_cast<WavewinWaveWin*>(window)->NfyViewDataUpdatedSysState(conditions);
}

// The first group of bits that matches decides, and the rest of the notice is dropped: 0x300
// rebuilds the signal list and never reaches the block test, though rebuilding covers the larger
// change.
int WavewinWaveWin::NfyPortInfo(unsigned long notice, ConditionList& conditions) {
  if (!mDisplay) return 0;
  Dstring signature;
  NfyGetWinSignature(signature);
  if (notice & (0x9b | 0x100)) {
    FWBlocker blocker("WavewinWaveWin::NfyPortInfo", conditions);
    if (int result = blocker.Block()) return result;
    // The settings are stored under the signature before the signal list is freed and read back
    // after it is rebuilt, so they survive the change. The display must hear of the new list
    // before they are read back. Any failing step ends the sequence with its error.
    if (int result = mDisplay->SetProps(signature.c_str(), conditions)) return result;
    if (int result = mData->FreeSignalList(conditions)) return result;
    if (int result = mData->AllocSignalList(conditions)) return result;
    if (int result = mDisplay->sig_info_changed(conditions)) return result;
    int found = 0;
    return mDisplay->GetProps(signature.c_str(), found, conditions);
  }
  // Names changed but the list did not, so the signal numbers still hold. Of these bits
  // kPortInfoMask requests 0x04 and 0x20, not 0x40.
  if (notice & 0x64) {
    FWBlocker blocker("WavewinWaveWin::NfyPortInfo", conditions);
    if (int result = blocker.Block()) return result;
    // The numbers are copied, not pointed to, because sig_info_changed may alter the display's own
    // array before they are set again.
    const std::vector<short> viz(mDisplay->get_viz_signals(), mDisplay->get_viz_signals() + mDisplay->get_num_viz_sig());
    if (int result = mData->UpdateSignalNames(conditions)) return result;
    if (int result = mDisplay->sig_info_changed(conditions)) return result;
    mDisplay->set_viz_signals(viz.data(), short(viz.size()));
    return 0;
  }
  if ((notice & 0x200) && mKind == Kind::Block) return BlockChanged(conditions);
  return 0;
}

// A change of the sequence is passed on as the notice 0x200, so both sources of block changes end
// in BlockChanged.
int WavewinWaveWin::_NfySequenceUpdated(VyrDs*, void* window, ConditionList& conditions) {
  return static_cast<WavewinWaveWin*>(window)->NfyPortInfo(0x200, conditions);
}

// The test is on the number alone. With four blocks, deleting block 2 leaves the window on 2
// showing the block that now has this number, while the window on 4 counts as gone. No sequence at
// all counts as gone too. The cast needs a block window.
bool WavewinWaveWin::BlockGone() const {
  const CSequence* sequence = CPortInfo::GetSequence();
  return !sequence || static_cast<SequenceBlockInstanceInfo*>(mInstance.get())->GetBlockNum() > sequence->GetNumBlocks();
}

// A move deletes its block and inserts it again, two changes told one after the other: the
// close waits for the event loop, when the edit is over, so the last block's window outlives
// a move that leaves the block count as it was.
int WavewinWaveWin::BlockChanged(ConditionList& conditions) {
  if (IsTerminated()) return 0;
  if (BlockGone()) {
    StartAlarm(kBlockGoneAlarm, 0);
    return 0;
  }
  FWBlocker blocker("WavewinWaveWin::NfyPortInfo", conditions);
  if (int result = blocker.Block()) return result;
  // The data is read again before the display is told, as it draws from that data.
  if (int result = mData->RereadData(conditions)) return result;
  return mDisplay->data_changed(conditions);
}

// The count is tested again when the alarm arrives. In a move among four blocks, the window on
// block 4 sees three blocks and sets the alarm; with the block back, 4 > 4 is false and the window
// stays.
void WavewinWaveWin::NfyAlarm(int id) {
  if (id == kBlockGoneAlarm && !IsTerminated() && BlockGone()) Terminate();
}

// Stopping enables the window and then refreshes it; starting either disables it until the next
// stop or closes it for good, depending on the measurement mode.
int WavewinWaveWin::NfyViewDataUpdatedSysState(ConditionList& conditions) {
  if (!mDisplay || !CoreSources::mSystemStateDs) return 0;
  FWBlocker blocker("WavewinWaveWin::NfyViewDataUpdatedSysState", conditions);
  if (int result = blocker.Block()) return result;
  if (CoreSources::mSystemStateDs->GetState() == 0) {
    Enable();
    if (int result = mData->UpdateData(conditions)) return result;
    return mDisplay->data_changed(conditions);
  }
  Dstring mode;
  // When the mode cannot be read the window is left as it is, and the failure is not passed on.
  if (QueryMeasurementMode(mode, conditions) != 0) return 0;
  // Running in a capture mode the memories are being refilled; any other mode has none.
  if (IsCaptureMode(mode))
    Disable();
  else
    Terminate();
  return 0;
}
