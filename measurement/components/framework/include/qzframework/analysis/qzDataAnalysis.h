// qzDataAnalysis.h - the interface through which views and the data manager treat a
// component's ports and terminals alike, and the templates that implement its
// component-independent part: identity, flags, update counters and the base record
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "com/comtypes.h"
#include "qzPopupMenu.h"
#include "qzSubject.h"
#include "qzTraceFunctors.h"
#include "winlite/menuitem.h"
#include "qzframework/qzMeasModelBase.h"
#include "qzframework/persist/qzStreamFields.h"

struct IStream;

class IqzDataAnalysisBase {
 public:
  virtual HRESULT PersistLoad(IStream* stream, std::int32_t version) = 0;
  virtual HRESULT PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) = 0;
  virtual ~IqzDataAnalysisBase() = default;
  virtual bool IsCalculable() const = 0;
  // Holds no measured data.
  virtual bool IsEmpty() const = 0;
  virtual std::string GetName() const = 0;
  // "[port:terminal] name" or "[port] name", " (Copied)" appended for copied objects.
  virtual std::string GetDisplayName() const = 0;
  virtual std::int32_t GetPortId() const = 0;
  // -1 for a port.
  virtual std::int32_t GetTerminalId() const = 0;
  virtual bool IsPort() const = 0;
  virtual bool IsTerminal() const = 0;
  virtual bool IsShown() const = 0;
  virtual bool IsPartOfCalculation() const = 0;
  virtual bool IsCopied() const = 0;
  virtual bool IsMarkedForCopy() const = 0;
  virtual bool IsInvolved() const = 0;
  virtual bool IsDataPending() const = 0;
  virtual void SetShow(bool show) = 0;
  virtual void SetPartOfCalculation(bool part) = 0;
  virtual void SetCopied(bool copied) = 0;
  // A port marks its terminals when recursive; a terminal marks its port.
  virtual void SetMarkedForCopy(bool value, bool recursive) = 0;
  virtual void SetInvolved(bool involved) = 0;
  virtual void SetDataPending(bool pending) = 0;
  virtual bool IsExpanded() const = 0;
  virtual void SetExpanded(bool expanded) = 0;
  virtual bool IsNotMarkedForCopy() const { return !IsMarkedForCopy(); }
  // The context menu, built afresh for this object; its commands come back to it.
  virtual NqzTools::CqzNestablePopupMenu* PopupMenu() = 0;
};

namespace NqzDataAnalysis {

// An update counter: each notification traces, under the counter's name, how many updates it
// collected while its gate held it back, and starts counting again at 0.
using Counter = NqzTools::CqzSimpleSubject<std::uint32_t, 0, NqzTools::CqzUITraceFunctr>;
using Flag = NqzTools::CqzSimpleSubject<bool>;

// "[ids] name", with " (Copied)" for copied objects.
inline std::string DisplayName(const std::string& ids, const std::string& name, bool copied) {
  return "[" + ids + "] " + name + (copied ? " (Copied)" : "");
}

inline void Bump(Counter& counter) { counter.SetValue(counter.Value() + 1); }

template <class T>
using MenuItem = NqzTools::CqzPopupMenuItem<NqzTools::mem_fun_call_t<bool, T>>;

// A copy of an item that is bound to nothing: copies must not call the object copied from.
template <class T>
MenuItem<T> Unbound(const MenuItem<T>& item) {
  MenuItem<T> copy(item);
  copy.GetCall() = {};
  return copy;
}

// The menu emptied, titled and holding the items in order.
inline NqzTools::CqzNestablePopupMenu* RefillMenu(NqzTools::CqzNestablePopupMenu& menu, const std::string& title,
                                                  std::initializer_list<NqzTools::IqzPopupMenuItem*> items) {
  menu.RemoveAllItems();
  menu.SetText(title.c_str());
  for (NqzTools::IqzPopupMenuItem* item : items) menu.AddItem(item);
  return &menu;
}

inline HRESULT LoadFlag(IStream* stream, Flag& subject) {
  bool value = false;
  const HRESULT result = NqzPersist::ReadBool(stream, value);
  if (SUCCEEDED(result)) subject.SetValue(value);
  return result;
}

}  // namespace NqzDataAnalysis

// The terminal part of a component's interface I (derived from IqzDataAnalysisBase).
template <class I>
class CqzDataTerminalBase_t : public I {
 public:
  CqzDataTerminalBase_t(const std::string& name, std::int32_t portId, std::int32_t terminalId, CqzMeasModelBase* owner)
      : owner_(owner), name_(name), portId_(portId), terminalId_(terminalId) {}
  // Counters start afresh; the flags and subjects' values come along.
  CqzDataTerminalBase_t(const CqzDataTerminalBase_t& other)
      : I(other),
        owner_(other.owner_),
        name_(other.name_),
        portId_(other.portId_),
        terminalId_(other.terminalId_),
        copied_(other.copied_),
        markedForCopy_(other.markedForCopy_),
        partOfCalculation_(other.partOfCalculation_),
        show_(other.show_),
        involved_(other.involved_),
        dataPending_(other.dataPending_),
        expanded_(other.expanded_) {}
  CqzDataTerminalBase_t& operator=(const CqzDataTerminalBase_t&) = delete;

  std::string GetName() const override { return name_; }
  std::string GetDisplayName() const override {
    return NqzDataAnalysis::DisplayName(std::to_string(this->GetPortId()) + ":" + std::to_string(this->GetTerminalId()),
                                        this->GetName(), this->IsCopied());
  }
  std::int32_t GetPortId() const override { return portId_; }
  std::int32_t GetTerminalId() const override { return terminalId_; }
  bool IsPort() const override { return false; }
  bool IsTerminal() const override { return true; }
  bool IsShown() const override { return show_.Value() && this->IsInvolved(); }
  bool IsPartOfCalculation() const override {
    return partOfCalculation_.Value() && this->IsInvolved() && !this->IsEmpty();
  }
  bool IsCalculable() const override { return !this->IsDataPending() && this->IsPartOfCalculation() && !this->IsEmpty(); }
  bool IsCopied() const override { return copied_; }
  bool IsMarkedForCopy() const override { return markedForCopy_; }
  bool IsInvolved() const override { return involved_; }
  bool IsDataPending() const override { return dataPending_; }
  void SetShow(bool show) override { show_.SetValue(show); }
  void SetPartOfCalculation(bool part) override { partOfCalculation_.SetValue(part); }
  void SetCopied(bool copied) override { copied_ = copied; }
  void SetInvolved(bool involved) override {
    involved_ = involved;
    NotifyOwner();
  }
  void SetDataPending(bool pending) override { dataPending_ = pending; }
  bool IsExpanded() const override { return expanded_; }
  void SetExpanded(bool expanded) override { expanded_ = expanded; }

  // Gates the four subjects by the owner's gatekeeper.
  virtual void Initalize() {
    if (owner_ == nullptr) return;
    NqzTools::CqzGate* gate = owner_->GetGatekeeper().GetGate();
    for (NqzTools::CqzSubjectBase* subject :
         {static_cast<NqzTools::CqzSubjectBase*>(&calculationsUpdated_), static_cast<NqzTools::CqzSubjectBase*>(&dataUpdated_),
          static_cast<NqzTools::CqzSubjectBase*>(&show_), static_cast<NqzTools::CqzSubjectBase*>(&partOfCalculation_)})
      subject->AttachGate(gate);
  }
  virtual void NotifyOwner() {
    if (owner_ != nullptr) owner_->UpdateLists();
  }
  virtual void NotifyCalculationsUpdated() { NqzDataAnalysis::Bump(calculationsUpdated_); }
  virtual void NotifyDataUpdated() { NqzDataAnalysis::Bump(dataUpdated_); }

  NqzTools::CqzNestablePopupMenu* PopupMenu() override {
    using Self = CqzDataTerminalBase_t;
    showItem_.GetCall().Bind(this, &Self::ToggleShow);
    calculationItem_.GetCall().Bind(this, &Self::TogglePartOfCalculation);
    copyItem_.GetCall().Bind(this, &Self::OnCopyTerminal);
    pasteItem_.GetCall().Bind(this, &Self::OnPaste);
    propertiesItem_.GetCall().Bind(this, &Self::OnProperties);
    menu_.RemoveAllItems();
    menu_.SetText(this->GetDisplayName().c_str());
    showItem_.SetChecked(this->IsShown());
    if (owner_ == nullptr || owner_->IsShowHideAllowed()) {
      menu_.AddItem(&showItem_);
      menu_.AddItem(&separators_[0]);
    }
    calculationItem_.SetChecked(partOfCalculation_.Value());
    calculationItem_.SetEnabled(this->IsInvolved());
    menu_.AddItem(&calculationItem_);
    menu_.AddItem(&separators_[1]);
    copyItem_.SetEnabled(owner_ != nullptr && owner_->CanCopyData());
    menu_.AddItem(&copyItem_);
    pasteItem_.SetEnabled(owner_ != nullptr && owner_->CanPasteData());
    menu_.AddItem(&pasteItem_);
    menu_.AddItem(&separators_[2]);
    propertiesItem_.SetEnabled(owner_ != nullptr && owner_->IsIdle());
    propertiesItem_.SetDefault();
    menu_.AddItem(&propertiesItem_);
    menu_.AddItem(&separators_[3]);
    return &menu_;
  }
  bool ToggleShow() {
    this->SetShow(!this->IsShown());
    return true;
  }
  bool TogglePartOfCalculation() {
    this->SetPartOfCalculation(!partOfCalculation_.Value());
    return true;
  }
  bool OnCopyTerminal() {
    this->SetMarkedForCopy(true, true);
    return owner_ != nullptr && SUCCEEDED(owner_->CopyDataToClipboard());
  }
  bool OnPaste() { return owner_ != nullptr && SUCCEEDED(owner_->PasteData()); }
  bool OnProperties() { return owner_ != nullptr && SUCCEEDED(owner_->ShowProperties()); }

  NqzDataAnalysis::Counter& GetCalculationsSubject() { return calculationsUpdated_; }
  NqzDataAnalysis::Counter& GetDataUpdatedSubject() { return dataUpdated_; }
  NqzDataAnalysis::Flag& GetPartOfCalculationSubject() { return partOfCalculation_; }
  NqzDataAnalysis::Flag& GetShowSubject() { return show_; }
  CqzMeasModelBase* GetOwner() const { return owner_; }

  // Name, ids, copied, part of calculation, show, involved, and expanded from version 7.
  // Saving forgets the copy mark and the pending data.
  HRESULT PersistSave(IStream* stream, BOOL, std::int32_t version) override {
    markedForCopy_ = false;
    dataPending_ = false;
    HRESULT result = NqzPersist::WriteName(stream, name_);
    if (SUCCEEDED(result)) result = NqzPersist::Write(stream, portId_);
    if (SUCCEEDED(result)) result = NqzPersist::Write(stream, terminalId_);
    if (SUCCEEDED(result)) result = NqzPersist::WriteBool(stream, copied_);
    if (SUCCEEDED(result)) result = NqzPersist::WriteBool(stream, partOfCalculation_.Value());
    if (SUCCEEDED(result)) result = NqzPersist::WriteBool(stream, show_.Value());
    if (SUCCEEDED(result)) result = NqzPersist::WriteBool(stream, involved_);
    if (version >= 7 && SUCCEEDED(result)) result = NqzPersist::WriteBool(stream, expanded_);
    return result;
  }
  HRESULT PersistLoad(IStream* stream, std::int32_t version) override {
    HRESULT result = NqzPersist::ReadName(stream, name_);
    if (SUCCEEDED(result)) result = NqzPersist::Read(stream, portId_);
    if (SUCCEEDED(result)) result = NqzPersist::Read(stream, terminalId_);
    if (SUCCEEDED(result)) result = NqzPersist::ReadBool(stream, copied_);
    markedForCopy_ = false;
    if (SUCCEEDED(result)) result = NqzDataAnalysis::LoadFlag(stream, partOfCalculation_);
    if (SUCCEEDED(result)) result = NqzDataAnalysis::LoadFlag(stream, show_);
    if (SUCCEEDED(result)) result = NqzPersist::ReadBool(stream, involved_);
    dataPending_ = false;
    expanded_ = false;
    if (version >= 7 && SUCCEEDED(result)) result = NqzPersist::ReadBool(stream, expanded_);
    return result;
  }

 protected:
  void StoreMarkedForCopy(bool marked) { markedForCopy_ = marked; }
  // For a component whose terminal menu lists the shared items in an order of its own, after
  // PopupMenu bound them and set their states.
  struct MenuItems {
    NqzTools::IqzPopupMenuItem& show;
    NqzTools::IqzPopupMenuItem& calculation;
    NqzTools::IqzPopupMenuItem& copy;
    NqzTools::IqzPopupMenuItem& paste;
    NqzTools::IqzPopupMenuItem& properties;
  };
  MenuItems SharedMenuItems() { return {showItem_, calculationItem_, copyItem_, pasteItem_, propertiesItem_}; }
  // The menu emptied, titled with the display name and holding the items in order.
  NqzTools::CqzNestablePopupMenu* RefillMenu(std::initializer_list<NqzTools::IqzPopupMenuItem*> items) {
    return NqzDataAnalysis::RefillMenu(menu_, this->GetDisplayName(), items);
  }

 private:
  CqzMeasModelBase* owner_;
  NqzDataAnalysis::Counter calculationsUpdated_{0, NqzTools::CqzUITraceFunctr("Terminal::Calculations Updated")};
  NqzDataAnalysis::Counter dataUpdated_{0, NqzTools::CqzUITraceFunctr("Terminal::Data Updated")};
  std::string name_;
  std::int32_t portId_;
  std::int32_t terminalId_;
  bool copied_ = false;
  bool markedForCopy_ = false;
  NqzDataAnalysis::Flag partOfCalculation_{true};
  NqzDataAnalysis::Flag show_{true};
  bool involved_ = true;
  bool dataPending_ = false;
  bool expanded_ = false;
  NqzTools::CqzNestablePopupMenu menu_{""};
  NqzDataAnalysis::MenuItem<CqzDataTerminalBase_t> showItem_{"&Show"};
  NqzDataAnalysis::MenuItem<CqzDataTerminalBase_t> calculationItem_{"Part of C&alculation"};
  NqzDataAnalysis::MenuItem<CqzDataTerminalBase_t> copyItem_{"&Copy Terminal"};
  NqzDataAnalysis::MenuItem<CqzDataTerminalBase_t> pasteItem_{"&Paste"};
  NqzDataAnalysis::MenuItem<CqzDataTerminalBase_t> propertiesItem_{"Properties"};
  NqzTools::CqzPopupMenuSeparator separators_[4] = {
      NqzTools::CqzPopupMenuSeparator(winlite::MFT_SEPARATOR), NqzTools::CqzPopupMenuSeparator(winlite::MFT_SEPARATOR),
      NqzTools::CqzPopupMenuSeparator(winlite::MFT_SEPARATOR), NqzTools::CqzPopupMenuSeparator(winlite::MFT_SEPARATOR)};
};

// The port part of a component's interface I.
template <class I>
class CqzDataPortBase_t : public I {
 public:
  CqzDataPortBase_t(const std::string& name, std::int32_t portId, CqzMeasModelBase* owner)
      : owner_(owner), name_(name), portId_(portId) {}
  // The menu keeps its title and its items' captions, states and ids, unbound and not listed.
  CqzDataPortBase_t(const CqzDataPortBase_t& other)
      : I(other),
        owner_(other.owner_),
        calculationsUpdated_(other.calculationsUpdated_),
        name_(other.name_),
        portId_(other.portId_),
        copied_(other.copied_),
        markedForCopy_(other.markedForCopy_),
        partOfCalculation_(other.partOfCalculation_),
        expanded_(other.expanded_),
        menu_(other.menu_.GetText()),
        calculationItem_(NqzDataAnalysis::Unbound(other.calculationItem_)),
        copyItem_(NqzDataAnalysis::Unbound(other.copyItem_)),
        pasteItem_(NqzDataAnalysis::Unbound(other.pasteItem_)) {}
  CqzDataPortBase_t& operator=(const CqzDataPortBase_t&) = delete;

  std::string GetName() const override { return name_; }
  std::string GetDisplayName() const override {
    return NqzDataAnalysis::DisplayName(std::to_string(this->GetPortId()), this->GetName(), this->IsCopied());
  }
  std::int32_t GetPortId() const override { return portId_; }
  std::int32_t GetTerminalId() const override { return -1; }
  bool IsPort() const override { return true; }
  bool IsTerminal() const override { return false; }
  bool IsShown() const override { return false; }
  bool IsPartOfCalculation() const override {
    return partOfCalculation_.Value() && this->IsInvolved() && !this->IsEmpty();
  }
  bool IsCopied() const override { return copied_; }
  bool IsMarkedForCopy() const override { return markedForCopy_; }
  bool IsDataPending() const override { return false; }
  void SetShow(bool) override {}
  void SetPartOfCalculation(bool part) override {
    partOfCalculation_.SetValue(part);
    NotifyCalculationsUpdated();
  }
  void SetCopied(bool copied) override { copied_ = copied; }
  void SetDataPending(bool) override {}
  bool IsExpanded() const override { return expanded_; }
  void SetExpanded(bool expanded) override { expanded_ = expanded; }

  virtual void Initalize() {
    if (owner_ == nullptr) return;
    NqzTools::CqzGate* gate = owner_->GetGatekeeper().GetGate();
    calculationsUpdated_.AttachGate(gate);
    partOfCalculation_.AttachGate(gate);
  }
  virtual void NotifyOwner() {
    if (owner_ != nullptr) owner_->UpdateLists();
  }
  virtual void NotifyCalculationsUpdated() { NqzDataAnalysis::Bump(calculationsUpdated_); }

  NqzTools::CqzNestablePopupMenu* PopupMenu() override {
    using Self = CqzDataPortBase_t;
    calculationItem_.GetCall().Bind(this, &Self::TogglePartOfCalculation);
    copyItem_.GetCall().Bind(this, &Self::OnCopyPort);
    pasteItem_.GetCall().Bind(this, &Self::OnPaste);
    menu_.RemoveAllItems();
    menu_.SetText(this->GetDisplayName().c_str());
    calculationItem_.SetChecked(partOfCalculation_.Value());
    calculationItem_.SetEnabled(true);
    menu_.AddItem(&calculationItem_);
    menu_.AddItem(&separator_);
    copyItem_.SetEnabled(owner_ != nullptr && owner_->CanCopyData());
    menu_.AddItem(&copyItem_);
    pasteItem_.SetEnabled(owner_ != nullptr && owner_->CanPasteData());
    menu_.AddItem(&pasteItem_);
    return &menu_;
  }
  // Switches on a port that is not involved or holds no data.
  bool TogglePartOfCalculation() {
    this->SetPartOfCalculation(!this->IsPartOfCalculation());
    return true;
  }
  bool OnCopyPort() {
    this->SetMarkedForCopy(true, true);
    return owner_ != nullptr && SUCCEEDED(owner_->CopyDataToClipboard());
  }
  bool OnPaste() { return owner_ != nullptr && SUCCEEDED(owner_->PasteData()); }

  NqzDataAnalysis::Counter& GetCalculationsSubject() { return calculationsUpdated_; }
  NqzDataAnalysis::Flag& GetPartOfCalculationSubject() { return partOfCalculation_; }
  CqzMeasModelBase* GetOwner() const { return owner_; }

  // Name, id, copied, part of calculation, and expanded from version 7.
  HRESULT PersistSave(IStream* stream, BOOL, std::int32_t version) override {
    markedForCopy_ = false;
    HRESULT result = NqzPersist::WriteName(stream, name_);
    if (SUCCEEDED(result)) result = NqzPersist::Write(stream, portId_);
    if (SUCCEEDED(result)) result = NqzPersist::WriteBool(stream, copied_);
    if (SUCCEEDED(result)) result = NqzPersist::WriteBool(stream, partOfCalculation_.Value());
    if (version >= 7 && SUCCEEDED(result)) result = NqzPersist::WriteBool(stream, expanded_);
    return result;
  }
  HRESULT PersistLoad(IStream* stream, std::int32_t version) override {
    HRESULT result = NqzPersist::ReadName(stream, name_);
    if (SUCCEEDED(result)) result = NqzPersist::Read(stream, portId_);
    if (SUCCEEDED(result)) result = NqzPersist::ReadBool(stream, copied_);
    markedForCopy_ = false;
    if (SUCCEEDED(result)) result = NqzDataAnalysis::LoadFlag(stream, partOfCalculation_);
    expanded_ = true;
    if (version >= 7 && SUCCEEDED(result)) result = NqzPersist::ReadBool(stream, expanded_);
    return result;
  }

 protected:
  void StoreMarkedForCopy(bool marked) { markedForCopy_ = marked; }
  // For a component whose port menu lists the shared items in an order of its own, after
  // PopupMenu bound them and set their states.
  struct MenuItems {
    NqzTools::IqzPopupMenuItem& calculation;
    NqzTools::IqzPopupMenuItem& copy;
    NqzTools::IqzPopupMenuItem& paste;
  };
  MenuItems SharedMenuItems() { return {calculationItem_, copyItem_, pasteItem_}; }
  NqzTools::CqzNestablePopupMenu* RefillMenu(std::initializer_list<NqzTools::IqzPopupMenuItem*> items) {
    return NqzDataAnalysis::RefillMenu(menu_, this->GetDisplayName(), items);
  }

 private:
  CqzMeasModelBase* owner_;
  NqzDataAnalysis::Counter calculationsUpdated_{0, NqzTools::CqzUITraceFunctr("Port::Calculations Updated")};
  std::string name_;
  std::int32_t portId_;
  bool copied_ = false;
  bool markedForCopy_ = false;
  NqzDataAnalysis::Flag partOfCalculation_{true};
  bool expanded_ = true;
  NqzTools::CqzNestablePopupMenu menu_{""};
  NqzDataAnalysis::MenuItem<CqzDataPortBase_t> calculationItem_{"Part of C&alculation"};
  NqzTools::CqzPopupMenuSeparator separator_{winlite::MFT_SEPARATOR};
  NqzDataAnalysis::MenuItem<CqzDataPortBase_t> copyItem_{"&Copy Port"};
  NqzDataAnalysis::MenuItem<CqzDataPortBase_t> pasteItem_{"&Paste"};
};
