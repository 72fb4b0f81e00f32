// listmeaspage.cpp - the "New" page of the new-measurement sheet
#include "newmeasurement/qzListMeasPage.h"

#include <strings.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/qzRegistryPaths.h"
#include "framework/qzTavGlobals.h"
#include "mdimeasurement/qzMeasureMultiDocTemplate.h"
#include "mfclite/ccombobox.h"
#include "qzcommon/qzRegKey.h"
#include "winlite/controls.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls/radiobutton.h"
#include "winlite/messages.h"
#include "winlite/window.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

using namespace winlite;

// The position in this table is the value of m_medium, and SaveRecentChoices stores that position
// too. Keep the order in step with kMediumBits, or the buttons, the bits and the choices already
// saved would stop matching.
constexpr int kMediumButtons[] = {CqzListMeasPage::kElectrical, CqzListMeasPage::kOptical, CqzListMeasPage::kAll};
// The capability bit of each radio choice: electrical 4, optical 2, all 1.
constexpr int kMediumBits[] = {4, 2, 1};

DialogTemplate NewPageTemplate() {
  // The window layer may have started again since the last page: its radio class is made anew.
  RegisterRadioButton();
  DialogTemplate page;
  page.caption = "New";
  page.style = WS_CHILD;
  page.cx = 321;
  page.cy = 119;
  // The list style leaves out CBS_SORT on purpose of position: an entry's index in the type box is
  // also its index in m_items and capabilities_.
  const DWORD list = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
  page.items = {
      {WC_BUTTON, "Measurement:", -1, 7, 7, 303, 49, BS_GROUPBOX},
      {WC_STATIC, "Type:", -1, 24, 19, 19, 12, SS_LEFT},
      {WC_COMBOBOX, "", CqzListMeasPage::kType, 64, 19, 161, 78, list},
      {WC_STATIC, "Name:", -1, 24, 37, 22, 12, SS_LEFT},
      {WC_EDIT, "", CqzListMeasPage::kName, 64, 36, 161, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
      {WC_BUTTON, "Systems:", -1, 7, 60, 303, 45, BS_GROUPBOX},
      {WC_STATIC, "Analyzer:", -1, 24, 70, 28, 12, SS_LEFT},
      {WC_COMBOBOX, "", CqzListMeasPage::kAnalyzer, 64, 70, 161, 60, list},
      {WC_STATIC, "Generator:", -1, 24, 87, 35, 12, SS_LEFT},
      {WC_COMBOBOX, "", CqzListMeasPage::kGenerator, 64, 87, 161, 60, list},
      {WC_RADIOBUTTON, "Electrical", CqzListMeasPage::kElectrical, 243, 17, 45, 10, WS_GROUP | WS_TABSTOP},
      {WC_RADIOBUTTON, "Optical", CqzListMeasPage::kOptical, 243, 30, 38, 10, 0},
      {WC_RADIOBUTTON, "All", CqzListMeasPage::kAll, 243, 43, 23, 10, 0},
  };
  return page;
}

// With nothing selected the result is an empty string, so GetLBText is not asked for entry -1.
std::string SelectedText(const mfclite::CComboBox& box) {
  const int selected = box.GetCurSel();
  return selected < 0 ? std::string() : box.GetLBText(selected);
}

// The first entry that begins with the text, ignoring case; -1 when none does.
int FindPrefix(const mfclite::CComboBox& box, const std::string& text) {
  // The comparison runs over the length of the text, so "jit" finds "Jitter" but "Jitter2" does
  // not. An empty text compares no characters and matches entry 0 of a filled box.
  for (int index = 0; index < box.GetCount(); ++index)
    if (::strncasecmp(box.GetLBText(index).c_str(), text.c_str(), text.size()) == 0) return index;
  return -1;
}

CqzRegKey RecentChoices() { return CqzRegKey(HKEY_CURRENT_USER, RegistryPaths::kProductKey); }

}  // namespace

// The button ids are not consecutive, so each handler captures its own medium by value; the loop
// variable is gone by the time a click arrives.
CqzListMeasPage::CqzListMeasPage(mfclite::CDialog* sheet) : CPropertyPage(NewPageTemplate()), sheet_(sheet) {
  OnCommand(kType, [this] { OnSelchangeType(); });
  for (int medium = 0; medium < 3; ++medium) OnCommand(kMediumButtons[medium], [this, medium] { m_medium = medium; });
}

// The medium is shown first because ApplyCapability leaves the check marks alone when the current
// medium is allowed.
bool CqzListMeasPage::OnInitDialog() {
  ShowMedium();
  if (!FillLists()) sheet_->EndDialog(m_lastStatus);
  return true;
}

// Each accepted control adds one entry to the type box, capabilities_ and m_items together, so one
// selected index serves all three.
bool CqzListMeasPage::FillLists() {
  CqzWorkspaceModel* model = GetWorkspaceModel();
  mfclite::CComboBox types(GetDlgItem(kType));
  m_items.clear();
  capabilities_.clear();
  std::vector<CqzMeasureCtlInfo> controls;
  model->GetMeasurementControls(controls);
  for (const CqzMeasureCtlInfo& control : controls) {
    std::int16_t capability = 0;
    m_lastStatus = model->m_serverMgr.m_connection.GetCapability(control.name.c_str(), capability);
    // A negative status skips the control but stays in m_lastStatus, which becomes the sheet's end
    // code if no later control is accepted.
    if (m_lastStatus < 0) continue;
    CqzMeasureItem item;
    item.control = control;
    item.name = CqzWorkspaceModel::MakeUniqueName(control.name);
    types.AddString(control.name);
    capabilities_.push_back(capability);
    m_items.push_back(item);
  }
  if (m_items.empty()) return false;
  types.SetCurSel(0);
  OnSelchangeType();
  std::vector<std::string> systems;
  model->m_serverMgr.m_connection.GetSystemList(systems);
  mfclite::CComboBox analyzer(GetDlgItem(kAnalyzer)), generator(GetDlgItem(kGenerator));
  // Added before the systems, this entry takes index 0, the default selected below.
  generator.AddString(kSameAsAnalyzer);
  for (const std::string& system : systems) {
    analyzer.AddString(system);
    generator.AddString(system);
  }
  analyzer.SetCurSel(0);
  generator.SetCurSel(0);
  // This comes last because it searches the boxes filled above.
  RestoreRecentChoices();
  return true;
}

// Values outside 1 to 7 hold no valid mix of the three bits and change nothing. Example:
// capability 3 with m_medium 0 gives 3 & 4 = 0, so the second loop stops at 3 & 2 and m_medium
// becomes 1, optical.
void CqzListMeasPage::ApplyCapability(int capability) {
  if (capability < 1 || capability > 7) return;
  for (int medium = 0; medium < 3; ++medium)
    winlite::EnableWindow(GetDlgItem(kMediumButtons[medium]), (capability & kMediumBits[medium]) != 0);
  if ((capability & kMediumBits[m_medium]) != 0) return;
  for (int medium = 0; medium < 3; ++medium)
    if ((capability & kMediumBits[medium]) != 0) {
      m_medium = medium;
      break;
    }
  ShowMedium();
}

void CqzListMeasPage::ShowMedium() {
  for (int medium = 0; medium < 3; ++medium)
    winlite::SendMessage(GetDlgItem(kMediumButtons[medium]), BM_SETCHECK, medium == m_medium ? BST_CHECKED : BST_UNCHECKED, 0);
}

// Selecting a type replaces whatever the name box holds with that type's prepared name.
void CqzListMeasPage::OnSelchangeType() {
  const int selected = mfclite::CComboBox(GetDlgItem(kType)).GetCurSel();
  if (selected < 0 || selected >= static_cast<int>(m_items.size())) return;
  SetDlgItemText(kName, m_items[static_cast<std::size_t>(selected)].name);
  ApplyCapability(capabilities_[static_cast<std::size_t>(selected)]);
}

void CqzListMeasPage::RestoreRecentChoices() {
  CqzRegKey recent = RecentChoices();
  mfclite::CComboBox types(GetDlgItem(kType));
  const int type = FindPrefix(types, recent.ReadString(kRecentKey, "Measurement Name"));
  types.SetCurSel(type < 0 ? 0 : type);
  // This runs before the saved medium is read, since it may move m_medium, which is then the
  // default for ReadInt.
  OnSelchangeType();
  if (type >= 0) {
    const int medium = recent.ReadInt(kRecentKey, "Measurement Type", m_medium);
    // The range check keeps m_medium a valid index into kMediumBits.
    if (medium >= 0 && medium < 3) m_medium = medium;
    ShowMedium();
  }
  for (auto [id, entry] : {std::pair{kAnalyzer, "Analyzer"}, std::pair{kGenerator, "Generator"}}) {
    mfclite::CComboBox box(GetDlgItem(id));
    const int found = FindPrefix(box, recent.ReadString(kRecentKey, entry));
    // A system no longer listed falls back to entry 0.
    box.SetCurSel(found < 0 ? 0 : found);
  }
}

// Without a valid selection m_item stays as it was.
void CqzListMeasPage::FillResult() {
  const int selected = mfclite::CComboBox(GetDlgItem(kType)).GetCurSel();
  if (selected < 0 || selected >= static_cast<int>(m_items.size())) return;
  m_item = m_items[static_cast<std::size_t>(selected)];
  m_item.name = GetDlgItemText(kName);
  m_item.analyzerSystem = SelectedText(mfclite::CComboBox(GetDlgItem(kAnalyzer)));
  const std::string generator = SelectedText(mfclite::CComboBox(GetDlgItem(kGenerator)));
  // The placeholder text is resolved here, so the item carries the analyzer's system name instead.
  m_item.generatorSystem = generator == kSameAsAnalyzer ? m_item.analyzerSystem : generator;
  // The item gets the capability bit, not the index: m_medium 1 is stored as 2.
  m_item.measType = static_cast<unsigned short>(kMediumBits[m_medium]);
}

// The generator is saved as its box shows it, so "Same as Analyzer" follows a different analyzer
// next time. The medium is saved as its index, 0 to 2, which RestoreRecentChoices expects.
void CqzListMeasPage::SaveRecentChoices() {
  CqzRegKey recent = RecentChoices();
  recent.WriteString(kRecentKey, "Measurement Name", SelectedText(mfclite::CComboBox(GetDlgItem(kType))).c_str());
  recent.WriteInt(kRecentKey, "Measurement Type", m_medium);
  recent.WriteString(kRecentKey, "Analyzer", SelectedText(mfclite::CComboBox(GetDlgItem(kAnalyzer))).c_str());
  recent.WriteString(kRecentKey, "Generator", SelectedText(mfclite::CComboBox(GetDlgItem(kGenerator))).c_str());
}
