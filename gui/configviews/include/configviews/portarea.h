// portarea.h - the port areas of a scheme (one per port class) and their ports: title lines,
// terminal areas, the "Generator"/"Analyzer" labels, and the menus that add, delete, rename and
// disconnect ports and terminals
#pragma once

#include <vector>

#include "basetypes/dstring.h"
#include "panelcore/portinfo.h"
#include "panelcore/vyrtextlabel.h"
#include "panelcore/vyrwgt.h"

class ChanList;
class ConditionList;
class NDIArea;
class NDTArea;
class Port;
class SchemeArea;
class TerminalArea;

// The outcome of a terminal drag: nothing, a move by an offset, a connection.
enum MoveConnectEnum { MoveConnectNothing = 0, MoveConnectMove = 1, MoveConnectConnect = 2 };

class PortArea : public VyrKitClass<PortArea, VyrPanel> {
  friend class VyrKitClass<PortArea, VyrPanel>;

public:
  PortArea();
  static void CppRegister();
  static NDPFld OiFields[];

  virtual int GetInfo(ConditionList& conditions);
  virtual int GetConnection(ConditionList& conditions);
  // "PDAT", "PPUL"; null for an unknown class.
  virtual const char* GetPortClass() const { return nullptr; }
  // "Data", "Pulse"; null for an unknown class.
  virtual const char* GetPortClassName() const { return nullptr; }
  const std::vector<Port*>& GetPorts() const { return mPorts; }

  unsigned long NfyGetMenuItemState(unsigned short item) override;
  unsigned int NfyItemHit(unsigned short item) override;
  void NfyMouseClick(NDEventRec* event) override;

protected:
  PortArea(NDRClas* klass, const NDResConstruct* construct);

private:
  int AddPort(const char* type, ConditionList& conditions);
  Port* FocusedPort() const;
  std::vector<Port*> mPorts;
};

class DataPortArea : public VyrKitClass<DataPortArea, PortArea> {
  friend class VyrKitClass<DataPortArea, PortArea>;

public:
  DataPortArea();
  static void CppRegister();
  static NDPFld OiFields[];
  const char* GetPortClass() const override { return "PDAT"; }
  const char* GetPortClassName() const override { return "Data"; }

protected:
  DataPortArea(NDRClas* klass, const NDResConstruct* construct);
};

class PulsePortArea : public VyrKitClass<PulsePortArea, PortArea> {
  friend class VyrKitClass<PulsePortArea, PortArea>;

public:
  PulsePortArea();
  static void CppRegister();
  static NDPFld OiFields[];
  const char* GetPortClass() const override { return "PPUL"; }
  const char* GetPortClassName() const override { return "Pulse"; }

protected:
  PulsePortArea(NDRClas* klass, const NDResConstruct* construct);
};

class UnknownPortArea : public VyrKitClass<UnknownPortArea, PortArea> {
  friend class VyrKitClass<UnknownPortArea, PortArea>;

public:
  UnknownPortArea();
  static void CppRegister();
  static NDPFld OiFields[];

protected:
  UnknownPortArea(NDRClas* klass, const NDResConstruct* construct);
};

// The title line of a port or a port area: its menus are those of its parent panel.
class GenericLabel : public VyrKitClass<GenericLabel, VyrTextLabel> {
  friend class VyrKitClass<GenericLabel, VyrTextLabel>;

public:
  GenericLabel();
  static void CppRegister();
  static NDPFld OiFields[];
  void NfyPopupMenuUpdate() override;
  unsigned long NfyGetMenuItemState(unsigned short item) override;
  unsigned int NfyItemHit(unsigned short item) override;

protected:
  GenericLabel(NDRClas* klass, const NDResConstruct* construct);
};

class Port : public VyrKitClass<Port, VyrPanel> {
  friend class VyrKitClass<Port, VyrPanel>;

public:
  Port();
  static void CppRegister();
  static NDPFld OiFields[];

  const char* GetPortClass() const;
  const char* GetPortClassName() const;
  // The title of the port's popup menu, one %s for the (shortened) port name.
  virtual Dstring GetPopupTitleFormat() const { return ""; }
  virtual int GetInfo(ConditionList& conditions);
  virtual int GetConnection(ConditionList& conditions);
  int RenamePort(ConditionList& conditions);

  void SetPortSuffix(unsigned long suffix) { mSuffix = suffix; }
  unsigned long GetPortSuffix() const { return mSuffix; }
  const Dstring& GetPortType() const { return mType; }
  void SetPortType(const Dstring& type) { mType = type; }
  CONNSPECIES GetPortSpecies() const { return mSpecies; }
  void SetPortSpecies(CONNSPECIES species) { mSpecies = species; }
  unsigned long GetNumTerms() const { return mTermAreas.size(); }
  TerminalArea* GetTermArea(unsigned long index) const { return mTermAreas.at(index); }
  GenericLabel* GetTitle() const { return mTitle; }
  NDTArea* GetPortLabel() const { return mPortLabel; }
  NDIArea* GetOpticalIcon() const { return mOpticalIcon; }

  void NfyPopupMenuUpdate() override;
  unsigned long NfyGetMenuItemState(unsigned short item) override;
  unsigned int NfyItemHit(unsigned short item) override;
  void NfyMouseClick(NDEventRec* event) override;
  void NfyEnd() override;

  // Tracks a drag of the terminal with that suffix until the release; changes nothing. A move
  // gives the offset, a drop on a connector that accepts the terminal gives its channel list.
  virtual MoveConnectEnum MoveConnectTerminal(const char* portClass, unsigned long port, unsigned long term,
                                              long& offset, ChanList& connectors);

protected:
  Port(NDRClas* klass, const NDResConstruct* construct);

private:
  // Whether a terminal of the port is connected; a failing query gives its result.
  int AnyTerminalConnected(bool& connected, ConditionList& conditions) const;
  TerminalArea* FocusedTermArea() const;
  void RemoveConnectionParts();
  int AddTerminal(ConditionList& conditions);

  std::vector<TerminalArea*> mTermAreas;
  unsigned long mSuffix = 0;
  Dstring mType;
  CONNSPECIES mSpecies = CONN_ELECTRICAL;
  GenericLabel* mTitle = nullptr;
  NDTArea* mPortLabel = nullptr;
  NDIArea* mOpticalIcon = nullptr;
};

class DataPort : public VyrKitClass<DataPort, Port> {
  friend class VyrKitClass<DataPort, Port>;

public:
  DataPort();
  static void CppRegister();
  static NDPFld OiFields[];
  Dstring GetPopupTitleFormat() const override;

protected:
  DataPort(NDRClas* klass, const NDResConstruct* construct);
};

class PulsePort : public VyrKitClass<PulsePort, Port> {
  friend class VyrKitClass<PulsePort, Port>;

public:
  PulsePort();
  static void CppRegister();
  static NDPFld OiFields[];
  Dstring GetPopupTitleFormat() const override;

protected:
  PulsePort(NDRClas* klass, const NDResConstruct* construct);
};

class UnknownPort : public VyrKitClass<UnknownPort, Port> {
  friend class VyrKitClass<UnknownPort, Port>;

public:
  UnknownPort();
  static void CppRegister();
  static NDPFld OiFields[];

protected:
  UnknownPort(NDRClas* klass, const NDResConstruct* construct);
};

// The popup title of a port: the format with the name cut to its first and last 8 characters
// around "..." when it is longer than 19.
Dstring PortPopupTitle(const Dstring& format, const Dstring& name);
