// sequenceblock.cpp - blocks, loops and branches of the sequence model: making, copying, comparing
#include <cstdlib>
#include <cstring>

#include "basetypes/conditionlist.h"
#include "basetypes/dataitem.h"
#include "panelcore/dte.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "panelcore/vyrparamds.h"
#include "segments/vyrsegmentpool.h"
#include "sequences/csequence.h"
#include "sequencetextitems.h"

namespace {

// The multiplexer factor: the parameter data source's value when there is one, else the
// instrument's answer.
int ReadSequenceMuxFactor(double& factor, ConditionList& conditions) {
  const Dstring header = ":" + FrontdeskInst::GetAppHandle() + ":SGEN:GLOB:MUX";
  if (VyrParamDs* source = Dte::GetDsByName(header)) return source->d(factor, conditions);
  Dstring answer;
  if (int result = FrontdeskInst::Call(header + "?", answer, conditions)) return result;
  factor = std::strtod(answer.c_str(), nullptr);
  return 0;
}

}  // namespace

CSequence::CLoop::CLoop(CSequence* sequence) : mSequence(sequence) { mSequence->mLoops.append(this); }

CSequence::CLoop::~CLoop() {
  if (mSequence == nullptr) return;
  RWOrdered& loops = mSequence->mLoops;
  for (std::size_t i = loops.entries(); i-- > 0;) {
    if (loops[i] == this) {
      loops.removeAt(i);
      break;
    }
  }
}

bool CSequence::CLoop::equals(const CLoop& other) const {
  return mStart == other.mStart && mLength == other.mLength && mIterations == other.mIterations &&
         mTrigger == other.mTrigger && mVxi == other.mVxi && mLevel == other.mLevel;
}

bool CSequence::CReact::equals(const CReact& other) const {
  return mIf == other.mIf && mGoto == other.mGoto && mTrigger == other.mTrigger && mVxi == other.mVxi;
}

CSequence::CSequenceBlock::CSequenceBlock(int& result, ConditionList& conditions, unsigned long ports, bool defaults)
    : mSegments(ports), mLoops(_numLoopLevels, nullptr) {
  FWBlocker blocker("CSequence::CSequenceBlock::CSequenceBlock", conditions);
  result = blocker.Block();
  if (result != 0) return;
  for (unsigned long port = 1; defaults && port <= ports && result == 0; ++port)
    result = SetDefaultSegment(port, conditions);
  double factor = 1.0;
  if (result == 0) result = ReadSequenceMuxFactor(factor, conditions);
  mLength = result == 0 ? static_cast<unsigned long>(factor * static_cast<double>(_numLoopLevels) + 0.5) : 80;
}

CSequence::CSequenceBlock::CSequenceBlock(unsigned long ports) : mSegments(ports), mLoops(_numLoopLevels, nullptr) {}

CSequence::CSequenceBlock::CSequenceBlock(const CSequenceBlock& other)
    : RWCollectable(other),
      mSegments(other.mSegments),
      mLength(other.mLength),
      mTrigger(other.mTrigger),
      mMeasStart(other.mMeasStart),
      mVxi(other.mVxi),
      mLabel(other.mLabel),
      mLoops(_numLoopLevels, nullptr),
      mSync(other.mSync) {
  CopyBranches(other);
}

CSequence::CSequenceBlock::~CSequenceBlock() { mBranches.clearAndDestroy(); }

void CSequence::CSequenceBlock::CopyBranches(const CSequenceBlock& other) {
  mBranches.clearAndDestroy();
  for (std::size_t i = 0; i < other.mBranches.entries(); ++i) mBranches.append(new CReact(*other.Branch(i)));
}

int CSequence::CSequenceBlock::SetDefaultSegment(unsigned long port, ConditionList& conditions) {
  FWBlocker blocker("CSequence::CSequenceBlock::SetDefaultSegment", conditions);
  if (int result = blocker.Block()) return result;
  Dstring configuration;
  if (int result = FrontdeskInst::Call(FrontdeskInst::GetAppHandle() + ":SGEN:GLOB:CONF?", configuration, conditions))
    return result;
  Dstring type;
  if (int result = CPortInfo::GetPortType("PDAT", port, type, conditions)) return result;
  const char* word = "PAUSE";
  if (type == "INPUT_PORT")
    word = "PAUSE0";
  else if (std::strncmp(configuration.c_str(), "\"CAPT", 5) == 0)
    word = "ACQUIRE";
  DataItem item{Dstring(word)};
  item.SetTag(1L);
  mSegments[port - 1] = item;
  return 0;
}

int CSequence::CSequenceBlock::SyncSegments(ConditionList& conditions) {
  FWBlocker blocker("CSequence::CSequenceBlock::SyncSegments", conditions);
  if (int result = blocker.Block()) return result;
  for (const DataItem& segment : mSegments) {
    if (SegmentTag(segment) != 2) continue;  // a pseudo word names no segment
    if (int result = VyrSegmentPool::Sync(segment.s(), conditions)) return result;
  }
  return 0;
}

SeqSegType CSequence::CSequenceBlock::Type(unsigned long port) const {
  const DataItem& item = mSegments[port - 1];
  if (SegmentTag(item) == 2 || item.ValueType() != DIstringT) return SeqSegNamed;
  return PseudoType(item.s());
}

bool CSequence::CSequenceBlock::equals(const CSequenceBlock& other) const {
  if (mSegments.size() != other.mSegments.size() || mLabel != other.mLabel || mLength != other.mLength ||
      mTrigger != other.mTrigger || mVxi != other.mVxi || mSync != other.mSync || mMeasStart != other.mMeasStart ||
      mBranches.entries() != other.mBranches.entries())
    return false;
  for (std::size_t p = 0; p < mSegments.size(); ++p) {
    if (SegmentTag(mSegments[p]) != SegmentTag(other.mSegments[p]) || !(mSegments[p] == other.mSegments[p])) return false;
  }
  for (std::size_t i = 0; i < mBranches.entries(); ++i) {
    if (!Branch(i)->equals(*other.Branch(i))) return false;
  }
  return true;
}
