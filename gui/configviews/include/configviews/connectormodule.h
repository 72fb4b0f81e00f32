// connectormodule.h - the pictures of modules with front-end connectors: a column of connector
// icons, their labels and connected marks, and the channel combination panel beside it
#pragma once

#include <type_traits>
#include <vector>

#include "configviews/cacrecords.h"
#include "configviews/vyrmodule.h"

class CCacPan;
class NDIArea;
class VyrConnParameters;

// What differs between the models: the panel's mode and configuration, whether connectors are
// asked for their species, and how far right of the labels the panel starts.
struct ConnectorModel {
  const char* className;
  CACMODE mode;
  CHANCONFMODE configuration;
  bool speciesQueries;
  short panelOffset;
};

class VyrConnectorModule : public VyrModule {
public:
  ~VyrConnectorModule() override;

  int GetConns(ConditionList& conditions) override;
  void SetFrontends() override;
  void ShowConnection(unsigned long connector, unsigned int show) override;
  unsigned long NfyGetMenuItemState(unsigned short item) override;
  unsigned int NfyItemHit(unsigned short item) override;
  // A press that no child handled drags all connectors of the picture into the scheme.
  void NfyMouseClick(NDEventRec* event) override;

  CCacPan* GetCacPanel() const { return mPanel; }
  const std::vector<VyrConnParameters*>& GetLabels() const { return mLabels; }
  const std::vector<NDIArea*>& GetConnectedMarks() const { return mMarks; }
  virtual const ConnectorModel& Model() const = 0;

protected:
  using VyrModule::VyrModule;

private:
  void Forget();
  int AddConnector(unsigned long number, int& offset, ConditionList& conditions);
  void Layout(int offset);

  std::vector<VyrConnParameters*> mLabels;
  std::vector<NDIArea*> mMarks;
  CCacPan* mPanel = nullptr;  // owned until it is added to the picture
  bool mPanelShown = false;
};

// One kit class per model, registered under the model's class name, on the behaviour of its kind
// (Logic declares Model(), returning the type of M).
template <class Logic, const auto& M>
class ModelPicture : public VyrKitClass<ModelPicture<Logic, M>, Logic> {
  friend class VyrKitClass<ModelPicture<Logic, M>, Logic>;
  using Kit = VyrKitClass<ModelPicture<Logic, M>, Logic>;

public:
  ModelPicture() : ModelPicture(Kit::Class(), nullptr) {}
  static void CppRegister() { Kit::RegisterAs(M.className, VyrModule::Class()); }
  static NDPFld OiFields[];
  const std::remove_cvref_t<decltype(M)>& Model() const override { return M; }

protected:
  ModelPicture(NDRClas* klass, const NDResConstruct* construct) : Kit(klass, construct) {}
};

template <class Logic, const auto& M>
NDPFld ModelPicture<Logic, M>::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};

// Registers the picture classes of every model with connectors or a clock.
void RegisterModelPictures();
