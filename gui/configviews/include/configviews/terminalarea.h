// terminalarea.h - the terminal areas of a port (one to four rows per terminal), the connector
// labels and connection lines of connected terminals, the highlighting of their connectors in
// the module pictures, and the terminal menus
#pragma once

#include <memory>
#include <vector>

#include "basetypes/dstring.h"
#include "panelcore/portinfo.h"
#include "panelcore/vyrtextlabel.h"
#include "panelcore/vyrwgt.h"

class ChanList;
class ConditionList;
class ConnLabelArea;
class Port;
class Terminal;
class VyrArrow;

class TerminalArea : public VyrKitClass<TerminalArea, VyrPanel> {
  friend class VyrKitClass<TerminalArea, VyrPanel>;

public:
  TerminalArea();
  ~TerminalArea() override;
  static void CppRegister();
  static NDPFld OiFields[];

  virtual int GetInfo(ConditionList& conditions);
  virtual int GetConnection(ConditionList& conditions);
  virtual Dstring GetPopupTitleFormat() const;
  int RenameTerminal(ConditionList& conditions);
  int ConnectToConn(ConditionList& conditions);
  // Drags the terminal with the left button: moves it within its port or connects it to the
  // connector it is dropped on. 0 or the failing command's result.
  int MouseClickAction(ConditionList& conditions);

  void SetTermSuffix(unsigned long suffix) { mSuffix = suffix; }
  unsigned long GetTermSuffix() const { return mSuffix; }
  Port* GetPort() const;
  unsigned long GetPortSuffix() const;
  const char* GetPortClass() const;
  Dstring GetPortType() const;
  CACEnum GetCACMode() const { return mCacMode; }
  void SetCACMode(CACEnum mode) { mCacMode = mode; }
  const std::vector<Terminal*>& GetRows() const { return mRows; }
  ConnLabelArea* GetConnLabelArea() const { return mLabels; }
  const std::vector<VyrArrow*>& GetLines() const { return mLines; }
  // The connectors highlighted last, as pin texts.
  std::vector<Dstring> GetHighlighted() const;

  void NfyEnd() override;
  void NfyMouseMove(NDEventRec* event) override;
  void NfyMouseOut() override;
  void NfyMouseClick(NDEventRec* event) override;
  void NfyPopupMenuUpdate() override;
  unsigned long NfyGetMenuItemState(unsigned short item) override;
  unsigned int NfyItemHit(unsigned short item) override;
  void EndTip() override;

protected:
  TerminalArea(NDRClas* klass, const NDResConstruct* construct);

private:
  // Whether the terminal has connectors; a failing query gives its result.
  int Connected(bool& connected, ConditionList& conditions) const;
  void Highlight(ChanList& connectors, unsigned int show) const;
  void RemoveConnectionParts();
  int MoveTerminal(ConditionList& conditions);

  unsigned long mSuffix = 0;
  ConnLabelArea* mLabels = nullptr;
  std::vector<VyrArrow*> mLines;
  std::vector<Terminal*> mRows;
  CACEnum mCacMode = CACOther;
  std::unique_ptr<ChanList> mHighlighted;
};

// One row of a terminal area: menus, clicks and tips are the area's.
class Terminal : public VyrKitClass<Terminal, VyrTextLabel> {
  friend class VyrKitClass<Terminal, VyrTextLabel>;

public:
  Terminal();
  static void CppRegister();
  static NDPFld OiFields[];
  void NfyPopupMenuUpdate() override;
  unsigned long NfyGetMenuItemState(unsigned short item) override;
  unsigned int NfyItemHit(unsigned short item) override;
  void EndTip() override;
  // The row shows its tip, and the area highlights its connectors.
  void NfyMouseMove(NDEventRec* event) override;
  // A press on the row's tip window drags the terminal, as a press on the row does.
  void NfyTipMouseClick() override;

protected:
  Terminal(NDRClas* klass, const NDResConstruct* construct);

private:
  TerminalArea* Area() const;
};

// The labels of a connected terminal's connectors, left of the scheme.
class ConnLabelArea : public VyrKitClass<ConnLabelArea, VyrPanel> {
  friend class VyrKitClass<ConnLabelArea, VyrPanel>;

public:
  ConnLabelArea();
  static void CppRegister();
  static NDPFld OiFields[];

  void SetTerminalArea(TerminalArea* area) { mTermArea = area; }
  TerminalArea* GetTerminalArea() const { return mTermArea; }
  int GetInfo(ChanList& connectors, ConditionList& conditions);
  unsigned long GetNumLabels() const { return mLabels.size(); }
  const char* GetLabelText(unsigned long index) const;
  void NfyEnd() override;
  // Dragging the labels onto the module pictures disconnects the terminal.
  void NfyMouseClick(NDEventRec* event) override;

protected:
  ConnLabelArea(NDRClas* klass, const NDResConstruct* construct);

private:
  TerminalArea* mTermArea = nullptr;
  std::vector<VyrTArea*> mLabels;
};

class ConnLabel : public VyrKitClass<ConnLabel, VyrTArea> {
  friend class VyrKitClass<ConnLabel, VyrTArea>;

public:
  ConnLabel();
  static void CppRegister();
  static NDPFld OiFields[];

protected:
  ConnLabel(NDRClas* klass, const NDResConstruct* construct);
};

// "C%d M%d C%d" of a seven-digit pin text.
Dstring ConnectorLabel(const Dstring& pin);
// The row texts of a terminal with rows rows: "3: name", or "3a:name", "3b:", ...
std::vector<Dstring> TerminalRowTexts(unsigned long suffix, const Dstring& name, int rows);
