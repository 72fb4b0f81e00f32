// datasupport_test.cpp - the data and clipboard support objects: counts of unknown terminals
// reported with their ids, files and HTML pages by extension, clipboard handlers in address
// order, failures that leave the clipboard closed and nothing deleted
#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <optional>
#include <thread>
#include <cstdint>
#include <string>
#include <vector>

#include "../fakemodel.h"
#include "com/bstr.h"
#include "qzframework/control/qzTavMeasDataBaseImpl.h"
#include "qzframework/control/qzTavMeasEditBaseImpl.h"
#include "testcontrol.h"
#include "winlite/clipboard.h"

namespace {

using Events = std::vector<std::string>;

// The run model with a data manager of fake terminals and the framework's manager over it.
class DataModel : public RunModel {
 public:
  // Only what the base needs to be instantiated: measurement data is refused with E_NOTIMPL and
  // syncing the ports reports success without doing anything.
  class Manager : public CqzMeasMgrBase_t<DataModel, FakeTerminal, CqzEYEPlugNPlay, _ViEyeDiagramData, 200> {
   public:
    using CqzMeasMgrBase_t::CqzMeasMgrBase_t;
    std::int32_t GetMeasData(std::int16_t, std::int16_t, std::int32_t, std::int32_t, std::int32_t&, VARIANT*) override {
      return E_NOTIMPL;
    }
    std::int32_t SyncPortList() override { return 0; }
  };

  CqzMeasMgrBase& GetMeasMgr() override { return manager; }
  FakeDataMgr& GetDataMgr() { return dataMgr; }

  FakeDataMgr dataMgr;
  // Declared after dataMgr, so the terminals already exist when the manager receives *this, and
  // they outlive it on destruction.
  Manager manager{*this, plug};
};

// Calls the operation with the name as a BSTR of its own.
template <class Support, class Operation>
HRESULT WithName(Support& support, Operation operation, const char* name) {
  // The string lives only for this one call. The result is kept aside so the BSTR is freed on
  // success and failure alike.
  BSTR text = com::BstrFromUtf8(name);
  const HRESULT result = (support.*operation)(text);
  SysFreeString(text);
  return result;
}

// Both support objects point at one control over one model, so a test sets up the model and reads
// the effects there. The member order matters: data and edit are destroyed before the control they
// point to, and the control before its model.
struct DataFixture {
  DataFixture() {
    data.SetModel(&control);
    edit.SetModel(&control);
  }
  DataModel model;
  TestControl<> control{model};
  CqzTavMeasDataBaseImpl data;
  CqzTavMeasEditBaseImpl edit;
};

TEST(DataSupportTest, CountsOfKnownTerminalsAndUnknownOnesReportedWithTheirIds) {
  DataFixture f;
  // Five points on terminal 1/2 are what the count of 5 below comes from.
  f.model.dataMgr.Add(1, 2).points.resize(5);
  std::int32_t count = -1;
  EXPECT_EQ(f.data.DataAvailable(1, 2, &count), S_OK);
  EXPECT_EQ(count, 5);
  EXPECT_EQ(f.data.DataAvailable(9, 9, &count), static_cast<HRESULT>(0xE0110006u));
  const std::string text = TestControl<>::TakeErrorText();
  const std::string ending = " PortId = 9  TermId = 9";
  // Only the ending with the ids is pinned, not the wording before it. A shorter text has to stop
  // the test here, since the unsigned subtraction would wrap and substr would throw.
  ASSERT_GE(text.size(), ending.size());
  EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
  // The terminal is a known one, so the error can only come from the null count pointer.
  EXPECT_EQ(f.data.DataAvailable(1, 2, nullptr), E_POINTER);
}

TEST(DataSupportTest, PagesAndFilesAreChosenByTheExtension) {
  struct Case {
    const char* name;
    std::string event;  // "" for the HTML page
  };
  // Case is ignored and the last extension decides, so "run.htm.dat" is a plain file. Without a
  // dot the whole name counts: "htm" is a page, "run" is a file.
  for (const Case& c : {Case{"run.HTM", ""}, Case{"run.html", ""}, Case{"htm", ""}, Case{"run.htm.dat", "save(run.htm.dat)"},
                        Case{"run", "save(run)"}}) {
    // A new fixture for each name, so the events hold nothing from the case before.
    DataFixture f;
    const HRESULT result = WithName(f.data, &CqzTavMeasDataBaseImpl::SaveMeasurement, c.name);
    if (c.event.empty()) {
      EXPECT_EQ(result, E_NOTIMPL) << c.name;  // the test control writes no pages
      EXPECT_TRUE(f.model.events.empty()) << c.name;
    } else {
      EXPECT_EQ(result, S_OK) << c.name;
      EXPECT_EQ(f.model.events, Events{c.event}) << c.name;
    }
  }
  // The model's failure code has to come back from the load unchanged, with an error text left
  // beside it.
  DataFixture failing;
  failing.model.fileResult = STG_E_FILENOTFOUND;
  EXPECT_EQ(WithName(failing.data, &CqzTavMeasDataBaseImpl::LoadMeasurement, "missing.dat"), STG_E_FILENOTFOUND);
  EXPECT_EQ(TestControl<>::TakeErrorText(), "file failed");
}

// Puts its name on the clipboard when copying; records what it was asked.
class Handler : public IqzTavMeasEditClipboard {
 public:
  Handler(std::string name, Events& log) : name_(std::move(name)), log_(log) {}
  bool IsCopyAvailable() override { return canCopy; }
  HRESULT Copy(bool) override {
    log_.push_back("copy " + name_);
    // The attempt is logged before the failure returns, so a test sees that the handler was asked
    // although nothing reached the clipboard.
    if (copyResult < 0) return copyResult;
    // The clipboard is not emptied here, so the formats of handlers that copied earlier stay next
    // to this one's.
    winlite::OpenClipboard(nullptr);
    winlite::SetClipboardData(winlite::RegisterClipboardFormat(name_), name_);
    winlite::CloseClipboard();
    return copyResult;
  }
  bool IsPasteAvailable() override { return canPaste; }
  HRESULT Paste(bool) override {
    log_.push_back("paste " + name_);
    return S_OK;
  }
  bool IsDeleteAvailable() override { return canDelete; }
  HRESULT Delete(bool selection) override {
    log_.push_back("delete " + name_ + (selection ? " selection" : ""));
    return S_OK;
  }

  bool canCopy = true;
  bool canPaste = false;
  bool canDelete = false;
  HRESULT copyResult = S_OK;

 private:
  std::string name_;
  // Shared by the handlers of a test, which shows their calls in one sequence; the log must
  // outlive them.
  Events& log_;
};

TEST(EditSupportTest, WithoutHandlersNothingIsAvailableAndEveryOperationSucceeds) {
  DataFixture f;
  VARIANT_BOOL available = VARIANT_TRUE;
  for (auto query : {&CqzTavMeasEditBaseImpl::IsCopyAvailable, &CqzTavMeasEditBaseImpl::IsPasteAvailable,
                     &CqzTavMeasEditBaseImpl::IsEditDeleteAvailable, &CqzTavMeasEditBaseImpl::IsCutAvailable}) {
    // Set to true before each query, so one that succeeds without writing its answer is caught.
    available = VARIANT_TRUE;
    EXPECT_EQ((f.edit.*query)(&available), S_OK);
    EXPECT_EQ(available, VARIANT_FALSE);
  }
  // Old content is put there first, so that a copy with no handlers still has a visible effect.
  winlite::OpenClipboard(nullptr);
  winlite::SetClipboardData(winlite::CF_TEXT, "old");
  winlite::CloseClipboard();
  EXPECT_EQ(f.edit.CopyToClipboard(VARIANT_TRUE), S_OK);
  EXPECT_FALSE(winlite::IsClipboardFormatAvailable(winlite::CF_TEXT));  // emptied
  EXPECT_EQ(f.edit.PasteFromClipboard(VARIANT_FALSE), S_OK);
  EXPECT_EQ(f.edit.EditDelete(VARIANT_TRUE), S_OK);
  EXPECT_TRUE(winlite::OpenClipboard(nullptr));  // closed again on every path
  winlite::CloseClipboard();
}

TEST(EditSupportTest, EveryCapableHandlerAddsItsFormatsAndCutDeletesOnlyAfterACopy) {
  DataFixture f;
  Events log;
  // An array fixes which address is lower. The handlers are added in reverse below, so "copy
  // first" leading the log cannot come from the order of adding.
  Handler handlers[2] = {{"first", log}, {"second", log}};
  handlers[1].canDelete = true;
  EXPECT_TRUE(f.edit.AddClipboardHandler(&handlers[1]));
  EXPECT_TRUE(f.edit.AddClipboardHandler(&handlers[0]));
  // A handler already registered is refused, and the log below shows it copying just once.
  EXPECT_FALSE(f.edit.AddClipboardHandler(&handlers[0]));

  EXPECT_EQ(f.edit.CutToClipboard(VARIANT_TRUE), S_OK);
  EXPECT_EQ(log, (Events{"copy first", "copy second", "delete second selection"}));  // address order
  EXPECT_EQ(winlite::GetClipboardData(winlite::RegisterClipboardFormat("first")), std::optional<std::string>("first"));
  EXPECT_EQ(winlite::GetClipboardData(winlite::RegisterClipboardFormat("second")), std::optional<std::string>("second"));

  log.clear();
  // The first handler's failure ends the cut: the second is neither asked to copy nor to delete,
  // though it could do both, and the caller gets E_FAIL instead of the handler's own code.
  handlers[0].copyResult = E_ACCESSDENIED;
  EXPECT_EQ(f.edit.CutToClipboard(VARIANT_TRUE), E_FAIL);
  EXPECT_EQ(log, (Events{"copy first"}));
  EXPECT_EQ(TestControl<>::TakeErrorText(), "Failed to copy to clipboard in CqzTavMeasEditBaseImpl::CopyToClipboard");

  VARIANT_BOOL cut = VARIANT_FALSE;
  EXPECT_TRUE(f.edit.RemoveClipboardHandler(&handlers[1]));
  EXPECT_FALSE(f.edit.RemoveClipboardHandler(&handlers[1]));
  f.edit.IsCutAvailable(&cut);
  EXPECT_EQ(cut, VARIANT_FALSE);  // can copy, none can delete
}

TEST(EditSupportTest, AClipboardHeldElsewhereFailsCopyAndPasteWithTheirTexts) {
  DataFixture f;
  std::promise<void> opened;
  std::promise<void> release;
  // The two promises order the threads: the copy starts only once the clipboard is taken, and it
  // stays taken until both operations have failed.
  std::thread other([&] {
    winlite::OpenClipboard(nullptr);
    opened.set_value();
    release.get_future().wait();
    winlite::CloseClipboard();
  });
  opened.get_future().wait();
  // EXPECT rather than ASSERT matters here: an early return would destroy a thread not yet joined,
  // which terminates the process.
  EXPECT_EQ(f.edit.CopyToClipboard(VARIANT_FALSE), E_FAIL);
  EXPECT_EQ(f.model.errors.lastText, "Failed to empty clipboard in CqzTavMeasEditBaseImpl::CopyToClipboard");
  EXPECT_EQ(f.edit.PasteFromClipboard(VARIANT_FALSE), E_FAIL);
  EXPECT_EQ(f.model.errors.lastText, "Failed to empty clipboard in CqzTavMeasEditBaseImpl::PasteFromClipboard");
  // Must come before the join, as the other thread waits for it and would never end.
  release.set_value();
  other.join();
}

}  // namespace
