// gridpanel.h - the bit-error-rate window's grid: a row per terminal (name, reset button, mask
// check box), six value columns in a user order, a summary row over the masked terminals. It is
// a client of the bit-error-count server from its first resize on.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "panelcore/vyrkitclass.h"
#include "panelcore/vyrwgt.h"
#include "resultviews/bersvr.h"

class ConditionList;
class NDCBut;
class NDPBut;
class NDSb;
class NDTArea;

// The elapsed-time text: "%dd %02d:%02d:%02d" from a day on, else "%02d:%02d:%02d"; a negative
// time (the clock set back) shows "00:00:00".
std::string FormatElapsed(long seconds);

// What the grid asks of the window that holds it.
class BerGridHost {
public:
  virtual ~BerGridHost() = default;
  virtual unsigned long GetPortNum() const = 0;
  // The port's terminals as the window read them with its port text.
  virtual unsigned long GetNumTerminals() const = 0;
  virtual int SetPortText(ConditionList& conditions) = 0;
  // 1 when the terminal enters the summary row.
  virtual unsigned GetMaskValue(unsigned long terminal) const = 0;
  virtual void SetMaskValue(unsigned long terminal, unsigned value) = 0;
  virtual void SetElapsedTime(long seconds) = 0;
  // The terminals' times differ.
  virtual void SetInvalTime() = 0;
  // Closes the window.
  virtual void Finish() = 0;
};

class GridPanel : public VyrKitClass<GridPanel, VyrPanel>, public BerClient {
  friend class VyrKitClass<GridPanel, VyrPanel>;

public:
  static constexpr int kColumns = 6;
  using ColumnOrder = std::array<int, 7>;

  GridPanel();
  ~GridPanel() override;
  static void CppRegister();
  static NDPFld OiFields[];

  // Moves the id at display position from to just before (or, on the right half, just after)
  // display position to.
  static void MoveColumn(ColumnOrder& order, int from, int to, bool rightHalf);
  // Adjusts a proposed grid size to whole rows (1 to the terminal count) and 3 to 6 columns.
  void SnapSize(NDPoint16& size) const;

  int SetCounters(BerTablePtr table, ConditionList& conditions, long terminal) override;
  void CloseWindow() override;
  int Refresh(ConditionList& conditions, long terminal);
  int BuildCompWidgets(ConditionList& conditions);

  virtual int ProposeHorzScroll();
  virtual int ProposeVertScroll();
  virtual int HitResetTerm(NDRes* button);
  virtual int HitMask();
  virtual int NfyPortInfo(unsigned long kinds, ConditionList& conditions);

  void NfyInit() override;
  void NfyEnd() override;
  void NfyResize() override;
  void NfyMouseClick(NDEventRec* event) override;

  const ColumnOrder& GetColumnOrder() const { return mColumnOrder; }
  int GetVisibleRows() const { return mVisibleRows; }
  int GetVisibleColumns() const { return mVisibleColumns; }
  int GetFirstRow() const { return mFirstRow; }
  int GetFirstColumn() const { return mFirstColumn; }
  unsigned IsRegistered() const { return mRegistered; }
  unsigned IsClosing() const { return mClosing; }
  // The cell of a visible row and column, a header or a summary cell (null outside).
  NDTArea* Cell(int row, int column) const;
  NDTArea* Header(int column) const;
  NDTArea* SummaryCell(int column) const;
  NDPBut* ResetButton(int row) const;
  NDCBut* MaskBox(int row) const;

  static int _Scroll(NDRes* source, int nfy, void* panel);
  static int _HitResetTerm(NDRes* source, int nfy, void* panel);
  static int _HitMask(NDRes* source, int nfy, void* panel);
  static int _NfyPortInfo(void* panel, unsigned long kinds, ConditionList& conditions);

protected:
  GridPanel(NDRClas* klass, const NDResConstruct* construct);

private:
  BerGridHost* Window() const;
  void RemoveCompWidgets();
  // The header under a point of the panel, -1 for none, with the half it is in.
  int HeaderAt(NDPoint16 at, bool& rightHalf) const;
  void Highlight(int column);
  void ShowFailure(ConditionList& conditions, int result) const;
  void LookUpWidgets();

  NDSb* mSbHorizontal = nullptr;
  NDSb* mSbVertical = nullptr;
  NDTArea* mSummaryLabel = nullptr;
  NDTArea* mPortLabel = nullptr;
  std::vector<NDTArea*> mTermLabels;
  std::vector<NDPBut*> mResetButtons;
  std::vector<NDCBut*> mMaskBoxes;
  std::vector<NDTArea*> mHeaders;
  std::vector<std::vector<NDTArea*>> mCells;
  std::vector<NDTArea*> mSummaryCells;
  NDPanel* mIndicator = nullptr;
  NDRect16 mLastBox{};
  unsigned long mNumTerminals = 0;
  int mVisibleRows = 0;
  int mVisibleColumns = 0;
  int mColumnOrigin = 0;
  int mRowOrigin = 0;
  int mColumnWidth = 0;
  int mRowHeight = 0;
  int mFirstRow = 0;
  int mFirstColumn = 0;
  ColumnOrder mColumnOrder{0, 1, 2, 3, 4, 5, 6};
  BerTablePtr mTable;
  unsigned mResizing = 0;
  unsigned mClosing = 0;
  unsigned mRegistered = 0;
};
