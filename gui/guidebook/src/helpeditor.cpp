// helpeditor.cpp - the help table editor: the list, the fields, adding, changing, deleting,
// pasting and saving
#include "guidebook/helpeditor.h"

#include <string>

#include "guidebook/ndurlhelp.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndfileask.h"
#include "oikit/ndlbox.h"
#include "oikit/ndmsw.h"
#include "oikit/ndwidgets.h"

HelpEditorWin* HelpEditorWin::self = nullptr;

namespace {

HelpEditorWin* EditorOf(NDRes* source, int nfy) {
  return static_cast<HelpEditorWin*>(source->GetNfyHandlerClientData(nfy));
}

}  // namespace

HelpEditorWin::HelpEditorWin() : NDWin("HelpEditor", "Win") {
  mList = dynamic_cast<NDLBox*>(GetNamedWgt("LBoxList"));
  mResource = dynamic_cast<NDSTEd*>(GetNamedWgt("STEdResource"));
  mTarget = dynamic_cast<NDSTEd*>(GetNamedWgt("STEdTarget"));
  mShort = dynamic_cast<NDRBut*>(GetNamedWgt("PanelHelpDir.RButShort"));
  mFull = dynamic_cast<NDRBut*>(GetNamedWgt("PanelHelpDir.RButVYRKESSHELPDIR"));
  mFilename = dynamic_cast<NDSTEd*>(GetNamedWgt("PanelSave.STEdFilename"));
  mDatFile = dynamic_cast<NDSTEd*>(GetNamedWgt("PanelSave.STEdDatFile"));
  const struct {
    const char* path;
    int nfy;
    NDNfyProc proc;
  } handlers[] = {
      {"PButPasteResource", NDPBut::kNfyHit, HitPButPasteResource},
      {"PButPasteTarget", NDPBut::kNfyHit, HitPButPasteTarget},
      {"PButAdd", NDPBut::kNfyHit, HitPButAdd},
      {"PButDelete", NDPBut::kNfyHit, HitPButDelete},
      {"PButNew", NDPBut::kNfyHit, HitPButNew},
      {"PButModify", NDPBut::kNfyHit, HitPButModify},
      {"PanelHelpDir.RButShort", NDCBut::kNfyHit, HitRButShort},
      {"PanelHelpDir.RButVYRKESSHELPDIR", NDCBut::kNfyHit, HitRButVYRKESSHELPDIR},
      {"PanelSave.PButSave", NDPBut::kNfyHit, HitPButSave},
      {"PanelSave.PButBrowse", NDPBut::kNfyHit, HitPButBrowse},
      {"LBoxList", NDLBox::kNfySelChanged, LBoxListCellHighlightFocus},
  };
  for (const auto& h : handlers) SetWgtNfyHandler(h.path, h.nfy, h.proc, this);
}

HelpEditorWin::~HelpEditorWin() {
  if (self == this) self = nullptr;
}

HelpEditorWin* HelpEditorWin::LoadShow() {
  if (!self) {
    self = new HelpEditorWin();
    self->Init();
  }
  self->Show();
  return self;
}

void HelpEditorWin::Close() {
  if (!self) return;
  self->Terminate();
  delete self;
}

NDUrlHelp* HelpEditorWin::Help() const { return dynamic_cast<NDUrlHelp*>(NDHelp::Class()); }

bool HelpEditorWin::ShowsRaw() const { return !mShort || mShort->GetState(); }

void HelpEditorWin::NfyInit() {
  NDWin::NfyInit();
  NDUrlHelp* help = Help();
  if (!help) return;
  if (mDatFile) mDatFile->SetText(help->GetDatFile().c_str());
  if (mFilename) {
    const std::string dat = help->GetDatFile();
    const size_t slash = dat.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : dat.substr(0, slash);
    mFilename->SetText((dir + "/" + help->GetModule().data() + ".rc").c_str());
  }
  if (mFull) mFull->SetLabel(help->GetBaseDir().data());
  if (mShort) mShort->SetState(1);
  UpdateList();
}

void HelpEditorWin::UpdateList() {
  NDUrlHelp* help = Help();
  if (!mList || !help) return;
  mList->DeselectAll();
  mList->SetRowCount(0);
  for (size_t i = 0; i < help->Entries(); ++i)
    mList->AppendRow({std::string(help->GetName(i)) + "  =  " + (ShowsRaw() ? help->GetRawValue(i) : help->GetValue(i))});
  if (mResource) mResource->SetText("");
  if (mTarget) mTarget->SetText("");
  mList->Invalidate();
}

int HelpEditorWin::SelectedEntry() const {
  const NDUrlHelp* help = Help();
  if (!mList || !help) return -1;
  const int row = mList->GetFocusRow();
  if (row < 0 || size_t(row) >= help->Entries() || !mList->IsRowSelected(row)) return -1;
  return row;
}

int HelpEditorWin::LBoxListCellHighlightFocus(NDRes* source, int nfy, void*) {
  HelpEditorWin* editor = EditorOf(source, nfy);
  const int entry = editor->SelectedEntry();
  NDUrlHelp* help = editor->Help();
  if (entry < 0 || !help || !editor->mResource || !editor->mTarget) return 0;
  editor->mResource->SetText(help->GetName(size_t(entry)));
  editor->mTarget->SetText(editor->ShowsRaw() ? help->GetRawValue(size_t(entry)) : help->GetValue(size_t(entry)));
  return 0;
}

int HelpEditorWin::HitPButPasteResource(NDRes* source, int nfy, void*) {
  if (NDSTEd* field = EditorOf(source, nfy)->mResource) field->Paste();
  return 0;
}

int HelpEditorWin::HitPButPasteTarget(NDRes* source, int nfy, void*) {
  if (NDSTEd* field = EditorOf(source, nfy)->mTarget) field->Paste();
  return 0;
}

int HelpEditorWin::HitPButAdd(NDRes* source, int nfy, void*) {
  HelpEditorWin* editor = EditorOf(source, nfy);
  NDUrlHelp* help = editor->Help();
  if (!help || !editor->mResource || !*editor->mResource->GetText()) {
    NDMsw::Beep();
    return 0;
  }
  help->Add(editor->mResource->GetText(), editor->mTarget ? editor->mTarget->GetText() : "");
  editor->UpdateList();
  return 0;
}

int HelpEditorWin::HitPButModify(NDRes* source, int nfy, void*) {
  HelpEditorWin* editor = EditorOf(source, nfy);
  NDUrlHelp* help = editor->Help();
  const int entry = editor->SelectedEntry();
  if (!help || entry < 0 || !editor->mResource || !*editor->mResource->GetText()) {
    NDMsw::Beep();
    return 0;
  }
  // The fields are read before the list changes.
  const std::string name = editor->mResource->GetText();
  const std::string target = editor->mTarget ? editor->mTarget->GetText() : "";
  help->Remove(size_t(entry));
  help->Add(name.c_str(), target.c_str());
  editor->UpdateList();
  return 0;
}

int HelpEditorWin::HitPButDelete(NDRes* source, int nfy, void*) {
  HelpEditorWin* editor = EditorOf(source, nfy);
  NDUrlHelp* help = editor->Help();
  const int entry = editor->SelectedEntry();
  if (!help || entry < 0) {
    NDMsw::Beep();
    return 0;
  }
  help->Remove(size_t(entry));
  editor->UpdateList();
  return 0;
}

int HelpEditorWin::HitPButNew(NDRes* source, int nfy, void*) {
  HelpEditorWin* editor = EditorOf(source, nfy);
  if (editor->mResource) editor->mResource->SetText("");
  if (editor->mTarget) editor->mTarget->SetText("");
  if (editor->mList) editor->mList->DeselectAll();
  if (editor->mResource) editor->mResource->SetFocus();
  return 0;
}

int HelpEditorWin::HitRButShort(NDRes* source, int nfy, void*) {
  EditorOf(source, nfy)->UpdateList();
  return 0;
}

int HelpEditorWin::HitRButVYRKESSHELPDIR(NDRes* source, int nfy, void*) {
  EditorOf(source, nfy)->UpdateList();
  return 0;
}

int HelpEditorWin::HitPButSave(NDRes* source, int nfy, void*) {
  HelpEditorWin* editor = EditorOf(source, nfy);
  NDUrlHelp* help = editor->Help();
  if (!help || !editor->mFilename || !editor->mDatFile) return 0;
  help->SaveDatAndRC(editor->mFilename->GetText());
  const std::string text = std::string("Stringtable saved in '") + editor->mDatFile->GetText() +
                           "'\nOutput written to '" + editor->mFilename->GetText() + "'";
  NDAlrtW::ShowInfo(text.c_str());
  return 0;
}

int HelpEditorWin::HitPButBrowse(NDRes* source, int nfy, void*) {
  HelpEditorWin* editor = EditorOf(source, nfy);
  if (!editor->mFilename) return 0;
  const std::string current = editor->mFilename->GetText();
  const size_t slash = current.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : current.substr(0, slash);
  const std::string name = slash == std::string::npos ? current : current.substr(slash + 1);
  NDFileRequest request;
  request.mode = 1;  // the script is written
  request.filters = {{"*.rc", "resource file (*.rc)", ""}, {"*.*", "all files", ""}};
  request.folder = folder;
  request.prompt = "RC Filename";
  request.okLabel = "OK";
  request.defaultName = name;
  const NDFileAnswer answer = NDFileAsk::Run(request);
  if (answer.chosen) editor->mFilename->SetText(answer.path.c_str());
  return 0;
}
