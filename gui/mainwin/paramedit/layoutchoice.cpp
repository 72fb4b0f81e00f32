// layoutchoice.cpp - which window layout of the kit module "paramedit" a resource gets, from its
// type and the capabilities of its front end
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "mainwin/paramedwin.h"
#include "panelcore/frontdeskinst.h"
#include "parser/parseroutput.h"

namespace {

using Info = CFrontendInfo;

// A property held by every terminal of a port (its positive flag without its partner), or by none.
bool All(unsigned positive, unsigned partner) { return positive != 0 && partner == 0; }
// A property is absent only when its negative flag was set. With both flags set (a mixed port) or
// neither (a row that doesn't say), All and None are both false.
bool None(unsigned positive, unsigned partner) { return positive == 0 && partner != 0; }

// The features an ordinary analyzer lacks. Differential input, polarity and delay sweep are left
// to the callers, which use them to tell the layouts apart.
bool Plain(const Info& r) {
  return !r.IsDual() && !r.HasAnal() && !r.HasDClk() && !r.HasRiseFall() && !r.HasDelayCtrl() &&
         !r.HasVariableCrossing();
}

// Used for single connectors and terminals, where one front end filled the record, so the positive
// flags are enough. "NONE" is a final answer here, not a request to try further rules.
const char* AnalyzerLayout(const Info& r) {
  const bool plain = Plain(r);
  if (r.IsDiff() && plain && !r.SupportsDelaySweep()) return "ParamEd_Analyzer1";
  // The last three conditions keep clocked front ends out: FE_R2336A sets no differential flag but
  // has an external clock input, and must fall through to ParamEd_Analyzer5.
  if (!r.IsDiff() && plain && !r.HasAmplitude() && !r.HasExternalClockInput() && !r.HasClockOutputSubrate())
    return "ParamEd_Analyzer2";
  if (r.IsDiff() && plain && r.SupportsDelaySweep()) {
    // Polarity and correction factor give four combinations. Polarity without correction, as in
    // the R2390A row, gives Analyzer4; correction without polarity, as for FE_R2314A, gives
    // Analyzer6.
    if (r.HasPolarity()) return r.SupportsAmplOffsCorrFactor() ? "ParamEd_Analyzer7" : "ParamEd_Analyzer4";
    return r.SupportsAmplOffsCorrFactor() ? "ParamEd_Analyzer6" : "ParamEd_Analyzer3";
  }
  if (!r.HasAmplitude() && r.HasExternalClockInput() && !r.HasClockOutputSubrate()) return "ParamEd_Analyzer5";
  return "NONE";
}

// The first five layouts require that there is no correction factor, delay control or variable
// crossing; layouts 6 and 7 require the correction factor.
const char* GeneratorLayout(const Info& r) {
  const bool noCorr = !r.SupportsAmplOffsCorrFactor();
  const bool fixedDelay = !r.HasDelayCtrl() && !r.HasVariableCrossing();
  if (!r.IsDiff() && r.IsDual() && !r.HasAnal() && !r.HasDClk() && !r.HasRiseFall() && fixedDelay && noCorr)
    return "ParamEd_Generator1";
  if (r.IsDiff() && !r.IsDual() && r.HasAnal() && !r.HasDClk() && r.HasRiseFall() && fixedDelay && noCorr)
    return "ParamEd_Generator2";
  if (!r.IsDiff() && !r.IsDual() && !r.HasAnal() && !r.HasDClk() && r.HasRiseFall() && fixedDelay && noCorr)
    return "ParamEd_Generator3";
  // Only the DClk flag separates these two: the R2316A row sets it and gets Generator5, the R2329A
  // row doesn't and gets Generator4.
  if (r.IsDiff() && !r.IsDual() && !r.HasAnal() && !r.HasRiseFall() && fixedDelay && noCorr)
    return r.HasDClk() ? "ParamEd_Generator5" : "ParamEd_Generator4";
  if (r.IsDiff() && !r.IsDual() && !r.HasAnal() && !r.HasDClk() && !r.HasRiseFall() && r.HasPolarity() &&
      r.HasDelayCtrl() && r.HasVariableCrossing() && !noCorr)
    return "ParamEd_Generator6";
  if (r.IsDiff() && !r.IsDual() && !r.HasAnal() && r.HasDClk() && !r.HasRiseFall() && !r.HasDelayCtrl() && !noCorr)
    return "ParamEd_Generator7";
  if (r.HasAmplitude() && r.HasExternalClockInput() && r.HasClockOutputSubrate()) return "ParamEd_Generator8";
  return "NONE";
}

// The port version returns null when no rule fits, so that PortLayout can go on to its later
// rules.
const char* PortAnalyzerLayout(const Info& r) {
  // One non-differential terminal is enough, so a mixed port also gets this layout.
  if (r.IsNotDiff()) return "ParamEd_Analyzer2";
  if (All(r.IsDiff(), r.IsNotDiff())) {
    if (!r.SupportsDelaySweep()) return "ParamEd_Analyzer1";
    // Unlike AnalyzerLayout, polarity decides here without a look at the correction factor.
    if (r.HasPolarity()) return "ParamEd_Analyzer4";
    return r.SupportsAmplOffsCorrFactor() ? "ParamEd_Analyzer6" : "ParamEd_Analyzer3";
  }
  if (!r.IsDiff() && !r.IsNotDiff() && !r.HasAmplitude() && r.HasExternalClockInput() && !r.HasClockOutputSubrate())
    return "ParamEd_Analyzer5";
  return nullptr;
}

// Checks the port against a table in which each property must hold for all terminals or for none.
// A port that mixes them, say terminals with and without DClk, matches no row.
const char* PortGeneratorLayout(const Info& r) {
  struct Row {
    const char* layout;
    int diff, dual, anal, dclk, riseFall;  // 1 all, 0 none
    bool corrAndDelayCtrl;                 // SupportsAmplOffsCorrFactor and HasDelayCtrl wanted
    bool corrOnly;                         // SupportsAmplOffsCorrFactor wanted, no HasDelayCtrl
  };
  static const Row kRows[] = {
      {"ParamEd_Generator1", 0, 1, 0, 0, 0, false, false}, {"ParamEd_Generator2", 1, 0, 1, 0, 1, false, false},
      {"ParamEd_Generator3", 0, 0, 0, 0, 1, false, false}, {"ParamEd_Generator4", 1, 0, 0, 0, 0, false, false},
      {"ParamEd_Generator5", 1, 0, 0, 1, 0, false, false}, {"ParamEd_Generator6", 1, 0, 0, 0, 0, true, false},
      {"ParamEd_Generator7", 1, 0, 0, 1, 0, false, true},
  };
  auto holds = [](int wanted, unsigned positive, unsigned partner) {
    return wanted ? All(positive, partner) : None(positive, partner);
  };
  // Rows 4 and 6, and rows 5 and 7, have equal columns and differ only in the checks at the end of
  // the loop. A row that fails there must let the search go on: with DClk and a correction factor
  // but no delay control, row 5 is passed over and row 7 is returned.
  for (const Row& row : kRows) {
    if (!holds(row.diff, r.IsDiff(), r.IsNotDiff()) || !holds(row.dual, r.IsDual(), r.IsNotDual()) ||
        !holds(row.anal, r.HasAnal(), r.HasNoAnal()) || !holds(row.dclk, r.HasDClk(), r.HasNoDClk()) ||
        !holds(row.riseFall, r.HasRiseFall(), r.HasNoRiseFall()))
      continue;
    const bool corr = r.SupportsAmplOffsCorrFactor() != 0;
    if (row.corrAndDelayCtrl) {
      // Variable crossing is required as well, though the name of the row field doesn't mention
      // it.
      if (corr && r.HasDelayCtrl() && r.HasVariableCrossing()) return row.layout;
    } else if (row.corrOnly) {
      if (corr && !r.HasDelayCtrl()) return row.layout;
    } else if (!corr && !r.HasDelayCtrl() && !r.HasVariableCrossing()) {
      return row.layout;
    }
  }
  // The FE_R2338A row sets neither mIsDiff nor mIsNotDiff, so no table row can match it and it
  // needs this rule of its own.
  if (r.HasAmplitude() && r.HasExternalClockInput() && r.HasClockOutputSubrate()) return "ParamEd_Generator8";
  return nullptr;
}

// The rules that name a layout by module type; null when none applies.
const char* ProductionOrModuleLayout(const Info& r, bool converter) {
  // Production front ends are settled first, before any rule on module type or capabilities can
  // claim them.
  if (r.IsProductionFE() && r.IsAna()) return "ParamEd_R23IO_recv";
  if (r.IsProductionFE() && r.IsGen()) return "ParamEd_R23IO_stim";
  // Only connectors and terminals pass converter as true; a port with this module goes on to the
  // general rules.
  if (converter && r.IsModuleType("\"S2313A\"")) return "ParamEd_CONV_S2313A";
  if (r.IsModuleType("\"S2349A\"") || r.IsModuleType("\"S2340A\"")) return "ParamEd_Analyzer_S2349A";
  if (r.IsModuleType("\"R2319B\"")) return "ParamEd_Analyzer7";
  return nullptr;
}

const char* GeneratorModuleLayout(const Info& r) {
  if (r.IsModuleType("\"S2346A\"") || r.IsModuleType("\"S2342A\"")) return "ParamEd_Generator_S2346A";
  if (r.IsModuleType("\"R2316B\"")) return "ParamEd_Generator_R2316B";
  if (r.IsModuleType("\"FE_R2385A\"")) return "ParamEd_Generator_FE_R2385A";
  return nullptr;
}

const char* ConnectorLayout(const Info& r) {
  // Tested first, since an empty connector sets no generator flag and would otherwise be treated
  // as an analyzer.
  if (r.IsEmpty()) return "ParamEd_CONNECTOR_EMPTY";
  if (const char* layout = ProductionOrModuleLayout(r, true)) return layout;
  if (!r.IsGen()) return AnalyzerLayout(r);
  if (const char* layout = GeneratorModuleLayout(r)) return layout;
  return GeneratorLayout(r);
}

// The order matters: module rules come before capability rules. Whatever finds no match ends at
// the general port layout, so a port with a record never gets "NONE".
const char* PortLayout(const Info& r) {
  if (const char* layout = ProductionOrModuleLayout(r, false)) return layout;
  if (!r.IsGen()) {
    if (const char* layout = PortAnalyzerLayout(r)) return layout;
  }
  if (const char* layout = GeneratorModuleLayout(r)) return layout;
  if (r.IsGen()) {
    if (const char* layout = PortGeneratorLayout(r)) return layout;
  }
  return "ParamEd_GenPort";
}

}  // namespace

int ParameditParamEdWin::GetResNameFromType(const CFrontendInfo* record, ParameditResType type, const Dstring& path,
                                            Dstring& name, ConditionList& conditions) {
  // Set before anything can fail, so a failed query, a null record or another resource type leaves
  // a defined name.
  name = "NONE";
  switch (type) {
    case PARAMEDIT_CLOCK: {
      Dstring answer;
      if (int result = FrontdeskInst::Call(path + ":MOD1:TYPE?", answer, conditions)) return result;
      DataParcel items;
      ParserOutput reader(answer, conditions);
      if (reader.Parse(items) < 0) items.length(0);
      // The layout name is built from the type of module 1. An answer without items leaves just
      // the prefix.
      name = Dstring("ParamEd_CENTRAL_") + (items.length() > 0 ? items[0].s() : Dstring());
      return 0;
    }
    case PARAMEDIT_MUX: name = "ParamEd_MUX_R2313A"; return 0;
    case PARAMEDIT_DEMUX: name = "ParamEd_DeMUX_R2317A"; return 0;
    case PARAMEDIT_CONNECTOR:
    case PARAMEDIT_DATA_TERM:
    case PARAMEDIT_PULSE_TERM:
      if (record != nullptr) name = ConnectorLayout(*record);
      return 0;
    case PARAMEDIT_DATA_PORT:
    case PARAMEDIT_PULSE_PORT:
      if (record != nullptr) name = PortLayout(*record);
      return 0;
    default: return 0;
  }
}

// Chooses for the window's own record. If that is null, connectors, terminals and ports get
// "NONE", while clock, MUX and DEMUX still get their names because they don't use it.
int ParameditParamEdWin::GetResNameFromType(ParameditResType type, const Dstring& path, Dstring& name,
                                            ConditionList& conditions) {
  return GetResNameFromType(mRecord.get(), type, path, name, conditions);
}
