// helpeditor.h - the help table editor for help authors and the about box
#pragma once
#include "oikit/ndwin.h"

class NDLBox;
class NDRBut;
class NDSTEd;
class NDUrlHelp;

// Shows the running help object's table (name "  =  " value, in name order) and edits it;
// "PButSave" writes the table into the resource file and a resource script. At most one exists.
class HelpEditorWin : public NDWin {
public:
  ~HelpEditorWin() override;
  // Creates the editor on first use, then shows it; the library owns it until it ends.
  static HelpEditorWin* LoadShow();
  static HelpEditorWin* Self() { return self; }
  // Ends and deletes the editor (the help library's end).
  static void Close();
  void UpdateList();

  void NfyInit() override;

private:
  HelpEditorWin();
  NDUrlHelp* Help() const;
  // The entry of the selected focus row; -1 without one.
  int SelectedEntry() const;
  bool ShowsRaw() const;
  static int HitPButPasteResource(NDRes* source, int nfy, void* data);
  static int HitPButPasteTarget(NDRes* source, int nfy, void* data);
  static int HitPButAdd(NDRes* source, int nfy, void* data);
  static int HitPButDelete(NDRes* source, int nfy, void* data);
  static int HitPButNew(NDRes* source, int nfy, void* data);
  static int HitPButModify(NDRes* source, int nfy, void* data);
  static int HitRButShort(NDRes* source, int nfy, void* data);
  static int HitRButVYRKESSHELPDIR(NDRes* source, int nfy, void* data);
  static int HitPButSave(NDRes* source, int nfy, void* data);
  static int HitPButBrowse(NDRes* source, int nfy, void* data);
  static int LBoxListCellHighlightFocus(NDRes* source, int nfy, void* data);

  static HelpEditorWin* self;
  NDLBox* mList = nullptr;
  NDSTEd* mResource = nullptr;
  NDSTEd* mTarget = nullptr;
  NDRBut* mShort = nullptr;
  NDRBut* mFull = nullptr;
  NDSTEd* mFilename = nullptr;
  NDSTEd* mDatFile = nullptr;
};

// The about page of the help directory, shown modally.
class AboutQX38655Window : public NDWin {
public:
  // Runs the about box; always null.
  static void* LoadProcess();
  // The address the about box loads: "file:///", the help directory and "/about38605.htm".
  static std::string Address();

private:
  AboutQX38655Window();
  static int HitPButClose(NDRes* source, int nfy, void* data);
};
