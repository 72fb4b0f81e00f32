// ndfiledlg.cpp - the kit's file dialog, built from the kit's own widgets
#include "oikit/ndfiledlg.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndlbox.h"
#include "oikit/ndwidgets.h"
#include "oikit/ndwin.h"

namespace {

template <class W>
W* Add(NDWin& win, W* wgt, const char* name, int x, int y, int w, int h) {
  wgt->SetName(name);
  const NDRect16 box{{std::int16_t(x), std::int16_t(y)}, {std::int16_t(w), std::int16_t(h)}};
  wgt->SetBox(&box);
  win.AddWgtAtIndex(wgt, win.GetWgtCount());
  return wgt;
}

bool IsFolder(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string Joined(const std::string& folder, const std::string& name) {
  if (!name.empty() && name[0] == '/') return name;
  return folder + (folder.empty() || folder.back() == '/' ? "" : "/") + name;
}

}  // namespace

NDFileDlg::NDFileDlg(const char* prompt, const char* okLabel, const std::string& folder,
                     const std::vector<NDFileFilter>& filters, const char* defaultEntry)
    : mWin(std::make_unique<NDWin>()), mFilters(filters.empty() ? std::vector<NDFileFilter>{{"*", "", ""}} : filters) {
  const NDRect16 box{{200, 150}, {420, 330}};
  mWin->SetBox(&box);
  mWin->SetLabel(prompt ? prompt : "");
  Add(*mWin, new NDTArea(), "TAreaPrompt", 10, 8, 400, 20)->SetLabel(prompt ? prompt : "");
  mFolderLine = Add(*mWin, new NDTArea(), "TAreaFolder", 10, 30, 400, 20);
  mList = Add(*mWin, new NDLBox(), "LBoxEntries", 10, 52, 400, 172);
  mName = Add(*mWin, new NDSTEd(), "STEdName", 10, 232, 260, 21);
  mFilter = Add(*mWin, new NDCBox(), "CBoxFilter", 280, 232, 130, 21);
  mErrorLine = Add(*mWin, new NDTArea(), "TAreaError", 10, 258, 400, 20);
  auto* ok = Add(*mWin, new NDPBut(), "PButOK", 220, 290, 90, 28);
  auto* cancel = Add(*mWin, new NDPBut(), "PButCancel", 320, 290, 90, 28);
  ok->SetLabel(okLabel && *okLabel ? okLabel : "OK");
  cancel->SetLabel("Cancel");
  const std::vector<std::string> labels = GetFilterLabels();
  for (size_t i = 0; i < labels.size(); ++i) mFilter->AppendElt(labels[i].c_str(), int(i));
  mFilter->SelectElt(0, 0);
  mName->SetText(defaultEntry ? defaultEntry : "");

  ok->SetNfyHandler(NDPBut::kNfyHit, [](NDRes* s, int n, void*) {
    static_cast<NDFileDlg*>(s->GetNfyHandlerClientData(n))->Accept();
    return 1;
  }, this);
  cancel->SetNfyHandler(NDPBut::kNfyHit, [](NDRes* s, int n, void*) {
    static_cast<NDFileDlg*>(s->GetNfyHandlerClientData(n))->mWin->EndModal(nullptr);
    return 1;
  }, this);
  mList->SetNfyHandler(NDLBox::kNfySelChanged, [](NDRes* s, int n, void* d) {
    auto* dlg = static_cast<NDFileDlg*>(s->GetNfyHandlerClientData(n));
    std::string entry = dlg->mList->GetCellString(static_cast<NDLBoxRowNfy*>(d)->row, 0);
    if (entry.empty() || entry.back() != '/') dlg->mName->SetText(entry.c_str());
    return 0;
  }, this);
  for (int nfy : {NDLBox::kNfyHit, NDLBox::kNfyValidate})
    mList->SetNfyHandler(nfy, [](NDRes* s, int n, void* d) {
      auto* dlg = static_cast<NDFileDlg*>(s->GetNfyHandlerClientData(n));
      dlg->mName->SetText(dlg->mList->GetCellString(static_cast<NDLBoxRowNfy*>(d)->row, 0).c_str());
      dlg->Accept();
      return 1;
    }, this);
  mFilter->SetNfyHandler(NDCBox::kNfyEltSelected, [](NDRes* s, int n, void*) {
    static_cast<NDFileDlg*>(s->GetNfyHandlerClientData(n))->Relist();
    return 0;
  }, this);
  ShowFolder(folder);
}

NDFileDlg::~NDFileDlg() = default;

bool NDFileDlg::ShowFolder(const std::string& folder) {
  mList->SetRowCount(0);
  mFolder = folder;
  mFolderLine->SetLabel(folder.c_str());
  DIR* dir = opendir(folder.c_str());
  if (!dir) {
    mError = "Cannot read " + folder + ": " + std::strerror(errno);
    mErrorLine->SetLabel(mError.c_str());
    return false;
  }
  std::vector<std::string> folders;
  std::vector<std::string> files;
  const std::string& filter = mFilters[size_t(std::max(0, mFilter->GetCurElt()))].pattern;
  while (dirent* e = readdir(dir)) {
    const std::string name = e->d_name;
    if (name == ".") continue;
    if (IsFolder(Joined(folder, name))) folders.push_back(name + "/");
    else if (fnmatch(filter.c_str(), name.c_str(), 0) == 0) files.push_back(name);
  }
  closedir(dir);
  std::sort(folders.begin(), folders.end());
  std::sort(files.begin(), files.end());
  for (const auto* list : {&folders, &files})
    for (const std::string& name : *list) mList->AppendRow({name});
  mError.clear();
  mErrorLine->SetLabel("");
  return true;
}

void NDFileDlg::Relist() { ShowFolder(mFolder); }

std::vector<std::string> NDFileDlg::GetEntries() const {
  std::vector<std::string> out;
  for (int i = 0; i < mList->GetRowCount(); ++i) out.push_back(mList->GetCellString(i, 0));
  return out;
}

std::vector<std::string> NDFileDlg::GetFilterLabels() const {
  std::vector<std::string> labels;
  for (const NDFileFilter& filter : mFilters) labels.push_back(filter.description.empty() ? filter.pattern : filter.description);
  return labels;
}

void NDFileDlg::Accept() {
  std::string name = mName->GetText();
  if (name.empty()) return;
  if (name == "../") {
    const size_t slash = mFolder.find_last_of('/', mFolder.size() > 1 ? mFolder.size() - 2 : 0);
    ShowFolder(slash == std::string::npos || slash == 0 ? "/" : mFolder.substr(0, slash));
    mName->SetText("");
    return;
  }
  if (name.back() == '/') name.pop_back();
  const std::string path = Joined(mFolder, name);
  if (IsFolder(path)) {
    ShowFolder(path);
    mName->SetText("");
    return;
  }
  if (mMustExist && access(path.c_str(), F_OK) != 0) {
    mError = "Cannot find " + path;
    mErrorLine->SetLabel(mError.c_str());
    return;
  }
  mChosen = path;
  mWin->EndModal(mWin.get());
}

int NDFileDlg::Run(std::string& path) {
  mChosen.clear();
  const bool chosen = mWin->Process() != nullptr && !mChosen.empty();
  mWin->Terminate();
  if (chosen) path = mChosen;
  return chosen ? 1 : 0;
}
