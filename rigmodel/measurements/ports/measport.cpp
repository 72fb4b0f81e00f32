// measport.cpp - a measurement port's terminals: lookups, involvement and the walks of a run
#include "measurements/ports/measport.h"

#include <algorithm>
#include <cstdlib>

#include "sessions/instrument/propertyvalues.h"
#include "basetypes/conditionlist.h"
#include "basetypes/dstringlist.h"
#include "rigmodel/kessadmtransactionhdlg.h"
#include "rigmodel/applicationaccess.h"
#include "rigmodel/measurement.h"

namespace {

// The terminals whose data a run waits for: involved and wired to a pin.
bool CountsForData(const MeasTerm& term) {
  // Exactly 1 counts here; the tallies and end checks further down accept every nonzero value.
  return term.involved.load() == 1 && term.connectedTo.length() != 0;
}

}  // namespace

// pointPass is filled in the body because before C++20 a default-constructed atomic holds no
// defined value. The 2 is also what ResetRun writes back.
MeasTerm::MeasTerm(int index, unsigned uid, const Dstring& name, int involved, const Dstring& pin)
    : index(index), uid(uid), name(name), involved(involved), connectedTo(pin) {
  std::fill(std::begin(pointPass), std::end(pointPass), 2);
}

// Atomics cannot be copied as members, so each flag is loaded and stored on its own. The verdicts,
// mask progress, reference and sample buffers are not taken over and keep the new terminal's start
// values. No lock is taken here, although data is not atomic.
void MeasTerm::CopyFrom(const MeasTerm& other) {
  involved = other.involved.load();
  selected = other.selected.load();
  data = other.data;
  visited = other.visited.load();
  finished = other.finished.load();
  stopReached = other.stopReached.load();
  std::copy(std::begin(other.lastCounts), std::end(other.lastCounts), lastCounts);
}

// involved, selected, stopReached, progress, timeOffset and lastCounts survive this reset; the
// counts have their own ClearLastCounts.
void MeasTerm::ResetRun() {
  data.length(0);
  reference = 0.0;
  referenceSet = false;
  visited = 0;
  finished = 0;
  maskPointsMeasured = 0;
  released = 1;
  pass = 2;
  pointCursor = 0;
  std::fill(std::begin(pointPass), std::end(pointPass), 2);
  sampleCount = 0;
  frequencyResolution = powerTotal = jitterBer = 0.0;
  powerMin = powerMax = 0.0f;
  samples.reset();
  dominantFrequencies.reset();
  dominantPowers.reset();
}

// Appends without clearing, so the numbers follow whatever the parcel already holds. "0103001"
// splits into "01", "03" and "001" and adds 1, 3, 1.
void ParsePin(const Dstring& pin, DataParcel& numbers) {
  if (pin.length() != 7) return;
  const std::string text(pin.c_str(), 7);
  // Base 10 is given outright: with base 0, the leading zeros would make strtoul read octal.
  numbers.append(DataItem(std::strtoul(text.substr(0, 2).c_str(), nullptr, 10)));
  numbers.append(DataItem(std::strtoul(text.substr(2, 2).c_str(), nullptr, 10)));
  numbers.append(DataItem(std::strtoul(text.substr(4, 3).c_str(), nullptr, 10)));
}

MeasPort::MeasPort(const Dstring& kind, const Dstring& name, const Dstring& type,
                   unsigned species, int index, unsigned uid)
    : kind(kind), name(name), type(type), species(species), index(index), uid(uid) {
  // Room for 64 terminals, not a limit. Each terminal has its own allocation, so a MeasTerm
  // pointer stays valid when the vector grows.
  terms_.reserve(64);
}

MeasPort::~MeasPort() = default;

// Zero is tested first because terminal - 1 would wrap around. With three terminals, suffixes 1 to
// 3 reach items 0 to 2, while 0 and 4 give null. The port keeps ownership.
MeasTerm* MeasPort::TermAt(unsigned long terminal) const {
  return terminal == 0 || terminal > terms_.size() ? nullptr : terms_[terminal - 1].get();
}

MeasTerm* MeasPort::TermOfPin(const Dstring& pin) const {
  for (const auto& term : terms_)
    if (term->connectedTo == pin) return term.get();
  return nullptr;
}

// parameters, firstStep and alignState are not carried over. A derived port has to override this,
// since the copy made here is a plain MeasPort.
std::unique_ptr<MeasPort> MeasPort::Clone() const {
  auto copy = std::make_unique<MeasPort>(kind, name, type, species, index, uid);
  CopyInto(*copy);
  return copy;
}

// Expects a copy without terminals, as AddTerm appends and suffixes follow position. The 0 passed
// for involved is a placeholder that CopyFrom overwrites at once.
void MeasPort::CopyInto(MeasPort& copy) const {
  copy.pass = pass.load();
  for (const auto& term : terms_) {
    copy.AddTerm(term->index, term->uid, term->name, 0, term->connectedTo);
    copy.terms_.back()->CopyFrom(*term);
  }
}

void MeasPort::AddTerm(int termIndex, unsigned termUid, const Dstring& termName, int involved,
                       const Dstring& pin) {
  terms_.push_back(std::make_unique<MeasTerm>(termIndex, termUid, termName, involved, pin));
}

// Replaces item 0 or creates it, so a parcel can be reused between calls; on a refused suffix it
// stays as it was.
ExState MeasPort::QueryTermInvolved(unsigned long terminal, DataParcel& out,
                                    ConditionList& conditions, bool) const {
  const MeasTerm* term = TermAt(terminal);
  if (term == nullptr) return Refuse(conditions, "KESS_INVALID_TERM_SUFFIX");
  const DataItem value(static_cast<long>(term->involved.load()));
  if (out.length() == 0)
    out.append(value);
  else
    out[0] = value;
  return 0;
}

bool MeasPort::IsTermConnected(unsigned long terminal) const {
  const MeasTerm* term = TermAt(terminal);
  return term != nullptr && term->connectedTo.length() != 0;
}

// Returns a 1-based suffix and appends the pin's numbers to pins. If terminal 1 is finished, 2 has
// no pin and 3 is ready, the first call gives 3 and the next returns false. ResetTerms(true) opens
// a new round.
bool MeasPort::NextTermToMeasure(int& terminal, DataParcel& pins) {
  for (unsigned long i = 0; i < terms_.size(); ++i) {
    MeasTerm& term = *terms_[i];
    if (term.visited.load() != 0 || term.involved.load() != 1 ||
        term.connectedTo.length() == 0 || term.finished.load() != 0)
      continue;
    // Marking the terminal before returning keeps the next call from handing it out again. The
    // test and the mark are separate steps, so the walk expects one caller at a time.
    term.visited = 1;
    ParsePin(term.connectedTo, pins);
    terminal = static_cast<int>(i + 1);
    return true;
  }
  return false;
}

// Involved terminals without a pin are ignored because NextTermToMeasure does not hand them out.
// With nothing to measure the answer is true.
bool MeasPort::AllTermsFinished() const {
  return std::none_of(terms_.begin(), terms_.end(), [](const auto& term) {
    return term->involved.load() != 0 && term->connectedTo.length() != 0 &&
           term->finished.load() == 0;
  });
}

// Unlike AllTermsFinished, this does not look at the pin: an involved terminal counts until its
// stopReached is set.
bool MeasPort::AllTermsStopReached() const {
  return std::all_of(terms_.begin(), terms_.end(), [](const auto& term) {
    return term->involved.load() == 0 || term->stopReached.load() != 0;
  });
}

ExState MeasPort::RunStep(Measurement& measurement, int runKind, DataParcel& in, DataParcel& aux,
                          DataParcel& out, ConditionList& conditions) {
  // Indexed by run kind, so the order of the entries must follow the numbering 0 to 4.
  static const ApplicationAccess::Query kFetches[] = {
      ApplicationAccess::OutputTiming, ApplicationAccess::EyeDiagram,
      ApplicationAccess::FastEyeMask, ApplicationAccess::BerCounts,
      ApplicationAccess::OutputLevel};
  // Keeps the index inside the table. Kind 5 has no fetch here and returns success with out
  // untouched.
  if (runKind < 0 || runKind > 4) return 0;
  return measurement.Access().PassThrough(kFetches[runKind], measurement.AnalyzerSystem(), in,
                                          aux, out, conditions);
}

// The text is appended, so it lands in out[0] only if the caller passes an empty parcel.
ExState MeasPort::TermNameList(DataParcel& out) const {
  DstringList names;
  for (const auto& term : terms_) names.append(term->name);
  Dstring joined;
  KessAdmTransActionHdlg::JoinQuotedList(names, joined);
  out.append(DataItem(joined));
  return 0;
}

int MeasPort::ConnectedTermCount() const {
  return static_cast<int>(std::count_if(terms_.begin(), terms_.end(), [](const auto& term) {
    return term->connectedTo.length() != 0;
  }));
}

int MeasPort::InvolvedTermCount() const {
  return static_cast<int>(std::count_if(terms_.begin(), terms_.end(), [](const auto& term) {
    return term->involved.load() != 0;
  }));
}

// A sum, not a mean: two involved terminals at 0.5 and 1.0 give 1.5. InvolvedTermCount applies the
// same condition and is the matching divisor.
float MeasPort::ProgressSum() const {
  float sum = 0.0f;
  for (const auto& term : terms_)
    if (term->involved.load() != 0) sum += term->progress.load();
  return sum;
}

// The value is stored as given. NextTermToMeasure and SelectTermByPin accept just 1, so another
// nonzero value is counted as involved but not handed out.
ExState MeasPort::SetTermInvolved(unsigned long terminal, int value, ConditionList& conditions) {
  MeasTerm* term = TermAt(terminal);
  if (term == nullptr) return Refuse(conditions, "KESS_INVALID_TERM_SUFFIX");
  term->involved = value;
  return 0;
}

// With visitedOnly, results and finished flags stay and just the round of NextTermToMeasure
// restarts; otherwise the port's verdict and the terminals' run data go too.
void MeasPort::ResetTerms(bool visitedOnly) {
  if (!visitedOnly) pass = 2;
  for (const auto& term : terms_) {
    if (visitedOnly)
      term->visited = 0;
    else
      term->ResetRun();
  }
}

// Also sets visited, so even with value 0 the terminal is not handed out again in this round.
// SetFinishedByPin leaves visited alone.
bool MeasPort::FinishTermByPin(const Dstring& pin, int value) {
  MeasTerm* term = TermOfPin(pin);
  if (term == nullptr) return false;
  term->visited = 1;
  term->finished = value;
  return true;
}

bool MeasPort::SetFinishedByPin(const Dstring& pin, int value) {
  MeasTerm* term = TermOfPin(pin);
  if (term == nullptr) return false;
  term->finished = value;
  return true;
}

bool MeasPort::SetStopReachedByPin(const Dstring& pin, int value) {
  MeasTerm* term = TermOfPin(pin);
  if (term == nullptr) return false;
  term->visited = 1;
  term->stopReached = value;
  return true;
}

// termIndex is the index the terminal was added with, not its position in terms_. Both outputs
// stay unchanged when the pin is not found.
bool MeasPort::FindTermByPin(const Dstring& pin, int& portIndex, int& termIndex) const {
  const MeasTerm* term = TermOfPin(pin);
  if (term == nullptr) return false;
  portIndex = index;
  termIndex = term->index;
  return true;
}

void MeasPort::ClearLastCounts() {
  for (const auto& term : terms_)
    std::fill(std::begin(term->lastCounts), std::end(term->lastCounts), 0.0);
}

// The array parameter is really a pointer, so the caller must provide room for four doubles;
// nothing is written for an unknown pin.
bool MeasPort::GetLastCounts(const Dstring& pin, double counts[4]) const {
  const MeasTerm* term = TermOfPin(pin);
  if (term == nullptr) return false;
  std::copy(std::begin(term->lastCounts), std::end(term->lastCounts), counts);
  return true;
}

bool MeasPort::SetLastCounts(const Dstring& pin, const double counts[4]) {
  MeasTerm* term = TermOfPin(pin);
  if (term == nullptr) return false;
  std::copy(counts, counts + 4, term->lastCounts);
  return true;
}

// Counts from 0, unlike TermAt: with three terminals, 0 to 2 pass and 3 is refused.
bool MeasPort::CheckTermIndex(unsigned long termIndex, ConditionList& conditions) const {
  if (termIndex < terms_.size()) return true;
  Refuse(conditions, "KESS_SCHEME_INVALID_TERM_SUFFIX");
  return false;
}

// found is set to true but never cleared, so the caller must start it at false and can carry it
// across several ports. Earlier selections remain until ClearSelection.
void MeasPort::SelectTermByPin(const Dstring& pin, bool& found) {
  for (const auto& term : terms_)
    if (term->involved.load() == 1 && term->connectedTo == pin) {
      term->selected = 1;
      found = true;
      return;
    }
}

ExState MeasPort::QueryTermSelected(unsigned long terminal, int& out,
                                    ConditionList& conditions) const {
  out = 0;
  const MeasTerm* term = TermAt(terminal);
  if (term == nullptr) return Refuse(conditions, "KESS_INVALID_TERM_SUFFIX");
  out = term->selected.load();
  return 0;
}

void MeasPort::ClearSelection() {
  for (const auto& term : terms_) term->selected = 0;
}

// Terminals that are not involved or have no pin are skipped silently, even when addressed by
// their own suffix.
void MeasPort::SetReleased(unsigned long terminal, int value) {
  for (unsigned long i = 0; i < terms_.size(); ++i)
    if ((terminal == 0 || terminal == i + 1) && CountsForData(*terms_[i]))
      terms_[i]->released = value;
}

// A terminal that finished without data does not hold up the wait. A suffix beyond the last
// terminal matches nothing and gives true. No lock is taken here, so the caller must hold the
// result lock that guards data.
bool MeasPort::AllTermsHaveData(unsigned long terminal) const {
  for (unsigned long i = 0; i < terms_.size(); ++i) {
    const MeasTerm& term = *terms_[i];
    if ((terminal == 0 || terminal == i + 1) && CountsForData(term) &&
        term.data.length() == 0 && term.finished.load() == 0)
      return false;
  }
  return true;
}

// There is no condition list to fill, so an unknown suffix is reported by state 2 alone. An
// unconnected terminal succeeds with an empty pin and no numbers appended.
ExState MeasPort::TermPin(unsigned long terminal, DataParcel& out, Dstring& pin) const {
  const MeasTerm* term = TermAt(terminal);
  if (term == nullptr) return 2;
  pin = term->connectedTo;
  ParsePin(pin, out);
  return 0;
}

// Compares what the instrument reported, not run state, so a port still equals its clone after a
// run. Terminals are compared by position; the size check above the loop keeps the index valid for
// both lists.
bool MeasPort::Equals(const MeasPort& other) const {
  if (!(kind == other.kind) || !(name == other.name) || !(type == other.type) ||
      species != other.species || index != other.index || uid != other.uid ||
      terms_.size() != other.terms_.size())
    return false;
  for (unsigned long i = 0; i < terms_.size(); ++i) {
    const MeasTerm& a = *terms_[i];
    const MeasTerm& b = *other.terms_[i];
    if (a.index != b.index || !(a.name == b.name) || a.uid != b.uid ||
        !(a.connectedTo == b.connectedTo))
      return false;
  }
  return true;
}
