// deskewbusfixture.h - test helper: the demo system with its data modules on the simulated
// module bus, for the deskew measurements and the waveform sweep
#pragma once

#include <string>
#include <vector>

#include "modelfixture.h"
#include "modulebus/module_bus.h"

class Deskew;

// The demo system behind _GEN with the clock module offline and GEN1 (logical address 2) and
// ANA1 (3) on the bus, each with its standard front ends: connector 1 a generator output,
// connector 2 an analyzer input. The measured pins are typed: 0102001 a generator, 0103002 an
// R2319B analyzer with one sample per step (group multiplexer 1, so MUX1 1; REC_COUNT 1),
// terminated with 50 ohms. Both modules answer their zero-deskew tables with 0 until told
// otherwise.
class DeskewBusFixture : public ModelFixture {
protected:
  void SetUp() override;
  void TearDown() override;

  // The answer, or "status N: tokens" when the message failed.
  std::string Ask(const std::string& message);
  std::string Property(const char* kind, const char* name, const char* signal);
  void SetProperty(const char* kind, const char* name, const char* signal, const char* value);
  // The value the property's text answer gives as a number.
  double Number(const char* kind, const char* name, const char* signal);
  // The zero deskew the module's tables answer, and the one last written into them.
  void AnswerZeroDeskew(modulebus::SimModule& module, float deskew);
  float WrittenZeroDeskew(modulebus::SimModule& module) const;
  // What a measurement changes and must put back: the sequence texts, the port scheme and
  // the module settings it saves.
  std::vector<std::string> Snapshot();
  Deskew& Handler();

  modulebus::Bus& bus = modulebus::Bus::Shared();
  modulebus::SimModule generator{bus, "VXI0", 2};
  modulebus::SimModule analyzer{bus, "VXI0", 3};
};
