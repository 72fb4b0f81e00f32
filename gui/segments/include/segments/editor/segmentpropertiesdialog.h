// segmentpropertiesdialog.h - the dialog of a segment's properties: pool, name and type, the
// memory segment's coding and size, the generator's polynomial, logic and kind with its
// parameter, and the SFI-5 headers in hexadecimal or binary digits
#pragma once

#include <string>

#include "segments/editor/dataeditdialog.h"

class ConditionList;
class Dstring;
class NDCBox;
struct NDEventRec;
struct SegmentProperties;

// Each hexadecimal digit (either case) as four binary digits, and back; a character that is no
// digit of the notation counts as 0.
std::string HexToBinaryDigits(const std::string& hex);
std::string BinaryToHexDigits(const std::string& binary);

// A new segment's SFI-5 framing bytes and expansion header as the instrument proposes them
// (through a temporary segment of a free name "LocalSegments/<letter><digit>"), in hexadecimal
// digits; the record keeps its values when that fails.
int FetchSfi5Defaults(SegmentProperties& record, ConditionList& conditions);

class DataeditSegmentPropertiesDialog : public DataeditDialog {
public:
  static constexpr long kModeExisting = 0;
  static constexpr long kModeNew = 1;

  DataeditSegmentPropertiesDialog(SegmentProperties* record, long mode);
  // Runs the dialog on the record; the record, filled from the dialog, after OK (or a save
  // under a chosen name), null after Cancel.
  static SegmentProperties* LoadProcess(SegmentProperties* record, long mode);

  // A widget of the dialog by name, in whichever of its panels it lies; null when missing.
  NDWgt* Named(const char* name) const;

  void NfyInit() override;
  // An empty name is refused with "StrRNoSegmentName"; else the record is filled.
  void HitPButOK() override;
  // Fills the record with a name chosen in the file picker and ends with it.
  void HitPButSaveAs();
  void EltSelectedCBoxType();
  void EltSelectedCBoxSType();
  void EltSelectedCBoxBase();
  // Typed names are upper case.
  int KeyTypedSTEdName(NDEventRec* event);
  // Only digits of the chosen base, overwriting in a full field.
  int KeyTypedSTEdExpHeader(NDEventRec* event);

private:
  NDCBox* Box(const char* name) const;
  // The chosen element's id of the box; -1 without a choice.
  long ChosenId(const char* name) const;
  void ShowTypePanels(long type);
  void ShowKindPanel(long type, long kind);
  // The instrument's polynomials (for SFI-5 its own only), the record's one chosen.
  void FillPolynomials(long type);
  void FillRecord(const Dstring& name);
  void Enable(const char* name, bool enabled);

  SegmentProperties* mRecord;
  long mMode;
};
