// qzComponentModelImpl.h - the shared model's persistence, initialisation and clipboard; a
// component includes it in one source and instantiates its model's base there
#pragma once

#include <atomic>

#include "qzframework/model/qzComponentModel.h"
#include "qzframework/persist/qzCopiedData.h"
#include "qzframework/persist/qzModelParts.h"

template <class Model, class Types, class PartsPack>
NqzModelParts::Parts<typename Types::DataMgr, typename Types::Attributes>
CqzComponentModel_t<Model, Types, PartsPack>::StreamParts() {
  return {parts_->setup,      Model::kSetupTag,       parts_->dataMgr, parts_->exportMgr,
          parts_->attributes, Attributes::kClassName, parts_->copied};
}

template <class Model, class Types, class PartsPack>
HRESULT CqzComponentModel_t<Model, Types, PartsPack>::PersistSave(IStream* stream, BOOL clearDirty,
                                                                  std::int32_t version) {
  return PersistSaveWithParts(stream, clearDirty, version,
                              [&] { return NqzModelParts::Save(stream, clearDirty, version, StreamParts()); });
}

template <class Model, class Types, class PartsPack>
HRESULT CqzComponentModel_t<Model, Types, PartsPack>::PersistLoad(IStream* stream, std::int32_t version) {
  return PersistLoadWithParts(
      stream, version, [&] { return NqzModelParts::Load(Self(), stream, version, StreamParts()); },
      [&] { return Self().AfterLoad(); });
}

namespace NqzModelParts {

// One per component model; the graph's library sets it while controls may read it.
template <class Model>
std::atomic<IqzGLDrawGraphSupportFactory*>& GraphFactoryOf() {
  static std::atomic<IqzGLDrawGraphSupportFactory*> factory{nullptr};
  return factory;
}

}  // namespace NqzModelParts

template <class Model, class Types, class PartsPack>
void CqzComponentModel_t<Model, Types, PartsPack>::SetGraphFactory(IqzGLDrawGraphSupportFactory* factory) {
  NqzModelParts::GraphFactoryOf<Model>() = factory;
}

template <class Model, class Types, class PartsPack>
IqzGLDrawGraphSupportFactory* CqzComponentModel_t<Model, Types, PartsPack>::GetGraphFactory() {
  return NqzModelParts::GraphFactoryOf<Model>();
}

template <class Model, class Types, class PartsPack>
HRESULT CqzComponentModel_t<Model, Types, PartsPack>::AfterLoad() {
  return NqzModelParts::SyncAfterLoad(Self());
}

template <class Model, class Types, class PartsPack>
void CqzComponentModel_t<Model, Types, PartsPack>::Initalize() {
  GateModelSubjects();
  Self().OnInitalize();
  parts_->dataMgr.Initalize();
  LockUpdates(false);
}

template <class Model, class Types, class PartsPack>
void CqzComponentModel_t<Model, Types, PartsPack>::Finalize() {
  Self().OnFinalize();
  parts_->dataMgr.Finalize();
  for (DataMgr& copied : parts_->copied) copied.Finalize();
}

template <class Model, class Types, class PartsPack>
bool CqzComponentModel_t<Model, Types, PartsPack>::CanPasteData() {
  return NqzCopiedData::IsOnClipboard(NqzCopiedData::Format(Model::kClipboardFormat));
}

template <class Model, class Types, class PartsPack>
HRESULT CqzComponentModel_t<Model, Types, PartsPack>::CopyDataToClipboard() {
  return NqzCopiedData::Copy(Self(), parts_->dataMgr, parts_->copied, Model::kClipboardFormat,
                             Types::kEmptyClipboardFirst);
}

template <class Model, class Types, class PartsPack>
HRESULT CqzComponentModel_t<Model, Types, PartsPack>::CopyAllToClipboard() {
  parts_->dataMgr.MarkAllForCopy();
  for (DataMgr& copied : parts_->copied) copied.MarkAllForCopy();
  return CopyDataToClipboard();
}

template <class Model, class Types, class PartsPack>
HRESULT CqzComponentModel_t<Model, Types, PartsPack>::PasteData() {
  return NqzCopiedData::Paste(Self(), parts_->copied, Model::kClipboardFormat, Types::kNothingToPasteFails);
}

template <class Model, class Types, class PartsPack>
HRESULT CqzComponentModel_t<Model, Types, PartsPack>::ClearCopiedData() {
  return NqzCopiedData::Clear(Self(), parts_->copied);
}

template <class Model, class Types, class PartsPack>
HRESULT CqzComponentModel_t<Model, Types, PartsPack>::ReadCopiedData(IStream* stream) {
  return NqzCopiedData::Read(Self(), stream, parts_->copied);
}
