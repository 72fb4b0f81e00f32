// serial_page.cpp - the Serial Numbers page
#include "startsetup/serial_page.h"

#include "mfclite/cwaitcursor.h"
#include "mfclite/ddx.h"
#include "winlite/controls.h"
#include "winlite/filedialog.h"
#include "winlite/gdi.h"
#include "winlite/controls/listbox.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/picture.h"
#include "winlite/controls/radiobutton.h"
#include "winlite/window.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace startsetup {

namespace {

using P = CSerialNumberPage;

constexpr int kSerialChars = 16;
constexpr int kRowPictureWidth = 24;
constexpr int kRowPictureHeight = 16;

winlite::DialogTemplate SerialTemplate() {
  using namespace winlite;
  DialogTemplate page;
  page.caption = "Serial Numbers";
  page.style = WS_CHILD;
  page.cx = 415;
  page.cy = 210;
  const DWORD slot = BS_PUSHLIKE;
  page.items = {
      {WC_BUTTON, "Frame", 11000, 7, 7, 50, 196, BS_GROUPBOX},
      {WC_LISTBOX, "", P::kFrameList, 12, 18, 40, 180, LBS_OWNERDRAWFIXED | LBS_NOTIFY | WS_TABSTOP},
      {WC_BUTTON, "Module in Frame", 11004, 62, 7, 145, 120, BS_GROUPBOX},
      {WC_STATIC, "", P::kFramePicture, 70, 18, 130, 86, SS_BITMAP},
      {WC_RADIOBUTTON, "", P::kSlot0, 70, 18, 10, 86, slot | WS_GROUP},
  };
  for (int i = 1; i <= P::kShownSlots; ++i)
    page.items.push_back({WC_RADIOBUTTON, "", P::kSlot0 + i, 70 + 10 * i, 18, 10, 86, slot});
  for (int i = 0; i <= P::kShownSlots; ++i)
    page.items.push_back({WC_STATIC, std::to_string(i), 11018 + i, 70 + 10 * i, 108, 10, 8, SS_CENTER});
  page.items.push_back({WC_BUTTON, "Frontends", 11031, 270, 7, 63, 196, BS_GROUPBOX});
  for (int i = 0; i < P::kShownFrontEnds; ++i)
    page.items.push_back({WC_RADIOBUTTON, "", P::kFrontEnd1 + i, 289, 18 + 40 * i, 25, 35, slot | (i == 0 ? WS_GROUP : 0)});
  const std::vector<DialogItem> fields = {
      {WC_STATIC, "Frame:", 11036, 62, 132, 30, 10, SS_LEFT},
      {WC_STATIC, "", P::kFrameText, 95, 132, 40, 10, SS_LEFT},
      {WC_STATIC, "Slot:", P::kSlotLabel, 140, 132, 30, 10, SS_LEFT},
      {WC_STATIC, "", P::kSlotText, 175, 132, 40, 10, SS_LEFT},
      {WC_STATIC, "Module:", P::kModuleLabel, 62, 144, 30, 10, SS_LEFT},
      {WC_STATIC, "", P::kModuleText, 95, 144, 45, 10, SS_LEFT},
      {WC_STATIC, "Frontend:", P::kFrontEndLabel, 140, 144, 35, 10, SS_LEFT},
      {WC_STATIC, "", P::kFrontEndText, 175, 144, 90, 10, SS_LEFT},
      {WC_STATIC, "Serial Number", P::kSerialLabel, 62, 158, 80, 10, SS_LEFT},
      {WC_EDIT, "", P::kSerial, 62, 169, 80, 12, ES_READONLY | ES_AUTOHSCROLL | WS_TABSTOP},
      {WC_BUTTON, "Edit", P::kEdit, 145, 169, 30, 12, BS_PUSHBUTTON | WS_TABSTOP},
      {WC_STATIC, "Identification Number", P::kIdentLabel, 180, 158, 85, 10, SS_LEFT},
      {WC_EDIT, "", P::kIdent, 180, 169, 85, 12, ES_READONLY | ES_AUTOHSCROLL},
      {WC_BUTTON, "Export Numbers", P::kExport, 62, 187, 80, 14, BS_PUSHBUTTON | WS_TABSTOP},
  };
  page.items.insert(page.items.end(), fields.begin(), fields.end());
  return page;
}

winlite::RECT Moved(winlite::RECT box, int down) {
  return {box.left, box.top + down, box.right, box.bottom + down};
}

}  // namespace

CSerialNumberPage::CSerialNumberPage(ConfigLog& log, std::function<void()> modified)
    : CPropertyPage(SerialTemplate()),
      modified_(std::move(modified)),
      numbers_(log, [this](const std::string& text) { MessageBox(text, "", winlite::MB_OK); }) {
  for (int slot = 1; slot <= kShownSlots; ++slot)
    OnCommand(kSlot0 + slot, [this, slot] {
      StoreSerialNumber();
      Refresh(2, slot);
    });
  for (int number = 1; number <= kShownFrontEnds; ++number)
    OnCommand(kFrontEnd1 + number - 1, [this, number] {
      StoreSerialNumber();
      Refresh(3, number);
    });
  OnCommand(kEdit, [this] { OnEdit(); });
  OnCommand(kExport, [this] { OnExportNumbers(); });
  OnCommand(kSerial, [this] { modified_(); });
  OnCommand(kFrameList, [this] {
    const int row = static_cast<int>(winlite::SendMessage(GetDlgItem(kFrameList), winlite::LB_GETCURSEL, 0, 0));
    StoreSerialNumber();
    if (row >= 0 && row + 1 != numbers_.selectedFrame) Refresh(1, row + 1);
  });
  OnMessage(winlite::WM_DRAWITEM, [](WPARAM, LPARAM lParam) -> LRESULT {
    OnDrawItem(*reinterpret_cast<const winlite::DRAWITEMSTRUCT*>(lParam));
    return 1;
  });
}

void CSerialNumberPage::OnDrawItem(const winlite::DRAWITEMSTRUCT& item) {
  const bool selected = (item.itemState & winlite::ODS_SELECTED) != 0;
  const winlite::RECT& row = item.rcItem;
  winlite::FillRect(item.hDC, row, display::Color::Rgb(255, 255, 255));
  const winlite::RECT picture{row.left + 4, row.top + 6, row.left + 4 + kRowPictureWidth,
                              row.top + 6 + kRowPictureHeight};
  winlite::DrawPicture(item.hDC, picture, PictureOf(136));
  const std::string text = winlite::GetListBoxText(item.hwndItem, int(item.itemID));
  item.hDC->SetTextColor(selected ? display::Color::Rgb(255, 0, 0) : display::Color::Rgb(0, 0, 0));
  winlite::DrawText(item.hDC, text, {picture.right + 3, row.top, row.right, row.bottom},
                    winlite::DT_LEFT | winlite::DT_VCENTER | winlite::DT_SINGLELINE);
  winlite::DrawEdge(item.hDC, row, selected ? winlite::EDGE_ETCHED : winlite::EDGE_RAISED);
  if (item.itemState & winlite::ODS_FOCUS)
    winlite::DrawFocusRect(item.hDC, {row.left + 3, row.top + 5, row.right - 3, row.bottom - 5});
}

bool CSerialNumberPage::IsMuxModelCode(int code) {
  return code == 709 || code == 710 || code == 717 || code == 718;
}

void CSerialNumberPage::DoDataExchange(mfclite::CDataExchange& dx) {
  mfclite::DDX_Text(dx, kFrameText, m_frameText);
  mfclite::DDX_Text(dx, kModuleText, m_moduleText);
  mfclite::DDX_Text(dx, kFrontEndText, m_frontEndText);
  mfclite::DDX_Text(dx, kSlotText, m_slotText);
  mfclite::DDX_Text(dx, kSerial, m_serialText);
  mfclite::DDX_Text(dx, kIdent, m_identText);
}

bool CSerialNumberPage::OnInitDialog() {
  const bool focus = CPropertyPage::OnInitDialog();
  winlite::SendMessage(GetDlgItem(kFrameList), winlite::LB_SETITEMHEIGHT, 0, kRowPictureHeight + 10);
  winlite::SendMessage(GetDlgItem(kFramePicture), winlite::STM_SETIMAGE, 0, LPARAM(&PictureOf(131)));
  slot0_ = winlite::GetWindowRect(GetDlgItem(kSlot0));
  winlite::RECT buttons[kShownFrontEnds];
  for (int i = 0; i < kShownFrontEnds; ++i) buttons[i] = winlite::GetWindowRect(GetDlgItem(kFrontEnd1 + i));
  frontEnd_[0] = buttons[0];
  frontEnd_[1] = {buttons[0].left, buttons[0].top, buttons[0].right, buttons[1].bottom};
  frontEnd_[2] = {buttons[0].left, buttons[0].top, buttons[0].right, buttons[3].bottom};
  frontEnd_[3] = {buttons[0].left, buttons[0].top, buttons[0].left + 2 * buttons[0].Width(), buttons[3].bottom};
  singlePitch_ = buttons[1].bottom - buttons[0].bottom;
  doublePitch_ = buttons[3].bottom - buttons[1].bottom;
  winlite::SendMessage(GetDlgItem(kSerial), winlite::EM_LIMITTEXT, kSerialChars, 0);
  winlite::EnableWindow(GetDlgItem(kSerial), false);
  return focus;
}

bool CSerialNumberPage::OnSetActive() {
  {
    mfclite::CWaitCursor wait;
    numbers_.Rebuild();
  }
  Refresh(0, 0);
  return CPropertyPage::OnSetActive();
}

bool CSerialNumberPage::OnKillActive() {
  StoreSerialNumber();
  numbers_.LogExit();
  return CPropertyPage::OnKillActive();
}

CSerialNumberPage::~CSerialNumberPage() {
  if (numbers_.Built()) numbers_.LogExit();
}

void CSerialNumberPage::Show(int id, bool shown) {
  winlite::ShowWindow(GetDlgItem(id), shown ? winlite::SW_SHOW : winlite::SW_HIDE);
}

void CSerialNumberPage::Report(const std::string& start, const std::string& value, const std::string& end) {
  MessageBox(start + value + end + "\n - see log file " + numbers_.LogDirectory() + "/sysConfig.log for details", "",
             winlite::MB_OK);
}

void CSerialNumberPage::Refresh(int step, int value) {
  if (step == 0) {
    const int frames = static_cast<int>(numbers_.Frames().size());
    const winlite::HWND list = GetDlgItem(kFrameList);
    if (frames != 0) {
      winlite::SendMessage(list, winlite::LB_RESETCONTENT, 0, 0);
      char row[16];
      for (int frame = 1; frame <= frames; ++frame) {
        std::snprintf(row, sizeof row, "%2d", frame);
        winlite::SendMessage(list, winlite::LB_ADDSTRING, 0, LPARAM(row));
      }
      winlite::SendMessage(list, winlite::LB_SETCURSEL, 0, 0);
    }
    SelectFrame(frames != 0 ? 1 : 0);
  } else if (step == 1) {
    SelectFrame(value);
  } else if (step == 2) {
    SelectSlot(value);
  } else {
    SelectFrontEnd(value);
  }
  UpdateData(false);
}

void CSerialNumberPage::SelectFrame(int frame) {
  const int listed = std::min(static_cast<int>(numbers_.Frames().size()), kListedFrames);
  if (frame > listed) return;
  const FrameEntry* entry = nullptr;
  modulesShown_ = 0;
  if (frame != 0) {
    m_frameText = std::to_string(frame);
    numbers_.selectedFrame = frame;
    entry = numbers_.FindFrame(frame);
    if (!entry) {
      Report("Modules for Frame ", m_frameText, " not recognised");
    } else {
      const bool vxi = entry->interfaceName.find("VXI") != std::string::npos;
      winlite::SendMessage(GetDlgItem(kSlot0), winlite::BM_SETIMAGE, 0, LPARAM(&PictureOf(vxi ? 153 : 154)));
    }
  }
  Show(kSlot0, entry != nullptr);
  for (int slot = 1; slot <= kShownSlots; ++slot) {
    winlite::SendMessage(GetDlgItem(kSlot0 + slot), winlite::BM_SETCHECK, winlite::BST_UNCHECKED, 0);
    Show(kSlot0 + slot, false);
  }
  int lowest = 0;
  const int pitch = slot0_.Width();
  if (entry)
    for (const ModuleEntry& module : entry->modules) {
      if (module.slot < 1 || module.slot > kShownSlots) continue;
      const winlite::HWND button = GetDlgItem(kSlot0 + module.slot);
      winlite::SendMessage(button, winlite::BM_SETIMAGE, 0, LPARAM(&PictureOf(ModulePicture(module.modelCode))));
      const int left = slot0_.left + module.slot * pitch;
      winlite::MoveWindow(button, {left, slot0_.top, left + module.slotWidth * pitch, slot0_.bottom});
      Show(kSlot0 + module.slot, true);
      ++modulesShown_;
      if (lowest == 0 || module.slot < lowest) lowest = module.slot;
    }
  if (lowest != 0) winlite::SendMessage(GetDlgItem(kSlot0 + lowest), winlite::BM_SETCHECK, winlite::BST_CHECKED, 0);
  if (modulesShown_ == 0) {
    for (int id : {kSlotLabel, kModuleLabel, kSerial, kEdit, kIdent, kExport}) Show(id, false);
    winlite::EnableWindow(GetDlgItem(kSerial), false);
    winlite::EnableWindow(GetDlgItem(kIdent), false);
    m_slotText.clear();
    m_moduleText.clear();
    m_serialText.clear();
    m_identText.clear();
  }
  SelectSlot(lowest);
}

void CSerialNumberPage::SelectSlot(int slot) {
  const ModuleEntry* module = nullptr;
  frontEndCount_ = 0;
  if (slot != 0) {
    Show(kSlotLabel, true);
    m_slotText = std::to_string(slot);
    numbers_.selectedSlot = slot;
    Show(kModuleLabel, true);
    module = numbers_.FindModule(numbers_.selectedFrame, slot);
    const char* name = module ? SerialNumbers::ModelNameOfCode(module->modelCode) : nullptr;
    m_moduleText = name ? name : "";
    if (!module) Report("Module name in slot ", m_slotText, " not recognised");
    if (m_moduleText == "S2346A" && numbers_.QueryVariantWord(0))
      m_moduleText = "S2342A";
    else if (m_moduleText == "S2349A" && numbers_.QueryVariantWord(1))
      m_moduleText = "S2340A";
    Show(kFrontEndLabel, false);
    Show(kSerial, true);
    winlite::SendMessage(GetDlgItem(kSerial), winlite::EM_SETREADONLY, 1, 0);
    winlite::EnableWindow(GetDlgItem(kSerial), false);
    Show(kEdit, true);
    Show(kIdent, true);
    winlite::EnableWindow(GetDlgItem(kIdent), true);
    Show(kExport, true);
    if (module) {
      m_serialText = module->serial;
      m_identText = module->ident;
      frontEndCount_ = static_cast<int>(module->frontEnds.size());
      frontEndKind_ = module->frontEndKind;
    }
  }
  if (frontEndCount_ > kShownFrontEnds) frontEndCount_ = kShownFrontEnds;
  bool missing = false;
  if (frontEndCount_ != 0) {
    winlite::InvalidateRect(m_hWnd);
    for (int number = 1; number <= frontEndCount_; ++number) {
      const FrontEndEntry* frontEnd = numbers_.FindFrontEnd(numbers_.selectedFrame, slot, number);
      missing = missing || !frontEnd;
      const winlite::HWND button = GetDlgItem(kFrontEnd1 + number - 1);
      winlite::MoveWindow(button, FrontEndArea(frontEndKind_, number));
      winlite::SendMessage(button, winlite::BM_SETIMAGE, 0, LPARAM(&PictureOf(FrontEndPicture(frontEndKind_, frontEnd))));
      winlite::SendMessage(button, winlite::BM_SETCHECK, winlite::BST_UNCHECKED, 0);
      Show(kFrontEnd1 + number - 1, true);
    }
  }
  if (missing) Report("Frontend(s) for module in slot ", m_slotText, " not completely recognised");
  for (int number = frontEndCount_ + 1; number <= kShownFrontEnds; ++number) {
    winlite::SendMessage(GetDlgItem(kFrontEnd1 + number - 1), winlite::BM_SETCHECK, winlite::BST_UNCHECKED, 0);
    Show(kFrontEnd1 + number - 1, false);
  }
  SelectFrontEnd(0);
}

winlite::RECT CSerialNumberPage::FrontEndArea(int kind, int number) const {
  switch (kind) {
    case 0: return Moved(frontEnd_[0], (number - 1) * singlePitch_);
    case 2: return frontEnd_[2];
    case 3: return frontEnd_[3];
    default: return Moved(frontEnd_[1], (number - 1) * doublePitch_);
  }
}

void CSerialNumberPage::SelectFrontEnd(int number) {
  if (number > frontEndCount_) return;
  numbers_.selectedFrontEnd = number;
  if (number == 0) {
    Show(kFrontEndLabel, false);
    if (numbers_.selectedSlot >= 1 && numbers_.selectedSlot <= kShownSlots)
      winlite::SendMessage(GetDlgItem(kSlot0 + numbers_.selectedSlot), winlite::BM_SETCHECK, winlite::BST_CHECKED, 0);
    return;
  }
  Show(kFrontEndLabel, true);
  const FrontEndEntry* frontEnd = numbers_.FindFrontEnd(numbers_.selectedFrame, numbers_.selectedSlot, number);
  if (!frontEnd) {
    Report("Frontend name for module in slot ", m_slotText, " not recognised");
    return;
  }
  m_frontEndText = m_moduleText == "S2342A" ? "FE_S2342A" : m_moduleText == "S2340A" ? "FE_S2340A" : frontEnd->type;
  m_serialText = frontEnd->serial;
  m_identText = frontEnd->ident;
}

void CSerialNumberPage::OnEdit() {
  if (m_frontEndText == "Empty" && numbers_.selectedFrontEnd != 0) return;
  const winlite::HWND field = GetDlgItem(kSerial);
  winlite::SendMessage(field, winlite::EM_SETREADONLY, 0, 0);
  winlite::EnableWindow(field, true);
  winlite::SetFocus(field);
  editing_ = true;
}

void CSerialNumberPage::StoreSerialNumber() {
  if (!editing_) return;
  editing_ = false;
  UpdateData(true);
  winlite::SendMessage(GetDlgItem(kSerial), winlite::EM_SETREADONLY, 1, 0);
  winlite::EnableWindow(GetDlgItem(kSerial), false);
  if (!numbers_.StoreSerialNumber(numbers_.selectedFrame, numbers_.selectedSlot, numbers_.selectedFrontEnd,
                                  m_serialText))
    Report("Serial Number ", m_serialText, " not internally recorded");
}

void CSerialNumberPage::ApplySerialNumbers() {
  StoreSerialNumber();
  if (numbers_.Pending()) numbers_.ApplySerialNumbers();
}

void CSerialNumberPage::OnExportNumbers() {
  StoreSerialNumber();
  if (numbers_.Pending() &&
      MessageBox("WARNING: At least one Serial Number has been modified without being written to BIOS\n"
                 "Export will not reflect this modification.",
                 "", winlite::MB_OKCANCEL | winlite::MB_ICONWARNING) != winlite::IDOK)
    return;
  if (const char* directory = std::getenv("VYRKESSCFGDIR")) {
    if (chdir(directory) != 0) {
      // The dialog then starts in the current directory.
    }
  }
  winlite::FileDialogRequest request;
  request.owner = m_hWnd;
  request.save = true;
  request.filters = {{"Text Documents (*.txt)", "*.txt"}, {"All Files", "*.*"}};
  std::string path = "numbers.txt";
  if (!winlite::GetFileName(request, path)) return;
  if (!numbers_.ExportNumbers(path)) Report("Error during export", "", "");
}

}  // namespace startsetup
