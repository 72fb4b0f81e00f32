// multiplierlist.cpp - the parameter editor's frequency mode: one frequency for everything, or
// one multiplier per resource shown in the multiplier list with its filter
#include <cstring>
#include <vector>

#include "../dialogs/handlers.h"
#include "basetypes/conditionlist.h"
#include "mainwin/multfreqlistentry.h"
#include "mainwin/paramedwin.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndcbox.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndspanl.h"
#include "oikit/ndwaitcursor.h"
#include "oikit/ndwidgets.h"
#include "panelcore/dte.h"
#include "panelcore/fwblocker.h"
#include "panelcore/profiles.h"
#include "panelcore/vyrparamds.h"

namespace {

constexpr int kButtonHit = 150;
constexpr const char* kFilterKey = "ParameditParamEdWinResourceFilter";
constexpr const char* kList = "SPanlMultFreq";
constexpr const char* kTemplate = "PanelRes1";
constexpr std::int16_t kRowGap = 2;

// Which filter ids show a resource type, and whether the entry must belong to a port (1), must
// not (0) or either (-1).
struct FilterRow {
  ParameditResType type;
  std::vector<int> ids;
  int portFlag;
  const char* color;
};

const FilterRow* FilterRowOf(ParameditResType type) {
  static const FilterRow kRows[] = {
      {PARAMEDIT_DATA_PORT, {1, 2, 3}, 1, "BgDataPortEntry"},
      {PARAMEDIT_PULSE_PORT, {1, 2, 4}, 1, "BgPulsePortEntry"},
      {PARAMEDIT_PULSE_TERM, {1, 5}, 1, "BgPulseTerminalEntry"},
      {PARAMEDIT_CONNECTOR, {1, 6}, 0, "BgConnectorEntry"},
      {PARAMEDIT_MUX, {1, 6, 7}, -1, "BgConnectorEntry"},
      {PARAMEDIT_DEMUX, {1, 6, 8}, -1, "BgConnectorEntry"},
  };
  for (const FilterRow& row : kRows)
    if (row.type == type) return &row;
  return nullptr;
}

bool Shown(const AvailableResListEntry& entry, int filter) {
  const FilterRow* row = FilterRowOf(entry.mType);
  if (row == nullptr) return false;
  bool listed = false;
  for (int id : row->ids) listed = listed || id == filter;
  return listed && (row->portFlag < 0 || (row->portFlag == 1) == (entry.mPortFlag != 0));
}

// A copy of a row colour of the module; the kit's default colour when the module lacks it.
NDColor* RowColor(const char* name) {
  if (auto* color = dynamic_cast<NDColor*>(NDRLib::Find("paramedit", name))) return new NDColor(*color);
  return new NDColor;
}

// Whether the entry's multiplier counts for the frequency mode.
bool HasOwnMultiplier(const AvailableResListEntry& entry) {
  return entry.mType == PARAMEDIT_PULSE_TERM || entry.mType == PARAMEDIT_DATA_PORT ||
         entry.mType == PARAMEDIT_PULSE_PORT || (entry.mType == PARAMEDIT_CONNECTOR && entry.mPortFlag == 0);
}

ParameditParamEdWin* Owner(NDRes* source, int nfy) {
  return static_cast<ParameditParamEdWin*>(source->GetNfyHandlerClientData(nfy));
}

}  // namespace

void ParameditParamEdWin::AttachMultiplierListHandlers() {
  if (NDWgt* single = FindWgt("PButSetSingleFreq"))
    single->SetNfyHandler(kButtonHit, CallMember<ParameditParamEdWin, &ParameditParamEdWin::HitPButSetSingleFreq>, this);
  if (NDWgt* multiple = FindWgt("PButSetMultFreq"))
    multiple->SetNfyHandler(kButtonHit, CallMember<ParameditParamEdWin, &ParameditParamEdWin::HitPButSetMultFreq>, this);
  auto* filter = dynamic_cast<NDCBox*>(FindWgt("VyrCBoxResourceFilter"));
  if (filter == nullptr) return;
  filter->SetNfyHandler(NDCBox::kNfyEltSelected, _EltSelectedVyrCBoxResourceFilter, this);
  // The choices of the filter, ids 1 to 8, from the module's list.
  if (auto* labels = dynamic_cast<NDStrL*>(NDRLib::Find("paramedit", "StrLResourceFilter"))) {
    filter->RemoveAllElts();
    int id = 1;
    for (const std::string& label : labels->Items()) filter->AppendElt(label.c_str(), id++);
    filter->SelectElt(0, 0);
  }
}

void ParameditParamEdWin::DeleteMultiplierRows() { mRows.clearAndDestroy(); }

NDPanel* ParameditParamEdWin::MultiplierRowTemplate() const {
  auto* list = dynamic_cast<NDSPanl*>(FindWgt(kList));
  NDPanel* row = list != nullptr ? list->GetRowTemplate() : nullptr;
  return row != nullptr && std::strcmp(row->GetName(), kTemplate) == 0 ? row : nullptr;
}

int ParameditParamEdWin::BuildMultiplierList(ConditionList& conditions) {
  NDWaitCursor wait;
  FWBlocker blocker("ParameditParamEdWin::BuildMultiplierList", conditions);
  if (int result = blocker.Block()) return result;
  DeleteMultiplierRows();
  NDPanel* rowTemplate = MultiplierRowTemplate();
  if (rowTemplate == nullptr) return 0;
  auto* list = static_cast<NDSPanl*>(FindWgt(kList));
  // The rows are placed from the template's place in the unscrolled list, which scrolls down to
  // the bottom of the last row placed.
  list->SetScrollPos(0);
  list->SetScrollHeight(0);
  auto* filter = dynamic_cast<NDCBox*>(FindWgt("VyrCBoxResourceFilter"));
  const int filterId = filter != nullptr && filter->GetCurElt() >= 0 ? filter->GetEltId(filter->GetCurElt()) : 1;
  NDRect16 place = rowTemplate->IsInitialized() != 0 ? rowTemplate->GetBox() : rowTemplate->GetResBox();
  for (std::size_t i = 0; i < mResources.entries(); ++i) {
    auto* entry = static_cast<AvailableResListEntry*>(mResources[i]);
    if (!Shown(*entry, filterId)) continue;
    auto* row = dynamic_cast<NDPanel*>(rowTemplate->Clone());
    if (row == nullptr) return 0;
    auto* listed = new MultFreqListEntry(row);
    mRows.append(listed);
    listed->SetOpr(mOpr);
    listed->SetRowColor(RowColor(FilterRowOf(entry->mType)->color));
    row->SetResBox(&place);
    row->SetBox(&place);
    list->AddWgtAtIndex(row, list->GetWgtCount());
    row->Show();
    place.ori.y = static_cast<std::int16_t>(place.ori.y + place.ext.y + kRowGap);
    list->SetScrollHeight(place.ori.y - kRowGap);
    if (int result = listed->SetEntry(entry, conditions)) return result;
  }
  return 0;
}

int ParameditParamEdWin::GetFrequencyMode(unsigned ask, unsigned& single, ConditionList& conditions) {
  std::vector<VyrParamDs*> sources;
  for (std::size_t i = 0; i < mResources.entries(); ++i) {
    const auto* entry = static_cast<const AvailableResListEntry*>(mResources[i]);
    if (HasOwnMultiplier(*entry)) sources.push_back(Dte::AllocDsByName(entry->mCmdPath + ":MUX", 0));
  }
  single = 1;
  int result = 0;
  for (VyrParamDs* source : sources) {
    double multiplier = 0.0;
    if ((result = source->d(multiplier, conditions)) != 0) break;
    if (source->IsClashing() != 0 || multiplier != 1.0) {
      single = 0;
      break;
    }
  }
  if (result == 0 && ask != 0 && single == 0 &&
      NDAlrtW::ShowQuestion(NDStrR::Load("paramedit", "StrRSwitchMultipleSingleFrequencyWarning").c_str()) ==
          nd_answer::kYes) {
    Dte::StartTransaction();
    for (VyrParamDs* source : sources)
      if ((result = source->SetStrValue("1.0", conditions)) != 0) break;
    const int ended = Dte::EndTransaction(conditions);
    if (result == 0) result = ended;
    if (result == 0) single = 1;
  }
  for (VyrParamDs* source : sources) Dte::FreeDs(source);
  return result;
}

void ParameditParamEdWin::MultiplierListVisibility(unsigned visible) {
  for (const char* name : {"ClockRef.PanelMultFreq", "PButSetSingleFreq"})
    if (NDWgt* wgt = FindWgt(name)) visible != 0 ? wgt->Show() : wgt->Hide();
  if (NDWgt* multiple = FindWgt("PButSetMultFreq")) visible != 0 ? multiple->Hide() : multiple->Show();
}

int ParameditParamEdWin::InitFrequencyMode(ConditionList& conditions) {
  return ShowFrequencyMode("ParameditParamEdWin::InitFrequencyMode", true, conditions);
}

int ParameditParamEdWin::ShowFrequencyMode(const char* operation, bool hideForSingle, ConditionList& conditions) {
  NDWaitCursor wait;
  FWBlocker blocker(operation, conditions);
  if (int result = blocker.Block()) return result;
  unsigned single = 1;
  if (int result = GetFrequencyMode(0, single, conditions)) return result;
  if (single == 0 || hideForSingle) MultiplierListVisibility(single == 0 ? 1 : 0);
  return 0;
}

int ParameditParamEdWin::InitMultiplierList(ConditionList& conditions) {
  auto* filter = dynamic_cast<NDCBox*>(FindWgt("VyrCBoxResourceFilter"));
  unsigned long stored = 0;
  if (filter != nullptr && VolatileEnv::GetValue(kFilterKey, stored) == 0)
    for (int i = 0; i < filter->GetMaxElts(); ++i)
      if (static_cast<unsigned long>(filter->GetEltId(i)) == stored) filter->SelectElt(i, 0);
  if (int result = BuildMultiplierList(conditions)) return result;
  return InitFrequencyMode(conditions);
}

void ParameditParamEdWin::HitPButSetSingleFreq() {
  NDWaitCursor wait;
  ConditionList conditions;
  FWBlocker blocker("ParameditParamEdWin::HitPButSetSingleFreq", conditions);
  if (blocker.Block() != 0) return;
  unsigned single = 0;
  if (GetFrequencyMode(1, single, conditions) == 0 && single != 0) MultiplierListVisibility(0);
}

void ParameditParamEdWin::HitPButSetMultFreq() { MultiplierListVisibility(1); }

void ParameditParamEdWin::EltSelectedVyrCBoxResourceFilter(const NDCBoxEltSelectedNfy* nfy) {
  if (nfy == nullptr) return;
  VolatileEnv::SetValue(kFilterKey, static_cast<unsigned long>(nfy->id));
  ConditionList conditions;
  BuildMultiplierList(conditions);
}

int ParameditParamEdWin::_EltSelectedVyrCBoxResourceFilter(NDRes* source, int nfy, void* data) {
  Owner(source, nfy)->EltSelectedVyrCBoxResourceFilter(static_cast<const NDCBoxEltSelectedNfy*>(data));
  return 0;
}

int ParameditParamEdWin::QueryFrequencyMode(ConditionList& conditions) {
  // A single frequency does not hide the list here.
  return ShowFrequencyMode("ParameditParamEdWin::QueryFrequencyMode", false, conditions);
}
