// lumiprogramsource.cpp - the program source the sequencers use until the code generator is linked in
#include "lumiprogramsource.h"

#include "basetypes/dstring.h"

namespace {

// Builds no program: every image is empty, so the module keeps the sequencer program it has.
// The serial tester's code generator takes its place behind MakeLumiProgramSource.
class NoProgramSource : public LumiProgramSource {
public:
  void BuildInitialProgram(Dstring& output, int) override { output.length(0); }
  void GenPrbsProgram(Dstring& output, int) override { output.length(0); }
  void GenMemoryProgram(Dstring& output, std::uint32_t, int, int) override { output.length(0); }
  void GenAlternateProgram(Dstring& output, int, std::uint32_t, int, int) override { output.length(0); }
  void GenSwitchedByCommandProgram(Dstring& output, int, std::uint32_t, int, int) override { output.length(0); }
  void GenSwitchedByAuxProgram(Dstring& output, int, std::uint32_t, int, int) override { output.length(0); }
  void GenAuxLevelProgram(Dstring& output, int, std::uint32_t, int, int) override { output.length(0); }
  void AnaPrbsProgram(Dstring& output, int, int) override { output.length(0); }
  void AnaPrbsBurstProgram(Dstring& output, int, int) override { output.length(0); }
  void AnaMemoryProgram(Dstring& output, std::uint32_t, int, int) override { output.length(0); }
  void AnaMemoryBurstProgram(Dstring& output, std::uint32_t, int, int) override { output.length(0); }
  void Dump(int, int, const Dstring&) override {}
};

}  // namespace

std::unique_ptr<LumiProgramSource> MakeLumiProgramSource() { return std::make_unique<NoProgramSource>(); }
