// cacedit.h - the channel combination editors: the output combination editor and the channel
// configuration editor, modal windows with the module's connector list beside a combination panel
#pragma once

#include <vector>

#include "configviews/cacrecords.h"
#include "oikit/ndwin.h"

class CCacPan;
class ConditionList;
class NDTArea;
class VyrFrontendConnector;

// What both editors share: the panel, the connector list and its layout, the close button.
class CacEditorWin : public NDWin {
public:
  CacEditorWin(const char* name, unsigned long clockGroup, unsigned long module, unsigned long closeNotice);
  ~CacEditorWin() override;

  // Every listed connector's icon takes its connectable state from the panel.
  void SetFrontends();
  CCacPan* GetPanel() const { return mPanel; }
  const std::vector<VyrFrontendConnector*>& GetIcons() const { return mIcons; }
  const std::vector<NDTArea*>& GetChannelLabels() const { return mChannelLabels; }
  const std::vector<NDTArea*>& GetConnectorNames() const { return mConnectorNames; }

  void NfyEnd() override;

protected:
  // Creates the panel and reads the module's connectors into it; false when that failed.
  bool CreatePanel(CHANCONFMODE configuration, ConditionList& conditions);
  // Sets the data-source base name of the record's connector on the buttons, in order; false at
  // the first failure.
  bool BindButtons(unsigned long record, std::initializer_list<const char*> buttons, ConditionList& conditions);
  // The connector list below top, the panel beside it, the close button and the window height.
  void LayOut(int top);
  // The icon kind of a record.
  virtual int IconKind(const CacRecord& record) const = 0;

  unsigned long mClockGroup;
  unsigned long mModule;

private:
  static int HitPButClose(NDRes* source, int nfy, void* data);

  unsigned long mCloseNotice;
  CCacPan* mPanel = nullptr;
  std::vector<NDTArea*> mConnectorNames;
  std::vector<VyrFrontendConnector*> mIcons;
  std::vector<NDTArea*> mChannelLabels;
};

class CacEditorCacEdit : public CacEditorWin {
public:
  CacEditorCacEdit(unsigned long clockGroup, unsigned long module);
  // Runs the editor modally; 0 when it was closed.
  static unsigned LoadProcess(unsigned long clockGroup, unsigned long module);
  void NfyInit() override;

protected:
  int IconKind(const CacRecord& record) const override;

private:
  void DisableButtons();
};

class CacEditorComcEdit : public CacEditorWin {
public:
  CacEditorComcEdit(unsigned long clockGroup, unsigned long module);
  void NfyInit() override;

protected:
  int IconKind(const CacRecord& record) const override;
};

// Opens the editor of the configuration modally (the panel's editor command).
int OpenCombinationEditor(CHANCONFMODE configuration, unsigned long clockGroup, unsigned long module);
