// berrun_test.cpp - the bit-error-ratio control created by class id from its server library runs
// on the demonstration system of the firmware server program: a single run ended by the
// compared bits, a repetitive run with its log, and the control's refusals of bad input
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "atllite/ccombstr.h"
#include "com/bstr.h"
#include "com/connection.h"
#include "com/safearray.h"
#include "com/variant.h"
#include "controlrunfixture.h"
#include "crlflines.h"
#include "errgauge/qzMeasureBer.h"
#include "storedmeasurement.h"
#include "testfiles.h"

namespace {

// Calls back on every OnMeasDataAvailable of the control it is connected to.
class DataSink : public com::Object<IDispatch> {
 public:
  explicit DataSink(std::function<void()> arrived) : arrived_(std::move(arrived)) {}
  HRESULT QueryInterface(REFIID iid, void** object) override {
    return com::Object<IDispatch>::QueryInterface(iid == kMeasureBerEventsIid ? IDispatch::Iid() : iid, object);
  }
  HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    if (member == kOnMeasDataAvailable) arrived_();
    return S_OK;
  }

 private:
  static constexpr DISPID kOnMeasDataAvailable = 20001;
  std::function<void()> arrived_;
};

class BerRunTest : public ControlRunFixture<IqzMeasureBer> {
 protected:
  BerRunTest() : ControlRunFixture("lib/liberrgauge_server.so", kMeasureBerClsid, "berrun-") {}

  double TermValue(AnalysisFieldEnums field) {
    VARIANT_BOOL valid = VARIANT_FALSE;
    double value = -1;
    EXPECT_EQ(control_->GetTermCalculatedValue(port_, 1, field, &valid, &value), S_OK) << LastError();
    EXPECT_EQ(valid, VARIANT_TRUE) << field;
    return value;
  }
};

TEST_F(BerRunTest, ASingleRunEndsOnceTheComparedBitsAreReached) {
  ASSERT_NO_FATAL_FAILURE(Create());
  ASSERT_EQ(control_->put_RunMode(ModeSingle), S_OK) << LastError();
  ASSERT_EQ(control_->put_UseMaxComparedBits(VARIANT_TRUE), S_OK) << LastError();
  ASSERT_EQ(control_->put_MaxComparedBits(1e6), S_OK) << LastError();
  VARIANT_BOOL use = VARIANT_FALSE;
  ASSERT_EQ(control_->get_UseMaxComparedBits(&use), S_OK);
  EXPECT_EQ(use, VARIANT_TRUE) << "read back from the instrument";
  ASSERT_EQ(control_->SynchronousRun(), S_OK) << LastError();

  const double compared = TermValue(AccumComparedBitsAll);
  EXPECT_GE(compared, 1e6);
  const double errors = TermValue(AccumNbrErrorsAll);
  EXPECT_DOUBLE_EQ(TermValue(AccumBERAll), compared == 0 ? 1.0 : errors / compared);
  LONG points = 0;
  ASSERT_EQ(control_->DataAvailable(port_, 1, &points), S_OK);
  ASSERT_GT(points, 0);
  VARIANT_BOOL resync = VARIANT_TRUE;
  LONG interval = 0;
  double elapsed = 0, bits = 0, all = 0, zeros = 0, ones = 0;
  ASSERT_EQ(control_->GetBERDataPoint(port_, 1, points - 1, &resync, &interval, &elapsed, &bits, &all, &zeros, &ones),
            S_OK);
  EXPECT_GT(bits, 0);
  EXPECT_EQ(all, zeros + ones);
  EXPECT_EQ(control_->GetBERDataPoint(port_, 1, points, &resync, &interval, &elapsed, &bits, &all, &zeros, &ones),
            E_FAIL);
  EXPECT_NE(LastError().find("Invalid data index: = " + std::to_string(points)), std::string::npos) << LastError();

  // The base interface's array holds the same intervals, seven columns each.
  VARIANT data;
  VariantInit(&data);
  LONG returned = 0;
  ASSERT_EQ(control_->GetMeasData(port_, 1, 0, -1, &returned, &data), S_OK) << LastError();
  EXPECT_EQ(returned, points);
  LONG at[2] = {points - 1, 3};
  VARIANT element;
  VariantInit(&element);
  ASSERT_EQ(SafeArrayGetElement(data.parray, at, &element), S_OK);
  EXPECT_EQ(element.dblVal, bits);
  VariantClear(&data);

  // The stored measurement names the control's class and keeps the results.
  const std::string file = File("ber.mcp");
  ASSERT_EQ(control_->SaveMeasurement(CComBSTR{std::string_view(file)}), S_OK) << LastError();
  EXPECT_EQ(StoredMeasurementOutline(file, File("read.py"), "BER"),
            "F2B74BB9-1608-4F6E-975D-7400864B0E5B\nTrue\nTrue\n");
  com::ComPtr<IqzMeasureBer> loaded;
  ASSERT_NO_FATAL_FAILURE(LoadInto(loaded, CComBSTR{std::string_view(file)}));
  VARIANT_BOOL valid = VARIANT_FALSE;
  double reloaded = 0;
  ASSERT_EQ(loaded->GetTermCalculatedValue(port_, 1, AccumComparedBitsAll, &valid, &reloaded), S_OK);
  EXPECT_EQ(reloaded, compared);
  loaded.Reset();
}

TEST_F(BerRunTest, ARepetitiveRunLogsEveryIntervalAndRefusesAResetWhileLogging) {
  ASSERT_NO_FATAL_FAILURE(Create());
  const std::string log = File("ber.txt");
  WriteWholeFile(log, "previous");
  ASSERT_EQ(control_->put_RunMode(ModeRepetitive), S_OK) << LastError();
  ASSERT_EQ(control_->put_RepetitiveMeasTime(1.0), S_OK) << LastError();
  ASSERT_EQ(control_->put_LogFileName(CComBSTR{std::string_view(log)}), S_OK) << LastError();
  ASSERT_EQ(control_->put_UseLogFile(VARIANT_TRUE), S_OK) << LastError();
  int arrivals = 0;
  HRESULT reset = S_OK;
  IqzMeasureBer* control = control_.Get();
  com::ComPtr<IConnectionPointContainer> container;
  ASSERT_EQ(control->QueryInterface(IConnectionPointContainer::Iid(), container.ReceiveVoid()), S_OK);
  com::ComPtr<IConnectionPoint> point;
  ASSERT_EQ(container->FindConnectionPoint(kMeasureBerEventsIid, point.Receive()), S_OK);
  com::ComPtr<DataSink> sink;
  sink.Attach(new DataSink([&] {
    if (++arrivals == 1) reset = control->ResetMeasCalculations();
    if (arrivals == 3) control->Stop();
  }));
  DWORD cookie = 0;
  ASSERT_EQ(point->Advise(sink.Get(), &cookie), S_OK);
  control->SynchronousRun();
  point->Unadvise(cookie);
  EXPECT_EQ(arrivals, 3);
  EXPECT_EQ(reset, bercode::kResetWhileLogging);

  EXPECT_EQ(std::string(ReadWholeFile(File("ber.bak")).data(), 8), "previous");
  const std::vector<char> bytes = ReadWholeFile(log);
  const std::vector<std::string> lines = Lines(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  ASSERT_GE(lines.size(), 9u);
  EXPECT_EQ(lines[3], "") << "no resync threshold with resync off";
  EXPECT_EQ(lines[5].rfind("Interval Number", 0), 0u);
  // A poll may bring two intervals at once; the line then holds the later one.
  EXPECT_TRUE(!lines[6].empty() && lines[6][0] >= '1' && lines[6][0] <= '9') << lines[6];
  EXPECT_EQ(lines.back(), "");
  // Every data line is an interval of its own, in order.
  const std::string script = File("read.py");
  WriteWholeFile(script,
                 "import csv, sys\nrows = [r for r in csv.reader(open(sys.argv[1], newline=''))][6:]\n"
                 "numbers = [int(r[0]) for r in rows if r]\n"
                 "print(len(numbers) >= 3 and numbers == sorted(set(numbers)))\n");
  EXPECT_EQ(RunCommand("/usr/bin/python3 " + script + " " + log), "True\n");
}

TEST_F(BerRunTest, BadInputIsRefusedAndChangesNothing) {
  EXPECT_EQ(control_->put_RunMode(RunModeEnums(2)), E_INVALIDARG);
  RunModeEnums mode = ModeRepetitive;
  ASSERT_EQ(control_->get_RunMode(&mode), S_OK);
  EXPECT_EQ(mode, ModeSingle);
  for (int term : {16, -1}) {
    VARIANT_BOOL valid = VARIANT_FALSE;
    double value = 0;
    EXPECT_EQ(control_->GetPortCalculatedValue(1, AnalysisFieldEnums(term), &valid, &value),
              bercode::kInvalidAnalysisTerm);
    EXPECT_EQ(LastError(), "Invalid analysis term value");
  }
  VARIANT_BOOL valid = VARIANT_FALSE;
  double value = 0;
  EXPECT_EQ(control_->GetMeasCalculatedValue(MeasAnalysisFieldEnums(3), &valid, &value), bercode::kInvalidAnalysisTerm);
  double period = 0;
  EXPECT_EQ(control_->get_MeasPeriod(&period), E_NOTIMPL);
  EXPECT_NE(LastError().find("MeasPeriod is not implemented for the BER measurement."), std::string::npos);
}

TEST_F(BerRunTest, UseLogFileMinusFortyTwoLeavesTheSwitchAndShowsTheLogSample) {
  ASSERT_EQ(control_->put_UseLogFile(VARIANT_TRUE), S_OK);
  ASSERT_EQ(control_->put_UseLogFile(VARIANT_BOOL(berid::kLogFormatMode)), S_OK);
  VARIANT_BOOL use = VARIANT_FALSE;
  ASSERT_EQ(control_->get_UseLogFile(&use), S_OK);
  EXPECT_EQ(use, VARIANT_TRUE);
  ASSERT_EQ(control_->put_UseLogFile(VARIANT_FALSE), S_OK);
  ASSERT_EQ(control_->get_UseLogFile(&use), S_OK);
  EXPECT_EQ(use, VARIANT_FALSE);
}

TEST_F(BerRunTest, TheThresholdAndItsUseReadBackAsPut) {
  ASSERT_EQ(control_->put_BERThreshold(1e-9), S_OK);
  double threshold = 0;
  ASSERT_EQ(control_->get_BERThreshold(&threshold), S_OK);
  EXPECT_EQ(threshold, 1e-9);
  EXPECT_EQ(control_->put_BERThreshold(1e-9), S_OK);
  ASSERT_EQ(control_->put_UseBERThreshold(VARIANT_TRUE), S_OK);
  VARIANT_BOOL use = VARIANT_FALSE;
  ASSERT_EQ(control_->get_UseBERThreshold(&use), S_OK);
  EXPECT_EQ(use, VARIANT_TRUE);
  // Offline the settings are kept for the next measurement.
  ASSERT_EQ(control_->put_RepetitiveMeasTime(2.5), S_OK);
  double seconds = 0;
  ASSERT_EQ(control_->get_RepetitiveMeasTime(&seconds), S_OK);
  EXPECT_EQ(seconds, 2.5);
}

}  // namespace

namespace {

// Asks nothing of the container and counts the changes it is told of.
class ChangeSink : public com::Object<IPropertyNotifySink> {
 public:
  explicit ChangeSink(std::vector<DISPID>& changes) : changes_(changes) {}
  HRESULT OnChanged(DISPID dispid) override {
    changes_.push_back(dispid);
    return S_OK;
  }
  HRESULT OnRequestEdit(DISPID) override { return S_OK; }

 private:
  std::vector<DISPID>& changes_;
};

TEST_F(BerRunTest, TheLogOpensInTheDesktopsViewerOnlyWhenItExists) {
  const std::string log = File("viewed log.txt");
  ASSERT_EQ(control_->put_LogFileName(CComBSTR{std::string_view(log)}), S_OK);
  EXPECT_EQ(control_->ShowLogFile(), E_FAIL);
  // A stand-in viewer that notes the file it was given.
  const std::string viewer = File("xdg-open");
  WriteWholeFile(viewer, "#!/bin/sh\necho \"$1\" > \"" + File("viewed.tmp") + "\"\nmv \"" + File("viewed.tmp") +
                             "\" \"" + File("viewed") + "\"\n");
  std::filesystem::permissions(viewer, std::filesystem::perms::owner_all);
  const std::string path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
  setenv("PATH", (folder_ + ":" + path).c_str(), 1);
  WriteWholeFile(log, "log");
  const HRESULT shown = control_->ShowLogFile();
  setenv("PATH", path.c_str(), 1);
  EXPECT_EQ(shown, S_OK);
  for (int k = 0; k < 500 && !std::filesystem::exists(File("viewed")); ++k) usleep(10000);
  const std::vector<char> viewed = ReadWholeFile(File("viewed"));
  EXPECT_EQ(std::string(viewed.begin(), viewed.end()), log + "\n");
}

TEST_F(BerRunTest, TheThresholdHeldIsNotChangedAgain) {
  std::vector<DISPID> changes;
  com::ComPtr<IConnectionPointContainer> container;
  ASSERT_EQ(control_->QueryInterface(IConnectionPointContainer::Iid(), container.ReceiveVoid()), S_OK);
  com::ComPtr<IConnectionPoint> point;
  ASSERT_EQ(container->FindConnectionPoint(IPropertyNotifySink::Iid(), point.Receive()), S_OK);
  com::ComPtr<ChangeSink> sink;
  sink.Attach(new ChangeSink(changes));
  DWORD cookie = 0;
  ASSERT_EQ(point->Advise(sink.Get(), &cookie), S_OK);
  ASSERT_EQ(control_->put_BERThreshold(1e-9), S_OK);
  ASSERT_EQ(control_->put_BERThreshold(1e-9), S_OK);
  ASSERT_EQ(control_->put_UseLogFile(VARIANT_BOOL(berid::kLogFormatMode)), S_OK);
  point->Unadvise(cookie);
  EXPECT_EQ(changes, (std::vector<DISPID>{berid::kBERThreshold, berid::kUseLogFile}));
}

}  // namespace
