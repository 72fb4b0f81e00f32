// programsource.h - the program builders a serial tester sequencer asks for its programs
#pragma once

#include <cstdint>
#include <memory>

class Dstring;

// The sequencer program builders, in the calls the sequencer makes: the full initial program
// and one program block per pattern. Each writes the program image into output. n is a segment
// length in words, segments are name positions, t the trigger flag.
class LumiProgramSource {
public:
  virtual ~LumiProgramSource() = default;
  virtual void BuildInitialProgram(Dstring& output, int s) = 0;
  virtual void GenPrbsProgram(Dstring& output, int s) = 0;
  virtual void GenMemoryProgram(Dstring& output, std::uint32_t n, int segment, int t) = 0;
  virtual void GenAlternateProgram(Dstring& output, int t, std::uint32_t n, int a, int b) = 0;
  virtual void GenSwitchedByCommandProgram(Dstring& output, int t, std::uint32_t n, int a, int b) = 0;
  virtual void GenSwitchedByAuxProgram(Dstring& output, int t, std::uint32_t n, int a, int b) = 0;
  virtual void GenAuxLevelProgram(Dstring& output, int t, std::uint32_t n, int a, int b) = 0;
  virtual void AnaPrbsProgram(Dstring& output, int a, int b) = 0;
  virtual void AnaPrbsBurstProgram(Dstring& output, int a, int b) = 0;
  virtual void AnaMemoryProgram(Dstring& output, std::uint32_t n, int segment, int s) = 0;
  virtual void AnaMemoryBurstProgram(Dstring& output, std::uint32_t n, int segment, int s) = 0;
  // Writes the dump file of the program image (when dumps are switched on): program 0 for the
  // initial program, 1 for a pattern program; module 0 generator, 1 analyzer.
  virtual void Dump(int program, int module, const Dstring& image) = 0;
  // The kind the last program gives to a state number; a source that builds no program
  // states knows none (0).
  virtual int StateKind(int) const { return 0; }
};

// The serial tester's code generator behind the interface.
std::unique_ptr<LumiProgramSource> MakeLumiProgramSource();
