// sjrun_test.cpp - the spectral-jitter control created by class id from its server library runs a
// spectral-jitter measurement on the demonstration system of the firmware server program: per
// terminal the spectrum, its resolution, powers, bit error ratio and dominant frequencies, a
// range's power against numpy's sum of the spectrum written out; the state saved into a stream,
// loaded back (its progress bar around the stages, the stored involvement on the instrument
// before observers hear of the load) and decoded by an outside reader; the spectra copied to a
// second control
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "com/bstr.h"
#include "com/persiststreaminit.h"
#include "com/safearray.h"
#include "com/stream.h"
#include "rigapi/qx38655.h"
#include "sjrunfixture.h"
#include "sjstreamreader.h"
#include "testfiles.h"
#include "wobblegauge/qzMeasureSpectralJitter.h"
#include "wobblegauge/qzMeasureSpectralJitterControl.h"

namespace {

TEST_F(SpecJitRunTest, ARunReadsTheInstrumentsSpectrumAndItsFiguresPerTerminal) {
  const SHORT port = CreateMeasurement();
  ASSERT_GT(port, 0);
  BSTR window = nullptr;
  ASSERT_EQ(control_->get_FFTWindow(&window), S_OK);
  EXPECT_EQ(com::Utf8FromBstr(window), "Uniform");
  SysFreeString(window);
  AcquisitionDepthEnums depth = AD_32_Mbit;
  ASSERT_EQ(control_->get_AcquisitionDepth(&depth), S_OK);
  EXPECT_EQ(depth, AD_16_Kbit);

  Log events;
  ASSERT_NE(ConnectSink<JitterEventSink>(control_.Get(), kMeasureSpectralJitterEventsIid, events, 0), 0u);
  ASSERT_EQ(control_->SynchronousRun(), S_OK) << LastError();
  bool completed = false;
  for (const std::string& event : events) completed = completed || event.rfind("20000 ", 0) == 0;
  EXPECT_TRUE(completed);

  // N = 16384 bits give N/2 values, of which the first is never read.
  LONG count = 0;
  ASSERT_EQ(control_->GetPowerDataPointCount(port, 1, &count), S_OK) << LastError();
  EXPECT_EQ(count, 16384 / 2 - 1);
  LONG available = 0;
  ASSERT_EQ(control_->DataAvailable(port, 1, &available), S_OK);
  EXPECT_EQ(available, count);
  double resolution = 0;
  ASSERT_EQ(control_->GetPowerDataArrayFreqRes(port, 1, &resolution), S_OK);
  double period = 0;
  ASSERT_GT(resolution, 0);
  // The demonstration's 400 Mbit/s.
  EXPECT_NEAR(resolution, 1.0 / (16384 * 2.5e-9), 1.0);
  double frequency = 0, power = 0;
  ASSERT_EQ(control_->GetPowerDataPoint(port, 1, 0, &frequency, &power), S_OK);
  EXPECT_DOUBLE_EQ(frequency, resolution);
  double top = 0, topPower = 0;
  ASSERT_EQ(control_->GetTopFreqPowerValue(port, 1, 0, &top, &topPower), S_OK);
  // The cable's 1 MHz sine.
  EXPECT_NEAR(top, 1e6, 2 * resolution);
  EXPECT_GT(topPower, 0);

  // With the threshold 0 the first range's power is the plain sum of the spectrum's powers in
  // its band, as numpy sums the spectrum written out; the bounds lie between bins.
  ASSERT_EQ(control_->SetNoiseThreshold(0, PowerLinear), S_OK);
  const double low = 10.5 * resolution, high = 100.5 * resolution;
  ASSERT_EQ(control_->SetFreqRange(0, FRT_MinMax, FRP_TotalPower, low, high), S_OK) << LastError();
  ASSERT_EQ(control_->SetFreqRangeEnable(0, VARIANT_TRUE), S_OK);
  VARIANT data;
  VariantInit(&data);
  LONG returned = 0;
  ASSERT_EQ(control_->GetPowerDataArray(port, 1, 0, -1, &returned, &data), S_OK);
  ASSERT_EQ(returned, count);
  const std::string spectrumFile = File("spectrum.txt");
  {
    std::ofstream out(spectrumFile);
    out.precision(17);
    VARIANT* values = nullptr;
    ASSERT_EQ(SafeArrayAccessData(data.parray, reinterpret_cast<void**>(&values)), S_OK);
    for (LONG k = 0; k < returned; ++k) out << values[k].dblVal << '\n';
    SafeArrayUnaccessData(data.parray);
  }
  VariantClear(&data);
  const std::string script = File("bandsum.py");
  WriteWholeFile(script, R"(import sys, numpy
powers = numpy.loadtxt(sys.argv[1])
resolution, low, high = (float(v) for v in sys.argv[2:5])
frequencies = resolution * numpy.arange(1, len(powers) + 1)
print(repr(float(powers[(frequencies >= low) & (frequencies <= high)].sum())))
)");
  char bounds[96];
  std::snprintf(bounds, sizeof bounds, " %.17g %.17g %.17g", resolution, low, high);
  const std::string numpySum = RunCommand("/usr/bin/python3 " + script + " " + spectrumFile + bounds);
  ASSERT_FALSE(numpySum.empty());
  const double sum = std::stod(numpySum);
  EXPECT_GT(sum, 0);
  VARIANT_BOOL valid = VARIANT_FALSE;
  double band = 0;
  ASSERT_EQ(control_->GetTermCalculatedValue(port, 1, AT_FreqRange1, &valid, &band), S_OK) << LastError();
  EXPECT_EQ(valid, VARIANT_TRUE);
  EXPECT_NEAR(band, sum, 1e-6 * sum);
  double noise = -1;
  ASSERT_EQ(control_->GetTermCalculatedValue(port, 1, AT_NoisePower, &valid, &noise), S_OK);
  EXPECT_EQ(noise, 0.0);
  double unchanged = 7;
  EXPECT_EQ(control_->GetTermCalculatedValue(port, 1, AnalysisFieldEnums(12), &valid, &unchanged),
            static_cast<HRESULT>(0xE0120006));
  EXPECT_EQ(unchanged, 7);
  double ber = 0;
  ASSERT_EQ(control_->GetTermCalculatedValue(port, 1, AT_BitErrorRate, &valid, &ber), S_OK);
  EXPECT_GT(ber, 0);
  EXPECT_LT(ber, 0.5);
  double total = 0;
  ASSERT_EQ(control_->GetTermCalculatedValue(port, 1, AT_TotalPower, &valid, &total), S_OK);
  EXPECT_GT(total, 0);
  EXPECT_EQ(control_->get_MeasPeriod(&period), E_NOTIMPL);

  // The whole state through a stream into a fresh control.
  IStream* stream = nullptr;
  ASSERT_EQ(CreateStreamOnMemory(&stream), S_OK);
  com::ComPtr<IPersistStreamInit> saved;
  ASSERT_EQ(control_->QueryInterface(IPersistStreamInit::Iid(), saved.ReceiveVoid()), S_OK);
  ASSERT_EQ(saved->Save(stream, TRUE), S_OK);
  stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
  Control loaded = Make();
  com::ComPtr<IPersistStreamInit> loading;
  ASSERT_EQ(loaded->QueryInterface(IPersistStreamInit::Iid(), loading.ReceiveVoid()), S_OK);
  Log loadEvents;
  ASSERT_NE(ConnectSink<JitterEventSink>(loaded.Get(), kMeasureSpectralJitterEventsIid, loadEvents, 0), 0u);
  ASSERT_EQ(loading->Load(stream), S_OK) << LastError(loaded.Get());
  stream->Release();
  // The load's progress bar opens before its stages and closes after them.
  std::vector<std::string> progress;
  for (const std::string& event : loadEvents)
    if (event.rfind("20003 ", 0) == 0) progress.push_back(event);
  ASSERT_GE(progress.size(), 8u);
  EXPECT_NE(progress.front().find("bstr Loading Measurement Model... i4 0"), std::string::npos) << progress.front();
  EXPECT_NE(progress[1].find("bstr Loading Base Model... i4 3"), std::string::npos) << progress[1];
  EXPECT_NE(progress.back().find("r8 1.000000 bstr Measurement Model Loading Completed i4 2"), std::string::npos)
      << progress.back();
  LONG reloaded = 0;
  ASSERT_EQ(loaded->GetPowerDataPointCount(port, 1, &reloaded), S_OK);
  EXPECT_EQ(reloaded, count);
  double again = 0;
  ASSERT_EQ(loaded->GetTermCalculatedValue(port, 1, AT_FreqRange1, &valid, &again), S_OK);
  EXPECT_EQ(again, band);
  ASSERT_EQ(loaded->GetTopFreqPowerValue(port, 1, 0, &frequency, &power), S_OK);
  EXPECT_EQ(frequency, top);

  // Copied spectra pasted into a third control.
  ASSERT_EQ(control_->CopyToClipboard(VARIANT_TRUE), S_OK) << LastError();
  Control pasted = Make();
  VARIANT_BOOL can = VARIANT_FALSE;
  ASSERT_EQ(pasted->IsPasteAvailable(&can), S_OK);
  EXPECT_EQ(can, VARIANT_TRUE);
  ASSERT_EQ(pasted->PasteFromClipboard(VARIANT_FALSE), S_OK) << LastError(pasted.Get());
  ULARGE_INTEGER sizes[2] = {};
  for (int k = 0; k < 2; ++k) {
    IStream* out = nullptr;
    ASSERT_EQ(CreateStreamOnMemory(&out), S_OK);
    com::ComPtr<IPersistStreamInit> persist;
    ASSERT_EQ((k == 0 ? Make() : pasted)->QueryInterface(IPersistStreamInit::Iid(), persist.ReceiveVoid()), S_OK);
    ASSERT_EQ(persist->Save(out, FALSE), S_OK);
    out->Seek(LARGE_INTEGER{0}, STREAM_SEEK_END, &sizes[k]);
    out->Release();
  }
  // The pasted control holds the spectrum's four bytes per point among its copied data.
  EXPECT_GT(sizes[1].QuadPart, sizes[0].QuadPart + 4u * std::uint64_t(count));
}

// What the instrument said of a terminal's involvement each time the view type's observers heard
// of a change.
struct InvolvementAtNotice {
  IqzMeasureSpectralJitter* control = nullptr;
  SHORT port = 0;
  std::vector<VARIANT_BOOL> seen;
  void Look() {
    VARIANT_BOOL involved = VARIANT_FALSE;
    EXPECT_EQ(control->GetTermInvolved(port, 1, &involved), S_OK);
    seen.push_back(involved);
  }
};

// A state loaded into a control connects it again to a fresh measurement, whose terminals the
// instrument holds uninvolved; the stored involvement reaches the instrument before any observer
// of the loaded settings hears of them.
TEST_F(SpecJitRunTest, AConnectedLoadHandsTheInvolvementToTheInstrumentBeforeTheObserversHear) {
  const SHORT receiver = CreateMeasurement();
  ASSERT_GT(receiver, 0);
  ASSERT_EQ(control_->put_ViewType(TrueRelPowerVsFreq), S_OK);
  IStream* stream = nullptr;
  ASSERT_EQ(CreateStreamOnMemory(&stream), S_OK);
  com::ComPtr<IPersistStreamInit> saved;
  ASSERT_EQ(control_->QueryInterface(IPersistStreamInit::Iid(), saved.ReceiveVoid()), S_OK);
  ASSERT_EQ(saved->Save(stream, FALSE), S_OK) << LastError();
  stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);

  com::ComPtr<IqzMeasureSpectralJitter> loaded;
  ASSERT_EQ(CqzMeasureSpectralJitter::CreateInstance(nullptr, IqzMeasureSpectralJitter::Iid(), loaded.ReceiveVoid()),
            S_OK);
  auto* control = static_cast<CqzMeasureSpectralJitter*>(loaded.Get());
  InvolvementAtNotice watch{loaded.Get(), receiver, {}};
  NqzTools::CqzObserverImpl<InvolvementAtNotice> observer(&watch, &InvolvementAtNotice::Look);
  observer.Observe(&control->GetSpecJitModel().GetAttributes().GetViewType());
  com::ComPtr<IPersistStreamInit> loading;
  ASSERT_EQ(loaded->QueryInterface(IPersistStreamInit::Iid(), loading.ReceiveVoid()), S_OK);
  ASSERT_EQ(loading->Load(stream), S_OK) << LastError(loaded.Get());
  stream->Release();
  ASSERT_EQ(watch.seen.size(), 1u);
  EXPECT_EQ(watch.seen[0], VARIANT_TRUE);
  VARIANT_BOOL involved = VARIANT_FALSE;
  ASSERT_EQ(loaded->GetTermInvolved(receiver, 1, &involved), S_OK);
  EXPECT_EQ(involved, VARIANT_TRUE);
}

// The stream a connected control saves, as an outside reader decodes it with struct: the header,
// each part between its class tags, the setup's window name as a BSTR variant, the 12-byte
// formatters and the 25-byte range records, and nothing after the windows flag.
TEST_F(SpecJitRunTest, AnOutsideReaderDecodesTheSavedStreamPartByPart) {
  ASSERT_GT(CreateMeasurement(), 0);
  ASSERT_EQ(control_->SetFreqRange(2, FRT_MinMax, FRP_PeakPower, 1000, 3000), S_OK) << LastError();
  ASSERT_EQ(control_->SetFreqRangeEnable(2, VARIANT_TRUE), S_OK);
  IStream* stream = nullptr;
  ASSERT_EQ(CreateStreamOnMemory(&stream), S_OK);
  com::ComPtr<IPersistStreamInit> persist;
  ASSERT_EQ(control_->QueryInterface(IPersistStreamInit::Iid(), persist.ReceiveVoid()), S_OK);
  ASSERT_EQ(persist->Save(stream, FALSE), S_OK) << LastError();
  ULARGE_INTEGER size{};
  stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_END, &size);
  stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
  std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
  ULONG read = 0;
  ASSERT_EQ(stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read), S_OK);
  stream->Release();
  ASSERT_EQ(read, bytes.size());
  const std::string saved = File("control.stream");
  const std::string script = File("readstream.py");
  WriteWholeFile(saved, bytes);
  WriteWholeFile(script, kSpectralJitterStreamReader);
  // A fresh measurement's settings: the noise threshold 0.0001 linear (kind 1), the connected
  // demonstration system, 16 Kbit (depth 0) and the "Uniform" window.
  EXPECT_EQ(RunCommand("/usr/bin/python3 " + script + " " + saved + " CqzSPECJITControlModel 2>&1"),
            "property map 0x300 version 11\n"
            "synchronized 1\n"
            "connected 1\n"
            "server LOCALHOST systems DEMO DEMO\n"
            "measurement type 2\n"
            "offset -0.5\n"
            "window Uniform\n"
            "depth 0\n"
            "export delimiter ''\n"
            "log scale 1\n"
            "noise threshold 0.0001 1\n"
            "view type 0 reference 1000000.0 swap 0\n"
            "power units 0 precision 3 top count 4\n"
            "pass/fail ranges 8\n"
            "ranges 8\n"
            "range 2 1000.0 3000.0 True 1 1\n"
            "axis 0.0 1000000000.0 0\n"
            "copied 0\n"
            "windows 0\n"
            "end\n");
}

}  // namespace
