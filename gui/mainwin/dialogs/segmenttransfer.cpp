// segmenttransfer.cpp - what the segment import and export dialogs share: the modal run, their
// widgets by path, the browse for the file of the server's computer and its default folder
#include "mainwin/segmenttransfer.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/vyrenvironment.h"
#include "handlers.h"
#include "mainwin/filepicking.h"
#include "oikit/ndcontrols.h"
#include "panelcore/entrypoints.h"
#include "panelcore/fwblocker.h"
#include "panelcore/profiles.h"

Dstring DefaultSegmentFolder(const Dstring& configurationDirectory) {
  std::string folder = configurationDirectory.c_str();
  std::string lower = folder;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  const std::size_t cfg = lower.find("cfg");
  if (cfg != std::string::npos) folder.erase(cfg);
  return Dstring((folder + "SEGMENTS").c_str());
}

MainWinSegmentTransfer::MainWinSegmentTransfer(const char* window) : NDWin("MainWin", window) {}

void* MainWinSegmentTransfer::Run() {
  Init();
  Show();
  void* result = Process();
  Terminate();
  return result;
}

Dstring MainWinSegmentTransfer::Text(const char* path) const {
  const auto* field = dynamic_cast<const NDSTEd*>(GetNamedWgt(path));
  return field != nullptr ? Dstring(field->GetText()) : Dstring();
}

void MainWinSegmentTransfer::SetText(const char* path, const Dstring& text) {
  if (auto* field = dynamic_cast<NDSTEd*>(GetNamedWgt(path))) field->SetText(text.c_str());
}

bool MainWinSegmentTransfer::Selected(const char* path) const {
  const auto* radio = dynamic_cast<const NDCBut*>(GetNamedWgt(path));
  return radio != nullptr && radio->GetState() != 0;
}

void MainWinSegmentTransfer::Select(const char* path) {
  if (auto* radio = dynamic_cast<NDCBut*>(GetNamedWgt(path))) radio->SetState(1);
}

void MainWinSegmentTransfer::EnableAll(const char* const* paths, bool enabled) {
  for (; *paths != nullptr; ++paths) EnableIf(GetNamedWgt(*paths), enabled);
}

void MainWinSegmentTransfer::BrowseFile(const char* guard, const char* profileKey, int mode, const char* field) {
  ConditionList conditions;
  FWBlocker blocker(guard, conditions);
  if (int result = blocker.Block()) {
    panelcore::ShowFailure(conditions, result);
    return;
  }
  int exists = 0;
  Dstring folder;
  int result = VYRSystemProfile::Exists(profileKey, exists, conditions);
  if (result == 0 && exists != 0) result = VYRSystemProfile::GetValue(profileKey, folder, conditions);
  if (result != 0) {
    panelcore::ShowFailure(conditions, result);
    return;
  }
  if (exists == 0) folder = DefaultSegmentFolder(VYREnvironment::GetEnv(VYRKESSCFGDIR));
  FilePickData record;
  if (!PickFiles(record, folder, static_cast<FilePickMode>(mode), "(All Files)  *") || record.GetNumFilenames() == 0)
    return;
  if (int stored = VYRSystemProfile::SetValue(profileKey, record.GetInitialPath(), conditions))
    panelcore::ShowFailure(conditions, stored);
  SetText(field, record.GetSaveFilename());
}
