// scriptedanswers.h - test helper: analyzer properties whose answers the test scripts
#pragma once

#include <string>

#include "basetypes/dataparcel.h"
#include "hwengine/objectmodel/factoryregistry.h"

// Scripted properties (see ScriptedFactory) answer what the test scripts for their property and
// signal, and count their reads; a signal without a script answers one unsigned 0.
void ScriptAnswer(const std::string& property, const std::string& signal, const DataParcel& value);
int ScriptedReads(const std::string& property);
void ClearScriptedAnswers();

// While it lives, the named property factory of a module's rows makes scripted answers instead
// (construct it before the system is built); the module's factory is back afterwards.
class ScriptedFactory {
public:
  explicit ScriptedFactory(const char* factory);
  ~ScriptedFactory();
  ScriptedFactory(const ScriptedFactory&) = delete;
  ScriptedFactory& operator=(const ScriptedFactory&) = delete;

private:
  const char* factory_;
  PropertyFactory replaced_;
};
