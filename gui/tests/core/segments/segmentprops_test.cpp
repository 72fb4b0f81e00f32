// segmentprops_test.cpp - the segment properties dialog on the real firmware server: an existing
// memory segment with its fixed fields disabled, an existing PRBS segment with the instrument's
// polynomials and its kind's panel, a new SFI-5 segment with the instrument's headers and the
// base switch, the typed name and header, and OK with and without a name
#include <memory>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "display/headless.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndevent.h"
#include "oikit/ndstedkey.h"
#include "oikit/ndwidgets.h"
#include "oikit/ndwin.h"
#include "oikit/ndwinlist.h"
#include "panelcore/smallrecords.h"
#include "segments/editor/segmentpropertiesdialog.h"
#include "segments/filepickdialog.h"
#include "segments/segmentproperties.h"
#include "segments/vyrsegmentds.h"
#include "segments/vyrsegmentpool.h"
#include "pickerscript.h"
#include "segmentkit.h"

namespace {

// Drives the segment properties dialog without a screen, through its named widgets and button
// handlers, and compares the record it edits before and after OK. A test fills the record, often
// from a real segment through Read, opens the dialog on it and then reads or changes fields. The
// dialog works on the fixture's own record, so that must be filled before Open. Save as runs the
// dialog in its own loop instead, steered by timer callbacks.
class SegmentPropsTest : public SegmentKitTest {
protected:
  display::Backend* KitBackend(std::string&) override { return &headless; }
  // The dialog has to go while the toolkit and its resources are still loaded, so it is ended
  // before the base class unloads them.
  void TearDown() override {
    if (dialog) dialog->Terminate();
    dialog.reset();
    SegmentKitTest::TearDown();
  }
  // The properties of a segment of the server, as its data source reads them.
  static SegmentProperties Read(const Dstring& name) {
    SegmentProperties properties;
    ConditionList conditions;
    VyrSegmentDs* ds = VyrSegmentPool::AllocDs(name);
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. After a
    // failure the source is still closed and given back.
    EXPECT_EQ(0, ds->Open(conditions)) << Messages(conditions);
    EXPECT_EQ(0, ds->GetProperties(&properties, conditions)) << Messages(conditions);
    EXPECT_EQ(0, ds->Close(conditions));
    VyrSegmentPool::FreeDs(ds);
    return properties;
  }
  DataeditSegmentPropertiesDialog& Open(long mode) {
    dialog = std::make_unique<DataeditSegmentPropertiesDialog>(&record, mode);
    dialog->Init();
    return *dialog;
  }
  // The name must belong to a combo box of the open dialog, since the callers use the pointer
  // unchecked. The same holds for Field with text fields.
  NDCBox* Box(const char* name) { return dynamic_cast<NDCBox*>(dialog->Named(name)); }
  NDSTEd* Field(const char* name) { return dynamic_cast<NDSTEd*>(dialog->Named(name)); }
  bool Visible(const char* name) { return dialog->Named(name)->IsVisible() != 0; }
  bool Enabled(const char* name) { return dialog->Named(name)->IsEnabled() != 0; }
  std::vector<std::string> Labels(const char* name) {
    std::vector<std::string> labels;
    for (int i = 0; i < Box(name)->GetMaxElts(); ++i) labels.push_back(Box(name)->GetEltLabel(i));
    return labels;
  }
  std::string Chosen(const char* name) {
    NDCBox* box = Box(name);
    // With nothing selected there is no label to ask for, so an empty string stands for no choice.
    return box->GetCurElt() == ND_NOT_FOUND ? "" : box->GetEltLabel(box->GetCurElt());
  }
  // Items are chosen by id and not by position, because positions shift when the dialog removes
  // entries, as it does with the types.
  void Choose(const char* name, int id) { Box(name)->SelectElt(NDCBoxGetIdIndex(Box(name), id), 1); }
  // A key offered to the field's key handler, as the field offers it before acting.
  int Type(const char* name, char ch) {
    NDEventRec event;
    // Converted through unsigned char so that a character above 127 does not become a negative key
    // code.
    event.ch = static_cast<unsigned char>(ch);
    // A result of 1 means that the handler dealt with the key itself, whether it took the
    // character or refused it.
    return Field(name)->SendNfyData(kNDSTEdNfyKey, &event);
  }

  // Backend and record are declared before the dialog, so both outlive it when the fixture is
  // destroyed.
  display::HeadlessBackend headless;
  SegmentProperties record;
  std::unique_ptr<DataeditSegmentPropertiesDialog> dialog;
};

TEST_F(SegmentPropsTest, AnExistingMemorySegmentShowsItsFixedFieldsDisabledAndNoSaveAs) {
  record = Read(MakeSegment("PROPMEM", "01", 10, 40));
  Open(DataeditSegmentPropertiesDialog::kModeExisting);
  EXPECT_EQ("LocalSegments", Chosen("CBoxPool"));
  EXPECT_STREQ("PROPMEM", Field("STEdName")->GetText());
  EXPECT_EQ((std::vector<std::string>{"Memory"}), Labels("CBoxType")) << "the generated types removed";
  EXPECT_TRUE(Visible("PanelMemory"));
  EXPECT_FALSE(Visible("PanelPRxS"));
  EXPECT_FALSE(Visible("PanelSFI5"));
  EXPECT_EQ("01", Chosen("CBoxCoding"));
  EXPECT_STREQ("10", Field("STEdWidth")->GetText());
  EXPECT_STREQ("40", Field("STEdLength")->GetText());
  for (const char* fixed : {"CBoxPool", "STEdName", "STEdWidth", "STEdLength", "CBoxCoding", "CBoxType"})
    EXPECT_FALSE(Enabled(fixed)) << fixed;
  EXPECT_FALSE(Visible("PButSaveAs"));
  // OK joins pool and name again and writes the record from the fields, so the disabled ones must
  // carry their values through unchanged.
  dialog->HitPButOK();
  EXPECT_STREQ("LocalSegments/PROPMEM", record.mName.c_str());
  EXPECT_EQ(10u, record.mWidth);
  EXPECT_EQ(40u, record.mLength);
  EXPECT_STREQ("01", record.mCoding.c_str());
}

TEST_F(SegmentPropsTest, AnExistingPrbsSegmentOffersTheInstrumentsPolynomialsAndItsKindsPanels) {
  record = Read(MakeGenerated("LocalSegments/PROPPRBS", SEGMENT_PRBS));
  ASSERT_EQ(unsigned(SEGMENT_PRBS), record.mKind);
  Open(DataeditSegmentPropertiesDialog::kModeExisting);
  EXPECT_EQ((std::vector<std::string>{"PRBS", "PRWS", "SFI-5"}), Labels("CBoxType"));
  EXPECT_FALSE(Enabled("CBoxType"));
  EXPECT_FALSE(Visible("PanelMemory"));
  EXPECT_TRUE(Visible("PanelPRxS"));
  EXPECT_TRUE(Visible("CBoxSType"));
  EXPECT_TRUE(Visible("PButSaveAs"));
  const std::vector<std::string> polynomials = Labels("CBoxPolynom");
  ASSERT_FALSE(polynomials.empty()) << "the instrument's list";
  EXPECT_EQ("2^5-1", polynomials.back()) << "added from the last to the first";
  EXPECT_EQ(record.mPolynomial.c_str(), Chosen("CBoxPolynom"));
  EXPECT_TRUE(Visible("PanelPRxSPure"));
  EXPECT_EQ(1, dynamic_cast<NDRBut*>(dialog->Named("RButNormal"))->GetState());
  // The kind's panel follows the kind.
  const struct {
    int kind;
    const char* panel;
  } kinds[] = {{PRXS_ERRORED, "PanelPRxSErrored"}, {PRXS_EXTENDED_ONE, "PanelPRxSExtended"},
               {PRXS_DENSITY, "PanelPRxSDensity"}};
  // Exactly one of the four panels may be visible for each kind. The density kind comes last on
  // purpose for what follows: it is still chosen when OK is pressed and is the kind expected in
  // the record.
  for (const auto& k : kinds) {
    Choose("CBoxSType", k.kind);
    for (const char* panel : {"PanelPRxSPure", "PanelPRxSErrored", "PanelPRxSDensity", "PanelPRxSExtended"})
      EXPECT_EQ(std::string(panel) == k.panel, Visible(panel)) << panel << " for kind " << k.kind;
  }
  Choose("CBoxDensity", DENSITY_7_8);
  // The polynomials come from the instrument, so the entry is looked up by its label and not by a
  // fixed id.
  Box("CBoxPolynom")->SelectElt(NDCBoxGetStringIndex(Box("CBoxPolynom"), "2^7-1"), 1);
  dialog->HitPButOK();
  EXPECT_EQ(unsigned(PRXS_DENSITY), record.mPrxsSubType);
  EXPECT_EQ(unsigned(DENSITY_7_8), record.mDensity);
  EXPECT_STREQ("2^7-1", record.mPolynomial.c_str());
  EXPECT_STREQ("LocalSegments/PROPPRBS", record.mName.c_str());
}

TEST_F(SegmentPropsTest, ANewSfi5SegmentTakesTheInstrumentsHeadersAndSwitchesTheirBase) {
  record.mKind = SEGMENT_SFI5;
  // Empty headers let the dialog fill in the instrument's own, which are checked below.
  record.mSfi5Framing = "";
  record.mSfi5ExpansionHeader = "";
  Open(DataeditSegmentPropertiesDialog::kModeNew);
  EXPECT_STREQ("New Segment", dialog->GetLabel());
  EXPECT_FALSE(Visible("PButSaveAs"));
  EXPECT_TRUE(Visible("PanelSFI5"));
  EXPECT_FALSE(Visible("CBoxSType")) << "an SFI-5 segment is pure";
  EXPECT_FALSE(Visible("PanelPRxSPure"));
  for (const std::string& polynomial : Labels("CBoxPolynom"))
    EXPECT_TRUE(polynomial == "2^7-1" || polynomial == "2^11-1" || polynomial == "2^15-1" || polynomial == "2^23-1" ||
                polynomial == "2^31-1")
        << polynomial;
  const std::string framing = Field("STEdFraming")->GetText();
  const std::string header = Field("STEdExpHeader")->GetText();
  EXPECT_EQ(8u, framing.size()) << "the instrument's framing bytes in hexadecimal digits";
  EXPECT_EQ(8u, header.size());
  EXPECT_EQ(8, Field("STEdExpHeader")->GetMaxLength());

  // Each hexadecimal digit becomes four binary ones, so 8 digits turn into 32 and the field's
  // length limit has to grow with them.
  Choose("CBoxBase", 1);
  EXPECT_EQ(HexToBinaryDigits(header), Field("STEdExpHeader")->GetText());
  EXPECT_EQ(32, Field("STEdExpHeader")->GetMaxLength());
  EXPECT_EQ(32u, std::string(Field("STEdFraming")->GetText()).size());
  // Choosing the shown base again must not convert again: read as hexadecimal, the 32 binary
  // digits would become 128.
  Choose("CBoxBase", 1);
  EXPECT_EQ(HexToBinaryDigits(header), Field("STEdExpHeader")->GetText()) << "the base already shown";
  Choose("CBoxBase", 0);
  EXPECT_EQ(header, Field("STEdExpHeader")->GetText());
  EXPECT_EQ(framing, Field("STEdFraming")->GetText());
  EXPECT_EQ(8, Field("STEdExpHeader")->GetMaxLength());
}

TEST_F(SegmentPropsTest, HeaderDigitsConvertBetweenHexadecimalAndBinary) {
  const struct {
    const char* hex;
    const char* binary;
  } cases[] = {{"AAAAAAAA", "10101010101010101010101010101010"}, {"F6F62828", "11110110111101100010100000101000"},
               {"0", "0000"}, {"", ""}};
  // Leading zeros are kept, so 0 becomes 0000 and the way back gives 0 again. F6 becomes 1111 for
  // F and 0110 for 6. The table holds capitals because the way back gives capitals.
  for (const auto& c : cases) {
    EXPECT_EQ(c.binary, HexToBinaryDigits(c.hex));
    EXPECT_EQ(c.hex, BinaryToHexDigits(c.binary));
  }
  EXPECT_EQ("1010", HexToBinaryDigits("a")) << "either case";
}

TEST_F(SegmentPropsTest, TypedNamesAreUpperCaseTheHeaderTakesOnlyTheBasesDigitsAndAnEmptyNameIsRefused) {
  record.mName = "";
  Open(DataeditSegmentPropertiesDialog::kModeNew);
  Field("STEdName")->SetText("");
  // The expected alert is queued before OK, because the dialog raises it while OK is being
  // handled.
  alerts_.Expect(NDAlrtRequest::Kind::Info, "name", 4);
  dialog->HitPButOK();
  EXPECT_EQ(0u, alerts_.Pending());
  EXPECT_STREQ("", record.mName.c_str()) << "nothing written";
  for (char c : {'a', 'b', '1'}) EXPECT_EQ(1, Type("STEdName", c));
  EXPECT_STREQ("AB1", Field("STEdName")->GetText());

  NDSTEd* header = Field("STEdExpHeader");
  header->SetText("AAAAAAAA");
  // The field is full with its 8 digits. At position 0 a typed digit has one to replace, so f
  // gives FAAAAAAA instead of being refused for length.
  header->SetInsertionPoint(0);
  // Beeps are counted from here, so that any made before, such as by the alert, do not matter.
  const int beeps = headless.Beeps();
  EXPECT_EQ(1, Type("STEdExpHeader", 'g'));
  EXPECT_EQ(beeps + 1, headless.Beeps()) << "not a hexadecimal digit";
  EXPECT_EQ(1, Type("STEdExpHeader", 'f'));
  EXPECT_STREQ("FAAAAAAA", header->GetText()) << "overwrites in the full field";
  Choose("CBoxBase", 1);
  header->SetInsertionPoint(0);
  EXPECT_EQ(1, Type("STEdExpHeader", '2'));
  EXPECT_EQ(beeps + 2, headless.Beeps()) << "not a binary digit";

  Box("CBoxPool")->SelectElt(NDCBoxGetStringIndex(Box("CBoxPool"), "GlobalSegments"), 1);
  dialog->HitPButOK();
  EXPECT_STREQ("GlobalSegments/AB1", record.mName.c_str());
  // The header is stored in the base last shown, here as 32 binary digits, and the flag records
  // that base.
  EXPECT_EQ(1u, record.mExpansionHeaderBinary);
  EXPECT_EQ(32u, record.mSfi5ExpansionHeader.length());
}

// Ends a dialog that stayed open after Save as, since LoadProcess would otherwise keep running.
// When the dialog is already gone, the loop finds nothing to cancel.
void CancelIfOpen(void*) {
  for (NDWin* win : NDTopLevelWindows())
    if (auto* dialog = dynamic_cast<DataeditSegmentPropertiesDialog*>(win)) dialog->HitPButCancel();
}

void SaveAs(void*) {
  for (NDWin* win : NDTopLevelWindows())
    if (auto* dialog = dynamic_cast<DataeditSegmentPropertiesDialog*>(win)) {
      // The picker runs inside HitPButSaveAs, so the alarm that answers it must be pending
      // beforehand. The one that cancels is set only afterwards, or it could end the dialog while
      // the picker is still open.
      NDEvent::StartCBackAlarm(StepPicker, nullptr, 10);
      dialog->HitPButSaveAs();
      NDEvent::StartCBackAlarm(CancelIfOpen, nullptr, 10);
      return;
    }
}

TEST_F(SegmentPropsTest, SaveAsTakesTheChosenFreeNameAsksBeforeOverwritingAndStaysWhenCancelled) {
  MakeGenerated("LocalSegments/PROPTAKEN", SEGMENT_PRBS);
  record = Read(MakeGenerated("LocalSegments/PROPSAVE", SEGMENT_PRBS));
  // Each case lists the names picked in turn, the answers to the overwrite question and the names
  // the pickers were preset with, each followed by a semicolon. In the second case PROPTAKEN is
  // answered with No, so a second picker opens with PROPTAKEN in it and takes PROPNEW2. An empty
  // pick cancels the picker.
  const struct Case {
    const char* what;
    std::vector<std::string> picks;
    std::vector<int> overwriteAnswers;
    bool ended;
    const char* name;
    const char* presets;
  } cases[] = {
      {"a free name", {"PROPNEW"}, {}, true, "LocalSegments/PROPNEW", "PROPSAVE;"},
      {"taken, No picks again", {"PROPTAKEN", "PROPNEW2"}, {nd_answer::kNo}, true, "LocalSegments/PROPNEW2",
       "PROPSAVE;PROPTAKEN;"},
      {"taken, Yes overwrites", {"PROPTAKEN"}, {nd_answer::kYes}, true, "LocalSegments/PROPTAKEN", "PROPSAVE;"},
      {"taken, Cancel stays", {"PROPTAKEN"}, {nd_answer::kCancel}, false, "", "PROPSAVE;"},
      {"picker cancelled: stays", {""}, {}, false, "", "PROPSAVE;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case works on a copy, so a name taken in one does not become the preset of the next.
    SegmentProperties edited = record;
    Picks() = c.picks;
    PresetSeen().clear();
    for (int answer : c.overwriteAnswers) alerts_.Expect(NDAlrtRequest::Kind::Custom, "PROPTAKEN", answer);
    // Set before LoadProcess, which returns only when the dialog has ended.
    NDEvent::StartCBackAlarm(SaveAs, nullptr, 10);
    SegmentProperties* result =
        DataeditSegmentPropertiesDialog::LoadProcess(&edited, DataeditSegmentPropertiesDialog::kModeExisting);
    EXPECT_EQ(0u, alerts_.Pending());
    EXPECT_EQ(c.presets, PresetSeen()) << "the plain name preset";
    // An accepted dialog returns the record it was given; a cancelled one returns something else.
    EXPECT_EQ(c.ended, result == &edited);
    if (c.ended) {
      EXPECT_STREQ(c.name, edited.mName.c_str());
    }
    // When Save as has ended the dialog, CancelIfOpen may still be waiting. It must not fire into
    // the next case's dialog.
    NDEvent::StopCBackAlarm(nullptr);
  }
}

}  // namespace
