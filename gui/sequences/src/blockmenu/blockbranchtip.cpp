// blockbranchtip.cpp - the branch tip of a block: its texts, its place on a screen, its window
#include "sequences/blockbranchtip.h"

#include "basetypes/conditionlist.h"
#include "containers/rwcstring.h"
#include "oikit/ndmsw.h"
#include "oikit/ndtypes.h"
#include "oikit/ndwgt.h"
#include "oikit/ndwin.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "sequences/blockmenuhelpers.h"
#include "sequences/branchtip.h"
#include "sequences/csequence.h"
#include "sequences/sequenceevents.h"

namespace {

constexpr std::size_t kColumn = 12;

Dstring Fitted(const Dstring& text) {
  RWCString fitted(text.c_str());
  BlockMenuShortcut(fitted, kColumn);
  return Dstring(fitted.data());
}

bool Listed(CSequence& sequence, const Dstring& condition, unsigned central) {
  if (condition == "DEFAULT") return true;
  if (!central && (condition == "EXTIN0" || condition == "EXTIN1")) return true;
  return sequence.GetEventTable().IsEventEnabled(condition) != 0;
}

// The screen holding the point, or -1.
int ScreenAt(NDPoint16 point) {
  for (int i = 0; i < NDMsw::GetDisplayCount(); ++i) {
    NDRect16 screen{};
    if (NDMsw::GetDisplayExtent(i, &screen) == 1 && screen.Contains(point)) return i;
  }
  return -1;
}

}  // namespace

void BranchTipTexts(CSequence& sequence, unsigned long block, unsigned central, Dstring& header, Dstring& body,
                    int& lines) {
  body = "";
  lines = 0;
  for (unsigned long i = 0; i < sequence.GetBlockNumBranches(block); ++i) {
    const Dstring& condition = sequence.GetReactIf(block, i);
    if (!Listed(sequence, condition, central)) continue;
    Dstring trigger;
    trigger.sprintf("%lu", sequence.GetReactTrig(block, i));
    body += Fitted(condition) + " " + Fitted(sequence.GetReactGoto(block, i)) + "  " + trigger + "   " +
            sequence.GetReactVxi(block, i) + "\n";
    ++lines;
  }
  header = lines > 0 ? " IF           GOTO        Trig VXI" : "     All Events are disabled";
  if (lines == 0) lines = 1;
}

BlockBranchTip::BlockBranchTip() = default;

BlockBranchTip::~BlockBranchTip() { End(); }

void BlockBranchTip::Open(VyrPanel& owner, const NDWgt& mark, unsigned long block, unsigned central) {
  CSequence* sequence = CPortInfo::GetSequence();
  if (IsOpen() || sequence == nullptr) return;
  Dstring header, body;
  int lines = 0;
  BranchTipTexts(*sequence, block, central, header, body, lines);
  const short width = central ? 280 : 245;
  NDPoint16 origin = mark.GetWinBox().ori;
  if (NDWin* win = mark.GetWin()) {
    origin.x = short(origin.x + win->GetBox().ori.x);
    origin.y = short(origin.y + win->GetBox().ori.y);
  }
  NDRect16 box{{0, short(origin.y - 2)}, {width, short(lines * 16 + 18)}};
  const int screen = ScreenAt(origin);
  if (ScreenAt({short(origin.x + width), origin.y}) >= 0) {
    box.ori.x = short(origin.x - 2);
  } else if (screen >= 0) {
    NDRect16 extent{};
    NDMsw::GetDisplayExtent(screen, &extent);
    box.ori.x = short(extent.ext.x - width);
  }
  mBox = std::make_unique<NDRect16>(box);
  mBuffer = std::make_unique<CBranchTipBuffer>(mBox.get(), &owner, block, body, header);
  mWin = BranchTipBranchTipWin::LoadShow(mBuffer.get());
}

int BlockBranchTip::OpenOnMark(VyrPanel& owner, const NDWgt* mark, const NDPoint16& at, unsigned long block,
                               const char* blocker, ConditionList& conditions) {
  if (IsOpen() || mark == nullptr || !mark->IsVisible() || !mark->GetBox().Contains(at)) return 0;
  FWBlocker firmware(blocker, conditions);
  unsigned central = 0;
  int result = firmware.Block();
  if (result == 0) result = CPortInfo::HasCentral(central, conditions);
  if (result == 0) Open(owner, *mark, block, central);
  return result;
}

void BlockBranchTip::End() {
  if (!IsOpen()) return;
  mWin->Terminate();
  delete mWin;
  mWin = nullptr;
  mBuffer.reset();
  mBox.reset();
}
