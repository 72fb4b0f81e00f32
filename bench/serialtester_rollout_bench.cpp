// serialtester_rollout_bench.cpp - the generator sequencer's roll-out of a user pattern to the
// sequencer's limit, with the save of the rolled-out segment to the settings database
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataitem.h"
#include "basetypes/vyrenvironment.h"
#include "hwengine/exportednames.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "parser/parserclass.h"
#include "registry/registry.h"
#include "registry/scopedregistryroot.h"
#include "rigmodel/lumiapplication.h"
#include "rigmodel/lumifirmwareaccess.h"
#include "serialtester/sequencer/programsource.h"
#include "serialtester/sequencer/sequencer.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/segconstants.h"
#include "settingsdb/stlibclientmgr.h"
#include "settingsdb/stsegment.h"
#include "vyrbuildtree.h"

namespace {

const char* const kGeneratorPin = "PG Data Out";

// The serial tester application started on the offline system "S275XA" (a generator and an
// analyzer) in a temporary directory that also holds its settings database file.
class SerialTesterSystem {
public:
  SerialTesterSystem() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vyrbench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    directory_ = pattern;
    VYREnvironment::SetEnv(VYRKESSCFGDIR, directory_.c_str());
    VYREnvironment::SetEnv(VYRKESSDBDIR, directory_.c_str());
    std::filesystem::create_directories(directory_ + "/data");
    std::error_code copied;
    std::filesystem::copy_file(VyrBuildTreePath("data/DefaultPattern.ptrn"),
                               directory_ + "/data/DefaultPattern.ptrn", copied);
    registry::Key key;
    registry::Key::Create(registry::Hive::LocalMachine, "SOFTWARE\\Velmora\\S2758A", key);
    key.WriteText("FirmwareServerPath", directory_);
    std::ofstream(directory_ + "/vyrsys.txt") << "SYSTEM S275XA { COMPONENTS { GEN ANA } }\n";
    std::ofstream(directory_ + "/vyrits.txt")
        << "INSTRUMENT GEN = S2346A { CONNECT offline { FRONTENDS_offline = { FE_S2346A_LUMI } } }\n"
           "INSTRUMENT ANA = S2349A { CONNECT offline { FRONTENDS_offline = { FE_S2349A_LUMI } } }\n";
    unsigned short session = 0;
    if (copied || firmware_.OpenSession(session, "") >= 2) return;
    firmware_.BeginAdminTransaction(session);
    const ExState read = firmware_.ReadSystemConfiguration("", session);
    firmware_.EndAdminTransaction(session);
    firmware_.CloseSession(session);
    manager_ = std::make_unique<STLibClientMgr>(Dstring((directory_ + "/settings.sqlite3").c_str()));
    lumi_ = std::make_unique<LumiApplication>(&firmware_, &parser_, manager_.get());
    ConditionList conditions;
    int code = 0;
    ready_ = read < 2 && lumi_->Startup(0, "_S275XA", "S275XA", "S275XA", &code, conditions) < 2;
  }
  ~SerialTesterSystem() {
    lumi_.reset();
    manager_.reset();
    ParserClass::ThreadIsTerminating();
    std::error_code ignored;
    if (!directory_.empty()) std::filesystem::remove_all(directory_, ignored);
  }
  SerialTesterSystem(const SerialTesterSystem&) = delete;
  SerialTesterSystem& operator=(const SerialTesterSystem&) = delete;

  bool ready() const { return ready_; }
  LumiApplication& lumi() { return *lumi_; }

  // Stores a one-bit-a-word pattern segment of `words` words, ones and zeros in turn.
  bool StorePattern(const char* name, std::uint64_t words) {
    KESS_DBInterface& database = lumi_->Database();
    STSegment* segment = nullptr;
    if (!database.GetObject(name, "S275XA", segment, 1, 0)) return false;
    segment->Clear();
    segment->SetWidth(1);
    segment->SetSemantic(1);
    segment->SetCoding(SegCoding01);
    segment->SetLength(static_cast<unsigned>(words));
    const std::vector<std::uint8_t> bits((words + 7) / 8, 0xAA);
    segment->GetByteStream().put(bits.data(), bits.size());
    ConditionList conditions;
    const bool saved = database.SaveObject(segment, conditions, 1) < 2;
    database.PassBack(segment);
    return saved;
  }

private:
  registry::ScopedRegistryRoot root_;
  std::string directory_;
  FirmwareInterface firmware_;
  ParserClass parser_;
  std::unique_ptr<STLibClientMgr> manager_;
  std::unique_ptr<LumiApplication> lumi_;
  bool ready_ = false;
};

// A user pattern of an odd number of words whose least common multiple with the data
// multiplexer comes closest to the sequencer's limit of 0x2000000 words: each regeneration
// repeats it to that length, saves the rolled-out segment and builds the program (budget of
// the roll-out 200 ms).
void BM_RollOutAndSaveToTheLimit(benchmark::State& state) {
  SerialTesterSystem system;
  if (!system.ready()) {
    state.SkipWithError("the serial tester could not be started");
    return;
  }
  LumiSequencerGenerator generator(&system.lumi(), 9, MakeLumiProgramSource());
  ConditionList conditions;
  const long multiplexer = generator.Init(conditions) < 2 ? generator.Multiplexer() : 0;
  const std::uint64_t words = LumiSequencer::kRollOutLimit / std::max(multiplexer, 1L) - 1;
  LumiFirmwareAccess& access = system.lumi().FirmwareAccess();
  if (multiplexer < 1 ||
      access.SetPropertyItemCommitted(prNameLUMI_PATTERN_MEMORY_LENGTH, kGeneratorPin,
                                      DataItem(static_cast<unsigned long>(words)), conditions) >= 2 ||
      access.SetPropertyItemCommitted(prNameLUMI_PATTERN_SELECT, kGeneratorPin, DataItem(36ul),
                                      conditions) >= 2 ||
      !system.StorePattern("GEN_PATA", words)) {
    state.SkipWithError("the user pattern could not be selected");
    return;
  }
  for (auto _ : state) {
    ConditionList generated;
    const ExState result = generator.Generate(1, generated);
    generator.ReleaseSegments();
    if (result >= 2) {
      state.SkipWithError("the roll-out failed");
      break;
    }
  }
  // The rolled-out length the sequencer wrote to the module.
  unsigned long rolledOut = 0;
  access.GetPropertyUInt(prNameLUMI_PATTERN_MEMORY_LENGTH_OUTROLLED, kGeneratorPin, rolledOut, conditions);
  if (rolledOut != words * static_cast<std::uint64_t>(multiplexer))
    state.SkipWithError("the pattern was not rolled out to its full length");
  state.counters["words"] = static_cast<double>(rolledOut);
  state.counters["multiplexer"] = static_cast<double>(multiplexer);
}
BENCHMARK(BM_RollOutAndSaveToTheLimit)->Unit(benchmark::kMillisecond);

}  // namespace
