// scriptedanswers.cpp - test helper: analyzer properties whose answers the test scripts
#include "scriptedanswers.h"

#include <map>
#include <mutex>

#include "hwengine/objectmodel/factoryregistry.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/readonlyproperty.h"

namespace {

struct AnswerScript {
  std::mutex lock;
  std::map<std::string, DataParcel> answers;  // by "property@signal"
  std::map<std::string, int> reads;           // by property
};

AnswerScript& TheAnswerScript() {
  static AnswerScript script;
  return script;
}

class ScriptedAnswer : public ReadOnlyProperty {
public:
  using ReadOnlyProperty::ReadOnlyProperty;

  ExState Link(ConditionList& conditions) override { return GetPin(pin_, conditions); }
  ExState GetCurrentValue(DataParcel& value, ConditionList&) override {
    const std::string property = GetName().c_str();
    const std::string key = property + "@" + pin_->GetSignalName().c_str();
    AnswerScript& script = TheAnswerScript();
    std::lock_guard<std::mutex> hold(script.lock);
    ++script.reads[property];
    const auto found = script.answers.find(key);
    if (found == script.answers.end()) {
      value.append(DataItem(0ul));
      return 0;
    }
    for (unsigned long k = 0; k < found->second.length(); ++k) value.append(found->second[k]);
    return 0;
  }

private:
  Pin* pin_ = nullptr;
};

Property* MakeScriptedAnswer(const char* name, int dataType, const void* resetValue,
                             const char* attribute, int semanticType,
                             unsigned short categoryFlags) {
  return new ScriptedAnswer(name, dataType, resetValue, attribute, semanticType, categoryFlags);
}

}  // namespace

ScriptedFactory::ScriptedFactory(const char* factory)
    : factory_(factory), replaced_(FactoryRegistry::Global().Replace(factory, &MakeScriptedAnswer)) {}

ScriptedFactory::~ScriptedFactory() { FactoryRegistry::Global().Replace(factory_, replaced_); }

void ScriptAnswer(const std::string& property, const std::string& signal, const DataParcel& value) {
  AnswerScript& script = TheAnswerScript();
  std::lock_guard<std::mutex> hold(script.lock);
  script.answers[property + "@" + signal] = value;
}

int ScriptedReads(const std::string& property) {
  AnswerScript& script = TheAnswerScript();
  std::lock_guard<std::mutex> hold(script.lock);
  return script.reads[property];
}

void ClearScriptedAnswers() {
  AnswerScript& script = TheAnswerScript();
  std::lock_guard<std::mutex> hold(script.lock);
  script.answers.clear();
  script.reads.clear();
}
