// scrollpan.h - the scrolling panel of the data conversion dialog: one row per old state with
// its icon and two or three choice areas for the new state
#pragma once

#include <cstdint>
#include <vector>

#include "basetypes/dstring.h"
#include "oikit/ndtypes.h"
#include "panelcore/vyrwgt.h"

class NDIArea;
class NDSb;

// Created by the kit from the dialog's layout ("ScrollPan"); takes the old coding and the
// chosen new coding from the dialog that holds it. A click on a row's choice area chooses that
// new state for the row's old state.
class ScrollPan : public VyrKitClass<ScrollPan, VyrPanel> {
  friend class VyrKitClass<ScrollPan, VyrPanel>;

public:
  static constexpr int kRowHeight = 20;
  static constexpr int kFirstRowY = 40;

  ScrollPan();
  ~ScrollPan() override;
  static void CppRegister();
  static NDPFld OiFields[];

  // The texts sent on OK.
  Dstring GetNewCoding() const;
  Dstring GetNewMapping() const;
  // Builds the rows that fit (not in the kit's editor); makes the default choices unless a
  // resize keeps them.
  void BuildCompWidgets();
  // Removes and deletes the row widgets; the choices go too unless a resize is under way.
  void DestructCompWidgets();
  // Shows the states and choices of the visible rows.
  void Refresh();
  // Rebuilds the rows for another new coding: the choices return to their defaults.
  void SetNewCoding();

  virtual void ProposeScroll(long position);
  // A click at loc (panel coordinates): a choice area of a visible row that holds it strictly
  // inside chooses.
  virtual void HitNewState(NDPoint16 loc);
  static int _ProposeScroll(NDRes* source, int nfy, void* data);

  // What the rows show, for the dialog and its tests.
  const std::vector<std::uint16_t>& Choices() const { return mChoices; }
  int VisibleRows() const { return mVisibleRows; }
  int FirstVisibleRow() const { return mFirstVisible; }
  NDSb* ScrollBar() const { return mScrollBar; }
  // The areas of a visible row: 0 the old state, then the choices; null past them.
  NDIArea* RowArea(int row, int area) const;

  void NfyMouseClick(NDEventRec* event) override;
  void NfyResize() override;
  void NfyEnd() override;

protected:
  ScrollPan(NDRClas* klass, const NDResConstruct* construct);

private:
  void Construct();
  int ChoiceAreas() const { return mNewCoding.length() > 2 ? 3 : 2; }

  NDSb* mScrollBar = nullptr;
  Dstring mOldCoding;
  Dstring mNewCoding;
  Dstring mStates;
  std::vector<std::uint16_t> mChoices;
  // Per visible row: the old state's area, then the choice areas.
  std::vector<std::vector<NDIArea*>> mRows;
  int mVisibleRows = 0;
  int mFirstVisible = 0;
  bool mBuilt = false;
  bool mResizing = false;
  NDRect16 mLastBox{};
};
