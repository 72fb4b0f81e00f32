// vyrdschoice.h - the bound combo box (on the combo box base VyrCBox) and the bound slider
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "oikit/ndcbox.h"
#include "oikit/ndscroll.h"
#include "panelcore/vyrdsbound.h"
#include "panelcore/vyrkitclass.h"

// One entry of a bound combo box, from the label the layout stores:
// prefix, '#' (a number) or '$' (a text), the value text, '=', the label shown.
struct CBoxEnum {
  std::string label;
  int kind = 0;  // 1 numeric, 0 text
  std::string value;
  double number = 0;
  // False (the entry is no valid entry) without '#' or '$'.
  static bool Parse(const std::string& stored, CBoxEnum& entry);
};

// A combo box whose Return and Enter show the selected entry again instead of an edited text.
class VyrCBox : public VyrKitClass<VyrCBox, NDCBox> {
  friend class VyrKitClass<VyrCBox, NDCBox>;

public:
  VyrCBox();
  VyrCBox(const char* module, const char* name);
  static void CppRegister();
  static NDPFld OiFields[];
  void NfyKeyCirc(NDEventRec* event) override;

protected:
  VyrCBox(NDRClas* klass, const NDResConstruct* construct);
};

extern template class VyrDsBound<VyrCBox>;
extern template class VyrDsBound<NDSlidr>;

// Selects the entry of the value: a text entry equal to it, else the nearest numeric entry
// (the first on a tie); "CLAS" and 9.91e37 keep the selection and show "<No Value>".
class VyrDsCBox : public VyrKitClass<VyrDsCBox, VyrDsBound<VyrCBox>> {
  friend class VyrKitClass<VyrDsCBox, VyrDsBound<VyrCBox>>;

public:
  VyrDsCBox();
  VyrDsCBox(const char* module, const char* name);
  ~VyrDsCBox() override;
  static void CppRegister();
  static NDPFld OiFields[];

  short GetIsDisabled() const { return mIsDisabled; }
  void SetIsDisabled(short disabled);
  // Rebuilds the entries from the elements' stored labels, which become the shown labels.
  void ReInitList();
  const std::vector<std::unique_ptr<CBoxEnum>>& Entries() const { return mEntries; }
  int Refresh(ConditionList& conditions) override;

  void NfyInit() override;
  void NfyEnd() override;

protected:
  VyrDsCBox(NDRClas* klass, const NDResConstruct* construct);

private:
  // The class's handler of an element selected (172): writes the chosen entry's value.
  static int NfyEltSelected(NDRes* source, int nfy, void* data);
  // The text field for the kinds 3 to 5, else the box itself.
  NDWgt& Coloured();
  std::int16_t mIsDisabled = 0;
  bool mRefreshing = false;
  std::vector<std::unique_ptr<CBoxEnum>> mEntries;
};

// Shows value × denominator of its main scale, rounded half away from zero; the thumb takes
// "ColorFailed" for a failed source, else "ColorClashing" for a clashing one.
class VyrDsSlidr : public VyrKitClass<VyrDsSlidr, VyrDsBound<NDSlidr>> {
  friend class VyrKitClass<VyrDsSlidr, VyrDsBound<NDSlidr>>;

public:
  VyrDsSlidr();
  VyrDsSlidr(const char* module, const char* name);
  ~VyrDsSlidr() override;
  static void CppRegister();
  static NDPFld OiFields[];

  double GetDenominator(short scale) const { return scale == 1 ? mDenominators[1] : mDenominators[0]; }
  void SetDenominator(short scale, double value) { mDenominators[scale == 1 ? 1 : 0] = value; }
  NDColor* GetColorFailed() const;
  NDColor* GetColorClashing() const;
  void SetColorFailed(NDColor* color);
  void SetColorClashing(NDColor* color);
  int Refresh(ConditionList& conditions) override;

  void NfyInit() override;
  void NfyEnd() override;
  int NfyPropose(double value) override;

protected:
  VyrDsSlidr(NDRClas* klass, const NDResConstruct* construct);
  unsigned SubCmdFlag() const override { return 0; }

private:
  void ShowThumbColour(const VyrParamDs& source);
  NDVStr mDenominator1;
  NDVStr mDenominator2;
  NDRes* mColorFailed = nullptr;
  NDRes* mColorClashing = nullptr;
  double mDenominators[2] = {0, 0};
  bool mProposing = false;
  NDRes* mNormalColour = nullptr;
};
