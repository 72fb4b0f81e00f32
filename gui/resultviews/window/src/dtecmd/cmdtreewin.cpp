// cmdtreewin.cpp - the command tree browser: lazy reading of the server's command trees, the
// command string of the focus node, the walk to the command window's command and OK
#include "resultwin/cmdtreewin.h"

#include <cctype>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndmsw.h"
#include "oikit/ndprint.h"
#include "oikit/ndtview.h"
#include "oikit/ndwaitcursor.h"
#include "oikit/ndwidgets.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/profiles.h"
#include "parser/parseroutput.h"
#include "resultwin/cmdtreenode.h"

namespace {

template <void (DtecmdWinCmdTree::*Handler)()>
int Forward(NDRes* source, int nfy, void*) {
  (static_cast<DtecmdWinCmdTree*>(source->GetNfyHandlerClientData(nfy))->*Handler)();
  return 0;
}

int ForwardExpand(NDRes* source, int nfy, void* data) {
  auto* info = static_cast<NDTViewNfy*>(data);
  if (info != nullptr && info->node != nullptr)
    static_cast<DtecmdWinCmdTree*>(source->GetNfyHandlerClientData(nfy))->CmdTreeNfyNodeExpand(info->node);
  return 0;
}

const char* const kLongFormKey = "DteCmdTreeWinLongForm";
const char* const kOptionalNodesKey = "DteCmdTreeWinOptionalNodes";
const char* const kArgumentsKey = "DteCmdTreeWinArguments";

// The texts of an answer that parses to a text of node texts.
int ChildTexts(const Dstring& answer, std::vector<std::string>& texts, ConditionList& conditions) {
  DataParcel outer;
  ParserOutput reader(answer, conditions);
  if (reader.Parse(outer) < 0) return -1;
  if (outer.length() == 0 || outer[0].ValueType() != DIstringT) return 0;
  DataParcel inner;
  ParserOutput nodes(outer[0].s(), conditions);
  if (nodes.Parse(inner) < 0) return -1;
  for (unsigned long i = 0; i < inner.length(); ++i)
    if (inner[i].ValueType() == DIstringT) texts.emplace_back(inner[i].s().c_str());
  return 0;
}

bool StartsWithNoCase(const std::string& text, const std::string& start) {
  if (text.size() < start.size()) return false;
  for (std::size_t i = 0; i < start.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(text[i])) != std::toupper(static_cast<unsigned char>(start[i])))
      return false;
  return true;
}

}  // namespace

DtecmdWinCmdTree::DtecmdWinCmdTree(CmdTreeWinTransferBuffer* buffer) : NDWin("dtecmd", "WinCmdTree"), mBuffer(buffer) {
  mTree = dynamic_cast<NDTView*>(GetNamedWgt("TViewCmdTree"));
  mCmd = dynamic_cast<NDTArea*>(GetNamedWgt("TAreaCmd"));
  mLongForm = dynamic_cast<NDCBut*>(GetNamedWgt("CButLongForm"));
  mOptionalNodes = dynamic_cast<NDCBut*>(GetNamedWgt("CButOptionalNodes"));
  mArguments = dynamic_cast<NDCBut*>(GetNamedWgt("CButArguments"));
  const struct {
    const char* widget;
    int nfy;
    NDNfyProc proc;
  } bindings[] = {
      {"PButOk", NDPBut::kNfyHit, Forward<&DtecmdWinCmdTree::HitPButOk>},
      {"PButCancel", NDPBut::kNfyHit, Forward<&DtecmdWinCmdTree::HitPButCancel>},
      {"PButExpandAll", NDPBut::kNfyHit, Forward<&DtecmdWinCmdTree::HitPButExpandAll>},
      {"PButCollapseAll", NDPBut::kNfyHit, Forward<&DtecmdWinCmdTree::HitPButCollapseAll>},
      {"PButCopy", NDPBut::kNfyHit, Forward<&DtecmdWinCmdTree::HitPButCopy>},
      {"PButPrint", NDPBut::kNfyHit, Forward<&DtecmdWinCmdTree::HitPButPrint>},
      {"CButLongForm", NDCBut::kNfyHit, Forward<&DtecmdWinCmdTree::HitCButLongForm>},
      {"CButOptionalNodes", NDCBut::kNfyHit, Forward<&DtecmdWinCmdTree::HitCButOptionalNodes>},
      {"CButArguments", NDCBut::kNfyHit, Forward<&DtecmdWinCmdTree::HitCButArguments>},
      {"TViewCmdTree", NDTView::kNfyNodeClick, Forward<&DtecmdWinCmdTree::CmdTreeNfyNodeClick>},
      {"TViewCmdTree", NDTView::kNfyExpand, ForwardExpand},
  };
  for (const auto& b : bindings)
    if (NDWgt* widget = GetNamedWgt(b.widget)) widget->SetNfyHandler(b.nfy, b.proc, this);
  if (mTree != nullptr) mTree->SetColumns({"Command"}, {mTree->GetBox().ext.x - 2});
  auto root = std::make_unique<CmdTreeNode>();
  root->shortForm = root->longForm = root->displayForm = "L";
  mRecords.push_back(std::move(root));
}

DtecmdWinCmdTree::~DtecmdWinCmdTree() = default;

CmdTreeWinTransferBuffer* DtecmdWinCmdTree::LoadProcess(CmdTreeWinTransferBuffer* buffer) {
  DtecmdWinCmdTree browser(buffer);
  browser.Init();
  browser.Show();
  void* result = browser.Process();
  browser.Terminate();
  return static_cast<CmdTreeWinTransferBuffer*>(result);
}

CmdTreeNode* DtecmdWinCmdTree::Record(const NDTViewNode* node) const {
  if (node == nullptr) return nullptr;
  if (mTree != nullptr && node == mTree->GetRoot()) return mRecords.front().get();
  return static_cast<CmdTreeNode*>(node->GetClientData());
}

NDTViewNode* DtecmdWinCmdTree::AddNode(NDTViewNode* parent, std::unique_ptr<CmdTreeNode> record) {
  const std::string label = NodeLabel(*record);
  mRecords.push_back(std::move(record));
  return parent->AddChild(std::make_unique<NDTViewNode>(std::vector<std::string>{label}, 0, mRecords.back().get()));
}

std::string DtecmdWinCmdTree::GetCmdStringFromNode(NDTViewNode* node) const {
  std::string path;
  for (; node != nullptr; node = node->GetParent())
    if (const CmdTreeNode* record = Record(node)) path = ":" + record->shortForm + path;
  return path;
}

int DtecmdWinCmdTree::AddChildrenOfNode(NDTViewNode* node, ConditionList& conditions) {
  CmdTreeNode* record = Record(node);
  if (record == nullptr || record->noChildren || record->fetched) return 0;
  if (node == mTree->GetRoot()) {
    for (const char* name : {"VYR", "MEAS", mBuffer->ownHandle.c_str()}) {
      auto child = std::make_unique<CmdTreeNode>();
      child->shortForm = child->longForm = child->displayForm = name;
      AddNode(node, std::move(child));
    }
    record->fetched = true;
    return 0;
  }
  Dstring answer;
  if (int result = FrontdeskInst::Call(Dstring(GetCmdStringFromNode(node).c_str()), answer, conditions)) return result;
  std::vector<std::string> texts;
  if (int result = ChildTexts(answer, texts, conditions)) return result;
  for (const std::string& text : texts) {
    auto child = std::make_unique<CmdTreeNode>();
    ParseNodeStr(text, *child);
    AddNode(node, std::move(child));
    record->fetched = true;
  }
  return 0;
}

void DtecmdWinCmdTree::CmdTreeNfyNodeExpand(NDTViewNode* node) {
  const CmdTreeNode* record = Record(node);
  if (record == nullptr || record->noChildren || !node->IsExpanded()) return;
  ConditionList conditions;
  int result = 0;
  // The browser knows one level more than it shows: expand marks are right and leaves known.
  for (int i = 0; i < node->GetChildCount() && result == 0; ++i) {
    NDTViewNode* child = node->GetChild(i);
    result = AddChildrenOfNode(child, conditions);
    if (result == 0 && child->GetChildCount() == 0) Record(child)->noChildren = true;
  }
  if (mTree) mTree->Invalidate();
  if (result != 0 && result != -19) FrontdeskInst::ShowErrorDlg(conditions, result);
}

NDTViewNode* DtecmdWinCmdTree::FocusedNode() const {
  if (mTree == nullptr) return nullptr;
  const std::vector<NDTViewNode*> selected = mTree->GetSelectedNodes();
  return selected.empty() ? nullptr : selected.back();
}

void DtecmdWinCmdTree::FocusNode(NDTViewNode* node) {
  for (NDTViewNode* row : mTree->GetRows()) row->SetSelected(row == node);
  mTree->Invalidate();
}

int DtecmdWinCmdTree::IsChecked(const NDCBut* button) const { return button != nullptr && button->GetState() != 0; }

void DtecmdWinCmdTree::DisplayCmdString() {
  NDTViewNode* focus = FocusedNode();
  if (focus == nullptr || mCmd == nullptr) return;
  std::string text;
  bool first = true;
  for (NDTViewNode* node = focus; node != nullptr && node != mTree->GetRoot(); node = node->GetParent()) {
    const CmdTreeNode* record = Record(node);
    if (node == focus) {
      if (IsChecked(mArguments) && !record->inputs.empty()) text = " " + JoinedDescriptions(record->inputs) + text;
      if (record->query) text = "?" + text;
    }
    if (record->optional && !IsChecked(mOptionalNodes)) continue;
    std::string name = IsChecked(mLongForm) ? record->longForm : record->shortForm;
    if (record->suffix) name += "*";
    if (!first) name += ":";
    text = name + text;
    first = false;
  }
  mCmd->SetLabel(text.c_str());
  mCmd->Invalidate();
}

std::string DtecmdWinCmdTree::GetCmdText() const { return mCmd != nullptr ? mCmd->GetLabel() : ""; }

void DtecmdWinCmdTree::NfyInit() {
  NDWin::NfyInit();
  // Without a default printer there is nothing to print on.
  if (NDWgt* print = GetNamedWgt("PButPrint"); print != nullptr && NDGetProfileString("windows", "device", ",,,") == ",,,")
    print->Disable();
  ConditionList conditions;
  const std::pair<const char*, NDCBut*> checks[] = {
      {kLongFormKey, mLongForm}, {kOptionalNodesKey, mOptionalNodes}, {kArgumentsKey, mArguments}};
  for (const auto& [key, button] : checks) {
    int exists = 0;
    if (VYRSettingProfile::Exists(key, exists, conditions) != 0) return;
    unsigned long value = 0;
    if (exists != 0 && VYRSettingProfile::GetValue(key, value, conditions) != 0) return;
    if (exists != 0 && button != nullptr) button->SetState(value != 0);
  }
  if (mTree == nullptr) return;
  NDTViewNode* root = mTree->GetRoot();
  if (AddChildrenOfNode(root, conditions) != 0) return;
  CmdTreeNfyNodeExpand(root);
  if (mBuffer->handle.length() > 0) WalkTo(std::string(mBuffer->handle.c_str()) + ":" + mBuffer->command.c_str());
  DisplayCmdString();
}

void DtecmdWinCmdTree::WalkTo(const std::string& path) {
  NDTViewNode* current = mTree->GetRoot();
  bool queryMark = false;
  std::size_t pos = 0;
  while (current != nullptr) {
    std::string token;
    while (pos < path.size() && path[pos] != ':' && path[pos] != ' ' && path[pos] != '?') token += path[pos++];
    if (pos < path.size() && path[pos] == '?') queryMark = true;
    if (pos < path.size() && path[pos] == ':') ++pos;
    NDTViewNode* next = nullptr;
    // A token that names no child may name a child of an optional node.
    while (next == nullptr && current != nullptr) {
      NDTViewNode* candidate = nullptr;
      for (int i = 0; i < current->GetChildCount() && next == nullptr; ++i) {
        NDTViewNode* child = current->GetChild(i);
        const CmdTreeNode* record = Record(child);
        if (record->optional) candidate = child;
        if (!record->shortForm.empty() && StartsWithNoCase(token, record->shortForm) &&
            (!record->noChildren || record->query == queryMark))
          next = child;
      }
      if (next != nullptr || candidate == nullptr) break;
      if (!Record(candidate)->noChildren) {
        candidate->SetExpanded(1);
        CmdTreeNfyNodeExpand(candidate);
      }
      if (Record(candidate)->noChildren) return;
      current = candidate;
    }
    if (next == nullptr) return;
    if (!Record(next)->noChildren) {
      next->SetExpanded(1);
      CmdTreeNfyNodeExpand(next);
    }
    FocusNode(next);
    DisplayCmdString();
    mTree->ShowNode(next);
    if (Record(next)->noChildren) return;
    current = next;
  }
}

void DtecmdWinCmdTree::CmdTreeNfyNodeClick() { DisplayCmdString(); }

void DtecmdWinCmdTree::StoreCheck(const char* key, NDCBut* button) {
  ConditionList conditions;
  const int result = VYRSettingProfile::SetValue(key, static_cast<unsigned long>(IsChecked(button)), conditions);
  DisplayCmdString();
  if (result != 0 && result != -19) FrontdeskInst::ShowErrorDlg(conditions, result);
}

void DtecmdWinCmdTree::HitCButLongForm() { StoreCheck(kLongFormKey, mLongForm); }
void DtecmdWinCmdTree::HitCButOptionalNodes() { StoreCheck(kOptionalNodesKey, mOptionalNodes); }
void DtecmdWinCmdTree::HitCButArguments() { StoreCheck(kArgumentsKey, mArguments); }

void DtecmdWinCmdTree::ExpandAll(NDTViewNode* node) {
  for (int i = 0; i < node->GetChildCount(); ++i) {
    NDTViewNode* child = node->GetChild(i);
    if (child->GetChildCount() == 0) continue;
    child->SetExpanded(1);
    CmdTreeNfyNodeExpand(child);
    ExpandAll(child);
  }
}

void DtecmdWinCmdTree::HitPButExpandAll() {
  NDWaitCursor wait;
  ExpandAll(mTree->GetRoot());
}

void DtecmdWinCmdTree::HitPButCollapseAll() {
  NDWaitCursor wait;
  for (NDTViewNode* row : mTree->GetRows()) row->SetExpanded(0);
  mTree->Invalidate();
}

void DtecmdWinCmdTree::HitPButPrint() {
  NDWaitCursor wait;
  NDPrintJob job;
  if (job.BeginOnDefaultPrinter(GetLabel()) == 0) return;
  mTree->PrintRows(job);
  job.End();
}

void DtecmdWinCmdTree::HitPButCopy() { NDMsw::SetClipboardText(GetCmdText()); }

void DtecmdWinCmdTree::HitPButOk() {
  const std::string text = GetCmdText();
  const std::size_t colon = text.find(':');
  mBuffer->handle = text.substr(0, colon).c_str();
  mBuffer->command = colon == std::string::npos ? "" : text.substr(colon + 1).c_str();
  EndModal(mBuffer);
}

void DtecmdWinCmdTree::HitPButCancel() { EndModal(nullptr); }
