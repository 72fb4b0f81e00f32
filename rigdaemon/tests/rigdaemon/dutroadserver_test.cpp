// dutroadserver_test.cpp - over the wire on the demonstration system: a segment played through
// a port scheme and a sequence to the simulated device under test, and every measurement kind
// reading what the device makes of it
#include "demoserverfixture.h"

#include "hwengine/drivers/capturefile.h"
#include "hwengine/drivers/simulateddut.h"
#include "testsupport/hexbits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The demonstration's bits last 2.5 ns.
constexpr double kUnitInterval = 2.5e-9;
constexpr unsigned kVectors = 512;

// The numbers of a fetched answer, split at the commas.
std::vector<double> Numbers(const std::string& answer) {
  std::vector<double> values;
  std::stringstream items(answer);
  for (std::string item; std::getline(items, item, ',');) values.push_back(std::stod(item));
  return values;
}

// The road of the demonstration with its simulated device under test (the demonstration's file
// at first): a memory segment "ROAD" of kVectors alternating bits made by editor commands, an
// input port "TX" on the generator output 0102001 and an output port "RX" on the analyzer input
// 0103001 (single-ended, for eyes), a sequence that plays the segment on TX and expects it on
// RX, compiled and downloaded, so the device knows what the generator plays.
class DutRoadServerTest : public RiglinkServerTest {
protected:
  void SetUp() override {
    RiglinkServerTest::SetUp();
    std::string problem;
    ASSERT_TRUE(simulateddut::Load(std::string(VYR_DEMO_DESCRIPTION_DIR) + "/dut.txt", problem))
        << problem;
    ASSERT_EQ(Ask(":VYR:INST:HAND:CRE? _DUT,\"KESS\",\"DEMO\""), "_DUT");
    ASSERT_NO_FATAL_FAILURE(BuildRoad());
  }
  void TearDown() override {
    for (const std::string& port : {rx, tx}) {
      if (port.empty()) continue;
      Ask(":_DUT:SGEN:CONN:PDAT" + port + ":TERM1:REM");
      Ask(":_DUT:SGEN:PDAT" + port + ":DEL");
    }
    for (const std::string& segment : segments)
      Ask(":_DUT:EDIT:SEGM1:DEL \"LocalSegments/" + segment + "\"");
    if (!recordMode.empty())
      Ask(":_DUT:DIAG:PROP:STR \"KESS_REC_MODE\",\"0103001\"," + recordMode);
    Ask(":VYR:INST:HAND:DEL _DUT");
    simulateddut::Clear();
  }

  void Ok(const std::string& message) { EXPECT_EQ(Ask(message), "") << message; }

  // A local memory segment of one trace of kVectors bits, the hexadecimal digits `digits` over
  // and over.
  void MakeSegment(const std::string& name, const std::string& digits) {
    const std::string segment = Ask(":_DUT:EDIT:SEGM:CRE? \"LocalSegments/" + name + "\",MEM");
    ASSERT_EQ(segment.rfind("status", 0), std::string::npos) << segment;
    segments.push_back(name);
    const std::string s = ":_DUT:EDIT:SEGM" + segment;
    Ok(s + ":PATT:COD \"01\"");
    Ok(s + ":PATT:MOD:INS 0,TRAC,BEF,1");
    Ok(s + ":PATT:MOD:INS 0,VECT,BEF," + std::to_string(kVectors));
    std::string hex;
    while (hex.size() < kVectors / 4) hex += digits;
    Ok(s + ":PATT:DATA 0,0,0," + std::to_string(kVectors - 1) + ",\"" + hex + "\"");
    Ok(s + ":SAVE");
    Ok(s + ":CLOS");
  }

  // The sequence that plays the segment on TX and expects it on RX (or does what `receive`
  // says there), compiled and downloaded.
  void Play(const std::string& segment, const std::string& receive = "") {
    const std::string rxEntry = receive.empty() ? "'" + segment + "'" : receive;
    Ok(":_DUT:SGEN:GLOB:SEQ (3.0,'',(LOOP5,0,INF,'00',(BLOCK,0," + std::to_string(kVectors) +
       ",0,'00',(),'" + segment + "',0,0," + rxEntry + ",0,0)))");
    Ok(":_DUT:SGEN:GLOB:SEQ:FORC HARD");
  }

  void BuildRoad() {
    ASSERT_NO_FATAL_FAILURE(MakeSegment("ROAD", "5"));
    Ok(":_DUT:SGEN:PDAT:APP \"INPUT_PORT\",1,\"TX\"");
    tx = Ask(":_DUT:SGEN:PDAT:NUMB?");
    Ok(":_DUT:SGEN:PDAT:APP \"OUTPUT_PORT\",1,\"RX\"");
    rx = Ask(":_DUT:SGEN:PDAT:NUMB?");
    Ok(":_DUT:SGEN:CONN:PDAT" + tx + ":TERM1 (@0102001)");
    Ok(":_DUT:SGEN:CONN:PDAT" + rx + ":TERM1 (@0103001)");
    Ok(":_DUT:SGEN:PDAT" + rx + ":TERM1:INP:MODE SNOR");
    if (PlaysRoad()) Play("ROAD");
  }

  // Whether the road's sequence replaces the default one of the ports.
  virtual bool PlaysRoad() const { return true; }

  void Describe(const std::string& text) {
    simulateddut::Description dut;
    std::string problem;
    ASSERT_TRUE(simulateddut::ReadDescription(text, dut, problem)) << problem;
    simulateddut::Set(dut);
  }

  // MEAS:<kind>:CREate? on the handle: the measurement's number.
  std::string Create(const char* kind) {
    const std::string number = Ask(std::string(":MEAS:") + kind + ":CRE? _DUT");
    EXPECT_EQ(number.rfind("status", 0), std::string::npos) << kind;
    return number;
  }

  // Runs a new measurement of the kind on RX with the parameter messages given (after
  // ":MEAS:<kind>N:") and fetches its records.
  std::string Run(const char* kind, const std::vector<std::string>& parameters) {
    const std::string number = Create(kind);
    const std::string g = ":MEAS:GEN" + number;
    const std::string k = std::string(":MEAS:") + kind + number;
    Ok(g + ":PDAT" + rx + ":TERM1:INV 1");
    for (const std::string& parameter : parameters) Ok(k + ":" + parameter);
    Ok(g + ":GO");
    EXPECT_EQ(Ask(g + ":OPC?"), "1") << kind;
    const std::string records = Ask(k + ":PDAT" + rx + ":TERM1:FETC:DATA? 100000");
    Ok(g + ":CLOS");
    return records;
  }

  // The sums over the readings of a bit error ratio run on RX of `seconds`.
  struct BerRun {
    double bits = 0.0;
    double errors = 0.0;
    double onZeros = 0.0;
  };
  BerRun RunBer(double seconds) {
    BerRun run;
    const std::string number = Create("BER");
    const std::string g = ":MEAS:GEN" + number;
    const std::string b = ":MEAS:BER" + number;
    Ok(g + ":PDAT" + rx + ":TERM1:INV 1");
    Ok(b + ":PAR:SING:MTIM " + std::to_string(seconds));
    Ok(b + ":PAR:SING:MTIM:MODE ENAB");
    Ok(g + ":GO");
    EXPECT_EQ(Ask(g + ":OPC?"), "1");
    // Readings of interval, time, resync and the four counts since the one before; the first
    // counts nothing (the device has seen the system run at one look only).
    const std::vector<double> values = Numbers(Ask(b + ":PDAT" + rx + ":TERM1:FETC:DATA? 10"));
    EXPECT_GE(values.size(), 2u + 2 * 7u);
    for (std::size_t at = 2; at + 7 <= values.size(); at += 7) {
      run.bits += values[at + 3];
      run.errors += values[at + 4];
      run.onZeros += values[at + 5];
      EXPECT_EQ(values[at + 4], values[at + 5] + values[at + 6]) << "errors on zeros and ones";
    }
    Ok(g + ":CLOS");
    return run;
  }

  // After a bit error ratio run: the analyzer's counters split its errors between zeros and
  // ones as the played data's share of zeros says, and the port's and the terminal's fetches
  // (the GUI's window reads the port's) answer its compared bits and the errors on zeros that
  // the default count mode takes. Answers the errors on zeros per compared bit.
  double ExpectCountsSplit(double zeros) {
    EXPECT_EQ(Ask(":_DUT:SGEN:GLOB:CONF?"), "\"ECO ZER\"");
    // Per connector its id, then compared bits, errors, errors on zeros and on ones.
    const std::string counters = Ask(":_DUT:MEAS:CGR1:MOD3:FETC:ECO?");
    std::stringstream items(counters);
    std::vector<double> c;
    bool found = false;
    for (std::string item; std::getline(items, item, ',') && c.size() < 4;) {
      if (found) c.push_back(std::stod(item));
      found = found || item == "\"0103001\"";
    }
    EXPECT_EQ(c.size(), 4u) << counters;
    if (c.size() != 4) return 0.0;
    const double compared = c[0], errors = c[1], onZeros = c[2], onOnes = c[3];
    EXPECT_GT(errors, 0.0);
    EXPECT_EQ(errors, onZeros + onOnes);
    EXPECT_NEAR(onZeros, zeros * errors, 1.0) << "rounded once";
    if (zeros == 1.0) {
      EXPECT_EQ(onOnes, 0.0) << "no ones played";
    }
    const std::string port = ":_DUT:SGEN:PDAT" + rx;
    const std::string expected = Ask(port + ":FETC?");
    const std::vector<double> counts = Numbers(expected);
    EXPECT_EQ(counts, (std::vector<double>{compared, onZeros})) << expected;
    for (const char* fetch : {":FETC:ECO?", ":TERM1:FETC?", ":TERM1:FETC:ECO?"})
      EXPECT_EQ(Ask(port + fetch), expected) << fetch;
    return compared > 0.0 ? onZeros / compared : 0.0;
  }

  std::string tx;
  std::string rx;
  std::vector<std::string> segments;
  std::string recordMode;  // the analyzer's receive mode to restore, when a test changed it
};

// The records of a fetched answer "count,flag,values..." of `size` values each.
std::vector<std::vector<double>> Records(const std::string& answer, std::size_t size) {
  const std::vector<double> items = Numbers(answer);
  std::vector<std::vector<double>> records;
  for (std::size_t at = 2; at + size <= items.size(); at += size)
    records.emplace_back(items.begin() + static_cast<long>(at),
                         items.begin() + static_cast<long>(at + size));
  EXPECT_TRUE(!items.empty() && records.size() == static_cast<std::size_t>(items[0]))
      << answer.substr(0, 200);
  return records;
}

constexpr char kCalm[] = "cable 0102001 0103001 rj=2e-12 dj=1e-11 zero=-0.4 one=0.4 noise=0.01\n";
constexpr char kShaky[] = "cable 0102001 0103001 rj=2e-11 dj=4e-10 zero=-0.4 one=0.4 noise=0.01\n";

// The readings of a bit error ratio run hold, per interval, the compared bits and the errors
// of the generator output 0102001's cable in the demonstration's file: a floor ratio of 1e-6,
// split between zeros and ones as the played segment holds them.
TEST_F(DutRoadServerTest, ABitErrorRatioRunCountsTheErrorsOfWhatIsPlayed) {
  const struct {
    const char* segment;
    const char* digits;
    double zeros;  // share of the errors on zeros
  } cases[] = {{"ROAD", "5", 0.5}, {"ONES", "F", 0.0}, {"ZEROS", "0", 1.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.segment);
    if (std::string(c.segment) != "ROAD") {
      ASSERT_NO_FATAL_FAILURE(MakeSegment(c.segment, c.digits));
      Play(c.segment);
    }
    const BerRun run = RunBer(2.5);
    // At 400 Mbit/s more than 3e8 bits; the ratio is the cable's within rounding.
    ASSERT_GT(run.bits, 3e8);
    EXPECT_NEAR(run.errors / run.bits, 1e-6, 0.02e-6) << run.errors << " of " << run.bits;
    EXPECT_NEAR(run.onZeros, c.zeros * run.errors, 4.0) << "rounded once a reading";
  }
}

// With no sequence of the user's the ports' default sequence plays zeros on TX: every error of
// the cable falls on a zero, and the ratio of the GUI's window (failed zeros, its default) is
// the bit error ratio run's.
class DutDefaultSequenceServerTest : public DutRoadServerTest {
protected:
  bool PlaysRoad() const override { return false; }
};

TEST_F(DutDefaultSequenceServerTest, TheDefaultSequenceFailsOnlyZerosAndBothRatiosAgree) {
  const BerRun run = RunBer(2.5);
  ASSERT_GT(run.bits, 3e8);
  EXPECT_EQ(run.onZeros, run.errors);
  const double failedZeros = ExpectCountsSplit(1.0);
  EXPECT_NEAR(run.errors / run.bits, 1e-6, 0.02e-6);
  EXPECT_NEAR(failedZeros, run.errors / run.bits, 0.02e-6);
}

// A segment of six zeros in sixteen bits: the errors split so, on the analyzer's counters as in
// the fetches.
TEST_F(DutRoadServerTest, AMixedSegmentSplitsTheErrorsAsItsZerosAndOnes) {
  ASSERT_NO_FATAL_FAILURE(MakeSegment("MIXED", "137F"));
  Play("MIXED");
  const BerRun run = RunBer(2.5);
  ASSERT_GT(run.bits, 3e8);
  EXPECT_NEAR(ExpectCountsSplit(0.375), 0.375e-6, 0.01e-6);
}

// The delays (s) from the first to the last of a timing run's records where no bit failed, at
// `errors` of each record of `size` values whose first is the delay.
double OpenWidth(const std::vector<std::vector<double>>& records, std::size_t errors) {
  double first = 0.0, last = 0.0;
  bool open = false;
  for (const std::vector<double>& record : records) {
    if (record[errors] != 0.0) continue;
    if (!open) first = record[0];
    last = record[0];
    open = true;
  }
  return open ? last - first : 0.0;
}

// Output timing and eye runs over the wire: the bathtub of the timing run and the eye's middle
// threshold both open wide on a calm link and narrow as its jitter grows; the eye's lowest
// threshold, below the zero level, reads every zero as a one.
TEST_F(DutRoadServerTest, TheTimingBathtubAndTheEyeNarrowAsTheJitterGrows) {
  double timing[2] = {};
  double eye[2] = {};
  for (int shaky = 0; shaky < 2; ++shaky) {
    ASSERT_NO_FATAL_FAILURE(Describe(shaky == 0 ? kCalm : kShaky));
    const std::vector<std::vector<double>> bathtub = Records(Run("OTIM", {"PAR:TRES 0.05"}), 6);
    ASSERT_EQ(bathtub.size(), 31u) << "delays from -0.75 to 0.75 unit intervals";
    EXPECT_EQ(bathtub.front()[2], 1e6)
        << "every bit of the alternating segment follows a transition: sampled in the "
           "neighbouring bit, every bit misreads";
    EXPECT_EQ(bathtub[15][2], 0.0) << "the middle of the eye none";
    timing[shaky] = OpenWidth(bathtub, 2);

    const std::vector<std::vector<double>> records =
        Records(Run("EYE", {"PAR:TRES 0.05", "PAR:THR:RES 0.1"}), 7);
    ASSERT_EQ(records.size(), 11u * 31u) << "thresholds from -0.5 to 0.5 V, each over the delays";
    const std::vector<std::vector<double>> middle(records.begin() + 5 * 31,
                                                  records.begin() + 6 * 31);
    EXPECT_NEAR(middle[0][1], 0.0, 1e-6);
    eye[shaky] = OpenWidth(middle, 3);
    EXPECT_EQ(records[15][4], 5e5) << "at -0.5 V every zero misreads";
  }
  EXPECT_GT(timing[1], 0.0);
  EXPECT_LT(timing[1], timing[0] - 0.1 * kUnitInterval);
  EXPECT_GT(eye[1], 0.0);
  EXPECT_LT(eye[1], eye[0] - 0.1 * kUnitInterval);
  EXPECT_EQ(eye[0], timing[0]) << "the eye's middle threshold is the timing run's";
}

// An output level run finds the described levels with their noise: half a level's bits misread
// with the threshold at it, a Gaussian tail one noise width inside, none in the middle.
TEST_F(DutRoadServerTest, TheOutputLevelsLieWithinTheDescribedNoise) {
  ASSERT_NO_FATAL_FAILURE(Describe("cable 0102001 0103001 zero=-0.3 one=0.5 noise=0.02\n"));
  const std::vector<std::vector<double>> records = Records(Run("OLEV", {}), 6);
  ASSERT_EQ(records.size(), 101u) << "thresholds from -0.5 to 0.5 V in 10 mV";
  const double tail = std::llround(5e5 * 0.5 * std::erfc(1.0 / std::sqrt(2.0)));
  // Each check once: the count at the threshold nearest the given volts (the steps of 10 mV
  // add up to within a rounding of the described level), then the middle of the eye.
  const auto at = [&records](double volts) {
    std::size_t nearest = 0;
    for (std::size_t k = 0; k < records.size(); ++k)
      if (std::abs(records[k][0] - volts) < std::abs(records[nearest][0] - volts)) nearest = k;
    EXPECT_NEAR(records[nearest][0], volts, 1e-6);
    return records[nearest];
  };
  EXPECT_EQ(at(-0.3)[3], 2.5e5) << "zeros at the zero level";
  EXPECT_NEAR(at(-0.28)[3], tail, 2) << "a noise width above it";
  EXPECT_EQ(at(0.5)[4], 2.5e5) << "ones at the one level";
  EXPECT_NEAR(at(0.48)[4], tail, 2) << "a noise width below it";
  for (const std::vector<double>& record : records) {
    if (record[0] > -0.15 && record[0] < 0.35) {
      EXPECT_EQ(record[2], 0.0) << record[0];
    }
  }
}

// The default fast eye mask (0.4 unit intervals either side of the centre at the middle
// threshold, 0.16 either side 0.2 V above and below) passes a calm eye and fails once the
// jitter reaches its outer points; the levels' noise stays clear of the inner ones.
TEST_F(DutRoadServerTest, TheFastEyeMaskPassesThenFailsAsTheJitterExceedsIt) {
  const struct {
    const char* link;
    const char* passed;
    const char* points;
  } cases[] = {{kCalm, "1", "111111"}, {kShaky, "0", "001111"}};
  for (const auto& c : cases) {
    ASSERT_NO_FATAL_FAILURE(Describe(c.link));
    const std::string number = Create("FEM");
    const std::string g = ":MEAS:GEN" + number;
    const std::string f = ":MEAS:FEM" + number + ":PDAT" + rx + ":TERM1";
    Ok(g + ":PDAT" + rx + ":TERM1:INV 1");
    Ok(g + ":GO");
    EXPECT_EQ(Ask(g + ":OPC?"), "1");
    std::string points;
    for (int k = 1; k <= 6; ++k) points += Ask(f + ":POIN:PASS? " + std::to_string(k));
    EXPECT_EQ(points, c.points) << c.link;
    EXPECT_EQ(Ask(g + ":PASS?"), c.passed) << c.link;
    const std::vector<std::vector<double>> records = Records(Ask(f + ":FETC:DATA? 10"), 7);
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(records[0][3] > 0.0, c.points[0] == '0') << "the first point's errors";
    Ok(g + ":CLOS");
  }
}

// The spectral jitter run samples on the edge, where the sinusoidal jitter decides which bits
// fail: the described frequency is its dominant line.
TEST_F(DutRoadServerTest, TheSpectralJitterFindsTheDescribedSine) {
  ASSERT_NO_FATAL_FAILURE(Describe("cable 0102001 0103001 rj=2e-12 sine=2.5e6:2e-11\n"));
  Ok(":_DUT:SGEN:PDAT" + rx + ":TERM1:INP:DEL:SWE:AVA TRUE");
  const std::string number = Create("SJIT");
  const std::string g = ":MEAS:GEN" + number;
  const std::string t = ":MEAS:SJIT" + number + ":PDAT" + rx + ":TERM1:FETC";
  Ok(g + ":PDAT" + rx + ":TERM1:INV 1");
  Ok(g + ":GO");
  EXPECT_EQ(Ask(g + ":OPC?"), "1");
  EXPECT_EQ(Ask(g + ":STAT?"), "PROG");
  EXPECT_NEAR(std::stod(Ask(t + ":BER?")), 0.5, 0.01)
      << "half the edges of the alternating segment's bits";
  const double resolution = std::stod(Ask(t + ":FRES?"));
  EXPECT_NEAR(std::stod(Ask(t + ":DFR? 1")), 2.5e6, resolution);
  Ok(g + ":CLOS");
}

// In data capture the analyzer's captured data are what the generator plays, read over the
// wire from its pseudo segment: a segment of the bytes 13 and 7F, played through the compiled
// sequence, comes back as it went out, first bit first (the clean link at the eye centre fails
// no bit).
TEST_F(DutRoadServerTest, TheCapturedDataHoldThePlayedBits) {
  recordMode = Ask(":_DUT:DIAG:PROP:STR? \"KESS_REC_MODE\",\"0103001\"");
  Ok(":_DUT:DIAG:PROP:STR \"KESS_REC_MODE\",\"0103001\",\"CAPT\"");
  ASSERT_NO_FATAL_FAILURE(MakeSegment("CAPTURED", "137F"));
  Play("CAPTURED", "ACQUIRE");
  const std::string number = Ask(":_DUT:EDIT:SEGM:OPEN? \"Analyzer/Capture." + rx + "\"");
  ASSERT_EQ(number.rfind("status", 0), std::string::npos) << number;
  const std::string e = ":_DUT:EDIT:SEGM" + number;
  EXPECT_EQ(Ask(e + ":PATT:LENG?"), "262144") << "the offline capture's bits";
  EXPECT_EQ(Ask(e + ":PATT:DATA? 0,0,0,127,HEX"), "\"137F137F137F137F137F137F137F137F\"");
  Ok(e + ":CLOS");
}

// With a capture file loaded the captured data hold its segment's bits, looped from its offset,
// with its flipped bits inverted, whatever the generator plays.
TEST_F(DutRoadServerTest, TheCapturedDataComeFromTheCaptureFile) {
  std::string folder = testing::TempDir() + "/capturefileXXXXXX";
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  std::ofstream(folder + "/frames.seg") << ":vectors:\n{\n1\n0\n1\n1\n0\n0\n1\n0\n0\n0\n0\n0\n0\n0\n0\n1\n}\n";
  std::ofstream(folder + "/capture.txt") << "segment frames.seg\noffset 15\nflip 4,6\n";
  std::string problem;
  ASSERT_TRUE(simulateddut::LoadCaptureFile(folder + "/capture.txt", problem)) << problem;
  recordMode = Ask(":_DUT:DIAG:PROP:STR? \"KESS_REC_MODE\",\"0103001\"");
  Ok(":_DUT:DIAG:PROP:STR \"KESS_REC_MODE\",\"0103001\",\"CAPT\"");
  Play("ROAD", "ACQUIRE");
  const std::string number = Ask(":_DUT:EDIT:SEGM:OPEN? \"Analyzer/Capture." + rx + "\"");
  simulateddut::ClearCaptureFile();
  std::filesystem::remove_all(folder);
  ASSERT_EQ(number.rfind("status", 0), std::string::npos) << number;
  const std::string e = ":_DUT:EDIT:SEGM" + number;
  EXPECT_EQ(Ask(e + ":PATT:DATA? 0,0,0,31,HEX"), "\"D300D900\"");
  Ok(e + ":CLOS");
}

// In error capture the error memory holds the failed bits (the cable's floor ratio of 5%) and
// the compare codes each bit as captured times 2 plus error: what arrived is the played bit,
// inverted where it failed.
TEST_F(DutRoadServerTest, TheErrorMemoryAndCompareCodesHoldThePlayedBitsWithTheErrors) {
  recordMode = Ask(":_DUT:DIAG:PROP:STR? \"KESS_REC_MODE\",\"0103001\"");
  ASSERT_NO_FATAL_FAILURE(Describe("cable 0102001 0103001 ber=0.05\n"));
  Ok(":_DUT:DIAG:PROP:STR \"KESS_REC_MODE\",\"0103001\",\"ECAP\"");
  ASSERT_NO_FATAL_FAILURE(MakeSegment("CAPTURED", "137F"));
  Play("CAPTURED", "DONTCARE");
  const auto opened = [this](const char* pseudo) {
    const std::string number =
        Ask(std::string(":_DUT:EDIT:SEGM:OPEN? \"Analyzer/") + pseudo + "." + rx + "\"");
    EXPECT_EQ(number.rfind("status", 0), std::string::npos) << pseudo << " " << number;
    const std::string e = ":_DUT:EDIT:SEGM" + number;
    const std::string data = Ask(e + ":PATT:DATA? 0,0,0,127,HEX");
    Ok(e + ":CLOS");
    return HexBits(data);
  };
  const std::vector<int> errors = opened("ErrMem");
  const std::vector<int> codes = opened("Compare");
  ASSERT_EQ(errors.size(), 128u);
  ASSERT_EQ(codes.size(), 256u);
  const std::vector<int> played = HexBits("137F137F137F137F137F137F137F137F");
  int failed = 0;
  for (std::size_t k = 0; k < 128; ++k) {
    EXPECT_EQ(codes[2 * k + 1], errors[k]) << "the error bit of vector " << k;
    EXPECT_EQ(codes[2 * k], played[k] ^ errors[k]) << "what arrived at vector " << k;
    failed += errors[k];
  }
  EXPECT_GT(failed, 0);
  EXPECT_LT(failed, 30) << "about 5% of 128 bits";
}

}  // namespace
