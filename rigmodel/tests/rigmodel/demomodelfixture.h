// demomodelfixture.h - test helper: the offline demo system behind the handle _GEN
#pragma once

#include <string>
#include <vector>

#include "modelfixture.h"

// The demonstration system DEMO (clock module CLK1, generator GEN1 with two R2316A front
// ends, analyzer ANA1 with two R2319A) behind the handle _GEN, with helpers that run a message
// and give its answer, or its refusal's tokens.
class DemoModelFixture : public ModelFixture {
protected:
  void SetUp() override;
  // The text of a description file of the demonstration system ("vyrsys.txt", "vyrits.txt");
  // a fixture may change the system it describes.
  virtual std::string DemoDescription(const char* file) const;
  // The message's answer; a failure shows the handle's errors.
  std::string Answer(const std::string& message);
  // Runs a message that must fail; the tokens of the handle's errors.
  std::vector<std::string> Refused(const std::string& message);
  // The offline modules carry no front ends: the generator pins become R2316A generator
  // outputs, the analyzer pins R2319A analyzer inputs.
  void FitDemoPins();
};
