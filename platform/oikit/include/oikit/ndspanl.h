// ndspanl.h - the kit's scrolling panel of rows cloned from a template panel
#pragma once
#include <memory>

#include "oikit/ndwgt.h"

// A panel of rows that scrolls vertically. Each row is a copy of the template panel (the
// first panel of its layout, or one given), made with NDRes::Clone and stacked at the
// template's height. A caller may instead place components of its own (clones at its own
// places) and give their height as the scrolling height. A click on the background scrolls
// by hand.
class NDSPanl : public NDPanel {
public:
  NDSPanl();
  NDSPanl(const char* module, const char* name);
  ~NDSPanl() override;
  static NDRClas* Class();
  static NDRes* OiNew(const NDResConstruct* construct);

  // Takes the template (not shown itself).
  void SetRowTemplate(NDPanel* row);
  NDPanel* GetRowTemplate() const { return mTemplate.get(); }
  // Appends a copy of the template; its index, or ND_NOT_FOUND without a template.
  int AppendRow();
  // ND_NOT_FOUND out of range.
  int RemoveRow(int index);
  int GetRowCount() const { return int(mRows.size()); }
  NDPanel* GetRow(int index) const;
  int GetRowHeight() const;
  // The height of what the panel scrolls over besides its rows: the components a caller
  // places itself (clones of the template at places of its own); the scrolling range is the
  // larger of it and the rows' height.
  void SetScrollHeight(int height);
  int GetScrollHeight() const { return mScrollHeight; }
  // The first pixel row shown, limited to the scrolling range; the components that are not
  // rows move with it.
  int GetScrollPos() const { return mScroll; }
  void SetScrollPos(int y);
  int ScrollRowIntoView(int index);

  void NfyInit() override;
  void NfyMouseClick(NDEventRec* event) override;

protected:
  NDSPanl(NDRClas* klass, const NDResConstruct* construct);

private:
  void PlaceRows();
  std::unique_ptr<NDPanel> mTemplate;
  std::vector<NDPanel*> mRows;
  int mScroll = 0;
  int mScrollHeight = 0;
};
