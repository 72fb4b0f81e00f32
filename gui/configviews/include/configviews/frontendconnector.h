// frontendconnector.h - the icon of one front-end connector in a module picture: its kind,
// species and whether it may be connected now
#pragma once

#include "basetypes/dstring.h"
#include "configviews/connectionquestions.h"
#include "oikit/ndwidgets.h"
#include "panelcore/portinfo.h"
#include "panelcore/vyrkitclass.h"

class ChanList;
class VyrConnParameters;

// The kind of front end behind a connector.
enum FECType : int {
  FECNone = 0,
  FECGenNorm = 1,
  FECGenMain = 2,
  FECGenAux = 3,
  FECAnaNorm = 4,
  FECAnaMain = 5,
  FECAnaAux = 6
};
// A connector that may be switched between electrical and optical.
constexpr CONNSPECIES CONN_SELECTABLE = static_cast<CONNSPECIES>(2);

// The connection questions are its protected members, as the module picture's.
class VyrFrontendConnector : public VyrKitClass<VyrFrontendConnector, NDIArea>, protected ConnectionQuestions {
  friend class VyrKitClass<VyrFrontendConnector, NDIArea>;

public:
  VyrFrontendConnector();
  static void CppRegister();
  static NDPFld OiFields[];

  // Stores the kind and shows its icon (connectable or not); other values show none.
  void SetFrontend(int frontend);
  FECType GetFrontend() const { return mFrontend; }
  void SetConnectable(unsigned int connectable);
  unsigned int GetConnectable() const { return mConnectable; }
  void SetSpecies(CONNSPECIES species) { mSpecies = species; }
  CONNSPECIES GetSpecies() const { return mSpecies; }
  // Optical connectors are drawn yellow.
  void SetSpeciesState(CONNSPECIES state);
  CONNSPECIES GetSpeciesState() const { return mSpeciesState; }
  void SetConnName(const Dstring& name) { mConnName = name; }
  const Dstring& GetConnName() const { return mConnName; }
  void SetParameters(VyrConnParameters* parameters) { mParameters = parameters; }
  VyrConnParameters* GetParameters() const { return mParameters; }

  // Whether the connector may join a port of the direction ("INPUT_PORT", "OUTPUT_PORT").
  unsigned IsConnectable(const Dstring& portDirection) const;
  void GetConnList(ChanList& list) const;

  void NfyMouseClick(NDEventRec* event) override;

protected:
  VyrFrontendConnector(NDRClas* klass, const NDResConstruct* construct);

private:
  void ShowIcon();

  NDRes* mIcons[14] = {};
  Dstring mConnName;
  FECType mFrontend = FECNone;
  CONNSPECIES mSpecies = CONN_ELECTRICAL;
  CONNSPECIES mSpeciesState = CONN_ELECTRICAL;
  unsigned int mConnectable = 0;
  VyrConnParameters* mParameters = nullptr;
};
