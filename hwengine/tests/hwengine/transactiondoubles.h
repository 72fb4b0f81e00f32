// transactiondoubles.h - test handlers and drivers that log their calls and answer by script
#pragma once

#include <string>
#include <vector>

#include "basetypes/dataparcel.h"
#include "hwengine/objectmodel/hardwaredriver.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/objectmodel/propertyhandler.h"

// A handler of one level that logs its name when it validates, may overwrite a property (as
// handlers derive values) and answers a fixed result.
class LoggingHandler : public PropertyHandler {
public:
  LoggingHandler(int level, std::string name, std::vector<std::string>& log, ExState result = 0)
      : PropertyHandler(level), name_(std::move(name)), log_(log), result_(result) {}

  ExState Link(ConditionList&) override { return 0; }
  ExState Validate(ConditionList&) override {
    log_.push_back(name_);
    if (derived_ != nullptr) derived_->OverWrite(derivedValue_);
    return result_;
  }
  void Derive(Property* property, const DataParcel& value) {
    derived_ = property;
    derivedValue_ = value;
  }

private:
  std::string name_;
  std::vector<std::string>& log_;
  ExState result_;
  Property* derived_ = nullptr;
  DataParcel derivedValue_;
};

// A driver that logs each call ("<name>:E" or "<name>:G"), asks to be called again until it
// has been called `calls` times, and raises the worst state to `failure` on every call.
class ScriptedDriver : public HardwareDriver {
public:
  ScriptedDriver(std::string name, std::vector<std::string>& log, int calls = 1,
                 ExState failure = 0)
      : name_(std::move(name)), log_(log), calls_(calls), failure_(failure) {}

  ExState Link(ConditionList&) override { return 0; }
  int Execute(ExState& worst, ConditionList&) override { return Call("E", worst); }
  int GoAgain(ExState& worst, ConditionList&) override { return Call("G", worst); }

private:
  int Call(const char* kind, ExState& worst) {
    log_.push_back(name_ + ":" + kind);
    if (failure_ > worst) worst = failure_;
    return ++made_ < calls_ ? 1 : 0;
  }

  std::string name_;
  std::vector<std::string>& log_;
  int calls_;
  ExState failure_;
  int made_ = 0;
};
