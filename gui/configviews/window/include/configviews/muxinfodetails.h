// muxinfodetails.h - the multiplexer details dialog: one row per clock multiplier a clock group
// can use (first, 2 x first, ... up to last) with its data frequency, maximum frequency,
// segment resolution and memory depth; a row click, or a row chosen with the cursor keys and
// OK, hands the multiplier back. Run modally through LoadProcess ("muxinfo"."Details"); it
// sends no instrument command.
#pragma once

#include <vector>

#include "oikit/ndwin.h"
#include "panelcore/muxdetails.h"

class NDPanel;
class NDSPanl;

// One row: its panel (a copy of the template, owned by the scrolled panel) and its multiplier.
struct MuxListEntry {
  NDPanel* row = nullptr;
  double multiplier = 0.0;
};

class MuxinfoDetails : public NDWin {
public:
  MuxinfoDetails(const char* module = "muxinfo", const char* name = "Details");

  // Runs the dialog on the record: the record after OK or a row click (its multiplier the
  // chosen one), null when it was closed otherwise.
  static void* LoadProcess(MuxinfoDetailsTransferBuffer* data);
  // Gives the parameter editor's multiplier rows the dialog.
  static void Register();

  void SetData(MuxinfoDetailsTransferBuffer* data) { mData = data; }
  const std::vector<MuxListEntry>& GetRows() const { return mRows; }
  int GetSelected() const { return mSelected; }
  // Selects the row of the panel; the old one loses the highlight, the new one is scrolled into view.
  void SetPanelActive(NDRes* row);
  void HitPButOk();
  // A click on a row ends the run with the row's multiplier.
  void HitMuxPanel(int index);

  void NfyInit() override;
  void NfyEnd() override;
  void NfyKeyCirc(NDEventRec* event) override;
  // The row under the mouse is framed raised, the others not; the last row holding the point wins.
  void NfyMouseMove(NDEventRec* event) override;
  int GetUnderMouse() const { return mUnderMouse; }

private:
  // The row of a row panel; -1 for none.
  int RowOf(NDRes* panel) const;
  // The rows' click and move notifications.
  static int _HitMuxPanel(NDRes* source, int nfy, void* data);
  static int _MovMuxPanel(NDRes* source, int nfy, void* data);
  void EndWith(int index);

  MuxinfoDetailsTransferBuffer* mData = nullptr;
  NDSPanl* mScroll = nullptr;
  std::vector<MuxListEntry> mRows;
  int mSelected = -1;
  int mUnderMouse = -1;
};
