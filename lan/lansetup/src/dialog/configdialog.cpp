// configdialog.cpp - the configuration dialog: fields, arrows, defaults, the checks of OK and storing
#include "configdialog.h"

#include <cstdio>
#include <cstdlib>

#include "configtemplate.h"
#include "mfclite/controls.h"
#include "mfclite/cspinbuttonctrl.h"
#include "pluginstart.h"
#include "winlite/controls.h"
#include "winlite/htmlhelp.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/controls/updown.h"
#include "winlite/window.h"

namespace lansetup {
namespace {

constexpr const char* kNewKeyNames[][2] = {{"GPIB27", "INTF297"}, {"GPIB28", "INTF298"}};
constexpr std::uintptr_t kHelpTopic = 11111;

}  // namespace

ConfigDialog::ConfigDialog(IoknitEntry* entry, mfclite::CWnd* parent)
    : CDialog(ConfigTemplate(), parent), entry_(entry) {
  for (const int field : {kWexlName, kVisaName, kUnit, kBusAddress})
    OnCommand(field, [this, field] { OnFieldChanged(field); });
  const struct {
    int id;
    void (ConfigDialog::*step)(int);
  } arrows[] = {{kVisaSpin, &ConfigDialog::StepVisaName},
                {kUnitSpin, &ConfigDialog::StepUnit},
                {kBusSpin, &ConfigDialog::StepBusAddress}};
  for (const auto& arrow : arrows) {
    // The dialog moves the value itself; the arrows' position follows it.
    OnNotify(arrow.id, winlite::UDN_DELTAPOS, [this, arrow](winlite::NMHDR* header) {
      auto* change = reinterpret_cast<winlite::NMUPDOWN*>(header);
      (this->*arrow.step)(change->iDelta);
      change->iDelta = 0;
      change->iPos = mfclite::CSpinButtonCtrl(GetDlgItem(arrow.id)).GetPos32();
    });
  }
  OnCommand(kDefaults, [this] { OnDefaults(); });
  // The utility's help file holds the plug-in's topic.
  OnCommand(kHelp, [this] { winlite::HtmlHelp(m_hWnd, "ioknit.chm", winlite::HH_HELP_CONTEXT, kHelpTopic); });
  OnCommand(kEditVisaConfig, [this] { Services().editVisaConfig(m_hWnd, entry_); });
}

bool ConfigDialog::OnInitDialog() {
  mfclite::CSpinButtonCtrl(GetDlgItem(kVisaSpin)).SetRange32(0, kMostNumber);
  mfclite::CSpinButtonCtrl(GetDlgItem(kUnitSpin)).SetRange32(1, kMostNumber);
  mfclite::CSpinButtonCtrl(GetDlgItem(kBusSpin)).SetRange32(0, kMostBusAddress);
  bool offerVisaConfig = false;
  if (entry_ == nullptr) {
    values_ = DefaultValues();
  } else if (ReadValues(*entry_, values_)) {
    opened_ = values_;
    if (entry_->valid != 0) {
      ReleaseValues(opened_);
      released_ = true;
    }
    offerVisaConfig = Services().offersVisaConfig(entry_) != 0;
  } else {
    values_ = EntryValues{};
    values_.visaType.clear();
  }
  winlite::ShowWindow(GetDlgItem(kEditVisaConfig), offerVisaConfig ? winlite::SW_SHOW : winlite::SW_HIDE);
  ShowValues();
  return true;
}

void ConfigDialog::ShowValues() {
  const bool empty = values_.wexlName.empty() && values_.visaName.empty();
  SetDlgItemText(kWexlName, values_.wexlName);
  SetDlgItemText(kVisaName, values_.visaName);
  SetDlgItemText(kUnit, empty ? "" : std::to_string(values_.unit));
  SetDlgItemText(kBusAddress, empty ? "" : std::to_string(values_.busAddress));
  winlite::SendMessage(GetDlgItem(kLogErrors), winlite::BM_SETCHECK,
                       values_.logErrors != 0 ? winlite::BST_CHECKED : winlite::BST_UNCHECKED, 0);
  const int visaNumber = VisaNumber(values_.visaName);
  mfclite::CSpinButtonCtrl(GetDlgItem(kVisaSpin)).SetPos32(visaNumber < 0 ? 0 : visaNumber);
  mfclite::CSpinButtonCtrl(GetDlgItem(kUnitSpin)).SetPos32(static_cast<int>(values_.unit));
  mfclite::CSpinButtonCtrl(GetDlgItem(kBusSpin)).SetPos32(values_.busAddress);
}

void ConfigDialog::TakeFields() {
  values_.wexlName = GetDlgItemText(kWexlName);
  values_.visaName = GetDlgItemText(kVisaName);
  values_.unit = std::strtol(GetDlgItemText(kUnit).c_str(), nullptr, 10);
  values_.busAddress = static_cast<int>(std::strtol(GetDlgItemText(kBusAddress).c_str(), nullptr, 10));
  values_.logErrors =
      winlite::SendMessage(GetDlgItem(kLogErrors), winlite::BM_GETCHECK, 0, 0) == winlite::BST_CHECKED ? 1 : 0;
}

// OK follows the field that changed last: enabled while it holds text.
void ConfigDialog::OnFieldChanged(int id) {
  winlite::EnableWindow(GetDlgItem(winlite::IDOK), !GetDlgItemText(id).empty());
}

void ConfigDialog::StepVisaName(int step) {
  mfclite::CSpinButtonCtrl arrows(GetDlgItem(kVisaSpin));
  const int number = NextFreeVisaNumber(arrows.GetPos32(), step);
  if (number < 0) return;
  arrows.SetPos32(number);
  SetDlgItemText(kVisaName, "GPIB" + std::to_string(number));
}

void ConfigDialog::StepUnit(int step) {
  const long unit = NextFreeUnit(std::strtol(GetDlgItemText(kUnit).c_str(), nullptr, 10), step);
  mfclite::CSpinButtonCtrl(GetDlgItem(kUnitSpin)).SetPos32(static_cast<int>(unit));
  SetDlgItemText(kUnit, std::to_string(unit));
}

void ConfigDialog::StepBusAddress(int step) {
  const long address = std::strtol(GetDlgItemText(kBusAddress).c_str(), nullptr, 10) + step;
  if (address < 0 || address > kMostBusAddress) return;
  mfclite::CSpinButtonCtrl(GetDlgItem(kBusSpin)).SetPos32(static_cast<int>(address));
  SetDlgItemText(kBusAddress, std::to_string(address));
}

void ConfigDialog::OnDefaults() {
  values_ = DefaultValues();
  ShowValues();
}

void ConfigDialog::OnOK() {
  TakeFields();
  std::string caption;
  std::string text;
  if (!CheckValues(values_, caption, text)) {
    MessageBox(text, caption, winlite::MB_OK | winlite::MB_ICONWARNING);
    return;
  }
  if (entry_ == nullptr) {
    StoreNew();
  } else {
    StoreEdited();
  }
}

void ConfigDialog::StoreEdited() {
  StoreValues(*entry_, values_);
  released_ = false;
  const LansetupCallbacks& callbacks = Callbacks();
  if (values_.wexlName != opened_.wexlName || values_.visaName != opened_.visaName) {
    if (callbacks.removeLine != nullptr) callbacks.removeLine(InterfaceLine(opened_).c_str());
    if (callbacks.showLine != nullptr) callbacks.showLine(InterfaceLine(values_).c_str(), entry_);
  }
  EndDialog(winlite::IDOK);
}

// A VISA name GPIB27 or GPIB28 gives the new entry the key name the instrument expects; the key
// made first is then deleted, so that no empty entry stays behind.
void ConfigDialog::StoreNew() {
  const IoknitServices& services = Services();
  IoknitEntry entry{};
  if (services.createEntry(&entry) == 0) return;
  IoknitEntry parameters{};
  std::snprintf(parameters.keyName, sizeof parameters.keyName, "PARAMS");
  services.writeText(&parameters, kDriverName, "LU,Name,Interface,Slot,BusAddr,VISAName,log_errors");
  for (const auto& [visaName, keyName] : kNewKeyNames) {
    if (values_.visaName != visaName) continue;
    services.deleteEntry(&entry);
    entry = IoknitEntry{};
    std::snprintf(entry.keyName, sizeof entry.keyName, "%s", keyName);
  }
  StoreValues(entry, values_);
  IoknitEntry* marked = services.markEntry(&entry, kDriverName, 1);
  const LansetupCallbacks& callbacks = Callbacks();
  if (callbacks.showLine != nullptr) callbacks.showLine(InterfaceLine(values_).c_str(), marked);
  services.entryMade(m_hWnd, marked);
  EndDialog(winlite::IDOK);
}

void ConfigDialog::OnCancel() {
  if (released_) ClaimValues(opened_);
  released_ = false;
  EndDialog(winlite::IDCANCEL);
}

}  // namespace lansetup
