// predefinedlevels.cpp - the parameter editor's predefined logic families of the output or input
// and of a generator's clock output, with an analyzer's input ranges: the families and ranges the
// front end offers, writing a chosen family in one transaction, and naming the one the values match
#include <cstdlib>
#include <cstring>

#include "basetypes/conditionlist.h"
#include "mainwin/paramedwin.h"
#include "oikit/ndcbox.h"
#include "panelcore/dte.h"
#include "panelcore/fwblocker.h"
#include "panelcore/vyrdschoice.h"
#include "panelcore/vyrparamds.h"

namespace {

// Kinds of a family: single-ended, differential or both.
constexpr int kSingle = 1;
constexpr int kDifferential = 2;

// Every text goes to its data source as it stands, while comparison goes through Numeric, so the
// blank in " 3.3" does no harm. A null text means the family has no say over that value: it is
// neither written nor compared.
struct GeneratorLevels {
  const char* label;
  const char* high;
  const char* low;
  const char* termination;
  const char* impedance;  // "-1" is open
  // Tested with a bitwise and, so 3 passes for kSingle (3 & 1) as well as for kDifferential (3 &
  // 2).
  int kinds;
  // One bit per row, tested against the record's GetPredefinedLevels. A mask of 0x0006 would offer
  // only the two TTL rows, and those only in single-ended mode.
  unsigned mask;
};

// Order matters. "Custom" stands first because selection handlers ignore index 0 and the match
// search runs from the last entry to the first, reaching it after all real families. The rows must
// stay in static storage, since the combo box keeps pointers to them as client data.
const GeneratorLevels kGeneratorLevels[] = {
    {"Custom", nullptr, nullptr, nullptr, nullptr, 3, 0x0001},
    {"TTL into open", "2.5", "0.0", "0.0", "-1", 1, 0x0002},
    {"TTL into 50 Ohm to GND", "2.5", "0.0", "0.0", "50", 1, 0x0004},
    {"CMOS 5V into open", "5.0", "0.0", "0.0", "-1", 1, 0x0008},
    {"CMOS 3.3V into open", "3.3", "0.0", "0.0", "-1", 1, 0x0010},
    {"ECL into 50 Ohm to -2V", "-0.9", "-1.7", "-2.0", "50", 1, 0x0020},
    {"ECL into 50 Ohm to GND", "-0.9", "-1.7", "0.0", "50", 1, 0x0040},
    {"PECL into 50 Ohm to 3V", "4.1", " 3.3", "3.0", "50", 1, 0x0080},
    {"PECL into 50 Ohm to 1.3V", "2.4", " 1.6", "1.3", "50", 1, 0x0100},
    {"ECL into 100 Ohm", "-0.9", "-1.7", "0.0", "100", 2, 0x0200},
    {"PECL 5 V into 100 Ohm", "4.1", "3.3", "3.0", "100", 2, 0x0400},
    {"PECL 3.3V into 100 Ohm", "2.4", "1.6", "1.3", "100", 2, 0x0800},
    {"LVDS .4 V into 100 Ohm", "1.4", "1.0", "0.0", "100", 2, 0x1000},
    {"LVDS .25V into 100 Ohm", "1.325", "1.075", "0.0", "100", 2, 0x2000},
    {"CML -0.4 to GND", "0", "-0.4", "0.0", "50", 1, 0x4000},
    {"S2313A Booster", "0.9", "-0.9", "0.0", "50", 3, 0x8000},
};

// Threshold, impedance and termination are written and compared. The upper and lower levels are
// never written; they only decide which input ranges suit the family.
struct AnalyzerLevels {
  const char* label;
  const char* threshold;
  const char* upper;
  const char* lower;
  // Null for the HiZ rows, so choosing one leaves the termination voltage alone and matching
  // ignores it.
  const char* termination;
  const char* impedance;  // "-1" is high impedance
  int kinds;
  unsigned mask;
};

// Labels need not be unique: the two "LVDS DIFF" rows differ only in upper level and mask bit. The
// box tells entries apart by row pointer, but a free range's lookup by label treats both alike.
const AnalyzerLevels kAnalyzerLevels[] = {
    {"Custom", nullptr, nullptr, nullptr, nullptr, nullptr, 3, 0x0001},
    {"ECL to -2V", "-1.3", "-0.8", "-1.7", "-2.0", "50", 1, 0x0002},
    {"ECL to GND", "-1.3", "-0.8", "-1.7", "0.0", "50", 1, 0x0004},
    {"PECL to 3V", "3.7", "4.2", "3.3", "3.0", "50", 1, 0x0008},
    {"PECL to 1.3V", "2.0", "2.5", "1.6", "1.3", "50", 1, 0x0010},
    {"TTL to GND", "1.5", "2.5", "0.0", "0.0", "50", 1, 0x0020},
    {"CMOS 5V to HiZ", "2.5", "0.0", "5.0", nullptr, "-1", 1, 0x0040},
    {"CMOS 3.3V to HiZ", "1.6", "0.0", "3.3", nullptr, "-1", 1, 0x0080},
    {"ECL DIFF", "-1.3", "-0.8", "-1.7", "0.0", "100", 2, 0x0100},
    {"PECL 5V DIFF", "3.7", "4.2", "3.3", "3.0", "100", 2, 0x0200},
    {"PECL 3.3V DIFF", "2.0", "2.5", "1.6", "1.3", "100", 2, 0x0400},
    {"TTL DIFF", "1.5", "2.5", "0.0", "0.0", "100", 2, 0x0800},
    {"LVDS DIFF", "1.2", "3.0", "0.0", "0.0", "100", 2, 0x1000},
    {"LVDS DIFF", "1.2", "2.0", "0.0", "0.0", "100", 2, 0x2000},
    {"CML DIFF", "0.0", "-0.4", "0.0", "0.0", "100", 2, 0x4000},
};

// Skips leading blanks and stops at the first character that is not part of a number; a text
// without a number gives 0. The text must not be null.
double Numeric(const char* text) { return std::strtod(text, nullptr); }

// A family with levels fits a range holding them; one without levels fits any.
bool Fits(const AnalyzerLevels& row, const AnalyzerInputRange& range) {
  if (row.upper == nullptr || row.lower == nullptr) return true;
  // Both ends must lie inside, limits included. "ECL to GND" needs -1.7 to -0.8, so a range from
  // -2 to 0 holds it, while one from -1 to 1 fails on the lower end.
  return Numeric(range.lower) <= Numeric(row.lower) && Numeric(row.upper) <= Numeric(range.upper);
}

// The first range of a list that holds the family; null when none does.
const AnalyzerInputRange* FirstHolding(const AnalyzerLevels& row, const AnalyzerInputRange* ranges) {
  // The list ends at an entry with a null label. List order decides, not the tightest fit, when
  // several ranges hold the family.
  for (; ranges != nullptr && ranges->label != nullptr; ++ranges)
    if (Fits(row, *ranges)) return ranges;
  return nullptr;
}

// No list at all means no restriction, whereas a list without entries holds nothing and so rejects
// every family.
bool FitsSomeRange(const AnalyzerLevels& row, const AnalyzerInputRange* ranges) {
  return ranges == nullptr || FirstHolding(row, ranges) != nullptr;
}

// The low end of a free input range, which spans 2 V below its upper limit.
Dstring LowEnd(double upper) {
  Dstring text;
  // Three decimals, as shown in the label: an upper limit of 1.5 gives "-0.500".
  text.sprintf("%.3f", upper - 2.0);
  return text;
}

// The threshold of a family: 0 V for every family on a differential S2349A or S2340A input.
const char* Threshold(const AnalyzerLevels& row, const Dstring& mode, const CFrontendInfo& record) {
  // The null test keeps "Custom" without a threshold even on these modules. Writing and matching
  // both go through here; if only one did, a family written with 0.0 would not be recognised
  // afterwards by its table value of, say, 1.2.
  if (row.threshold != nullptr && mode == "DIFF" &&
      (record.IsModuleType("\"S2349A\"") != 0 || record.IsModuleType("\"S2340A\"") != 0))
    return "0.0";
  return row.threshold;
}

// The kind of family a termination or front-end mode takes: none for a clash.
int KindOf(const Dstring& mode) { return mode == "VOLT" ? kSingle : mode == "DIFF" ? kDifferential : 0; }

}  // namespace

// The widget names of one group of levels, so that the same filling, writing and matching code
// serves both the output and the clock.
struct ParameditParamEdWin::LevelWidgets {
  const char* box;
  const char* high;
  const char* low;
  const char* extImp;
  const char* extDImp;
  const char* termVoltage;
  // Points to the window's guard member for this group; the shared code raises and lowers it
  // through this pointer without knowing which group it handles.
  unsigned ParameditParamEdWin::*guard;
};

// This guard is also the one used by the predefined speeds list, so a write from either list
// silences the evaluation of both.
const ParameditParamEdWin::LevelWidgets ParameditParamEdWin::kOutputLevels = {
    "CBoxPredefined",   "VyrParEdHighLevel", "VyrParEdLowLevel", "VyrDsCBoxExtImp", "VyrDsCBoxExtDImp",
    "VyrParEdTermVoltage", &ParameditParamEdWin::mSelectionGuard};
// The clock has its own guard, so writing a clock family does not hold back the evaluation of the
// output levels.
const ParameditParamEdWin::LevelWidgets ParameditParamEdWin::kClockLevels = {
    "CBoxPredefinedClk",   "VyrParEdHighLevelClk", "VyrParEdLowLevelClk", "VyrDsCBoxExtImpClk", "VyrDsCBoxExtDImpClk",
    "VyrParEdTermVoltageClk", &ParameditParamEdWin::mClkSelectionGuard};

// Falls back to "SNOR" when the front-end mode has no data source. In that case known stays false,
// which tells callers not to write or compare a threshold.
int ParameditParamEdWin::FrontendMode(Dstring& mode, bool& known, ConditionList& conditions) {
  mode = "SNOR";
  known = false;
  VyrParamDs* source = Dte::GetDsByName(BoundHeader(FindWgt("VyrDsCBoxFrontendMode")));
  if (source == nullptr) return 0;
  // Set before the query, so known says that a source exists, not that its value could be read;
  // the return value tells the latter.
  known = true;
  return source->QueryStrValue(mode, conditions);
}

// Tells through matches whether a widget's value equals a family's text; the return value only
// carries a failed query. A missing widget or a null text counts as a match, so values the page
// does not show cannot rule a family out.
int ParameditParamEdWin::ValueMatches(const char* widget, const char* text, bool& matches, ConditionList& conditions) {
  matches = true;
  NDWgt* wgt = FindWgt(widget);
  if (wgt == nullptr || text == nullptr) return 0;
  VyrParamDs* source = Dte::GetDsByName(BoundHeader(wgt));
  // From here on the widget exists and has a text to meet, so a missing, failed or clashing source
  // counts as a mismatch without being an error.
  matches = false;
  if (source == nullptr || source->IsFailed() != 0 || source->IsClashing() != 0) return 0;
  Dstring value;
  if (int result = source->QueryStrValue(value, conditions)) return result;
  // Compared as numbers, so "2.5" equals "2.500". The equality is exact, with no tolerance for
  // rounded values.
  matches = Numeric(value.c_str()) == Numeric(text);
  return 0;
}

// A missing widget, null text or missing source is skipped and returns 0, which lets a caller's
// chain of writes go on to the next value.
int ParameditParamEdWin::WriteValue(const char* widget, const char* text, ConditionList& conditions) {
  NDWgt* wgt = FindWgt(widget);
  if (wgt == nullptr || text == nullptr) return 0;
  VyrParamDs* source = Dte::GetDsByName(BoundHeader(wgt));
  return source != nullptr ? source->SetStrValue(text, conditions) : 0;
}

// Rebuilds the range box and the family box from the record. Either box may be absent; the other
// is still filled.
int ParameditParamEdWin::InitPredefinedLevels(ConditionList& conditions) {
  auto* box = dynamic_cast<NDCBox*>(FindWgt("CBoxPredefined"));
  auto* ranges = dynamic_cast<VyrDsCBox*>(FindWgt("VyrDsCBoxInputRange"));
  if (FindWgt("TAreaInOut") == nullptr || (box == nullptr && ranges == nullptr) || !mRecord) return 0;
  FWBlocker blocker("ParameditParamEdWin::InitPredefinedLevels", conditions);
  if (int result = blocker.Block()) return result;
  if (ranges != nullptr) {
    ranges->RemoveAllElts();
    int id = 0;
    if (const AnalyzerInputRange* range = mRecord->GetInputRange())
      for (; range->label != nullptr; ++range) ranges->AppendElt(range->label, id++);
    ranges->ReInitList();
    // The range box is filled and refreshed before the families, and a failure here leaves the
    // family box untouched.
    if (int result = ranges->Refresh(conditions)) return result;
  }
  if (box == nullptr) return 0;
  box->RemoveAllElts();
  // Without a differential diagram on the page there is no choice of termination, so the mode is
  // forced to single-ended. This has to precede the filling below, which picks families by this
  // mode.
  if (FindWgt("NBook.Input.DiffZDiagram") == nullptr && FindWgt("NBook.Output.DiffZDiagram") == nullptr)
    mTermMode = "VOLT";
  if (mRecord->IsGen() != 0) {
    InitGeneratorFamilies(kOutputLevels, mTermMode);
    return 0;
  }
  Dstring mode;
  bool known = false;
  // A failed read does not stop the filling; its result is kept and returned at the end.
  const int result = FrontendMode(mode, known, conditions);
  const unsigned mask = mRecord->GetPredefinedLevels();
  // Only a DIFF front end lets the termination mode decide: DIFF with VOLT offers single-ended
  // families, DIFF with DIFF differential ones. SNOR and SCOM are single-ended. Any other mode
  // gives 0, which no row passes, not even "Custom" (3 & 0).
  const int kind = mode == "DIFF" ? KindOf(mTermMode) : mode == "SNOR" || mode == "SCOM" ? kSingle : 0;
  int id = 0;
  for (const AnalyzerLevels& row : kAnalyzerLevels)
    if ((row.mask & mask) != 0 && (row.kinds & kind) != 0 && FitsSomeRange(row, mRecord->GetInputRange()))
      box->AppendElt(row.label, id++, const_cast<AnalyzerLevels*>(&row));
  // While the guard is up, EltSelectedCBoxPredefined returns at once, so this preselection cannot
  // be taken for a user's choice.
  mSelectionGuard = 1;
  box->SelectElt(0);
  mSelectionGuard = 0;
  return result;
}

// Refills one generator box for the given termination mode. A mode other than VOLT or DIFF gives
// kind 0 and leaves the box empty.
void ParameditParamEdWin::InitGeneratorFamilies(const LevelWidgets& set, const Dstring& termMode) {
  auto* box = dynamic_cast<NDCBox*>(FindWgt(set.box));
  if (box == nullptr || !mRecord) return;
  box->RemoveAllElts();
  const unsigned mask = mRecord->GetPredefinedLevels();
  const int kind = KindOf(termMode);
  int id = 0;
  for (const GeneratorLevels& row : kGeneratorLevels)
    if ((row.mask & mask) != 0 && (row.kinds & kind) != 0)
      box->AppendElt(row.label, id++, const_cast<GeneratorLevels*>(&row));
  this->*set.guard = 1;
  box->SelectElt(0);
  this->*set.guard = 0;
}

int ParameditParamEdWin::InitPredefinedClkLevels(ConditionList& conditions) {
  if (FindWgt("TAreaInOutClk") == nullptr || FindWgt(kClockLevels.box) == nullptr || !mRecord) return 0;
  FWBlocker blocker("ParameditParamEdWin::InitPredefinedClkLevels", conditions);
  if (int result = blocker.Block()) return result;
  // As for the output: without the clock's differential diagram only single-ended families apply,
  // and the mode must be settled before the box is filled.
  if (FindWgt("NBook.Clock.DiffZDiagramClk") == nullptr) mClkTermMode = "VOLT";
  if (mRecord->IsGen() != 0) {
    InitGeneratorFamilies(kClockLevels, mClkTermMode);
  } else if (auto* box = dynamic_cast<NDCBox*>(FindWgt(kClockLevels.box))) {
    // Clock families exist for generators only, so any other module gets an emptied box.
    box->RemoveAllElts();
  }
  return 0;
}

// The box must be filled before it is evaluated, because matching walks the entries in the box.
// The title is set only when both steps succeed.
int ParameditParamEdWin::InitClockLevels(ConditionList& conditions) {
  if (int result = InitPredefinedClkLevels(conditions)) return result;
  if (int result = EvaluateClkLevels(conditions)) return result;
  if (NDWgt* title = FindWgt("TAreaInOutClk"); title != nullptr && mRecord)
    title->SetLabel(mRecord->GetPageLabel().c_str());
  return 0;
}

void ParameditParamEdWin::EltSelectedCBoxPredefined(const NDCBoxEltSelectedNfy* nfy) {
  // Index 0 is the "Custom" place and writes nothing. The guard test drops selections made by this
  // window's own code.
  if (mSelectionGuard != 0 || nfy == nullptr || nfy->index <= 0 || nfy->clientData == nullptr || !mRecord) return;
  if (mRecord->IsGen() != 0) {
    WriteGeneratorFamily(kOutputLevels, nfy->clientData);
    return;
  }
  ConditionList conditions;
  // Stays up until the transaction has ended. Otherwise a value update arriving between two writes
  // would start a match against a half-written family and change the selection.
  mSelectionGuard = 1;
  Dte::StartTransaction();
  // The cast relies on the box having been filled from the analyzer table, which
  // InitPredefinedLevels does under the same IsGen test.
  const auto* row = static_cast<const AnalyzerLevels*>(nfy->clientData);
  Dstring mode;
  bool known = false;
  int result = FrontendMode(mode, known, conditions);
  // The first failing write stops the ones after it, but the transaction is still closed and the
  // guard lowered below.
  if (result == 0 && known) result = WriteValue("VyrParEdThreshold", Threshold(*row, mode, *mRecord), conditions);
  if (result == 0) result = WriteValue("VyrDsCBoxIntImp", row->impedance, conditions);
  if (result == 0) result = WriteValue("VyrParEdTermVoltage", row->termination, conditions);
  if (result == 0) WriteInputRange(row, conditions);
  Dte::EndTransaction(conditions);
  mSelectionGuard = 0;
}

// Takes the family as an untyped pointer because the row type is local to this file; it must point
// to an AnalyzerLevels row.
int ParameditParamEdWin::WriteInputRange(const void* family, ConditionList& conditions) {
  const auto* row = static_cast<const AnalyzerLevels*>(family);
  const AnalyzerInputRange* ranges = mRecord->GetInputRange();
  if (ranges == nullptr) return 0;
  if (FindWgt("VyrDsCBoxInputRange") != nullptr) {
    // When no listed range holds the family, the range is left as it is.
    const AnalyzerInputRange* holding = FirstHolding(*row, ranges);
    return holding != nullptr ? WriteValue("VyrDsCBoxInputRange", holding->value, conditions) : 0;
  }
  if (FindWgt("VyrParEdInputRange") == nullptr) return 0;
  // A free range's list names the families it has an upper limit for.
  for (const AnalyzerInputRange* range = ranges; range->label != nullptr; ++range) {
    if (std::strcmp(range->label, row->label) != 0) continue;
    if (int result = WriteValue("VyrParEdInputRange", range->upper, conditions)) return result;
    // The low end is not a value of its own but derived from the upper limit, so its label has to
    // follow each write.
    if (NDWgt* low = FindWgt("TAreaInputRangeLow")) low->SetLabel(LowEnd(Numeric(range->upper)).c_str());
    return 0;
  }
  return 0;
}

// Reports the range to match against: any set means the range does not restrict families,
// otherwise current is the listed range, or null if none applies. For a free range it also
// refreshes the low-end label.
int ParameditParamEdWin::ReadInputRange(const AnalyzerInputRange*& current, bool& any, ConditionList& conditions) {
  current = nullptr;
  const AnalyzerInputRange* ranges = mRecord->GetInputRange();
  // Without a range list or without its box there is nothing to compare, and the code goes on to
  // the free range field.
  any = ranges == nullptr || FindWgt("VyrDsCBoxInputRange") == nullptr;
  if (!any) {
    // One read of the box for the whole list; a missing, failed or clashing value is no range.
    VyrParamDs* box = Dte::GetDsByName(BoundHeader(FindWgt("VyrDsCBoxInputRange")));
    if (box == nullptr || box->IsFailed() != 0 || box->IsClashing() != 0) return 0;
    Dstring value;
    if (int result = box->QueryStrValue(value, conditions)) return result;
    for (const AnalyzerInputRange* range = ranges; range->label != nullptr; ++range)
      if (Numeric(value.c_str()) == Numeric(range->value)) {
        current = range;
        return 0;
      }
    return 0;
  }
  NDWgt* low = FindWgt("TAreaInputRangeLow");
  VyrParamDs* source = Dte::GetDsByName(BoundHeader(FindWgt("VyrParEdInputRange")));
  if (low == nullptr || source == nullptr) return 0;
  float upper = 0;
  if (int result = source->f(upper, conditions)) return result;
  // Clashing sources have no single upper limit, so the label is blanked instead of showing a
  // derived number.
  low->SetLabel(source->IsClashing() != 0 ? "" : LowEnd(upper).c_str());
  return 0;
}

void ParameditParamEdWin::EltSelectedCBoxClkPredefined(const NDCBoxEltSelectedNfy* nfy) {
  if (mClkSelectionGuard != 0 || nfy == nullptr || nfy->index <= 0 || nfy->clientData == nullptr || !mRecord ||
      mRecord->IsGen() == 0)
    return;
  WriteGeneratorFamily(kClockLevels, nfy->clientData);
}

// Writes one family to the widgets of the given group. The family must be a GeneratorLevels row;
// callers have already checked the record and the index.
void ParameditParamEdWin::WriteGeneratorFamily(const LevelWidgets& set, const void* family) {
  const auto* row = static_cast<const GeneratorLevels*>(family);
  ConditionList conditions;
  this->*set.guard = 1;
  Dte::StartTransaction();
  NDWgt* single = FindWgt(set.extImp);
  // Only one of the two impedance boxes is written: the single-ended one if it is visible, else
  // the differential one.
  const char* impedance = single != nullptr && single->IsVisible() != 0 ? set.extImp : set.extDImp;
  // The && chain stops at the first failing write, and the transaction is closed in either case.
  if (WriteValue(set.high, row->high, conditions) == 0 && WriteValue(set.low, row->low, conditions) == 0 &&
      WriteValue(impedance, row->impedance, conditions) == 0)
    WriteValue(set.termVoltage, row->termination, conditions);
  Dte::EndTransaction(conditions);
  this->*set.guard = 0;
}

int ParameditParamEdWin::EvaluateLevels(ConditionList& conditions) {
  // A raised guard means this window is writing or selecting right now, so the evaluation is
  // skipped.
  if (FindWgt(kOutputLevels.box) == nullptr || mSelectionGuard != 0 || !mRecord) return 0;
  if (mRecord->IsGen() == 0 && mRecord->IsAna() == 0) return 0;
  return SelectMatchingFamily(kOutputLevels, conditions);
}

int ParameditParamEdWin::EvaluateClkLevels(ConditionList& conditions) {
  if (FindWgt("TAreaInOutClk") == nullptr || FindWgt(kClockLevels.box) == nullptr || mClkSelectionGuard != 0 ||
      !mRecord || mRecord->IsGen() == 0)
    return 0;
  return SelectMatchingFamily(kClockLevels, conditions);
}

// Selects the last entry whose values all match the current ones. With both impedance boxes
// hidden, "TTL into open" and "TTL into 50 Ohm to GND" look the same, and the later one wins if
// both are offered.
int ParameditParamEdWin::SelectMatchingFamily(const LevelWidgets& set, ConditionList& conditions) {
  auto* box = dynamic_cast<NDCBox*>(FindWgt(set.box));
  if (box == nullptr) return 0;
  const bool generator = mRecord->IsGen() != 0;
  Dstring mode;
  bool known = false;
  const AnalyzerInputRange* range = nullptr;
  bool anyRange = true;
  // Mode and range are read once before the loop, since they are the same for every family; the
  // level values are queried again for each entry.
  if (!generator) {
    if (int result = FrontendMode(mode, known, conditions)) return result;
    if (int result = ReadInputRange(range, anyRange, conditions)) return result;
  }
  // A value without widget, or of an impedance box that is hidden, is not compared.
  auto visible = [this](const char* name) {
    NDWgt* wgt = FindWgt(name);
    return wgt != nullptr && wgt->IsVisible() != 0;
  };
  for (int index = box->GetMaxElts() - 1; index >= 0; --index) {
    struct Check {
      const char* widget;
      const char* value;
    };
    // Zeroed so that unused places have a null widget and are skipped: an analyzer fills three of
    // the five.
    Check checks[5] = {};
    bool all = true;
    if (generator) {
      const auto* row = static_cast<const GeneratorLevels*>(box->GetEltClientData(index));
      checks[0] = {set.high, row->high};
      checks[1] = {set.low, row->low};
      checks[2] = {set.termVoltage, row->termination};
      // A null value makes ValueMatches report a match, which is how a hidden box drops out of the
      // comparison.
      checks[3] = {set.extImp, visible(set.extImp) ? row->impedance : nullptr};
      checks[4] = {set.extDImp, visible(set.extDImp) ? row->impedance : nullptr};
    } else {
      const auto* row = static_cast<const AnalyzerLevels*>(box->GetEltClientData(index));
      checks[0] = {"VyrParEdThreshold", known ? Threshold(*row, mode, *mRecord) : nullptr};
      checks[1] = {"VyrDsCBoxIntImp", row->impedance};
      checks[2] = {"VyrParEdTermVoltage", row->termination};
      // The current range must be one of the list and hold the family.
      all = anyRange || (range != nullptr && Fits(*row, *range));
    }
    for (const Check& check : checks) {
      if (check.widget == nullptr) continue;
      bool matches = true;
      // A failing query ends the search and leaves the selection as it was.
      if (int result = ValueMatches(check.widget, check.value, matches, conditions)) return result;
      all = all && matches;
    }
    if (!all) continue;
    // Showing the match must not write it back, so the guard keeps the selection handler from
    // acting.
    this->*set.guard = 1;
    box->SelectElt(index);
    this->*set.guard = 0;
    return 0;
  }
  return 0;
}

// Each of these notifications re-evaluates the whole family, since a change of one value can make
// or break a match that depends on all of them.
int ParameditParamEdWin::HighLevelNfyViewDataUpdated(ConditionList& conditions) { return EvaluateLevels(conditions); }
int ParameditParamEdWin::LowLevelNfyViewDataUpdated(ConditionList& conditions) { return EvaluateLevels(conditions); }
int ParameditParamEdWin::ThresholdNfyViewDataUpdated(ConditionList& conditions) { return EvaluateLevels(conditions); }
int ParameditParamEdWin::ExtImpNfyViewDataUpdated(ConditionList& conditions) { return EvaluateLevels(conditions); }
int ParameditParamEdWin::ExtDImpNfyViewDataUpdated(ConditionList& conditions) { return EvaluateLevels(conditions); }
int ParameditParamEdWin::TermVoltageNfyViewDataUpdated(ConditionList& conditions) { return EvaluateLevels(conditions); }
int ParameditParamEdWin::IntImpNfyViewDataUpdated(ConditionList& conditions) { return EvaluateLevels(conditions); }
int ParameditParamEdWin::InpRangeNfyViewDataUpdated(ConditionList& conditions) { return EvaluateLevels(conditions); }
int ParameditParamEdWin::InpRangeFreeNfyViewDataUpdated(ConditionList& conditions) {
  return EvaluateLevels(conditions);
}
// The clock's counterparts, which look only at the clock box and its own guard.
int ParameditParamEdWin::HighLevelClkNfyViewDataUpdated(ConditionList& conditions) { return EvaluateClkLevels(conditions); }
int ParameditParamEdWin::LowLevelClkNfyViewDataUpdated(ConditionList& conditions) { return EvaluateClkLevels(conditions); }
int ParameditParamEdWin::ExtImpClkNfyViewDataUpdated(ConditionList& conditions) { return EvaluateClkLevels(conditions); }
int ParameditParamEdWin::ExtDImpClkNfyViewDataUpdated(ConditionList& conditions) { return EvaluateClkLevels(conditions); }
int ParameditParamEdWin::TermVoltageClkNfyViewDataUpdated(ConditionList& conditions) {
  return EvaluateClkLevels(conditions);
}

// Static entry point for the toolkit: the window comes from the handler's client data, which must
// be a ParameditParamEdWin registered for this notification.
int ParameditParamEdWin::_EltSelectedCBoxPredefined(NDRes* source, int nfy, void* data) {
  static_cast<ParameditParamEdWin*>(source->GetNfyHandlerClientData(nfy))
      ->EltSelectedCBoxPredefined(static_cast<const NDCBoxEltSelectedNfy*>(data));
  return 0;
}

int ParameditParamEdWin::_EltSelectedCBoxClkPredefined(NDRes* source, int nfy, void* data) {
  static_cast<ParameditParamEdWin*>(source->GetNfyHandlerClientData(nfy))
      ->EltSelectedCBoxClkPredefined(static_cast<const NDCBoxEltSelectedNfy*>(data));
  return 0;
}
