// qzComponentModel.h - the shape every component's model shares: its parts made in one order
// (data, platform wrapper, measurement manager, setup, run state, export settings, attributes,
// copied data), their getters, the run-state answers, the parts' persistence and the clipboard
#pragma once

#include <cstdint>
#include <list>
#include <optional>

#include "qzframework/qzExportMgr.h"
#include "qzframework/qzMeasModelBase.h"
#include "qzframework/qzPlugNPlayState.h"
#include "qzframework/qzWindowlessSetupHost.h"

namespace NqzModelParts {

// The part types a component's model is made of, whether a copy empties the clipboard first and
// whether a paste with nothing of the model's format on the clipboard fails (else it does nothing).
template <class DataMgrT, class PlugNPlayT, class MeasMgrT, class SetupT, class AttributesT,
          bool EmptyClipboardFirst = false, bool NothingToPasteFails = true>
struct Types {
  using DataMgr = DataMgrT;
  using PlugNPlay = PlugNPlayT;
  using MeasMgr = MeasMgrT;
  using Setup = SetupT;
  using Attributes = AttributesT;
  static constexpr bool kEmptyClipboardFirst = EmptyClipboardFirst;
  static constexpr bool kNothingToPasteFails = NothingToPasteFails;
};

// A component's parts of the PartTypes (a Types), built in this order and destroyed in reverse:
// the copied data first, the data manager last.
template <class PartTypes>
struct Pack {
  template <class Model, class... Calls>
  explicit Pack(Model& model, const Calls&... calls) : plug(&model, calls...), measMgr(model, plug), setup(model) {}

  typename PartTypes::DataMgr dataMgr;
  typename PartTypes::PlugNPlay plug;
  typename PartTypes::MeasMgr measMgr;
  typename PartTypes::Setup setup;
  CqzPlugNPlayState runState;
  CqzExportMgr exportMgr;
  typename PartTypes::Attributes attributes;
  std::list<typename PartTypes::DataMgr> copied;
};

template <class Mgr, class Attributes>
struct Parts;

}  // namespace NqzModelParts

// Model derives from this and gives kSetupTag (the setup's tag in the stream) and
// kClipboardFormat; Types is an NqzModelParts::Types. Model builds the parts in
// its constructor (MakeParts) and lets them go in its destructor (ReleaseParts), while it is
// whole; it may hide OnInitalize, OnFinalize and AfterLoad (befriending this class). The
// persistence and clipboard members are in qzComponentModelImpl.h, instantiated once by the
// component.
template <class Model, class Types, class PartsPack = NqzModelParts::Pack<Types>>
class CqzComponentModel_t : public CqzMeasModelBase, public CqzWindowlessSetupHost {
 public:
  using DataMgr = typename Types::DataMgr;
  using PlugNPlay = typename Types::PlugNPlay;
  using MeasMgr = typename Types::MeasMgr;
  using Setup = typename Types::Setup;
  using Attributes = typename Types::Attributes;

  CqzComponentModel_t(const char* loggerName, std::int32_t helpId) : CqzMeasModelBase(loggerName) {
    SetDefaultHelpId(helpId);
  }

  // The model's byte, then setup, data, export settings and attributes as tagged items, then the
  // copied data sets with their count.
  HRESULT PersistLoad(IStream* stream, std::int32_t version) override;
  HRESULT PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) override;
  // Wires the parts behind the gatekeeper (the model's own steps first) and delivers what
  // waited since construction.
  void Initalize();
  void Finalize();

  DataMgr& GetDataMgr() { return parts_->dataMgr; }
  PlugNPlay& GetPlugNPlay() { return parts_->plug; }
  MeasMgr& GetMeasMgr() { return parts_->measMgr; }
  Setup& GetSetup() { return parts_->setup; }
  CqzPlugNPlayState& GetPlugNPlayState() { return parts_->runState; }
  CqzExportMgr& GetExportMgr() { return parts_->exportMgr; }
  Attributes& GetAttributes() { return parts_->attributes; }
  const Attributes& GetAttributes() const { return parts_->attributes; }
  CqzMeasModelAttributesBase& GetMeasAttributes() override { return parts_->attributes; }
  std::list<DataMgr>& GetCopiedData() { return parts_->copied; }

  bool IsIdle() override { return parts_->runState.IsIdle(); }
  bool CanShowProperties() override { return IsIdle(); }
  IUnknown* GetControlUnknown() override { return control_; }
  // Where the control stores itself (not owned).
  IUnknown** GetControlSlot() { return &control_; }
  bool HasMeasuredData() override { return parts_->dataMgr.HasData(); }
  // The factory of the graph window that the graph's library gives the component's controls;
  // none until it does, and then the drawing window draws nothing.
  static void SetGraphFactory(IqzGLDrawGraphSupportFactory* factory);
  IqzGLDrawGraphSupportFactory* GetGraphFactory() override;

  // Copy and paste of the marked data under kClipboardFormat; copying does nothing while a
  // measurement runs.
  bool CanCopyData() override { return IsIdle(); }
  bool CanPasteData() override;
  bool HasCopiedData() const override { return !parts_->copied.empty(); }
  HRESULT CopyDataToClipboard() override;
  // Marks everything of every data set, then copies.
  HRESULT CopyAllToClipboard();
  // Appends the clipboard's data sets to the copied ones.
  HRESULT PasteData() override;
  HRESULT ClearCopiedData() override;
  // Reads entries (byte 1, data set item) until a byte 0; a failing entry is dropped again.
  HRESULT ReadCopiedData(IStream* stream);

  // What the setup and the measurement manager need.
  using CqzMeasModelBase::LockUpdates;
  void LockUpdates() { LockUpdates(true); }
  void UnlockUpdates() { LockUpdates(false); }
  bool IsSilent() const { return GetSilentMode(); }

 protected:
  template <class... Calls>
  void MakeParts(const Calls&... calls) {
    parts_.emplace(static_cast<Model&>(*this), calls...);
    parts_->dataMgr.SetModel(&static_cast<Model&>(*this));
  }
  // Ports and terminals first, while the attributes they observe still exist.
  void ReleaseParts() {
    parts_->copied.clear();
    parts_->dataMgr.RemoveAll();
    parts_.reset();
  }
  PartsPack& Parts() { return *parts_; }
  const PartsPack& Parts() const { return *parts_; }

  // The model's steps before the data manager's initialisation and before its finalisation.
  void OnInitalize() {}
  void OnFinalize() {}
  // After a load while connected: the instrument takes each terminal's own involvement and is
  // asked whether its port list still holds.
  HRESULT AfterLoad();
  NqzModelParts::Parts<DataMgr, Attributes> StreamParts();

 private:
  Model& Self() { return static_cast<Model&>(*this); }

  IUnknown* control_ = nullptr;
  std::optional<PartsPack> parts_;
};
