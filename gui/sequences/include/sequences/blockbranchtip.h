// blockbranchtip.h - the tip of a block's branch table that a block row or title opens while the
// pointer rests on its branch mark: its texts, its place and its window
#pragma once

#include <memory>

class CBranchTipBuffer;
class ConditionList;
class CSequence;
class Dstring;
class NDWgt;
class NDWin;
class VyrPanel;
struct NDPoint16;
struct NDRect16;

// The tip's header and body and the number of body lines (1 when none is listed). A branch is
// listed when its IF is an enabled event, "DEFAULT", or, without a central clock module, "EXTIN0"
// or "EXTIN1"; each line: IF and GOTO fitted to 12 characters, the trigger number, the VXI text.
//   BranchTipTexts(*sequence, 2, 1, header, body, lines);   // header " IF           GOTO ..."
void BranchTipTexts(CSequence& sequence, unsigned long block, unsigned central, Dstring& header, Dstring& body,
                    int& lines);

// One open tip at most; the owner's EndTip calls End.
class BlockBranchTip {
public:
  BlockBranchTip();
  ~BlockBranchTip();
  BlockBranchTip(const BlockBranchTip&) = delete;
  BlockBranchTip& operator=(const BlockBranchTip&) = delete;

  bool IsOpen() const { return mWin != nullptr; }
  NDWin* GetWindow() const { return mWin; }
  const CBranchTipBuffer* GetBuffer() const { return mBuffer.get(); }
  // Opens the tip of the block at the mark's place on the screen: 280 pixels wide with a central
  // clock module, else 245, 16 pixels a line and 18 for the header; kept on a screen.
  void Open(VyrPanel& owner, const NDWgt& mark, unsigned long block, unsigned central);
  // The pointer at `at` (owner coordinates) on the visible mark, with no tip open: under a
  // firmware block named `blocker` asks for a central clock module and opens the tip. The
  // block's or the query's result (0 when nothing was to be done).
  int OpenOnMark(VyrPanel& owner, const NDWgt* mark, const NDPoint16& at, unsigned long block, const char* blocker,
                 ConditionList& conditions);
  // Terminates the window and deletes the buffer; nothing without an open tip.
  void End();

private:
  NDWin* mWin = nullptr;
  std::unique_ptr<CBranchTipBuffer> mBuffer;
  std::unique_ptr<NDRect16> mBox;
};
