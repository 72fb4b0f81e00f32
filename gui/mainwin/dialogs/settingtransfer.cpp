// settingtransfer.cpp - the cable-delay choice and the name field that the open and export
// dialogs share
#include "mainwin/settingtransfer.h"

#include <string>

#include "guidebook/ndhelp.h"
#include "handlers.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndwidgets.h"

namespace {
using Transfer = MainWinSettingTransfer;
}  // namespace

CableDelayFlags CableDelayFlags::Of(const Dstring& option) {
  if (option == "NDEL") return {1, 0};
  if (option == "ODEL") return {0, 1};
  return {1, 1};
}

const char* CableDelayFlags::Option() const {
  if (mLoadSetting != 0 && mLoadCableDelays == 0) return "NDEL";
  if (mLoadSetting == 0 && mLoadCableDelays != 0) return "ODEL";
  return "YDEL";
}

Dstring SettingWithoutFolder(const Dstring& name) {
  constexpr std::size_t kFolder = 9;
  const std::string text = name.c_str();
  if (text.size() >= kFolder && text.compare(0, 8, "Settings") == 0 && (text[8] == '\\' || text[8] == '/'))
    return Dstring(text.substr(kFolder).c_str());
  return name;
}

MainWinSettingTransfer::MainWinSettingTransfer(const char* window, const char* nameField, const char* panel,
                                               SettingTransferBuffer* buffer)
    : NDWin("MainWin", window), mNameField(nameField), mPanel(panel), mBuffer(buffer) {
  SetWgtNfyHandler("PButCancel", NDPBut::kNfyHit, CallMember<Transfer, &Transfer::HitPButCancel>, this);
  SetWgtNfyHandler("PButHelp", NDPBut::kNfyHit, CallMember<Transfer, &Transfer::HitPButHelp>, this);
}

SettingTransferBuffer* MainWinSettingTransfer::Run() {
  Init();
  Show();
  void* result = Process();
  Terminate();
  return static_cast<SettingTransferBuffer*>(result);
}

NDWgt* MainWinSettingTransfer::NameField() const { return GetNamedWgt(mNameField); }

Dstring MainWinSettingTransfer::Name() const {
  const auto* field = dynamic_cast<const NDSTEd*>(NameField());
  return field != nullptr ? Dstring(field->GetText()) : Dstring();
}

void MainWinSettingTransfer::ShowName(const Dstring& name) {
  if (auto* field = dynamic_cast<NDSTEd*>(NameField())) field->SetText(name.c_str());
}

bool MainWinSettingTransfer::Selected(const char* button) const {
  const auto* radio = dynamic_cast<const NDCBut*>(GetNamedWgt((std::string(mPanel) + "." + button).c_str()));
  return radio != nullptr && radio->GetState() != 0;
}

void MainWinSettingTransfer::Select(const char* button, bool selected) {
  if (auto* radio = dynamic_cast<NDCBut*>(GetNamedWgt((std::string(mPanel) + "." + button).c_str())))
    radio->SetState(selected ? 1 : 0);
}

void MainWinSettingTransfer::NfyInit() {
  NDWin::NfyInit();
  ShowName(mBuffer->mName);
  const CableDelayFlags& flags = mBuffer->mFlags;
  Select("RButCableDelayYes", flags.mLoadSetting != 0 && flags.mLoadCableDelays != 0);
  Select("RButCableDelayNo", flags.mLoadSetting != 0 && flags.mLoadCableDelays == 0);
  Select("RButCableDelayOnly", flags.mLoadSetting == 0 && flags.mLoadCableDelays != 0);
}

void MainWinSettingTransfer::Accept() {
  mBuffer->mName = Name();
  const bool yes = Selected("RButCableDelayYes");
  mBuffer->mFlags.mLoadSetting = yes || Selected("RButCableDelayNo") ? 1 : 0;
  mBuffer->mFlags.mLoadCableDelays = yes || Selected("RButCableDelayOnly") ? 1 : 0;
  EndModal(mBuffer);
}

void MainWinSettingTransfer::HitPButCancel() { EndModal(nullptr); }
void MainWinSettingTransfer::HitPButHelp() { NDHelp::HelpOnWindow(this); }
