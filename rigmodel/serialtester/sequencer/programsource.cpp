// programsource.cpp - the sequencers' program source: the serial tester's code generator
#include "serialtester/sequencer/programsource.h"

#include "basetypes/dstring.h"
#include "serialtester/sequencer/sequencecodegen.h"

namespace {

// Adapts the program source interface to one LumiSequenceCodeGen and passes each call on to it,
// changing no argument except in Dump. The generator remembers its start part and INSTFEED table
// between calls, so the initial program is normally built first and each pattern program then
// replaces the block of the one before. StateKind answers for whatever was built last. The
// returned references are dropped because they name the caller's own output.
class CodeGenProgramSource : public LumiProgramSource {
public:
  void BuildInitialProgram(Dstring& o, int s) override { generator_.BuildInitialProgram(o, s); }
  void GenPrbsProgram(Dstring& o, int s) override { generator_.GenPrbsProgram(o, s); }
  void GenMemoryProgram(Dstring& o, std::uint32_t n, int segment, int t) override {
    generator_.GenMemoryProgram(o, n, segment, t);
  }
  void GenAlternateProgram(Dstring& o, int t, std::uint32_t n, int a, int b) override {
    generator_.GenAlternateProgram(o, t, n, a, b);
  }
  void GenSwitchedByCommandProgram(Dstring& o, int t, std::uint32_t n, int a, int b) override {
    generator_.GenSwitchedByCommandProgram(o, t, n, a, b);
  }
  void GenSwitchedByAuxProgram(Dstring& o, int t, std::uint32_t n, int a, int b) override {
    generator_.GenSwitchedByAuxProgram(o, t, n, a, b);
  }
  void GenAuxLevelProgram(Dstring& o, int t, std::uint32_t n, int a, int b) override {
    generator_.GenAuxLevelProgram(o, t, n, a, b);
  }
  void AnaPrbsProgram(Dstring& o, int a, int b) override { generator_.AnaPrbsProgram(o, a, b); }
  void AnaPrbsBurstProgram(Dstring& o, int a, int b) override { generator_.AnaPrbsBurstProgram(o, a, b); }
  void AnaMemoryProgram(Dstring& o, std::uint32_t n, int segment, int s) override {
    generator_.AnaMemoryProgram(o, n, segment, s);
  }
  void AnaMemoryBurstProgram(Dstring& o, std::uint32_t n, int segment, int s) override {
    generator_.AnaMemoryBurstProgram(o, n, segment, s);
  }
  // The dump file ends in _<program + 1>_1_<module + 1>.txt.
  void Dump(int program, int module, const Dstring& image) override {
    // The fixed 0 gives the middle _1_ of the file name: a pattern program of the generator,
    // program 1 and module 0, ends in _2_1_1.txt.
    generator_.DumpToFile(program, 0, module, image);
  }
  int StateKind(int number) const override { return generator_.StateKind(number); }

private:
  // Must live as long as the source: a new generator per call would lose the C1 value given to
  // BuildInitialProgram and start with 0.
  LumiSequenceCodeGen generator_;
};

}  // namespace

std::unique_ptr<LumiProgramSource> MakeLumiProgramSource() { return std::make_unique<CodeGenProgramSource>(); }
