// vyrdswidgets.h - kit controls bound to one instrument parameter each: a check button, a
// radio button and a one-line text field that show the parameter's value (failed values in
// the failure colours) and write what the user sets
#pragma once
#include "oikit/ndcontrols.h"
#include "panelcore/vyrdsbound.h"
#include "panelcore/vyrkitclass.h"

// Built once, in the library.
extern template class VyrDsBound<NDCBut>;
extern template class VyrDsBound<NDRBut>;
extern template class VyrDsBound<NDSTEd>;

// Selected when the value is "OnValue", deselected when it is "OffValue", else unchanged; a hit
// writes the value of its new state.
class VyrDsCBut : public VyrKitClass<VyrDsCBut, VyrDsBound<NDCBut>> {
  friend class VyrKitClass<VyrDsCBut, VyrDsBound<NDCBut>>;

public:
  VyrDsCBut();
  VyrDsCBut(const char* module, const char* name);
  ~VyrDsCBut() override;
  static void CppRegister();
  static NDPFld OiFields[];

  const char* GetOnValue() const { return mOnValue.GetStr(); }
  const char* GetOffValue() const { return mOffValue.GetStr(); }
  void SetOnValue(const char* value) { mOnValue.SetStr(value ? value : ""); }
  void SetOffValue(const char* value) { mOffValue.SetStr(value ? value : ""); }
  int Refresh(ConditionList& conditions) override;

  void NfyInit() override;
  void NfyEnd() override;
  void NfyDrawLabel(display::Canvas& canvas, const NDRect16* box) override;

protected:
  VyrDsCBut(NDRClas* klass, const NDResConstruct* construct);
  void Hit() override;

private:
  NDVStr mOnValue;
  NDVStr mOffValue;
};

// Selected exactly when the value is "OnValue"; selecting it writes "OnValue" (deselecting
// writes nothing, and nothing is written while "IsDisabled" is set).
class VyrDsRBut : public VyrKitClass<VyrDsRBut, VyrDsBound<NDRBut>> {
  friend class VyrKitClass<VyrDsRBut, VyrDsBound<NDRBut>>;

public:
  VyrDsRBut();
  VyrDsRBut(const char* module, const char* name);
  ~VyrDsRBut() override;
  static void CppRegister();
  static NDPFld OiFields[];

  const char* GetOnValue() const { return mOnValue.GetStr(); }
  void SetOnValue(const char* value) { mOnValue.SetStr(value ? value : ""); }
  short GetIsDisabled() const { return mIsDisabled; }
  void SetIsDisabled(short disabled);
  int Refresh(ConditionList& conditions) override;

  void NfyInit() override;
  void NfyEnd() override;
  void NfyDrawLabel(display::Canvas& canvas, const NDRect16* box) override;

protected:
  VyrDsRBut(NDRClas* klass, const NDResConstruct* construct);
  void Hit() override;

private:
  NDVStr mOnValue;
  std::int16_t mIsDisabled = 0;
};

// Shows the value ("CLAS" and 9.91e37 as an empty text) and sends its text when the text is
// proposed: on Return and on every focus loss, even when it is unchanged.
class VyrDsSTEd : public VyrKitClass<VyrDsSTEd, VyrDsBound<NDSTEd>> {
  friend class VyrKitClass<VyrDsSTEd, VyrDsBound<NDSTEd>>;

public:
  VyrDsSTEd();
  VyrDsSTEd(const char* module, const char* name);
  ~VyrDsSTEd() override;
  static void CppRegister();
  static NDPFld OiFields[];

  int Refresh(ConditionList& conditions) override;
  // Writes the field's text to the source; 0 when there is no source.
  int SendValue(ConditionList& conditions);

  void NfyInit() override;
  void NfyEnd() override;
  // Both send the text, even when it is unchanged: deactivation while the field has the focus,
  // a lost focus every time.
  void NfyDeactivate() override;
  void NfyFocusLost() override;

protected:
  VyrDsSTEd(NDRClas* klass, const NDResConstruct* construct);
  unsigned SubCmdFlag() const override { return mIsSetupConfigParameter != 0; }

private:
  // The class's handler of the kit's validation (210): sends the text in its place.
  static int NfyValidate(NDRes* source, int nfy, void* data);
  // Set while the kit handles a lost focus, whose validation then sends nothing: the text goes
  // once, after it.
  bool losingFocus_ = false;
};
