// cmdwin.cpp - the command window: sending, history, output pane, sessions, its handle and the
// Edit commands
#include "resultwin/cmdwin.h"

#include <fstream>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/vyrenvironment.h"
#include "display/keycodes.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndfileask.h"
#include "oikit/ndmsw.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwidgets.h"
#include "oikit/ndstedkey.h"
#include "panelcore/apphandles.h"
#include "panelcore/counterguard.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/ndtools.h"
#include "resultwin/cmdsession.h"
#include "overwritequestion.h"
#include "resultwin/cmdtreewin.h"

namespace {

template <class Window>
Window* Bound(NDRes* source, int nfy) {
  return static_cast<Window*>(source->GetNfyHandlerClientData(nfy));
}

std::string BoxText(const NDCBox* box) {
  return box != nullptr && box->GetSTEd() != nullptr ? box->GetSTEd()->GetText() : "";
}

void SetBoxText(NDCBox* box, const std::string& text) {
  if (box != nullptr && box->GetSTEd() != nullptr) box->GetSTEd()->SetText(text.c_str());
}

// Session files lie in the script folder beside the configuration folder.
std::string SessionFolder() { return std::string(VYREnvironment::GetEnv(VYRKESSCFGDIR).c_str()) + "/../script"; }

// Asks the file-dialog service for a session file to open (mode 0, it must exist) or to save
// (mode 1); empty when cancelled, and after a failure, whose text is shown.
std::string AskSessionFile(const char* title, int mode, const char* okLabel) {
  NDFileRequest request;
  request.title = title;
  request.mode = mode;
  request.filters = {{"*.dcs", "Command Session (*.dcs)", "DCS"}, {"*.*", "All Files (*.*)", ""}};
  request.folder = SessionFolder();
  request.mustExist = mode == 0;
  request.prompt = title;
  request.okLabel = okLabel;
  const NDFileAnswer answer = NDFileAsk::Run(request);
  if (answer.error != nd_file_error::kNone) {
    Dstring text;
    text.sprintf("The dialog reported an extended error (0x%04lx)", answer.error);
    NDAlrtW::ShowInfo(text.c_str());
  }
  return answer.chosen ? answer.path : std::string();
}

}  // namespace

DtecmdCmdWin::DtecmdCmdWin(const char* module, const char* name) : MDIChild(module, name) {
  mCmdLine = dynamic_cast<NDCBox*>(GetNamedWgt("CmdLine"));
  mCmdStack = dynamic_cast<NDMLTEd*>(GetNamedWgt("CmdStack"));
  mPrefix = dynamic_cast<NDCBox*>(GetNamedWgt("CBoxPrefix"));
  mHandle = dynamic_cast<NDCBox*>(GetNamedWgt("CBoxHandle"));
  const struct {
    const char* widget;
    int nfy;
    NDNfyProc proc;
  } bindings[] = {
      {"PButBrowse", NDPBut::kNfyHit, _HitPButBrowse},
      {"PButExec", NDPBut::kNfyHit, _HitPButExec},
      {"PButNewSession", NDPBut::kNfyHit, _HitPButNewSession},
      {"PButOpenSession", NDPBut::kNfyHit, _HitPButOpenSession},
      {"PButSaveSession", NDPBut::kNfyHit, _HitPButSaveSession},
      {"CmdLine", NDCBox::kNfyEltSelected, _EltSelectedCmdLine},
      {"CmdLine", NDWgt::kNfyKeyAccel, _NfyKeyAccelCBoxCmdLine},
      {"CBoxPrefix", NDCBox::kNfyEltSelected, _EltSelectedCBoxPrefix},
      {"CBoxHandle", NDCBox::kNfyEltSelected, _EltSelectedCBoxHandle},
  };
  for (const auto& b : bindings)
    if (NDWgt* widget = GetNamedWgt(b.widget)) widget->SetNfyHandler(b.nfy, b.proc, this);
  BindFocus(mCmdStack);
}

void DtecmdCmdWin::BindFocus(NDWgt* widget) {
  if (widget == nullptr) return;
  widget->SetNfyHandler(NDWgt::kNfyFocusGained, _FocusGained, this);
  widget->SetNfyHandler(NDWgt::kNfyFocusLost, _FocusLost, this);
}

DtecmdCmdWin::~DtecmdCmdWin() = default;

NDWin* DtecmdCmdWin::LoadProc(InstanceInfo* key) {
  auto* window = new DtecmdCmdWin();
  window->SetInstanceInfo(key);
  return window;
}

void DtecmdCmdWin::Register() { panelcore::SetToolWindow("dtecmd.CmdWin", LoadProc, nullptr); }

std::string DtecmdCmdWin::CommandText() const { return BoxText(mCmdLine); }
void DtecmdCmdWin::SetCommandText(const std::string& text) { SetBoxText(mCmdLine, text); }
std::string DtecmdCmdWin::GetOutput() const { return mCmdStack ? mCmdStack->GetText() : ""; }

void DtecmdCmdWin::AppendEditLine(const Dstring& prefix, const Dstring& handle) {
  mHistory.push_back(std::make_unique<CmdHistoryEntry>(prefix, handle, Dstring("")));
  if (mCmdLine == nullptr) return;
  const int index = mCmdLine->AppendElt("", 0, mHistory.back().get());
  mCmdLine->SelectElt(index, 0);
}

void DtecmdCmdWin::NfyInit() {
  MDIChild::NfyInit();
  // The command line's editor exists once the combo box is initialised; it offers each key to
  // ValidateKeyChar before it acts on it.
  if (NDSTEd* line = mCmdLine ? mCmdLine->GetSTEd() : nullptr) {
    line->SetNfyHandler(kNDSTEdNfyKey, _ValidateKeyChar, this);
    line->SetNfyHandler(NDWgt::kNfyFocusGained, _FocusGained, this);
    line->SetNfyHandler(NDWgt::kNfyFocusLost, _NfyFocusLostTEdCmdLine, this);
    line->SetNfyHandler(NDWgt::kNfyKeyAccel, _NfyKeyAccelTEdCBoxCmdLine, this);
  }
  ConditionList conditions;
  Dstring resource;
  mOwnHandle = "_GUI";
  if (panelcore::GetCurrentResource(resource, conditions) == 0) {
    Dstring handle = mOwnHandle;
    if (panelcore::CreateAppHandle(handle, resource, conditions) == 0) mOwnHandle = handle;
  }
  if (mHandle) {
    // The window's own handle, and the instrument's own, under which system commands go.
    mHandle->AppendElt(mOwnHandle.c_str(), 0);
    mHandle->AppendElt("VYR", 0);
    SetBoxText(mHandle, mOwnHandle.c_str());
  }
  AppendEditLine(BoxText(mPrefix).c_str(), BoxText(mHandle).c_str());
  ApplyUserLevel();
}

void DtecmdCmdWin::ApplyUserLevel() {
  if (VYREnvironment::GetEnv(VYRKESSUSERLEVEL) == "R&D") return;
  NDWgt* prefix = GetNamedWgt("CBoxPrefix");
  NDWgt* browse = GetNamedWgt("PButBrowse");
  NDWgt* handle = GetNamedWgt("CBoxHandle");
  if (!prefix || !browse || !handle || !mCmdLine) return;
  for (const char* name : {"TArea1", "CBoxPrefix", "TAreaPrefix", "PButBrowse"})
    if (NDWgt* w = GetNamedWgt(name)) w->Hide();
  const int d = handle->GetBox().ori.x - prefix->GetBox().ori.x;
  for (const char* name : {"TArea2", "TAreaHandle", "TAreaCommand", "CmdLine"})
    if (NDWgt* w = GetNamedWgt(name)) {
      NDRect16 box = w->GetBox();
      box.ori.x = std::int16_t(box.ori.x - d);
      w->SetBox(&box);
    }
  NDRect16 handleBox = handle->GetBox();
  handleBox.ori.x = prefix->GetBox().ori.x;
  handle->SetBox(&handleBox);
  NDRect16 line = mCmdLine->GetBox();
  line.ext.x = std::int16_t(browse->GetBox().ori.x + browse->GetBox().ext.x - line.ori.x);
  mCmdLine->SetBox(&line);
}

void DtecmdCmdWin::NfyEnd() {
  MDIChild::NfyEnd();
  if (mCmdLine) mCmdLine->RemoveAllElts();
  mHistory.clear();
  ConditionList conditions;
  if (mOwnHandle.length() > 0 && !(mOwnHandle == "_GUI")) panelcore::DestroyAppHandle(mOwnHandle, conditions);
}

void DtecmdCmdWin::UpdateCmdLine() {
  if (mHistory.empty()) return;
  CmdHistoryEntry& edit = *mHistory.back();
  edit.mPrefix = BoxText(mPrefix).c_str();
  edit.mHandle = BoxText(mHandle).c_str();
  edit.mCommand = CommandText().c_str();
}

void DtecmdCmdWin::CleanupCmdLine() {
  const std::string text = CommandText();
  const std::string first = FirstLine(text);
  if (first != text) SetCommandText(first);
}

void DtecmdCmdWin::ShowBox(const char* format, const std::string& command) {
  std::string text;
  NDStrR::Format(text, NDStrR::Load("dtecmd", format).c_str(), {command.c_str()});
  NDAlrtW::ShowInfo(text.c_str());
}

int DtecmdCmdWin::EnterCmdLine(const Dstring& prefix, const Dstring& handle, const Dstring& command) {
  ConditionList conditions;
  FWBlocker blocker("DtecmdCmdWin::EnterCmdLine", conditions);
  int result = blocker.Block();
  if (result == 0) {
    if (mCmdStack) mCmdStack->SetInsertionPoint(mCmdStack->GetLineCount(), 1 << 20);
    const std::string full = FullCommand(prefix.c_str(), handle.c_str(), command.c_str());
    if (!IsHandleAllowed(handle.c_str(), mOwnHandle.c_str())) {
      ShowBox("StrRHandleMisuse", full);
      return 0;
    }
    if (IsClientLockCommand(command.c_str())) {
      ShowBox("StrRIllegalCommand", full);
      return 0;
    }
    // The user's command runs without the GUI's client block. While an operation of the GUI
    // further out still holds it, the server would refuse the command as blocked by this client.
    Dstring answer;
    result = blocker.UnLock();
    if (result == 0 && FWBlocker::IsBlocked()) {
      (void)ReportCondition(conditions, "GUI_CMDWIN_GUI_HOLDS_INSTRUMENT", full.c_str());
      result = 1;
    } else if (result == 0) {
      result = FrontdeskInst::Call(Dstring(full.c_str()), answer, conditions);
    }
    const int blocked = blocker.Block();
    if (blocked == 0) {
      if (!mHistory.empty()) {
        CmdHistoryEntry& edit = *mHistory.back();
        edit.mPrefix = prefix;
        edit.mHandle = handle;
        edit.mCommand = command;
        if (mCmdLine) mCmdLine->SetEltLabel(mCmdLine->GetMaxElts() - 1, command.c_str());
      }
      if (result == 0) {
        std::string out = "> " + full;
        if (out.back() != '\n') out += '\n';
        std::string said = std::string("= ") + answer.c_str();
        if (said.back() != '\n') said += '\n';
        if (mCmdStack) {
          mCmdStack->Insert(out + said);
          mCmdStack->Invalidate();
        }
        AppendEditLine(prefix, handle);
      }
      if (mCmdLine) mCmdLine->SelectElt(mCmdLine->GetCurElt(), 0);
    } else if (result == 0) {
      result = blocked;
    }
  }
  if (result != 0 && result != -19) FrontdeskInst::ShowErrorDlg(conditions, result);
  return result;
}

int DtecmdCmdWin::EnterCmdLine() {
  if (mHistory.empty()) return 0;
  const CmdHistoryEntry edit = *mHistory.back();
  return EnterCmdLine(edit.mPrefix, edit.mHandle, edit.mCommand);
}

void DtecmdCmdWin::NewSession() {
  if (mCmdStack) mCmdStack->SetText("");
}

int DtecmdCmdWin::SaveSessionTo(const std::string& path) {
  std::ofstream file(path, std::ios::trunc);
  if (!file) {
    NDAlrtW::ShowInfo(("Can't open " + path).c_str());
    return -1;
  }
  file << SessionText(GetOutput());
  return file ? 0 : -1;
}

int DtecmdCmdWin::ReplaySession(const std::string& path) {
  std::ifstream file(path);
  if (!file) {
    NDAlrtW::ShowInfo(("Can't open " + path).c_str());
    return -1;
  }
  for (std::string line; std::getline(file, line);) {
    SessionLine parsed;
    if (!ParseSessionLine(line, mOwnHandle.c_str(), parsed)) continue;
    EnterCmdLine(parsed.prefix.c_str(), parsed.handle.c_str(), parsed.command.c_str());
  }
  SetBoxText(mPrefix, "");
  return 0;
}

void DtecmdCmdWin::SaveSession() {
  ConditionList conditions;
  FWBlocker blocker("DtecmdCmdWin::SaveSession", conditions);
  if (blocker.Block() != 0) return;
  std::string path = AskSessionFile("Save Session", 1, "Save");
  if (path.empty()) return;
  path = SessionPath(path);
  if (std::ifstream(path).good() && !resultwin::OverwriteAllowed(path + " already exists.\n Overwrite ?")) return;
  SaveSessionTo(path);
}

void DtecmdCmdWin::OpenSession() {
  std::string path;
  {
    ConditionList conditions;
    FWBlocker blocker("DtecmdCmdWin::OpenSession", conditions);
    if (blocker.Block() != 0) return;
    path = AskSessionFile("Open Session", 0, "Open");
    if (path.empty()) return;
  }
  // Every replayed command takes and releases the block by itself.
  ReplaySession(path);
}

void DtecmdCmdWin::HitPButExec() {
  UpdateCmdLine();
  EnterCmdLine();
}

void DtecmdCmdWin::HitPButBrowse() {
  CmdTreeWinTransferBuffer buffer{mOwnHandle, BoxText(mHandle).c_str(), CommandText().c_str()};
  if (DtecmdWinCmdTree::LoadProcess(&buffer) == nullptr) return;
  SetBoxText(mPrefix, "");
  SetBoxText(mHandle, buffer.handle.c_str());
  SetCommandText(buffer.command.c_str());
  UpdateCmdLine();
}

void DtecmdCmdWin::HitPButNewSession() { NewSession(); }
void DtecmdCmdWin::HitPButOpenSession() { OpenSession(); }
void DtecmdCmdWin::HitPButSaveSession() { SaveSession(); }

void DtecmdCmdWin::EltSelectedCmdLine() {
  if (mCmdLine == nullptr) return;
  const auto* entry = static_cast<const CmdHistoryEntry*>(mCmdLine->GetEltClientData(mCmdLine->GetCurElt()));
  if (entry == nullptr) return;
  if (mPrefix)
    for (int i = 0; i < mPrefix->GetMaxElts(); ++i)
      if (entry->mPrefix == mPrefix->GetEltLabel(i)) {
        mPrefix->SelectElt(i, 0);
        break;
      }
  SetBoxText(mHandle, entry->mHandle.c_str());
  SetCommandText(entry->mCommand.c_str());
}

int DtecmdCmdWin::ValidateKeyChar(NDEventRec* event) {
  NDSTEd* line = mCmdLine ? mCmdLine->GetSTEd() : nullptr;
  if (event == nullptr || line == nullptr || mInKey) return 0;
  int used = 1;
  if (event->key == display::key_code::kReturn || event->key == display::key_code::kEnter) {
    UpdateCmdLine();
    EnterCmdLine();
  } else {
    // The editor's own handling first, so that the edit line mirrors the text as it now is; a
    // key the editor leaves goes on to the combo box (Up and Down step the history).
    {
      CounterGuard inKey(mInKey);
      line->NfyKeyCirc(event);
    }
    used = NDWgt::IsKeyHandled() ? 1 : 0;
    UpdateCmdLine();
  }
  CleanupCmdLine();
  return used;
}

void DtecmdCmdWin::NfyFocusLostTEdCmdLine() {
  UpdateCmdLine();
  FocusLost();
}

int DtecmdCmdWin::NfyKeyAccelCBoxCmdLine(NDEventRec* event) {
  int used = 0;
  NDSTEd* line = LineHasFocus() ? mCmdLine->GetSTEd() : nullptr;
  if (event != nullptr && line != nullptr &&
      (event->key == display::key_code::kHome || event->key == display::key_code::kEnd)) {
    line->SetInsertionPoint(event->key == display::key_code::kHome ? 0 : int(CommandText().size()));
    used = 1;
  }
  CleanupCmdLine();
  return used;
}

int DtecmdCmdWin::NfyKeyAccelTEdCBoxCmdLine(NDEventRec*) {
  CleanupCmdLine();
  return 0;
}

int DtecmdCmdWin::_NfyKeyAccelCBoxCmdLine(NDRes* source, int nfy, void* data) {
  return Bound<DtecmdCmdWin>(source, nfy)->NfyKeyAccelCBoxCmdLine(static_cast<NDEventRec*>(data));
}

int DtecmdCmdWin::_NfyKeyAccelTEdCBoxCmdLine(NDRes* source, int nfy, void* data) {
  return Bound<DtecmdCmdWin>(source, nfy)->NfyKeyAccelTEdCBoxCmdLine(static_cast<NDEventRec*>(data));
}

int DtecmdCmdWin::_NfyFocusLostTEdCmdLine(NDRes* source, int nfy, void*) {
  Bound<DtecmdCmdWin>(source, nfy)->NfyFocusLostTEdCmdLine();
  return 0;
}

int DtecmdCmdWin::_HitPButBrowse(NDRes* source, int nfy, void*) {
  Bound<DtecmdCmdWin>(source, nfy)->HitPButBrowse();
  return 0;
}
int DtecmdCmdWin::_HitPButExec(NDRes* source, int nfy, void*) {
  Bound<DtecmdCmdWin>(source, nfy)->HitPButExec();
  return 0;
}
int DtecmdCmdWin::_HitPButNewSession(NDRes* source, int nfy, void*) {
  Bound<DtecmdCmdWin>(source, nfy)->HitPButNewSession();
  return 0;
}
int DtecmdCmdWin::_HitPButOpenSession(NDRes* source, int nfy, void*) {
  Bound<DtecmdCmdWin>(source, nfy)->HitPButOpenSession();
  return 0;
}
int DtecmdCmdWin::_HitPButSaveSession(NDRes* source, int nfy, void*) {
  Bound<DtecmdCmdWin>(source, nfy)->HitPButSaveSession();
  return 0;
}
int DtecmdCmdWin::_EltSelectedCmdLine(NDRes* source, int nfy, void*) {
  Bound<DtecmdCmdWin>(source, nfy)->EltSelectedCmdLine();
  return 0;
}
int DtecmdCmdWin::_EltSelectedCBoxPrefix(NDRes* source, int nfy, void*) {
  Bound<DtecmdCmdWin>(source, nfy)->EltSelectedCBoxPrefix();
  return 0;
}
int DtecmdCmdWin::_EltSelectedCBoxHandle(NDRes* source, int nfy, void*) {
  Bound<DtecmdCmdWin>(source, nfy)->EltSelectedCBoxHandle();
  return 0;
}

void DtecmdCmdWin::EltSelectedCBoxPrefix() { UpdateCmdLine(); }
void DtecmdCmdWin::EltSelectedCBoxHandle() { UpdateCmdLine(); }

int DtecmdCmdWin::_FocusLost(NDRes* source, int nfy, void*) {
  Bound<DtecmdCmdWin>(source, nfy)->FocusLost();
  return 0;
}
int DtecmdCmdWin::_FocusGained(NDRes* source, int nfy, void*) {
  Bound<DtecmdCmdWin>(source, nfy)->FocusGained();
  return 0;
}

void DtecmdCmdWin::FocusLost() { UpdateTBar(); }
void DtecmdCmdWin::FocusGained() { UpdateTBar(); }

bool DtecmdCmdWin::LineHasFocus() const { return mCmdLine && mCmdLine->GetSTEd() && mCmdLine->GetSTEd()->HasFocus(); }
bool DtecmdCmdWin::PaneHasFocus() const { return mCmdStack && mCmdStack->HasFocus(); }

int DtecmdCmdWin::NfyGetMenuItemState(unsigned short id) {
  const auto state = [](bool enabled) { return enabled ? menustate::kEnable : menustate::kDisable; };
  switch (id) {
    case kItemCut: return state(LineHasFocus());
    case kItemCopy: return state(LineHasFocus() || PaneHasFocus());
    case kItemPaste: return state(LineHasFocus() && !PaneHasFocus() && !NDMsw::GetClipboardText().empty());
    default: return MDIChild::NfyGetMenuItemState(id);
  }
}

int DtecmdCmdWin::NfyItemHit(unsigned short id) {
  NDSTEd* line = LineHasFocus() ? mCmdLine->GetSTEd() : nullptr;
  NDMLTEd* pane = PaneHasFocus() ? mCmdStack : nullptr;
  switch (id) {
    case kItemCut:
      if (line) line->Cut();
      else if (pane) pane->Cut();
      return 1;
    case kItemCopy:
      if (line) line->Copy();
      else if (pane) pane->Copy();
      return 1;
    case kItemPaste:
      if (line) {
        line->Paste();
        CleanupCmdLine();
      } else if (pane) {
        pane->Paste();
      }
      return 1;
    default: return MDIChild::NfyItemHit(id);
  }
}

void DtecmdCmdWin::NfyMouseClick(NDEventRec* event) {
  NDPoint16 at;
  if (event != nullptr && event->button == 3 && QueryUserEventLoc(&at)) {
    NDWgt* under = nullptr;
    if (mCmdLine && mCmdLine->GetSTEd() && mCmdLine->GetBox().Contains(at)) under = mCmdLine->GetSTEd();
    else if (mCmdStack && mCmdStack->GetBox().Contains(at)) under = mCmdStack;
    if (under != nullptr) under->SetFocus();
    auto* menu = dynamic_cast<NDMnu*>(NDRLib::Find("dtecmd", "MenuCmdWinEdit"));
    if (under != nullptr && under->HasFocus() && menu != nullptr) {
      NDWgt::MouseHandled();
      for (NDMnuCursor c(menu); c.Valid(); c.Next()) {
        const int state = NfyGetMenuItemState(static_cast<unsigned short>(c.Get().id));
        if (state == menustate::kDisable) c.Get().enabled = false;
        if (state == menustate::kEnable) c.Get().enabled = true;
      }
      menu->SetPosMode(NDMnu::kPosMouse);
      if (const int chosen = menu->Popup()) NfyItemHit(static_cast<unsigned short>(chosen));
    }
  }
  MDIChild::NfyMouseClick(event);
}

int DtecmdCmdWin::_ValidateKeyChar(NDRes* source, int nfy, void* data) {
  return Bound<DtecmdCmdWin>(source, nfy)->ValidateKeyChar(static_cast<NDEventRec*>(data));
}
