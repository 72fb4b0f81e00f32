// cmdtreewin.h - the command tree browser: the server's command trees in a tree view, each
// level asked with the list query the first time it is needed; the command chosen goes back to
// the command window. Opened modally from the command window's Browse button.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "basetypes/dstring.h"
#include "oikit/ndwin.h"

class ConditionList;
class NDCBut;
class NDTArea;
class NDTView;
class NDTViewNode;
struct CmdTreeNode;

// What the command window hands the browser and what OK gives back.
struct CmdTreeWinTransferBuffer {
  Dstring ownHandle;  // the third top-level node
  Dstring handle;     // in: where the browser opens; out: the command string before its first ":"
  Dstring command;    // in: the rest of that path; out: the command string after its first ":"
};

class DtecmdWinCmdTree : public NDWin {
public:
  explicit DtecmdWinCmdTree(CmdTreeWinTransferBuffer* buffer);
  ~DtecmdWinCmdTree() override;

  // Runs the browser modally: the buffer after OK, null after Cancel.
  static CmdTreeWinTransferBuffer* LoadProcess(CmdTreeWinTransferBuffer* buffer);

  // Reads the children of a tree node from the server once; 0 or the call's result.
  int AddChildrenOfNode(NDTViewNode* node, ConditionList& conditions);
  // The list query of a node: ":L" and the short form of every node down to it.
  std::string GetCmdStringFromNode(NDTViewNode* node) const;
  // Shows the command string of the focus node in "TAreaCmd".
  void DisplayCmdString();
  // Makes the node the only selected one.
  void FocusNode(NDTViewNode* node);
  // Expands the node and every node below it, asking the server level by level.
  void ExpandAll(NDTViewNode* node);

  virtual void HitPButOk();
  virtual void HitPButCancel();
  virtual void HitPButExpandAll();
  virtual void HitPButCollapseAll();
  virtual void HitCButLongForm();
  virtual void HitCButOptionalNodes();
  virtual void HitCButArguments();
  virtual void HitPButCopy();
  // Prints the tree's rows on the default printer.
  virtual void HitPButPrint();
  virtual void CmdTreeNfyNodeExpand(NDTViewNode* node);
  virtual void CmdTreeNfyNodeClick();
  void NfyInit() override;

  NDTView* GetTree() const { return mTree; }
  std::string GetCmdText() const;
  // The record of a node (the root's for the view's root).
  CmdTreeNode* Record(const NDTViewNode* node) const;

private:
  NDTViewNode* AddNode(NDTViewNode* parent, std::unique_ptr<CmdTreeNode> record);
  void WalkTo(const std::string& path);
  void StoreCheck(const char* key, NDCBut* button);
  int IsChecked(const NDCBut* button) const;
  NDTViewNode* FocusedNode() const;

  CmdTreeWinTransferBuffer* mBuffer;
  NDTView* mTree = nullptr;
  NDTArea* mCmd = nullptr;
  NDCBut* mLongForm = nullptr;
  NDCBut* mOptionalNodes = nullptr;
  NDCBut* mArguments = nullptr;
  // The records of the tree's nodes, the root's first; they live as long as the browser.
  std::vector<std::unique_ptr<CmdTreeNode>> mRecords;
};
