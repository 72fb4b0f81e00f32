// vyrparfield.h - the numeric parameter fields: VyrParEd, a combo box whose middle element shows
// and takes the value in an engineering unit and whose outer elements step it, and VyrParLb,
// its display-only twin on a text area; each with its unit label at its right edge
#pragma once
#include <cstdint>
#include <string>

#include "basetypes/dstring.h"
#include "oikit/ndcbox.h"
#include "panelcore/paramtext.h"
#include "panelcore/unitsdialog.h"
#include "panelcore/vyrdsbound.h"
#include "panelcore/vyrkitclass.h"
#include "panelcore/vyrunitlabel.h"
#include "panelcore/vyrwgt.h"

// Built once, in the library.
extern template class VyrDsBound<NDCBox>;
extern template class VyrDsBound<VyrTArea>;

// What both fields share: the value view on the program header, the unit label with its view
// on the header's ":ATTR" source, the value read and its unit attributes.
template <class KitBase>
class VyrParField : public VyrDsBound<KitBase>, public VyrUnitsOwner {
public:
  ~VyrParField() override;
  short GetIsEnabled() const { return mIsEnabled; }
  void SetIsEnabled(short enabled) { mIsEnabled = enabled; }
  short GetShowUnits() const { return mShowUnits; }
  void SetShowUnits(short show) { mShowUnits = show; }
  // Enables or disables the field and its unit label together.
  void SetEnabledComplete(unsigned enable);
  VyrUnitLabel* GetUnitLabel() const { return mUnitLabel; }
  double GetValue() const { return mValue; }
  const UnitsData& GetUnits() const { return mUnits; }
  const Dstring& GetLastValueText() const { return mLastValueText; }
  bool IsValueUnavailable() const { return mUnavailable; }
  // Reads the value under a firmware block and shows it; the query's result.
  int Refresh(ConditionList& conditions) override;

  Dstring OwnerHeader() const override;
  UnitsData& OwnerUnits() override { return mUnits; }
  void OwnerShowValue() override { DisplayValue(mValue); }
  short OwnerIsEnabled() const override { return mIsEnabled; }

  void NfyResize() override;
  void NfyEnable() override;
  void NfyDisable() override;

protected:
  using VyrDsBound<KitBase>::VyrDsBound;
  // The value scaled to the current unit with the field's digits.
  Dstring FormatValue(double value) const;
  // The attributes a value is shown and entered with: an exponent not yet known counts as 0.
  UnitsData ShownUnits() const;
  virtual void DisplayValue(double value) = 0;
  virtual int Precision() const = 0;
  // Keeps what was read and shows it; failed: the source is marked failed.
  virtual void ShowRead(const Dstring& answer, bool failed, ConditionList& conditions) = 0;
  virtual VyrUnitLabel* NewUnitLabel() const = 0;
  // The resource properties both fields register (the end entry included), with the member
  // positions in Self.
  static constexpr int kOiFieldCount = 8;
  template <class Self>
  static void FillOiFields(NDPFld (&fields)[kOiFieldCount]);
  std::string BlockLabel(const char* operation) const;
  int Bind(ConditionList& conditions) override;
  // Unregisters the value view and the label's view; the first failure.
  int Unbind(ConditionList& conditions) override;
  // Creates the unit label, places it at the right edge and adds it to the field's panel.
  void SetUpUnitLabel();
  void PlaceUnitLabel();
  // Ends the field: its views go (even when the firmware block fails, so that no source keeps
  // a view that is deleted), then the unit label.
  void EndField();

  std::int16_t mIsEnabled = 1;
  std::int16_t mShowUnits = 1;
  bool mBusy = false;
  Dstring mLastValueText{""};
  bool mDisplaying = false;
  VyrUnitLabel* mUnitLabel = nullptr;
  double mValue = 0;
  // Until the instrument tells them: no unit, the exponent unknown, a step of 1.
  UnitsData mUnits{Dstring(""), 0, 0, kUnknownExponent, 1};
  bool mUnavailable = false;

private:
  void ReleaseUnitLabel();
  bool mLabelRegistered = false;
};

// Typing a number in the current unit and Return, Enter or leaving the field writes it; the
// step arrows (elements 0 and 2) write it moved by one step. A text equal to the last one read
// or sent sends nothing.
class VyrParEd : public VyrKitClass<VyrParEd, VyrParField<NDCBox>> {
  friend class VyrKitClass<VyrParEd, VyrParField<NDCBox>>;

public:
  VyrParEd();
  VyrParEd(const char* module, const char* name);
  ~VyrParEd() override;
  static void CppRegister();
  static NDPFld OiFields[kOiFieldCount];

  // As the bound widgets' setters; an unchanged command name does nothing, and a field left
  // unbound shows nothing.
  int SetDsBaseName(const char* name, ConditionList& conditions);
  int SetDsCmdName(const char* name, ConditionList& conditions);
  // Writes the proposed text moved by direction steps (-1, 0, +1); 0 when nothing is sent.
  int AdjustAndSend(int direction, ConditionList& conditions);
  void OwnerTakeFocus() override;

  void NfyInit() override;
  void NfyEnd() override;
  void NfyVisChange() override;
  void NfyMouseClick(NDEventRec* event) override;
  void NfyKeyCirc(NDEventRec* event) override;
  void NfyFocusLost() override;
  // After the kit's selection: element 0 steps up, element 2 steps down.
  void NfyEltSelected(int index);

protected:
  VyrParEd(NDRClas* klass, const NDResConstruct* construct);
  void DisplayValue(double value) override;
  int Precision() const override { return 12; }
  void ShowRead(const Dstring& answer, bool failed, ConditionList& conditions) override;
  VyrUnitLabel* NewUnitLabel() const override;

private:
  static int EltSelected(NDRes* source, int nfy, void* data);
  // The text editor's validation (210): its focus loss is the field's.
  static int TextProposed(NDRes* source, int nfy, void* data);
  void SelectShownElt();
  NDWgt& Coloured();
  // The text typed before a step moved the selection (which replaces the editor's text).
  std::string mTypedBeforeStep;
  bool mStepping = false;
};

// Shows the value as its label; no entry of its own. Its source takes no part in the engine's
// collected writes.
class VyrParLb : public VyrKitClass<VyrParLb, VyrParField<VyrTArea>> {
  friend class VyrKitClass<VyrParLb, VyrParField<VyrTArea>>;

public:
  VyrParLb();
  VyrParLb(const char* module, const char* name);
  ~VyrParLb() override;
  static void CppRegister();
  static NDPFld OiFields[kOiFieldCount];

  void OwnerTakeFocus() override { SetFocus(); }
  void NfyInit() override;
  void NfyEnd() override;

protected:
  VyrParLb(NDRClas* klass, const NDResConstruct* construct);
  void DisplayValue(double value) override;
  int Precision() const override { return 8; }
  void ShowRead(const Dstring& answer, bool failed, ConditionList& conditions) override;
  VyrUnitLabel* NewUnitLabel() const override;
  int Bind(ConditionList& conditions) override;
};
