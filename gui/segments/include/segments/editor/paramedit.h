// paramedit.h - the parameter view of a generated segment (PRBS, PRWS, SFI-5) in a grid: a
// read-only sheet of the segment's properties, saved and marked dirty through its data source
#pragma once

#include <string>
#include <vector>

#include "panelcore/smallrecords.h"
#include "segments/editor/segmentedit.h"

// One line of the sheet: a label, a value below it, or the type's description in italics.
struct ParamSheetLine {
  enum class Kind { Label, Value, Description };
  Kind kind;
  std::string text;
  friend bool operator==(const ParamSheetLine&, const ParamSheetLine&) = default;
};

// The sheet's lines for the properties, in drawing order.
std::vector<ParamSheetLine> ParamSheetLines(const SegmentProperties& properties);

// Registers with its segment's data source at kit initialisation (the name comes from the
// grid for the widget's block and port) and unregisters at the end notification.
class ParamEdit : public VyrKitClass<ParamEdit, SegmentEdit> {
  friend class VyrKitClass<ParamEdit, SegmentEdit>;

public:
  ParamEdit();
  ~ParamEdit() override;
  ParamEdit(const ParamEdit&) = default;
  ParamEdit& operator=(const ParamEdit&) = default;
  static void CppRegister();
  static NDPFld OiFields[];

  unsigned IsOk() override { return mDs != nullptr; }
  VyrSegmentDs* GetDs() override { return mDs; }
  const SegmentProperties& Properties() const { return mProperties; }

  int NfyViewRegistered(VyrDs* source, ConditionList& conditions) override;
  int NfyViewUnregistered(VyrDs* source, ConditionList& conditions) override;
  int NfyViewDataUpdated(VyrDs* source, ConditionList& conditions) override;
  int Refresh(unsigned, ConditionList&);

  void NfyInit() override;
  void NfyEnd() override;
  void NfyRedraw(display::Canvas& canvas) override;
  // The popup's properties item (299): the dialog's changes go to the segment.
  unsigned long NfyGetMenuItemState(unsigned short id) override;
  unsigned int NfyItemHit(unsigned short id) override;

protected:
  ParamEdit(NDRClas* klass, const NDResConstruct* construct);

private:
  int EditProperties(ConditionList& conditions);

  SegmentProperties mProperties;
  VyrSegmentDs* mDs = nullptr;  // not owned; null until registered
};
