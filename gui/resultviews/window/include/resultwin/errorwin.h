// errorwin.h - the error list window: the conditions of the last refused parameter write, one
// row each, following every change of the error manager; the reset button resets the transfer
// engine (which empties the list). At most one, opened as "error.ErrorWin".
#pragma once

#include <memory>
#include <vector>

#include "mainwin/mdichild.h"

class ConditionList;
class ErrorListEntry;
class InstanceInfo;
class NDPBut;
class NDSb;
class VyrDs;

class ErrorErrorWin : public MDIChild {
public:
  ErrorErrorWin(const char* module = "error", const char* name = "ErrorWin");
  ~ErrorErrorWin() override;

  static NDWin* LoadProc(InstanceInfo* key);
  // Gives the window registry the load procedure.
  static void Register();

  virtual void HitPButClose();
  virtual void HitPButResetErrors();
  virtual int NfyViewErrorDataUpdated(ConditionList& conditions);
  void NfyInit() override;
  void NfyEnd() override;
  void NfyResize() override;

  // Rebuilds the rows from the error manager's list.
  void Refresh();
  int GetRowCount() const { return int(mRows.size()); }
  NDPanel* GetRow(int index) const;
  // The bottom of the last row: the first row's y, the rows' heights and the gaps between.
  int GetExtentHeight() const { return mExtentHeight; }
  NDPBut* GetResetButton() const { return mResetErrors; }

  static int _HitPButClose(NDRes* source, int nfy, void* window);
  static int _HitPButResetErrors(NDRes* source, int nfy, void* window);
  static int _NfyViewErrorDataUpdated(VyrDs* source, void* window, ConditionList& conditions);
  static int _Scroll(NDRes* source, int nfy, void* window);

private:
  void DeleteRows();
  // Places the rows at the scroll bar's position.
  void PlaceRows();
  static void NotifyErrorViews();

  NDPanel* mList = nullptr;
  NDPanel* mTemplate = nullptr;
  NDSb* mScroll = nullptr;
  NDPBut* mClose = nullptr;
  NDPBut* mResetErrors = nullptr;
  std::vector<std::unique_ptr<ErrorListEntry>> mRows;
  std::vector<int> mRowY;
  int mExtentHeight = 0;
  bool mRegistered = false;
};
