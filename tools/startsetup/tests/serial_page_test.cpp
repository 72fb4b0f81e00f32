// serial_page_test.cpp - the Serial Numbers page: frames, slots, front ends, editing and export
#include "sheet_fixture.h"

#include "winlite/controls.h"
#include "winlite/filedialog.h"
#include "winlite/controls/listbox.h"
#include "winlite/messages.h"
#include "winlite/pointer.h"
#include "winlite/window.h"

namespace startsetup_test {
namespace {

using startsetup::CConfigSheet;
using startsetup::CSerialNumberPage;
using P = CSerialNumberPage;

// Drives the serial number page of a running sheet against simulated modules and checks what it
// shows, edits and exports. Each test stores the used interfaces, puts modules on the bus and only
// then opens the page, because the page is filled from what the modules answer. Window state is
// read inside driver.OnGui and carried back in captured locals, so window calls run on the sheet's
// GUI thread while the checks run on the test's. Message boxes go to the handler of SheetTest,
// which answers OK.
class SerialPageTest : public SheetTest {
protected:
  // Serial number and ident are built from the address, so address 2 answers SN2 and ID2 and a
  // test can tell from the text which module the page has read. The returned module can be given
  // further answers or asked for its calls.
  modulebus::SimModule Add(unsigned long address, int code, int slot, const std::string& id, int cage = 1) {
    modulebus::SimModule module = bus.AddModule({"VXI0", address, 4095, static_cast<unsigned long>(code),
                                                 static_cast<unsigned long>(cage), static_cast<unsigned long>(slot)});
    module.OnCommand(402, 1, {{}, {}, {TextBlock(id)}, {}});
    module.OnCommand(402, 16, {{}, {}, {TextBlock("SN" + std::to_string(address))}, {}});
    module.OnCommand(402, 18, {{}, {}, {TextBlock("ID" + std::to_string(address))}, {}});
    return module;
  }
  // A tab button's id is kFirstTab plus the page index. Click waits until the GUI is idle, so the
  // page has handled its activation before its window is returned.
  winlite::HWND OpenSerialPage() {
    Open();
    Click(sheetWindow, CConfigSheet::kFirstTab + CConfigSheet::kSerialPage);
    return Page(CConfigSheet::kSerialPage);
  }
  bool Visible(winlite::HWND page, int id) {
    bool visible = false;
    driver.OnGui([&] { visible = winlite::IsWindowVisible(winlite::GetDlgItem(page, id)); });
    return visible;
  }
  winlite::RECT Box(winlite::HWND page, int id) {
    winlite::RECT box{};
    driver.OnGui([&] { box = winlite::GetWindowRect(winlite::GetDlgItem(page, id)); });
    return box;
  }
  bool ReadOnly(winlite::HWND page, int id) {
    bool readOnly = false;
    driver.OnGui([&] { readOnly = (winlite::GetStyle(winlite::GetDlgItem(page, id)) & winlite::ES_READONLY) != 0; });
    return readOnly;
  }
};

TEST_F(SerialPageTest, ModulesAreShownInTheirSlotsWithTheirFrontEnds) {
  ConfigureInterfaces({0});
  Add(1, 703, 1, "<Velmora, R2353A, a, b, c, d, e>");
  Add(2, 705, 2, "<Velmora, R2396A, a, b, c, d, e, <R2393>, <R2393>, <R2390>, <R2390>, <R2393>, <R2393>>");
  Add(3, 716, 4, "<Velmora, R2357A, a, b, c, d, e>");
  Add(4, 708, 13, "<Velmora, R2318B, a, b, c, d, e>");
  const winlite::HWND page = OpenSerialPage();
  // The streamed text is evaluated only when the check fails, so front() is not reached while the
  // list is empty.
  EXPECT_TRUE(Boxes().empty()) << Boxes().front().text;
  EXPECT_EQ(Text(page, P::kFrameText), "1");
  EXPECT_EQ(Text(page, P::kSlotText), "1");  // the lowest shown slot
  EXPECT_EQ(Text(page, P::kModuleText), "R2353A");
  EXPECT_EQ(Text(page, P::kSerial), "SN1");
  EXPECT_EQ(Text(page, P::kIdent), "ID1");
  EXPECT_TRUE(Checked(page, P::kSlot0 + 1));
  for (int slot : {1, 2, 4}) EXPECT_TRUE(Visible(page, P::kSlot0 + slot)) << slot;
  // Slot 5 is covered by the two-slot R2357A in slot 4, so its own button must stay hidden.
  for (int slot : {3, 5, 12}) EXPECT_FALSE(Visible(page, P::kSlot0 + slot)) << slot;  // 13 is never shown
  const winlite::RECT slot0 = Box(page, P::kSlot0);
  const winlite::RECT wide = Box(page, P::kSlot0 + 4);
  // Buttons sit on a grid that starts at slot 0: with a slot width of 30, slot 4 begins 120 to the
  // right and the double-width button measures 60.
  EXPECT_EQ(wide.left, slot0.left + 4 * slot0.Width());
  EXPECT_EQ(wide.Width(), 2 * slot0.Width());  // the R2357A over slots 4 and 5
  // The frame drawing lies behind every slot button.
  const winlite::RECT frame = Box(page, P::kFramePicture);
  EXPECT_TRUE(Visible(page, P::kFramePicture));
  EXPECT_EQ(frame.left, slot0.left);
  EXPECT_EQ(frame.top, slot0.top);
  EXPECT_EQ(frame.bottom, slot0.bottom);
  // Thirteen widths are slots 0 to 12, the range of buttons the picture has to back.
  EXPECT_GE(frame.right, slot0.left + 13 * slot0.Width());

  Click(page, P::kSlot0 + 2);
  EXPECT_EQ(Text(page, P::kModuleText), "R2396A");
  EXPECT_EQ(Text(page, P::kSerial), "SN2");
  for (int number = 0; number < 4; ++number) EXPECT_TRUE(Visible(page, P::kFrontEnd1 + number)) << number;
  Click(page, P::kFrontEnd1 + 2);
  // Offset 2 is the third entry of the module's front-end list, the first R2390.
  EXPECT_EQ(Text(page, P::kFrontEndText), "R2390");
  // Single-height front ends one under the other: four of the six.
  const int pitch = Box(page, P::kFrontEnd1 + 1).top - Box(page, P::kFrontEnd1).top;
  // Greater than height minus one means at least the height: buttons may touch but not overlap.
  EXPECT_GT(pitch, Box(page, P::kFrontEnd1).Height() - 1);
  for (int number = 2; number < 4; ++number)
    EXPECT_EQ(Box(page, P::kFrontEnd1 + number).top - Box(page, P::kFrontEnd1 + number - 1).top, pitch) << number;
  EXPECT_TRUE(Visible(page, P::kFrontEndLabel));
  // The R2353A has no front ends, so the buttons left from slot 2 have to disappear again.
  Click(page, P::kSlot0 + 1);
  for (int number = 0; number < 4; ++number) EXPECT_FALSE(Visible(page, P::kFrontEnd1 + number)) << number;
  EXPECT_TRUE(Logged("<*** SERIAL NUMBER SUPPORT ENTERED ***>"));
  Click(sheetWindow, CConfigSheet::kFirstTab + CConfigSheet::kStartupPage);
  EXPECT_TRUE(Logged("<*** SERIAL NUMBER SUPPORT EXITED ***>"));
}

TEST_F(SerialPageTest, AFrameWhoseOnlyModuleIsInSlotThirteenShowsNothing) {
  ConfigureInterfaces({0});
  Add(4, 708, 13, "<Velmora, R2318B, a, b, c, d, e>");
  const winlite::HWND page = OpenSerialPage();
  for (int id : {P::kSerial, P::kEdit, P::kIdent, P::kExport, P::kSlotLabel, P::kModuleLabel})
    EXPECT_FALSE(Visible(page, id)) << id;
  // With no module to select, the slot text is blank too, not a default number.
  EXPECT_EQ(Text(page, P::kSlotText), "");
  EXPECT_EQ(Text(page, P::kModuleText), "");
}

TEST_F(SerialPageTest, AnS2346AOfVariantOneShowsAsS2342A) {
  ConfigureInterfaces({0});
  modulebus::SimModule module = Add(5, 754, 3, "<Velmora, S2346A, a, b, c, d, e, <FE_S2346A>>");
  std::vector<std::uint8_t> answer(32, 0);
  // Byte 27 is the one non-zero byte of the answer, and it makes the page show S2342A although the
  // identification string says S2346A. The front-end name changes with it. The answer must be
  // registered before the page opens and reads the module.
  answer[27] = 1;
  module.OnCommand(402, 0x40010D0F, {{}, {}, {answer}, {}});
  const winlite::HWND page = OpenSerialPage();
  EXPECT_EQ(Text(page, P::kModuleText), "S2342A");
  Click(page, P::kFrontEnd1);
  EXPECT_EQ(Text(page, P::kFrontEndText), "FE_S2342A");
}

TEST_F(SerialPageTest, AnEditedNumberIsWrittenByApplyAndAnEmptyFrontEndStaysReadOnly) {
  ConfigureInterfaces({0});
  modulebus::SimModule module = Add(6, 705, 2, "<Velmora, R2396A, a, b, c, d, e, <R2393>, <Empty>, <R2393>>");
  const winlite::HWND page = OpenSerialPage();
  Click(page, P::kFrontEnd1 + 1);
  EXPECT_EQ(Text(page, P::kFrontEndText), "Empty");
  // Button kFrontEnd1 + 1 is the <Empty> entry, so Edit must not unlock the field.
  Click(page, P::kEdit);
  EXPECT_TRUE(ReadOnly(page, P::kSerial));

  Click(page, P::kSlot0 + 2);  // the module itself
  Click(page, P::kEdit);
  EXPECT_FALSE(ReadOnly(page, P::kSerial));
  TypeInto(page, P::kSerial, "NEW-SERIAL-0001");
  EXPECT_TRUE(Enabled(sheetWindow, mfclite::CApplySheet::ID_APPLY_NOW));
  // Emptied right before Apply, so that calls made while the page was read and edited cannot be
  // taken for the write.
  bus.ClearLog();
  Click(sheetWindow, mfclite::CApplySheet::ID_APPLY_NOW);
  EXPECT_TRUE(ReadOnly(page, P::kSerial));
  // Stays empty if no call matches, which the size check then reports; with several matches the
  // last one counts.
  std::vector<std::uint8_t> written;
  for (const modulebus::Call& call : module.Calls())
    if (call.op == modulebus::Op::WriteComplex && call.reg == 384) written = call.data;
  // 4 leading bytes, 15 characters and 1 closing byte make 20. The assertion ends the test on
  // another size, since the iterator arithmetic below needs at least five bytes.
  ASSERT_EQ(written.size(), 20u);
  EXPECT_EQ(std::string(written.begin() + 4, written.end() - 1), "NEW-SERIAL-0001");
  EXPECT_TRUE(Boxes().empty()) << Boxes().front().text;
}

TEST_F(SerialPageTest, ExportAsksWhileANumberIsPendingAndWritesTheChosenFile) {
  ConfigureInterfaces({0});
  Add(7, 708, 2, "<Velmora, R2318B, a, b, c, d, e>");
  const std::filesystem::path file = base_ / "export.txt";
  int asked = 0;
  // The path comes in holding the proposed file name and goes out holding the chosen one;
  // returning true accepts the dialog.
  winlite::SetFileDialogHandler([&](const winlite::FileDialogRequest& request, std::string& path) {
    ++asked;
    EXPECT_TRUE(request.save);
    EXPECT_EQ(path, "numbers.txt");
    path = file.string();
    return true;
  });
  const winlite::HWND page = OpenSerialPage();
  Click(page, P::kEdit);
  TypeInto(page, P::kSerial, "X");
  // The warning is answered OK by the fixture: the export goes on with the module's number.
  Click(page, P::kExport);
  // The handler refers to locals of this test, so it is removed before an assertion can leave the
  // function.
  winlite::SetFileDialogHandler(nullptr);
  ASSERT_FALSE(Boxes().empty());
  EXPECT_EQ(Boxes().back().text,
            "WARNING: At least one Serial Number has been modified without being written to BIOS\n"
            "Export will not reflect this modification.");
  EXPECT_EQ(asked, 1);
  // The typed X was never applied, so the module's own SN7 is exported. ReadFile opens in binary
  // mode, which keeps the \r\n visible.
  EXPECT_EQ(ReadFile(file), "FRAME 1;SLOT 02;MODULE;R2318B;SN7;ID7\r\n");
}

TEST_F(SerialPageTest, TheFramesAreReadUnderTheWaitCursor) {
  // Interface 3 is configured but has no module, which provokes an error box in the middle of
  // reading; the handler uses that moment to sample the cursor.
  ConfigureInterfaces({0, 3});
  Add(7, 708, 2, "<Velmora, R2318B, a, b, c, d, e>");
  std::vector<std::pair<std::string, int>> shown;  // GUI thread only until the page is open
  // Setting a handler returns the one it replaces, here the fixture's. It is put back below
  // because the sheet outlives the locals this lambda refers to.
  const winlite::MessageBoxHandler recording =
      winlite::SetMessageBoxHandler([&](const winlite::MessageBoxRequest& request) {
        shown.emplace_back(request.text, winlite::CursorShape(winlite::GetCursor()));
        return winlite::IDOK;
      });
  const winlite::HWND page = OpenSerialPage();
  int after = -1;
  driver.OnGui([&] { after = winlite::CursorShape(winlite::GetCursor()); });
  winlite::SetMessageBoxHandler(recording);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].first, "Configuration creation ERROR -> VXI3 not present");
  EXPECT_EQ(shown[0].second, winlite::IDC_WAIT);
  EXPECT_NE(after, winlite::IDC_WAIT);
  EXPECT_EQ(Text(page, P::kModuleText), "R2318B");
}

}  // namespace
}  // namespace startsetup_test
