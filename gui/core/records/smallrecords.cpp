// smallrecords.cpp - the window table entry, the terminal width list and the tip buffer
#include "panelcore/smallrecords.h"

#include "containers/rwcregexp.h"

void WinInfo::SetInfo(const RWCString& name, LoadProc load, InstanceLister lister) {
  mName = name;
  mLoad = load;
  mLister = lister;
}

bool WinInfo::isEqual(const RWCollectable* other) const {
  const auto* entry = dynamic_cast<const WinInfo*>(other);
  if (entry == nullptr) return false;
  const RWCRegexp pattern(entry->mName.data());
  return mName.index(pattern) != RW_NPOS;
}

S_WIDTHS::S_WIDTHS(const S_WIDTHS& other) : mValid(other.mValid), mDataWidth(other.mDataWidth) {
  for (const STermInfo* entry : other.mTerms) mTerms.push_back(new STermInfo(*entry));
}

S_WIDTHS& S_WIDTHS::operator=(const S_WIDTHS& other) {
  if (this == &other) return *this;
  ClearAndDelete();
  mValid = other.mValid;
  mDataWidth = other.mDataWidth;
  for (const STermInfo* entry : other.mTerms) mTerms.push_back(new STermInfo(*entry));
  return *this;
}

S_WIDTHS::~S_WIDTHS() { ClearAndDelete(); }

void S_WIDTHS::ClearAndDelete() {
  for (STermInfo* entry : mTerms) delete entry;
  mTerms.clear();
}

void S_WIDTHS::Reset() {
  mValid = 0;
  mDataWidth = 0;
  ClearAndDelete();
}

void S_WIDTHS::AddItem(STermInfo* const& entry) { mTerms.push_back(entry); }

unsigned long S_WIDTHS::GetTermWidth(unsigned long n) const {
  return n >= 1 && n <= mTerms.size() ? mTerms[n - 1]->mTraces : 0;
}

unsigned long S_WIDTHS::GetStartTrace(unsigned long n) const {
  unsigned long sum = 0;
  for (unsigned long i = 0; i < n && i < mTerms.size(); ++i) sum += mTerms[i]->mTraces;
  return n <= mTerms.size() ? sum - 1 : sum;
}

unsigned long S_WIDTHS::GetPortWidth() const { return GetStartTrace(mTerms.size()) + 1; }

CTipBuffer::CTipBuffer(const RWCString& text, const NDRect16* box, VyrTextLabel* label)
    : mText(text.data()), mBox(box != nullptr ? *box : NDRect16{}), mLabel(label) {}
