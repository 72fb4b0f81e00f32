// simulateddut.h - the simulated device under test between the offline generators and analyzers
#pragma once

#include <string>
#include <vector>

// Without module hardware, what an offline analyzer connector receives comes from one model of
// the device under test: cables from generator connectors to analyzer connectors (by their
// connector ids, "0102001"), each with a delay and the behaviour of its link: the eye centre,
// jitter per edge as dual-Dirac deterministic (peak to peak) plus Gaussian random (rms) plus
// sinusoidal components, zero and one levels with Gaussian noise, a floor bit error ratio and,
// for pins used as clocks, a square wave. The model is off until it is set; tests set it in
// process:
//   simulateddut::Description dut;
//   std::string problem;
//   ASSERT_TRUE(simulateddut::ReadDescription(text, dut, problem)) << problem;
//   simulateddut::Set(dut);
//   ... a run, then "EXTENDED_ERROR_RATE" of the analyzer ...
//   simulateddut::Clear();
namespace simulateddut {

struct SineJitter {
  double frequency = 0.0;  // Hz
  double amplitude = 0.0;  // s, peak
};

struct Link {
  double eyeCentre = 0.0;            // s, from the nominal sampling point
  double deterministicJitter = 0.0;  // s, dual-Dirac peak to peak
  double randomJitter = 0.0;         // s rms
  std::vector<SineJitter> sineJitter;
  double zeroLevel = 0.0;  // V, or W on optical pins
  double oneLevel = 1.0;
  double zeroNoise = 0.0;  // rms, on the zero level
  double oneNoise = 0.0;   // rms, on the one level
  double floorErrorRatio = 0.0;
  bool clock = false;  // a square wave of one bit a half period
};

struct Cable {
  std::string generator;
  std::string analyzer;
  double delay = 0.0;  // s
  Link link;
  int line = 0;  // in the description text
};

struct Description {
  std::vector<Cable> cables;
};

// Reads a description text: "#" comments, then lines
//   default KEY=VALUE ...              the link of the cables that follow
//   cable GENERATOR ANALYZER KEY=VALUE ...
// with the keys delay, eye, dj, rj, sine (FREQUENCY:AMPLITUDE, several joined by ","), zero,
// one, noise (of both levels), zeronoise, onenoise, ber and the word clock. False with "line N: reason" when a line cannot be used.
bool ReadDescription(const std::string& text, Description& description, std::string& problem);

// Set replaces the description and keeps what the generators play; Clear turns the model off
// and forgets both.
void Set(const Description& description);
void Clear();

// Reads the description file and sets it; false with "PATH: line N: reason" (or "PATH: cannot
// read") when it cannot be used, and the model as it was.
bool Load(const std::string& path, std::string& problem);

// The connection type a connector of the system has, as "CONNTYPE" reads it (2 a generator
// output, 1 an analyzer input), or -1 when the system has no such connector.
using ConnectorType = int (*)(const std::string& connector, void* context);
constexpr int kGeneratorOutput = 2;
constexpr int kAnalyzerInput = 1;

// Checks every cable of the model against the system: it must run from a generator output to an
// analyzer input, both there. False with "line N: reason" at the first that does not (the model
// stays as it is); true when the model is off.
bool CheckCables(ConnectorType typeOf, void* context, std::string& problem);

// The file of the simulated device under test that the system description names (its path,
// from the description's folder unless absolute); "" when no system names one. Reading the
// description files sets it; the firmware server loads it unless VYRKESSDUT names a file.
void SetNamedFile(const std::string& path);
std::string NamedFile();

// Stand-in of the model's clock for tests (seconds since any fixed moment); null restores the
// process's steady clock.
using Clock = double (*)();
void SetClock(Clock clock);

// What the bits sent over a link are like: the share of zeros and the share of bit boundaries
// that are transitions (only a transition's edge can move into the sampling point); random bits
// have half of each.
struct Pattern {
  double zeros = 0.5;
  double transitions = 0.5;
};

// The bits a generator connector plays over and over, gathered as they come: the shares of the
// whole and its first kMostPlayedBits bits.
class PlayedBits {
public:
  static constexpr unsigned long kMostPlayedBits = 1ul << 20;

  // A bit of data.
  void Append(bool one);
  // `count` bits of one value, as a fixed level plays them.
  void AppendRun(bool one, unsigned long long count);
  bool Empty() const { return count_ == 0; }
  // True when fixed levels alone were played, no data.
  bool LevelsOnly() const { return count_ != 0 && !data_; }
  // The shares of zeros and of transitions, the last bit to the first included.
  Pattern Shape() const;
  // The first bits, "0" and "1".
  const std::string& Head() const { return head_; }

private:
  std::string head_;
  unsigned long long count_ = 0;
  unsigned long long zeros_ = 0;
  unsigned long long transitions_ = 0;
  bool first_ = false;
  bool last_ = false;
  bool data_ = false;
};

// What a generator connector plays (until the next download replaces it; nothing known when
// `played` is empty); kept only while the model is set. The analyzers its cables feed then see
// its zeros and transitions, and captures its bits over and over (all of them when it plays at
// most kMostPlayedBits, else the first ones); without it a connector plays random bits. Fixed
// levels alone (a sequence of pauses, as the ports' default sequence plays) split the errors
// that the analyzer counts (CountsAt) as their zeros and ones, over the edges of random bits;
// sweeps and captures of such a connector see random bits, so that the eye, levels, timing and
// jitter of the link stay measurable without a segment of the user's.
void Play(const std::string& generator, const PlayedBits& played);

// The bit error ratio of the link sampled `offset` seconds after its eye centre at the decision
// threshold, for bits of `unitInterval` seconds: the sum of the two shares below.
double ErrorRatio(const Link& link, double offset, double threshold, double unitInterval,
                  const Pattern& pattern = Pattern());

// The same ratio split into the share of bits sent as zeros and read as ones and the share of
// ones read as zeros (of all bits).
struct ErrorShares {
  double onZeros = 0.0;
  double onOnes = 0.0;
};
ErrorShares ErrorRatios(const Link& link, double offset, double threshold, double unitInterval,
                        const Pattern& pattern = Pattern());

// The counts of one analyzer connector: compared bits, errors on zeros and on ones.
struct Counts {
  unsigned long long compared = 0;
  unsigned long long errorsOnZeros = 0;
  unsigned long long errorsOnOnes = 0;
};

// The analyzer connector's counts so far. The time since the last look adds bits of
// `bitPeriod` seconds when the system ran at both looks (`running` now); the errors are the
// compared bits times the cable's error ratio at its eye centre and middle threshold for the
// pattern its generator plays, rounded, and split between zeros and ones by their shares. False
// when the model is off or no cable feeds the connector.
bool CountsAt(const std::string& analyzer, bool running, double bitPeriod, Counts& counts);

// The system starts to run: every analyzer connector counts afresh from now, as the analyzer's
// counters restart with the run.
void RestartCounts();

// A sweep of the analyzer's sampling point: delays in unit intervals from the eye centre, from
// `delayFrom` to `delayTo` in `delayStep` (one delay, the centre, without sweepsDelay) and
// thresholds from `thresholdLow` to `thresholdHigh` in `thresholdStep` (one threshold, midway
// between the link's levels, without sweepsThreshold); `comparedBits` at each point.
struct Sweep {
  bool sweepsDelay = false;
  bool sweepsThreshold = false;
  double delayFrom = 0.0;
  double delayTo = 0.0;
  double delayStep = 0.0;
  double thresholdLow = 0.0;
  double thresholdHigh = 0.0;
  double thresholdStep = 0.0;
  double comparedBits = 0.0;
};

// One point of a sweep: the delay (s, from the eye centre), the threshold and its counts.
struct SweepPoint {
  double delay = 0.0;
  double threshold = 0.0;
  Counts counts;
};

// The most points one sweep gives; a finer sweep is cut there.
constexpr unsigned long kMostSweepPoints = 100000;

// The points of the sweep at the analyzer connector, thresholds outer and delays inner, for bits
// of `unitInterval` seconds: at each the compared bits and their errors at the link's shares
// there for the pattern its generator plays, rounded. False when the model is off, no cable feeds the connector or the sweep has a
// step of 0 or less on a swept axis.
bool SweepPoints(const std::string& analyzer, const Sweep& sweep, double unitInterval,
                 std::vector<SweepPoint>& points);

// A point the analyzer samples at: the delay in unit intervals from the eye centre and the
// threshold.
struct SamplingPoint {
  double delay = 0.0;
  double threshold = 0.0;
};

// How the thresholds of chosen points read: in volts (watts), as the share of the way from the
// link's zero level to its one level, or as an offset from midway between them.
enum class ThresholdScale { kAbsolute, kShare, kOffset };

// The counts at chosen points, as a sweep gives them (a fast eye mask's points), in their order,
// each with its threshold in volts. False when the model is off or no cable feeds the connector.
bool PointsAt(const std::string& analyzer, const std::vector<SamplingPoint>& where,
              ThresholdScale scale, double comparedBits, double unitInterval,
              std::vector<SweepPoint>& points);

// The compare results of `bits` consecutive bits at the analyzer connector sampled `offset`
// seconds from the eye centre, bit k in bit 0x80 >> k % 8 of byte k / 8 (the first bit the most
// significant, as the analyzer packs its memories), set where the bit failed.
// A bit boundary is a transition where the generator's played bits change (with probability one
// half when it plays nothing known); a transition's edge lies off its
// nominal place by the sinusoidal components at that moment, one side of the dual-Dirac
// deterministic jitter and a Gaussian draw of the random jitter, and the bit fails where the
// edge lies beyond the sampling point, or at the floor error ratio. The draws come from a
// generator seeded by the connector, so the same request answers the same capture. False when
// the model is off or no cable feeds the connector.
bool CompareCapture(const std::string& analyzer, double offset, double unitInterval,
                    unsigned long bits, std::string& packed);

// The data the analyzer connector captures over the same bits: what its generator plays, each
// bit the compare capture fails inverted, packed alike; with a capture file loaded its bits
// instead (capturefile.h). False when the model is off, no cable feeds the connector or its
// generator plays nothing known.
bool CapturedData(const std::string& analyzer, double offset, double unitInterval,
                  unsigned long bits, std::string& packed);

}  // namespace simulateddut
