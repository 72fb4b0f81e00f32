// cmdwin.h - the command window: SCPI commands typed with a prefix and a handle, sent under the
// window's own application handle (or VYR, MEAS), their answers in the output pane, every
// executed command in the command line's history, and command sessions (*.dcs) saved from the
// pane and replayed; the Edit commands and the right-click menu cut, copy and paste in the
// command line and the output pane. Opened as "dtecmd.CmdWin".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "basetypes/dstring.h"
#include "mainwin/mdichild.h"
#include "panelcore/smallrecords.h"

class InstanceInfo;
class NDCBox;
class NDMLTEd;
class NDPBut;
class NDTArea;
class NDWgt;

class DtecmdCmdWin : public MDIChild {
public:
  // The Edit commands the window answers.
  static constexpr unsigned short kItemCut = 201;
  static constexpr unsigned short kItemCopy = 202;
  static constexpr unsigned short kItemPaste = 203;

  DtecmdCmdWin(const char* module = "dtecmd", const char* name = "CmdWin");
  ~DtecmdCmdWin() override;

  static NDWin* LoadProc(InstanceInfo* key);
  // Gives the window registry the load procedure.
  static void Register();

  // Sends one command and shows it with its answer; the result of the call.
  int EnterCmdLine(const Dstring& prefix, const Dstring& handle, const Dstring& command);
  // Sends the edit line.
  int EnterCmdLine();
  // The edit line takes the prefix, handle and command texts.
  void UpdateCmdLine();
  // The command line keeps its first line only.
  void CleanupCmdLine();
  void NewSession();
  // The dialogs ask for the file; the file forms do the work.
  void SaveSession();
  void OpenSession();
  // 0, or -1 when the file could not be written ("Can't open " shown).
  int SaveSessionTo(const std::string& path);
  int ReplaySession(const std::string& path);

  // Runs the command tree browser; its command replaces handle and command line.
  virtual void HitPButBrowse();
  virtual void HitPButExec();
  virtual void HitPButNewSession();
  virtual void HitPButOpenSession();
  virtual void HitPButSaveSession();
  virtual void EltSelectedCmdLine();
  // A prefix or handle chosen from its box goes into the edit line.
  virtual void EltSelectedCBoxPrefix();
  virtual void EltSelectedCBoxHandle();
  // Every key the command line's editor gets: Return and Enter send the edit line; any other
  // key has the editor's own effect, which the edit line then mirrors. 1 when the key is used.
  virtual int ValidateKeyChar(NDEventRec* event);
  // The command line's editor lost the focus: the edit line takes its texts first.
  virtual void NfyFocusLostTEdCmdLine();
  // Keys in the accelerator pass of the command line's combo box and of its editor: Home and End
  // put the insertion point at the line's start or end (1: the key is used) while the line has
  // the focus; either way the line keeps its first line only.
  virtual int NfyKeyAccelCBoxCmdLine(NDEventRec* event);
  virtual int NfyKeyAccelTEdCBoxCmdLine(NDEventRec* event);
  // The main window's tools follow the focus of the command line and the output pane.
  virtual void FocusLost();
  virtual void FocusGained();
  // Cut, Copy and Paste: enabled or disabled by the focus; other items to the base.
  int NfyGetMenuItemState(unsigned short id) override;
  int NfyItemHit(unsigned short id) override;
  void NfyInit() override;
  void NfyEnd() override;
  // The right button over the command line or the output pane focuses it and opens the Edit menu.
  void NfyMouseClick(NDEventRec* event) override;

  const Dstring& GetOwnHandle() const { return mOwnHandle; }
  std::string GetOutput() const;
  std::size_t GetHistoryCount() const { return mHistory.size(); }
  const CmdHistoryEntry& GetHistory(std::size_t index) const { return *mHistory[index]; }
  NDCBox* GetCmdLine() const { return mCmdLine; }
  NDCBox* GetPrefixBox() const { return mPrefix; }
  NDCBox* GetHandleBox() const { return mHandle; }
  NDMLTEd* GetOutputPane() const { return mCmdStack; }

  static int _HitPButBrowse(NDRes* source, int nfy, void* data);
  static int _HitPButExec(NDRes* source, int nfy, void* data);
  static int _HitPButNewSession(NDRes* source, int nfy, void* data);
  static int _HitPButOpenSession(NDRes* source, int nfy, void* data);
  static int _HitPButSaveSession(NDRes* source, int nfy, void* data);
  static int _EltSelectedCmdLine(NDRes* source, int nfy, void* data);
  static int _ValidateKeyChar(NDRes* source, int nfy, void* data);
  static int _FocusLost(NDRes* source, int nfy, void* data);
  static int _FocusGained(NDRes* source, int nfy, void* data);
  static int _NfyFocusLostTEdCmdLine(NDRes* source, int nfy, void* data);
  static int _NfyKeyAccelCBoxCmdLine(NDRes* source, int nfy, void* data);
  static int _NfyKeyAccelTEdCBoxCmdLine(NDRes* source, int nfy, void* data);
  static int _EltSelectedCBoxPrefix(NDRes* source, int nfy, void* data);
  static int _EltSelectedCBoxHandle(NDRes* source, int nfy, void* data);

private:
  // The command line's editor text.
  std::string CommandText() const;
  void SetCommandText(const std::string& text);
  void AppendEditLine(const Dstring& prefix, const Dstring& handle);
  void ShowBox(const char* format, const std::string& command);
  // The focus reports of the output pane go to FocusGained and FocusLost.
  void BindFocus(NDWgt* widget);
  // Whether the command line's editor has the focus.
  bool LineHasFocus() const;
  bool PaneHasFocus() const;
  void ApplyUserLevel();

  NDCBox* mCmdLine = nullptr;
  NDMLTEd* mCmdStack = nullptr;
  NDCBox* mPrefix = nullptr;
  NDCBox* mHandle = nullptr;
  std::vector<std::unique_ptr<CmdHistoryEntry>> mHistory;
  Dstring mOwnHandle;
  // Set while the editor handles a key that ValidateKeyChar passed to it.
  int mInKey = 0;
};
