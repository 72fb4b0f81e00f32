// segments_test.cpp - the main window's segment commands on the real firmware server: creation
// with the questions on the name, opening, deletion, and the import and export dialogs with the
// commands they send
#include <deque>
#include <sstream>
#include <string>

#include "basetypes/conditionlist.h"
#include "mainwin/mainwindow.h"
#include "mainwin/mdichild.h"
#include "mainwin/segmenttransfer.h"
#include "mainwindowfixture.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndevent.h"
#include "oikit/ndwinlist.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/ndtools.h"
#include "panelcore/portinfo.h"
#include "panelcore/smallrecords.h"
#include "segments/editor/segmentpropertiesdialog.h"
#include "segments/vyrsegmentds.h"
#include "segments/vyrsegmentpool.h"
#include "sequences/csequence.h"

namespace {

// What the stand-in properties dialog answers, in order: the name (and kind) entered, or Cancel.
struct PropertiesAnswer {
  const char* name;  // null: Cancel
  unsigned long kind = 1;
};
std::deque<PropertiesAnswer> propertiesAnswers;
std::deque<std::string> propertiesShown;  // the name each run of the dialog showed
std::deque<int> propertiesModes;

SegmentProperties* AnsweredPropertiesDialog(SegmentProperties* properties, int mode) {
  propertiesShown.push_back(properties->mName.c_str());
  propertiesModes.push_back(mode);
  if (propertiesAnswers.empty()) {
    ADD_FAILURE() << "unexpected properties dialog";
    return nullptr;
  }
  const PropertiesAnswer answer = propertiesAnswers.front();
  propertiesAnswers.pop_front();
  if (answer.name == nullptr) return nullptr;
  properties->mName = answer.name;
  properties->mKind = answer.kind;
  return properties;
}

// The segment editors the registry opened, by the segment path of their key.
std::deque<std::string> editorsOpened;

NDWin* OpenTestEditor(InstanceInfo* key) {
  const auto* segment = dynamic_cast<const SegmentPortSequenceBlockInstanceInfo*>(key);
  editorsOpened.push_back(segment != nullptr ? segment->GetSegmentName().c_str() : "?");
  auto* editor = new MDIChild("maintools", "Tool");
  editor->Init();
  return editor;
}

class SegmentCommandsTest : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    propertiesAnswers.clear();
    propertiesShown.clear();
    propertiesModes.clear();
    editorsOpened.clear();
    realPropertiesDialog_ = MainWinMainWindow::mSegmentPropertiesDialog;
    MainWinMainWindow::mSegmentPropertiesDialog = AnsweredPropertiesDialog;
    if (NDTools::GetWinInfoByName("dataedit.SegmentEditWin") == nullptr) {
      WinInfo editor;
      editor.SetInfo("dataedit.SegmentEditWin", OpenTestEditor, nullptr);
      NDTools::RegisterWin(editor);
      standIn_ = true;
    }
    Show();
    main_->EnableUserNfy();
  }
  void TearDown() override {
    if (standIn_) NDTools::UnregisterWinByName("dataedit.SegmentEditWin");
    if (sequenceInstalled_) {  // the other tests run without a sequence model, as they began
      CPortInfo::End();
      CPortInfo::SetSequenceEntryPoints(SequenceEntryPoints());
      CSequence::EndNumLoopLevels();
    }
    MainWinMainWindow::mSegmentPropertiesDialog = realPropertiesDialog_;
    EXPECT_TRUE(propertiesAnswers.empty());
    MainWindowTest::TearDown();
  }
  // A stored segment of that name and kind.
  void Store(const char* name, unsigned long kind = 1) {
    ConditionList conditions;
    SegmentProperties properties;
    properties.mName = name;
    properties.mKind = kind;
    unsigned edit = 0;
    ASSERT_EQ(0, VyrSegmentPool::Create(&properties, edit, conditions)) << name;
    ASSERT_EQ(0, VyrSegmentPool::Save(edit, conditions)) << name;
    ASSERT_EQ(0, VyrSegmentPool::Close(edit, conditions)) << name;
  }
  // The saves and closes of edit numbers since the mark that follow the last real-path query.
  std::string AfterRealPath() const {
    const std::string log = LogSinceMark();
    const std::size_t at = log.rfind(":EDIT:SEGM:RPAT?");
    std::string found;
    if (at == std::string::npos) return found;
    std::istringstream lines(log.substr(at));
    for (std::string line; std::getline(lines, line);) {
      if (line.find(":SAVE -->") != std::string::npos) found += ":SAVE";
      if (line.find(":CLOS -->") != std::string::npos) found += ":CLOS";
    }
    return found;
  }
  bool Exists(const char* name) {
    ConditionList conditions;
    unsigned exists = 0;
    EXPECT_EQ(0, VyrSegmentPool::Exists(name, exists, conditions)) << name;
    return exists != 0;
  }

  bool standIn_ = false;
  bool sequenceInstalled_ = false;
  MainWinMainWindow::SegmentPropertiesDialog realPropertiesDialog_ = nullptr;
};

TEST_F(SegmentCommandsTest, ANewSegmentOfAnExistingNameAsksAgainAfterNoAndCancelCreatesNothing) {
  Store("LocalSegments/TAKEN");
  propertiesAnswers = {{"LocalSegments/TAKEN"}, {"LocalSegments/TAKEN"}};
  alerts_.Expect(NDAlrtRequest::Kind::Confirm, "TAKEN", nd_answer::kNo);
  alerts_.Expect(NDAlrtRequest::Kind::Confirm, "TAKEN", nd_answer::kCancel);
  ConditionList conditions;
  Dstring name;
  Mark();
  EXPECT_EQ(-20, main_->NewSegment(conditions, name, nullptr, 0, 0));
  ASSERT_EQ(2u, propertiesShown.size());
  EXPECT_EQ("LocalSegments/TAKEN", propertiesShown[1]);  // the dialog came back with the name entered
  EXPECT_EQ(1, propertiesModes[0]);
  EXPECT_EQ(0, CountInLog(":EDIT:SEGM:NEW")) << LogSinceMark();
  EXPECT_TRUE(editorsOpened.empty());
  EXPECT_EQ(0u, alerts_.Pending());
}

bool segmentDialogSeen = false;

void CancelSegmentPropertiesDialog(void*) {
  for (NDWin* win : NDTopLevelWindows())
    if (auto* dialog = dynamic_cast<DataeditSegmentPropertiesDialog*>(win)) {
      segmentDialogSeen = true;
      dialog->HitPButCancel();
    }
}

TEST_F(SegmentCommandsTest, ANewSegmentRunsTheSegmentEditorsPropertiesDialogAndItsCancelCreatesNothing) {
  MainWinMainWindow::mSegmentPropertiesDialog = realPropertiesDialog_;
  segmentDialogSeen = false;
  NDEvent::StartCBackAlarm(CancelSegmentPropertiesDialog, nullptr, 10);
  ConditionList conditions;
  Dstring name;
  Mark();
  EXPECT_EQ(0, main_->NewSegment(conditions, name, nullptr, 0, 0));
  NDEvent::StopCBackAlarm(nullptr);
  EXPECT_TRUE(segmentDialogSeen);
  EXPECT_EQ(0, CountInLog(":EDIT:SEGM:NEW")) << LogSinceMark();
  EXPECT_TRUE(editorsOpened.empty());
}

TEST_F(SegmentCommandsTest, ANameTheServerRefusesShowsItsConditionsAndTheDialogComesBackWithIt) {
  propertiesAnswers = {{"LocalSegments/9BAD"}, {nullptr}};
  alerts_.Expect(NDAlrtRequest::Kind::Custom, "ERROR", nd_answer::kOK);
  ConditionList conditions;
  Dstring name;
  EXPECT_EQ(0, main_->NewSegment(conditions, name, nullptr, 0, 0));
  ASSERT_EQ(2u, propertiesShown.size());
  EXPECT_EQ("LocalSegments/9BAD", propertiesShown[1]);
  EXPECT_EQ(0u, conditions.length());
  EXPECT_TRUE(editorsOpened.empty());
  EXPECT_EQ(0u, alerts_.Pending());
}

TEST_F(SegmentCommandsTest, ANewPatternSegmentOpensInTheEditorAndAPrbsSegmentIsSavedWithoutOne) {
  propertiesAnswers = {{"LocalSegments/FRESH"}, {"LocalSegments/PRBSNEW", 2}};
  ConditionList conditions;
  Dstring name;
  Mark();
  EXPECT_EQ(0, main_->NewSegment(conditions, name, nullptr, 3, 2)) << conditions.length();
  EXPECT_STREQ("LocalSegments/FRESH", name.c_str());
  // The editor, which saves it, gets the real path; the command's own edit number is closed.
  ASSERT_EQ(1u, editorsOpened.size());
  EXPECT_NE(std::string::npos, editorsOpened[0].find("FRESH")) << editorsOpened[0];
  EXPECT_EQ(":CLOS", AfterRealPath()) << LogSinceMark();
  Dstring prbs;
  Mark();
  EXPECT_EQ(0, main_->NewSegment(conditions, prbs, nullptr, 0, 0));
  EXPECT_EQ(":SAVE:CLOS", AfterRealPath()) << LogSinceMark();
  EXPECT_EQ(1u, editorsOpened.size());
  EXPECT_TRUE(Exists("LocalSegments/PRBSNEW"));
  SegmentType type{};
  ASSERT_EQ(0, VyrSegmentPool::GetType("LocalSegments/PRBSNEW", type, conditions));
  EXPECT_EQ(2, static_cast<int>(type));
}

TEST_F(SegmentCommandsTest, ALocalNameTheSequenceUsesWhileAGlobalOneExistsAsksToChangeIt) {
  Store("GlobalSegments/TWIN");
  Store("LocalSegments/TWIN");
  if (CPortInfo::GetSequence() == nullptr) {
    CPortInfo::End();
    CSequence::RegisterNeighbours();
    CPortInfo::Init();
    sequenceInstalled_ = true;
  }
  CSequence* sequence = CPortInfo::GetSequence();
  ASSERT_NE(nullptr, sequence);
  ConditionList conditions;
  Dstring answer;
  for (const char* port : {"OUTPUT_PORT", "INPUT_PORT", "OUTPUT_PORT"})
    ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":SGEN:PDAT:APP \"") + port + "\",2", answer, conditions)) << port;
  Mark();
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":SGEN:GLOB:SEQ (3.0,'',(LOOP5,0,INF,'00',(SEQ,(BLOCK,0,80,0,'00',(),PAUSE,0,0,"
                                       "PAUSE0,0,0,PAUSE,0,0))))"),
                                   answer, conditions))
      << LogSinceMark();
  ASSERT_EQ(0, CSequence::InitNumLoopLevels(conditions));
  const int read = sequence->ReadSequence(conditions, 1);
  ASSERT_EQ(0, read) << (conditions.length() != 0 ? conditions[0].message.c_str() : "");
  ASSERT_LE(1u, sequence->GetNumBlocks());
  ASSERT_LE(1u, sequence->GetNumPorts());
  ASSERT_EQ(0, sequence->SetSegment(1, 1, "TWIN", conditions, SeqSegNamed)) << conditions.length();
  ASSERT_STREQ("TWIN", sequence->GetSegment(1, 1).c_str());
  // Replace the local one (Yes), then No to changing the name: it is created.
  propertiesAnswers = {{"LocalSegments/TWIN", 2}};
  alerts_.Expect(NDAlrtRequest::Kind::Confirm, "TWIN", nd_answer::kYes);
  alerts_.Expect(NDAlrtRequest::Kind::Confirm, "global", nd_answer::kNo);
  Dstring name;
  EXPECT_EQ(0, main_->NewSegment(conditions, name, nullptr, 0, 0));
  // A global one of the name: Yes asks for another name, which the user cancels.
  propertiesAnswers = {{"GlobalSegments/TWIN", 2}, {nullptr}};
  alerts_.Expect(NDAlrtRequest::Kind::Confirm, "TWIN", nd_answer::kYes);
  alerts_.Expect(NDAlrtRequest::Kind::Confirm, "local", nd_answer::kYes);
  EXPECT_EQ(0, main_->NewSegment(conditions, name, nullptr, 0, 0));
  EXPECT_EQ(0u, alerts_.Pending());
}

TEST_F(SegmentCommandsTest, OpeningAMissingNameAnsweredYesCreatesItAndAPrbsSegmentOpensOnlyItsDialog) {
  propertiesAnswers = {{"LocalSegments/MISSING"}};
  alerts_.Expect(NDAlrtRequest::Kind::Question, "MISSING", nd_answer::kYes);
  ConditionList conditions;
  EXPECT_EQ(0, main_->OpenSegment(conditions, "LocalSegments/MISSING", 4, 7));
  ASSERT_EQ(1u, editorsOpened.size());
  EXPECT_NE(std::string::npos, editorsOpened[0].find("MISSING")) << editorsOpened[0];
  ASSERT_EQ(1u, propertiesModes.size());
  EXPECT_EQ(1, propertiesModes[0]);  // created through the new-segment dialog
  alerts_.Expect(NDAlrtRequest::Kind::Question, "GONE", nd_answer::kNo);
  EXPECT_EQ(-20, main_->OpenSegment(conditions, "LocalSegments/GONE", 0, 0));

  Store("LocalSegments/PRBSOLD", 2);
  propertiesAnswers = {{"LocalSegments/PRBSCOPY", 2}};
  editorsOpened.clear();
  EXPECT_EQ(0, main_->OpenSegment(conditions, "LocalSegments/PRBSOLD", 0, 0));
  EXPECT_TRUE(editorsOpened.empty());
  ASSERT_EQ(1u, propertiesModes.size() - 1);
  EXPECT_EQ(0, propertiesModes.back());  // the edit mode
  EXPECT_TRUE(Exists("LocalSegments/PRBSCOPY"));
  EXPECT_TRUE(Exists("LocalSegments/PRBSOLD"));
}

TEST_F(SegmentCommandsTest, DeletingTwoSegmentsTellsAboutTheOneOpenInAnEditorAndAsksForTheOther) {
  Store("LocalSegments/DELONE");
  Store("LocalSegments/DELTWO");
  ConditionList conditions;
  Dstring path;
  ASSERT_EQ(0, VyrSegmentPool::RealPath("LocalSegments/DELONE", path, conditions));
  VyrSegmentDs* open = VyrSegmentPool::AllocDs(path);
  alerts_.Expect(NDAlrtRequest::Kind::Info, "DELONE", nd_answer::kOK);
  alerts_.Expect(NDAlrtRequest::Kind::Question, "DELTWO", nd_answer::kYes);
  NDEvent::StartCBackAlarm(ChooseInPicker, const_cast<char*>("DEL"), 10);
  Mark();
  EXPECT_EQ(0, main_->DeleteSegment(conditions));
  VyrSegmentPool::FreeDs(open);
  EXPECT_EQ(0u, alerts_.Pending());
  EXPECT_TRUE(Exists("LocalSegments/DELONE"));
  EXPECT_FALSE(Exists("LocalSegments/DELTWO"));
}

// Fills the import dialog once it is open: file, pool (global when setting is null), overwrite.
struct SegmentImportChoice {
  const char* file;
  const char* setting;
  bool overwrite;
  bool refusedFirst = false;  // OK with an empty setting field first
};

void ChooseInSegmentImportDialog(void* data) {
  const auto* choice = static_cast<const SegmentImportChoice*>(data);
  for (NDWin* win : NDTopLevelWindows())
    if (auto* dialog = dynamic_cast<MainWinImportSegments*>(win)) {
      dynamic_cast<NDSTEd*>(dialog->GetNamedWgt("PanelSource.STEdFileName"))->SetText(choice->file);
      auto* setting = dynamic_cast<NDSTEd*>(dialog->GetNamedWgt("PanelDestination.STEdSetting"));
      const char* pool = choice->setting != nullptr ? "RButLocal" : "RButGlobal";
      dynamic_cast<NDRBut*>(dialog->GetNamedWgt((std::string("PanelDestination.PanelSegmentPool.") + pool).c_str()))
          ->SetState(1);
      if (choice->setting != nullptr) dialog->HitRButLocal(); else dialog->HitRButGlobal();
      if (choice->refusedFirst) {
        setting->SetText("");
        dialog->HitPButOK();
      }
      if (choice->setting != nullptr) setting->SetText(choice->setting);
      dynamic_cast<NDRBut*>(dialog->GetNamedWgt(choice->overwrite ? "PanelOverwrite.RButYes" : "PanelOverwrite.RButNo"))
          ->SetState(1);
      dialog->HitPButOK();
    }
}

TEST_F(SegmentCommandsTest, ImportSendsTheFileOverwriteAndSettingAndRefusesALocalPoolWithoutASetting) {
  Store("GlobalSegments/IMPSRC");
  ConditionList conditions;
  Dstring answer;
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":MMEM:SEGM:SAVE \"segs.dat\",\"GlobalSegments/IMPSRC\""), answer, conditions));
  Dstring setting;
  ASSERT_EQ(0, main_->GetCurrentSetting(setting, conditions));
  const std::string local = setting.c_str();
  struct Case {
    SegmentImportChoice choice;
    std::string command;
  } cases[] = {
      {{"segs.dat", nullptr, true}, ":MMEM:SEGM:LOAD \"segs.dat\",1,\"\" --> 0"},
      {{"segs.dat", nullptr, false}, ":MMEM:SEGM:LOAD \"segs.dat\",0,\"\" --> 0"},
      {{"segs.dat", local.c_str(), false, true}, ":MMEM:SEGM:LOAD \"segs.dat\",0,\"" + local + "\" --> 0"},
  };
  for (Case& c : cases) {
    if (c.choice.refusedFirst) alerts_.Expect(NDAlrtRequest::Kind::Info, "Setting Name empty!", nd_answer::kOK);
    NDEvent::StartCBackAlarm(ChooseInSegmentImportDialog, &c.choice, 10);
    Mark();
    EXPECT_EQ(1, main_->NfyItemHit(140));
    EXPECT_EQ(1, CountInLog(c.command)) << LogSinceMark();
    EXPECT_EQ(0u, alerts_.Pending());
  }
}

// Fills the export dialog once it is open: one segment (or all of a pool) to a file.
struct SegmentExportChoice {
  const char* button;
  const char* segment;
  const char* file;
};

void ChooseInSegmentExportDialog(void* data) {
  const auto* choice = static_cast<const SegmentExportChoice*>(data);
  for (NDWin* win : NDTopLevelWindows())
    if (auto* dialog = dynamic_cast<MainWinExportSegments*>(win)) {
      dynamic_cast<NDRBut*>(dialog->GetNamedWgt(choice->button))->SetState(1);
      dynamic_cast<NDSTEd*>(dialog->GetNamedWgt("PanelSource.STEdSegment"))->SetText(choice->segment);
      dynamic_cast<NDSTEd*>(dialog->GetNamedWgt("PanelDestination.STEdFileName"))->SetText(choice->file);
      dialog->HitPButOK();
    }
}

TEST_F(SegmentCommandsTest, ExportOfOneGlobalSegmentSendsAnEmptySettingAndTheBareName) {
  Store("GlobalSegments/OUTGLOB");
  Store("LocalSegments/OUTLOC");
  ConditionList conditions;
  Dstring setting;
  ASSERT_EQ(0, main_->GetCurrentSetting(setting, conditions));
  struct Case {
    SegmentExportChoice choice;
    std::string command;
  } cases[] = {
      {{"PanelSource.RButSingle", "GlobalSegments/OUTGLOB", "C:\\g.dat"},
       ":MMEM:SEGM:SAVE \"C:\\g.dat\",\"\",\"OUTGLOB\""},
      {{"PanelSource.RButSingle", "LocalSegments/OUTLOC", "C:\\l.dat"},
       std::string(":MMEM:SEGM:SAVE \"C:\\l.dat\",\"") + setting.c_str() + "\",\"OUTLOC\""},
      {{"PanelSource.RButAllGlobal", "", "C:\\all.dat"}, ":MMEM:SEGM:SAVE \"C:\\all.dat\",\"\" "},
  };
  for (Case& c : cases) {
    NDEvent::StartCBackAlarm(ChooseInSegmentExportDialog, &c.choice, 10);
    Mark();
    EXPECT_EQ(1, main_->NfyItemHit(141));
    EXPECT_EQ(1, CountInLog(c.command)) << LogSinceMark();
  }
}

TEST(SegmentFolderTest, TheDefaultFolderCutsBeforeCfgInAnyCaseAndKeepsThePathsCase) {
  EXPECT_STREQ("/opt/Velmora/SEGMENTS", DefaultSegmentFolder("/opt/Velmora/cfg").c_str());
  EXPECT_STREQ("C:\\Prog\\SEGMENTS", DefaultSegmentFolder("C:\\Prog\\CFG\\x").c_str());
  EXPECT_STREQ("/home/SEGMENTS", DefaultSegmentFolder("/home/").c_str());
}

}  // namespace
