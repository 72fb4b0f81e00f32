// branchtip.h - the tip window that shows a block's branch table while the mouse rests on it
#pragma once

#include "basetypes/dstring.h"
#include "oikit/ndwin.h"

class VyrPanel;
struct NDRect16;

// What the owner hands the tip; it belongs to the owner, which deletes it after the tip ended.
class CBranchTipBuffer {
public:
  CBranchTipBuffer(NDRect16* box, VyrPanel* owner, unsigned long block, Dstring body, Dstring header)
      : mBox(box), mOwner(owner), mBlock(block), mBody(body), mHeader(header) {}
  NDRect16* GetTipBox() const { return mBox; }
  const Dstring& GetTipBody() const { return mBody; }
  const Dstring& GetTipHeader() const { return mHeader; }
  VyrPanel* GetOwner() const { return mOwner; }
  unsigned long GetBlock() const { return mBlock; }

private:
  NDRect16* mBox;
  VyrPanel* mOwner;
  unsigned long mBlock;
  Dstring mBody;
  Dstring mHeader;
};

// Kit resource "BranchTip"."BranchTipWin": a header line over the branch lines, at the buffer's
// box, holding the mouse; when the pointer leaves it, the owner's EndTip runs once the mouse
// handler has returned, so the owner may terminate and delete the window.
//   tip = BranchTipBranchTipWin::LoadShow(buffer);   // the owner's EndTip: Terminate, delete
class BranchTipBranchTipWin : public NDWin {
public:
  static NDWin* LoadShow(CBranchTipBuffer* buffer);
  void NfyInit() override;
  void NfyEnd() override;
  void NfyMouseMove(NDEventRec* event) override;
  void NfyMouseClick(NDEventRec* event) override;

private:
  BranchTipBranchTipWin() : NDWin("BranchTip", "BranchTipWin") {}
  static void EndOwnersTip(void* tip);
  CBranchTipBuffer* mBuffer = nullptr;
};
