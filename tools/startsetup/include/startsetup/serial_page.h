// serial_page.h - the Serial Numbers page: frames, modules in their slots, front ends, numbers
#pragma once

#include "startsetup/serial_numbers.h"

#include "mfclite/cpropertysheet.h"
#include "winlite/types.h"

#include <functional>
#include <string>

namespace winlite {
struct Picture;
struct DRAWITEMSTRUCT;
}

namespace startsetup {

class ConfigLog;

// The frames in a list, the modules of the selected frame as buttons in their slots and the
// front ends of the selected module; the numbers of the selected module or front end, an
// edited serial number kept until the sheet's Apply, and the export of all numbers.
class CSerialNumberPage : public mfclite::CPropertyPage {
public:
  enum : int {
    kFrameList = 11050,
    kFrameText = 11037,
    kSlotLabel = 11038,
    kSlotText = 11039,
    kModuleLabel = 11040,
    kModuleText = 11041,
    kFrontEndLabel = 11042,
    kFrontEndText = 11043,
    kSerial = 11045,
    kEdit = 11046,
    kIdentLabel = 11047,
    kIdent = 11048,
    kExport = 11049,
    kSerialLabel = 11044,
    kFramePicture = 131,  // the frame drawing behind the slot buttons
    kSlot0 = 11005,    // slots 0 to 12: 11005 to 11017
    kFrontEnd1 = 11032,  // front ends 1 to 4: 11032 to 11035
  };
  static constexpr int kShownSlots = 12;
  static constexpr int kShownFrontEnds = 4;
  static constexpr int kListedFrames = 30;

  CSerialNumberPage(ConfigLog& log, std::function<void()> modified);
  ~CSerialNumberPage() override;

  void DoDataExchange(mfclite::CDataExchange& dx) override;
  bool OnInitDialog() override;
  bool OnSetActive() override;
  bool OnKillActive() override;

  // The selection steps: 0 fills the frame list, 1 selects a frame, 2 a slot, 3 a front end;
  // each runs on into the next with its first choice.
  void Refresh(int step, int value);
  void OnEdit();
  // Keeps the field's text as the selected entry's serial number once the field was edited.
  void StoreSerialNumber();
  void OnExportNumbers();
  // Writes the stored numbers when any are pending (the sheet's Apply).
  void ApplySerialNumbers();

  SerialNumbers& Numbers() { return numbers_; }
  static bool IsMuxModelCode(int code);
  // The drawings of the module and front-end types.
  static const winlite::Picture& PictureOf(int id);
  static int ModulePicture(int code);
  static int FrontEndPicture(int kind, const FrontEndEntry* frontEnd);
  // A row of the frame list: the frame drawing and the number, red on an etched edge when selected.
  static void OnDrawItem(const winlite::DRAWITEMSTRUCT& item);

  std::string m_frameText, m_moduleText, m_frontEndText, m_slotText, m_serialText, m_identText;

private:
  void SelectFrame(int frame);
  void SelectSlot(int slot);
  void SelectFrontEnd(int frontEnd);
  void Show(int id, bool shown);
  void Report(const std::string& start, const std::string& value, const std::string& end);
  winlite::RECT FrontEndArea(int kind, int number) const;

  std::function<void()> modified_;
  SerialNumbers numbers_;
  int modulesShown_ = 0;
  int frontEndCount_ = 0;
  int frontEndKind_ = -1;
  bool editing_ = false;
  winlite::RECT slot0_{};
  // The front-end areas: single, double height, full height, full height and double width.
  winlite::RECT frontEnd_[kShownFrontEnds]{};
  int singlePitch_ = 0;
  int doublePitch_ = 0;
};

}  // namespace startsetup
