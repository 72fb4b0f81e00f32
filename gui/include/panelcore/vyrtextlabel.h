// vyrtextlabel.h - a one-line label in the fixed font that shortens its text in the middle (or
// at the end) when it does not fit, and shows the whole text in a tip window while the mouse
// is over it; and the multi-line text area whose height follows its text
#pragma once
#include <memory>

#include "basetypes/dstring.h"
#include "panelcore/vyrwgt.h"
#include "panelcore/vyrkitclass.h"

class CTipBuffer;
class RWCString;
class VyrTextLabel;
class VyrtxtlbTipWin;

// A wrapped multi-line text; its height follows the text.
class VyrMLTArea : public VyrKitClass<VyrMLTArea, VyrWgt> {
  friend class VyrKitClass<VyrMLTArea, VyrWgt>;

public:
  VyrMLTArea();
  VyrMLTArea(const char* module, const char* name);
  static void CppRegister();
  static NDPFld OiFields[];

  const char* GetLabel() const { return mLabelText.GetStr(); }
  // Stores the text; once initialised, the height follows it.
  void SetLabel(const char* text);
  void SetExtX(short width);
  short GetExtX() const { return GetBox().ext.x; }
  short GetExtY() const { return GetBox().ext.y; }
  void AdjustExtY();

  void NfyRedraw(display::Canvas& canvas) override;
  void NfyResize() override { AdjustExtY(); }
  void NfyInit() override { AdjustExtY(); }

protected:
  VyrMLTArea(NDRClas* klass, const NDResConstruct* construct);

private:
  NDVStr mLabelText;
};

// The text area of the tip window: menus and commands are its label's.
class TipArea : public VyrKitClass<TipArea, VyrTArea> {
  friend class VyrKitClass<TipArea, VyrTArea>;

public:
  TipArea();
  static void CppRegister();
  static NDPFld OiFields[];

  void SetVyrTextLabel(VyrTextLabel* label) { mLabel = label; }
  void NfyPopupMenuUpdate() override;
  unsigned long NfyGetMenuItemState(unsigned short id) override;
  unsigned int NfyItemHit(unsigned short id) override;

protected:
  TipArea(NDRClas* klass, const NDResConstruct* construct);

private:
  VyrTextLabel* mLabel = nullptr;
};

class VyrTextLabel : public VyrKitClass<VyrTextLabel, VyrTArea> {
  friend class VyrKitClass<VyrTextLabel, VyrTArea>;

public:
  VyrTextLabel();
  VyrTextLabel(const char* module, const char* name);
  ~VyrTextLabel() override;
  VyrTextLabel(const VyrTextLabel&) = delete;
  VyrTextLabel& operator=(const VyrTextLabel&) = delete;
  // Registers VyrTextLabel, then TipArea.
  static void CppRegister();
  static NDPFld OiFields[];

  void SetText(const char* text);
  const char* GetText() const { return mText.GetStr(); }
  void SetNumCharacters(unsigned char count);
  unsigned char GetNumCharacters() const { return static_cast<unsigned char>(mNumCharacters); }
  // Cuts at the end instead of the middle.
  void SetLeftJust() { mLeftJust = true; }
  void RefreshWgt();
  // Shortens text to at most count characters: head, one space, tail (or head and a space in
  // left-justified mode). Sets the shortened flag and the head length.
  void shortcut(RWCString& text, unsigned long count);
  bool IsShortened() const { return mShortened; }
  unsigned long GetHeadLength() const { return mHeadLength; }
  int GetCharWidth() const { return mCharWidth; }
  int GetTipWidth() const { return mTipWidth; }
  bool IsTipShown() const { return mTipShown; }
  VyrtxtlbTipWin* GetTipWin() const { return mTipShown ? mTipWin.get() : nullptr; }
  virtual void EndTip();
  virtual void NfyTipMouseClick() {}

  void NfyInit() override;
  void NfyEnd() override;
  void NfyRedraw(display::Canvas& canvas) override;
  void NfyResize() override;
  void NfyMouseMove(NDEventRec* event) override;

protected:
  VyrTextLabel(NDRClas* klass, const NDResConstruct* construct);
  // Closes the tip window without handling the events queued behind it (EndTip does).
  void CloseTip();

private:
  NDVStr mText;
  std::uint16_t mNumCharacters = 0;
  std::string mShown;
  int mLabelWidth = 0;
  int mTipWidth = 0;
  int mCharWidth = 1;
  bool mShortened = false;
  unsigned long mHeadLength = 0;
  bool mLeftJust = false;
  bool mTipShown = false;
  std::unique_ptr<CTipBuffer> mTipBuffer;
  std::unique_ptr<VyrtxtlbTipWin> mTipWin;
};
