// filepickdialog.cpp - the modal mass-memory file picker: set-up, listing into the tree, roots
// and filter combos, and what its buttons and clicks write into the caller's record
#include "segments/filepickdialog.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <iterator>
#include <memory>
#include <string>

#include "basetypes/conditionlist.h"
#include "display/canvas.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndstedkey.h"
#include "oikit/ndtbar.h"
#include "oikit/ndtview.h"
#include "oikit/ndtviewcell.h"
#include "oikit/ndtviewtitle.h"
#include "oikit/ndwidgets.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"

namespace {

constexpr const char* kModule = "filepick";

FilepickFilePick* PickerOf(NDRes* source, int nfy) {
  return static_cast<FilepickFilePick*>(source->GetNfyHandlerClientData(nfy));
}

// The type label of each kind, by its value.
const char* const kTypeLabels[] = {nullptr,       "StrRDBRoot", "StrRDBDir", "StrRDBObject",      "StrRDrive",
                                   "StrRDir",     "StrRFile",   "StrRAnalyzerRoot", "StrRAnalyzerObject"};

std::string TypeLabel(OBJ_TYPE type) {
  return type == OBJ_UNKNOWN ? "????" : NDStrR::Load(kModule, kTypeLabels[type]);
}

// The date and time columns; blanks for 1 January 1970 or a date that does not convert.
void DateCells(long date, std::string& day, std::string& time) {
  const std::time_t seconds = date;
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr ||
      (local.tm_year == 70 && local.tm_mon == 0 && local.tm_mday == 1)) {
    day = time = "  ";
    return;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%02d", local.tm_mday, local.tm_mon + 1, local.tm_year % 100);
  day = text;
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
  time = text;
}

// The labels of a mode: window, drives, name, type row (null: hidden).
struct ModeLabels {
  const char* window;
  const char* drives;
  const char* name;
  const char* type;
};
constexpr ModeLabels kModeLabels[] = {
    {"StrROpen", "StrRLookIn", "StrRFileName", "StrRFilesOfType"},
    {"StrRSaveAs", "StrRSaveIn", "StrRFileName", "StrRSaveAsType"},
    {"StrRDelete", "StrRDeleteIn", "StrRFileName", "StrRFilesOfType"},
    {"StrRSelSetting", "StrRLookIn", "StrRSettingName", nullptr},
    {"StrROpenSetting", "StrRLookIn", "StrRSettingName", nullptr},
    {"StrRSaveSetting", "StrRSaveIn", "StrRSettingName", nullptr},
    {"StrRDeleteSetting", "StrRDeleteIn", "StrRSettingName", nullptr},
    {"StrRImportSetting", "StrRLookIn", "StrRFileName", "StrRFilesOfType"},
    {"StrRExportSetting", "StrRLookIn", "StrRFileName", "StrRFilesOfType"},
    {"StrRSelSegment", "StrRLookIn", "StrRSegmentName", nullptr},
    {"StrROpenSegment", "StrRLookIn", "StrRSegmentName", nullptr},
    {"StrROpenSegment", "StrRLookIn", "StrRSegmentName", nullptr},
    {"StrRSaveSegment", "StrRSaveIn", "StrRSegmentName", nullptr},
    {"StrRDeleteSegment", "StrRDeleteIn", "StrRSegmentName", nullptr},
};

int HitBOkProc(NDRes* source, int nfy, void*) {
  PickerOf(source, nfy)->HitBOk();
  return 0;
}

int HitBCancelProc(NDRes* source, int nfy, void*) {
  PickerOf(source, nfy)->EndModal(nullptr);
  return 0;
}

int HitIButUpDirProc(NDRes* source, int nfy, void*) {
  PickerOf(source, nfy)->HitIButUpDir();
  return 0;
}

int NodeClickProc(NDRes* source, int nfy, void*) {
  PickerOf(source, nfy)->NodeClicked();
  return 0;
}

int NodeHitProc(NDRes* source, int nfy, void* data) {
  const auto* report = static_cast<const NDTViewNfy*>(data);
  if (report && report->node) PickerOf(source, nfy)->NodeDoubleClicked(report->node);
  return 0;
}

int DrivesProc(NDRes* source, int nfy, void* data) {
  PickerOf(source, nfy)->EltSelectedCBoxDrives(data ? static_cast<NDCBoxEltSelectedNfy*>(data)->index : ND_NOT_FOUND);
  return 0;
}

int FilterProc(NDRes* source, int nfy, void* data) {
  PickerOf(source, nfy)->EltSelectedCBoxFilter(data ? static_cast<NDCBoxEltSelectedNfy*>(data)->index : ND_NOT_FOUND);
  return 0;
}

int DrivesListProc(NDRes* source, int nfy, void*) {
  PickerOf(source, nfy)->ShowCurrentPath();
  return 0;
}

// The icon of each kind, by its value.
const char* const kKindIcons[] = {"icoUnknown", "icoDBRoot",   "icoDBDir",        "icoDBObject",      "icoDrive",
                                  "icoFolderSm", "icoFileSm", "icoAnalyzerRoot", "icoAnalyzerObject"};

// Column 1 of a node shows its kind's icon; the other columns are the tree's own text.
int NodeCellProc(NDRes*, int, void* data) {
  auto* cell = static_cast<NDTViewCellDraw*>(data);
  if (!cell || cell->column != 0) return 0;
  const int kind = cell->node->GetKind();
  const auto* icon = dynamic_cast<const NDIcon*>(
      NDRLib::Find(kModule, kKindIcons[kind >= 0 && kind < int(std::size(kKindIcons)) ? kind : 0]));
  if (icon)
    cell->canvas->DrawImage({cell->box.x, cell->box.y + (cell->box.h - 16) / 2, 16, 16}, icon->Image());
  return 1;
}

int TitleProc(NDRes* source, int nfy, void* data) {
  if (data) PickerOf(source, nfy)->TitleClicked(*static_cast<int*>(data));
  return 1;
}

int HitIAreaIconsProc(NDRes* source, int nfy, void*) {
  PickerOf(source, nfy)->HitIAreaIcons();
  return 0;
}

int HitIAreaListProc(NDRes* source, int nfy, void*) {
  PickerOf(source, nfy)->HitIAreaList();
  return 0;
}

int NameKeyProc(NDRes* source, int nfy, void* data) {
  return data ? PickerOf(source, nfy)->NfyKeyCircSTEdFilename(static_cast<NDEventRec*>(data)->key) : 0;
}

NDIcon* PickIcon(const char* name) { return dynamic_cast<NDIcon*>(NDRLib::Find(kModule, name)); }

void ShowIcon(NDWin& window, const char* area, const char* icon) {
  if (auto* button = dynamic_cast<NDIArea*>(window.GetNamedWgt(area))) button->SetIcon(PickIcon(icon));
}

}  // namespace

FilepickFilePick::FilepickFilePick(FilePickData* record) : NDWin(kModule, "FilePick"), mRecord(record) {
  SetWgtNfyHandler("bOk", NDPBut::kNfyHit, HitBOkProc, this);
  SetWgtNfyHandler("bCancel", NDPBut::kNfyHit, HitBCancelProc, this);
  SetWgtNfyHandler("IButUpDir", NDPBut::kNfyHit, HitIButUpDirProc, this);
  SetWgtNfyHandler("TView1", NDTView::kNfyNodeClick, NodeClickProc, this);
  SetWgtNfyHandler("TView1", NDTView::kNfyHit, NodeHitProc, this);
  SetWgtNfyHandler("TView1", kNDTViewNfyTitleClick, TitleProc, this);
  SetWgtNfyHandler("TView1", kNDTViewNfyCellDraw, NodeCellProc, this);
  SetWgtNfyHandler("IAreaIcons", NDTBut::kNfyHit, HitIAreaIconsProc, this);
  SetWgtNfyHandler("IAreaList", NDTBut::kNfyHit, HitIAreaListProc, this);
  SetWgtNfyHandler("STEdFilename", kNDSTEdNfyKey, NameKeyProc, this);
  SetWgtNfyHandler("CBoxDrives", NDCBox::kNfyEltSelected, DrivesProc, this);
  SetWgtNfyHandler("CBoxDrives", NDCBox::kNfyListOpened, DrivesListProc, this);
  SetWgtNfyHandler("CBoxDrives", NDCBox::kNfyListClosed, DrivesListProc, this);
  SetWgtNfyHandler("CBoxFilter", NDCBox::kNfyEltSelected, FilterProc, this);
}

unsigned FilepickFilePick::LoadProcess(FilePickData* record) {
  if (!record) return 1;
  ConditionList conditions;
  // Every command of the dialog runs inside this one block.
  FWBlocker blocker("FilepickFilePick::LoadProcess", conditions);
  int result = blocker.Block();
  unsigned modal = 0;
  if (result == 0) {
    FilepickFilePick dialog(record);
    dialog.Init();
    result = dialog.InitTree(conditions);
    if (result == 0) {
      dialog.Show();
      modal = dialog.Process() ? 0 : 1;
    }
    dialog.Terminate();
  }
  if (result != 0 && result != -19) FrontdeskInst::ShowErrorDlg(conditions, result);
  return modal;
}

int FilepickFilePick::InitTree(ConditionList& conditions) {
  mSortColumn = mPreviousColumn = 2;
  mReverse = false;
  ShowViewButtons();
  if (auto* tree = dynamic_cast<NDTView*>(GetNamedWgt("TView1"))) {
    const auto* labels = dynamic_cast<const NDStrL*>(NDRLib::Find(kModule, "StrLHeaderLabels"));
    std::vector<std::string> titles = labels ? labels->Items() : std::vector<std::string>{};
    titles.resize(7);
    tree->SetColumns(titles, {40, 130, 70, 80, 80, 80, 80});
    tree->SetSelectionMode(mRecord->GetSelectionMode() == FP_SELECT_SINGLE ? 0 : 1);
    tree->SetViewType(mViewType);
  }
  if (int result = GetDriveNames(conditions)) return result;
  mPath.Start(mRecord->GetInitialPath(), mRoots);
  FillCBoxFilter();
  int result = DisplayDir(conditions);
  if (result != 0 && result != -19) {
    while (conditions.length() != 0) conditions.removeLast();
    mPath.Reset(mRoots);
    result = DisplayDir(conditions);
  }
  if (result != 0) return result;
  FillCBoxDrives();
  SetNameField(mRecord->GetSaveFilename());
  SetModeLabels();
  return 0;
}

int FilepickFilePick::GetDriveNames(ConditionList& conditions) {
  return ReadPickRoots(mRecord->GetMode(), mRoots, conditions);
}

int FilepickFilePick::DisplayDir(ConditionList& conditions) {
  auto* tree = dynamic_cast<NDTView*>(GetNamedWgt("TView1"));
  mEntries.clear();
  const int result = ListPickDirectory(mPath, mFilter, mEntries, conditions);
  if (!tree) return result;
  NDTViewNode* root = tree->GetRoot();
  while (root->GetChildCount() != 0) root->RemoveChild(root->GetChild(0));
  for (CFileInfo& entry : mEntries) {
    std::string day;
    std::string time;
    DateCells(entry.GetItemDate(), day, time);
    entry.SetItemIconName(TypeLabel(entry.GetItemType()).c_str());
    root->AddChild(std::make_unique<NDTViewNode>(
        std::vector<std::string>{"", entry.GetItemName().c_str(), entry.GetItemIconName().c_str(),
                                 std::to_string(entry.GetItemSize()), day, time, entry.GetItemAttrib().c_str()},
        entry.GetItemType(), &entry));
  }
  // A failed listing keeps its nodes in the listed order.
  if (result == 0) SortNodes();
  tree->Invalidate();
  return result;
}

void FilepickFilePick::SortNodes() {
  auto* tree = dynamic_cast<NDTView*>(GetNamedWgt("TView1"));
  if (!tree) return;
  NDTViewNode* root = tree->GetRoot();
  std::vector<std::unique_ptr<NDTViewNode>> nodes;
  while (root->GetChildCount() != 0) nodes.push_back(root->RemoveChild(root->GetChild(0)));
  std::stable_sort(nodes.begin(), nodes.end(), [this](const auto& a, const auto& b) {
    return PickEntryBefore(*static_cast<const CFileInfo*>(a->GetClientData()),
                           *static_cast<const CFileInfo*>(b->GetClientData()), mSortColumn, mReverse);
  });
  for (auto& node : nodes) root->AddChild(std::move(node));
  tree->Invalidate();
}

void FilepickFilePick::TitleClicked(int column) {
  const int sortColumn = column + 1;
  mReverse = sortColumn == mPreviousColumn ? !mReverse : false;
  mSortColumn = mPreviousColumn = sortColumn;
  SortNodes();
}

void FilepickFilePick::ShowViewButtons() {
  ShowIcon(*this, "IAreaIcons", mViewType == 1 ? "icoFViewSel" : "icoFView");
  ShowIcon(*this, "IAreaList", mViewType == 1 ? "icoLView" : "icoLViewSel");
}

void FilepickFilePick::ChangeView(int viewType) {
  mViewType = viewType;
  ShowViewButtons();
  mRecord->ClearFilenameList();
  SetNameField("");
  if (auto* tree = dynamic_cast<NDTView*>(GetNamedWgt("TView1"))) {
    tree->SetViewType(viewType);
    for (NDTViewNode* node : tree->GetRows()) node->SetSelected(0);
  }
}

void FilepickFilePick::HitIAreaIcons() { ChangeView(1); }

void FilepickFilePick::HitIAreaList() { ChangeView(3); }

int FilepickFilePick::NfyKeyCircSTEdFilename(int key) {
  if (key != 7 && key != 8) return 0;
  const Dstring text = NameField();
  if (!PickTypedName(*mRecord, mPath, text)) {
    const std::string custom = NDStrR::Load(kModule, "StrRCustom") + "  " + text.c_str();
    if (auto* box = dynamic_cast<NDCBox*>(GetNamedWgt("CBoxFilter")))
      if (NDSTEd* field = box->GetSTEd()) field->SetText(custom.c_str());
    mFilter.Set(custom.c_str());
    // The pattern stays selected, so that the next name typed replaces it.
    if (auto* field = dynamic_cast<NDSTEd*>(GetNamedWgt("STEdFilename")))
      field->SetSelection(0, static_cast<int>(text.length()));
    Relist();
    return 1;
  }
  if (key == 8 && OverwriteConfirmed()) EndModal(this);
  return 1;
}

void FilepickFilePick::Relist() {
  ConditionList conditions;
  FWBlocker blocker("FilepickFilePick::DisplayDir", conditions);
  int result = blocker.Block();
  if (result == 0) result = DisplayDir(conditions);
  FillCBoxDrives();
  if (result != 0 && result != -19) FrontdeskInst::ShowErrorDlg(conditions, result);
}

void FilepickFilePick::FillCBoxDrives() {
  auto* box = dynamic_cast<NDCBox*>(GetNamedWgt("CBoxDrives"));
  mRootElements = PickRootElements(mRoots, mPath);
  if (!box) return;
  box->RemoveAllElts();
  // The box draws each element from its record: icon, indent and text.
  for (std::size_t i = 0; i < mRootElements.size(); ++i)
    box->AppendElt(mRootElements[i].text.c_str(), static_cast<int>(i), &mRootElements[i]);
  ShowCurrentPath();
}

void FilepickFilePick::ShowCurrentPath() {
  auto* box = dynamic_cast<NDCBox*>(GetNamedWgt("CBoxDrives"));
  std::string shown = mPath.Current().c_str();
  std::replace(shown.begin(), shown.end(), '/', '\\');
  if (NDSTEd* field = box ? box->GetSTEd() : nullptr) field->SetText(shown.c_str());
}

void FilepickFilePick::FillCBoxFilter() {
  auto* box = dynamic_cast<NDCBox*>(GetNamedWgt("CBoxFilter"));
  if (box) box->RemoveAllElts();
  std::vector<std::string> labels;
  for (unsigned long i = 0; i < mRecord->GetNumFilters(); ++i) labels.push_back(mRecord->GetFilter(i).c_str());
  if (labels.empty()) labels.push_back(NDStrR::Load(kModule, "StrRAllFiles") + "  *.*");
  if (box) {
    for (std::size_t i = 0; i < labels.size(); ++i) box->AppendElt(labels[i].c_str(), static_cast<int>(i));
    box->SelectElt(0, 0);
    if (NDSTEd* field = box->GetSTEd()) field->SetText(labels[0].c_str());
  }
  mFilter.Set(labels[0].c_str());
}

void FilepickFilePick::SetModeLabels() {
  const int mode = mRecord->GetMode();
  if (mode < 0 || mode >= static_cast<int>(std::size(kModeLabels))) return;
  const ModeLabels& labels = kModeLabels[mode];
  SetLabel(NDStrR::Load(kModule, labels.window).c_str());
  if (auto* area = dynamic_cast<NDWgt*>(GetNamedWgt("TAreaDrives"))) area->SetLabel(NDStrR::Load(kModule, labels.drives).c_str());
  if (auto* area = dynamic_cast<NDWgt*>(GetNamedWgt("TAreaObjName"))) area->SetLabel(NDStrR::Load(kModule, labels.name).c_str());
  for (const char* name : {"TAreaType", "CBoxFilter"})
    if (NDWgt* widget = GetNamedWgt(name)) labels.type ? widget->Show() : widget->Hide();
  if (labels.type)
    if (NDWgt* area = GetNamedWgt("TAreaType")) area->SetLabel(NDStrR::Load(kModule, labels.type).c_str());
}

Dstring FilepickFilePick::NameField() const {
  const auto* field = dynamic_cast<const NDSTEd*>(GetNamedWgt("STEdFilename"));
  return field ? Dstring(field->GetText()) : Dstring();
}

void FilepickFilePick::SetNameField(const Dstring& text) {
  if (auto* field = dynamic_cast<NDSTEd*>(GetNamedWgt("STEdFilename"))) field->SetText(text.c_str());
}

bool FilepickFilePick::OverwriteConfirmed() {
  if (!PickOverwriteAsked(*mRecord, mPath, NameField())) return true;
  return NDAlrtW::ShowQuestion(NDStrR::Load(kModule, "StrROverwrite").c_str()) != nd_answer::kNo;
}

void FilepickFilePick::NodeClicked() {
  const auto* tree = dynamic_cast<const NDTView*>(GetNamedWgt("TView1"));
  if (!tree) return;
  std::vector<Dstring> names;
  for (const NDTViewNode* node : tree->GetSelectedNodes()) names.push_back(node->GetCell(1).c_str());
  Dstring field;
  PickSelection(*mRecord, mPath, names, field);
  SetNameField(field);
}

void FilepickFilePick::NodeDoubleClicked(NDTViewNode* node) {
  const auto type = static_cast<OBJ_TYPE>(node->GetKind());
  if (PickContainer(type)) {
    mPath.Enter(node->GetCell(1).c_str());
    Relist();
    return;
  }
  NodeClicked();
  if (!OverwriteConfirmed()) return;
  PickConfirmNode(*mRecord, mPath, NameField());
  EndModal(this);
}

void FilepickFilePick::HitBOk() {
  if (!OverwriteConfirmed()) return;
  PickConfirmOk(*mRecord, mPath, NameField());
  EndModal(this);
}

void FilepickFilePick::HitIButUpDir() {
  mPath.Up();
  Relist();
}

void FilepickFilePick::EltSelectedCBoxDrives(int index) {
  if (index < 0 || index >= static_cast<int>(mRootElements.size())) {
    FillCBoxDrives();
    return;
  }
  // The elements stand in path order: a root, then below the current root its components.
  const PickRootElement chosen = mRootElements[static_cast<std::size_t>(index)];
  if (chosen.indent == 0) {
    mPath.Start(chosen.text, mRoots);
  } else {
    while (static_cast<int>(mPath.Components().length()) > chosen.indent / 10 + 1) mPath.Up();
  }
  Relist();
}

void FilepickFilePick::EltSelectedCBoxFilter(int index) {
  auto* box = dynamic_cast<NDCBox*>(GetNamedWgt("CBoxFilter"));
  if (!box || index < 0) return;
  const std::string label = box->GetEltLabel(index);
  if (NDSTEd* field = box->GetSTEd()) field->SetText(label.c_str());
  mFilter.Set(label.c_str());
  Relist();
}
