// qzCriteriaPlugNPlay.h - the platform calls of a measurement's point criteria (compared bits,
// error limit and its switch) and of a threshold scan (resolution, low and high level), written
// once over a component's call table
#pragma once

#include <cstdint>
#include <string>
#include <utility>

// Base is the wrapper part below (CqzPlugNPlayBase or one derived from it); Calls the
// component's call table with maxCompBits, maxError and maxErrorMode and their queries. The calls
// are traced by the stem and their names, e.g. "qx38655_measOutputLevel" + "MaxError_Q".
template <class Base, class Calls>
class CqzCriteriaPlugNPlay : public Base {
 public:
  template <class... BaseArgs>
  CqzCriteriaPlugNPlay(const Calls& calls, const std::string& stem, BaseArgs&&... base)
      : Base(std::forward<BaseArgs>(base)...),
        meas_(calls),
        stem_(stem),
        maxCompBits_(stem + "MaxCompBits"),
        maxCompBitsQuery_(stem + "MaxCompBits_Q"),
        maxError_(stem + "MaxError"),
        maxErrorQuery_(stem + "MaxError_Q"),
        maxErrorMode_(stem + "MaxErrorMode"),
        maxErrorModeQuery_(stem + "MaxErrorMode_Q") {}

  std::int32_t SetMaxCompBits(double bits) { return this->MeasCall(maxCompBits_.c_str(), meas_.maxCompBits, bits); }
  std::int32_t GetMaxCompBits(double& bits) {
    return this->MeasCall(maxCompBitsQuery_.c_str(), meas_.maxCompBitsQuery, &bits);
  }
  std::int32_t SetMaxError(double errors) { return this->MeasCall(maxError_.c_str(), meas_.maxError, errors); }
  std::int32_t GetMaxError(double& errors) {
    return this->MeasCall(maxErrorQuery_.c_str(), meas_.maxErrorQuery, &errors);
  }
  // "ENAB" when enabled, else "DIS"; read back on unless the instrument says exactly "DIS".
  std::int32_t SetMaxErrorMode(bool enabled) {
    return this->MeasSwitch(maxErrorMode_.c_str(), meas_.maxErrorMode, enabled);
  }
  std::int32_t GetMaxErrorMode(bool& enabled) {
    return this->MeasSwitchQuery(maxErrorModeQuery_.c_str(), meas_.maxErrorModeQuery, enabled);
  }

 protected:
  const Calls& meas_;
  const std::string stem_;

 private:
  const std::string maxCompBits_;
  const std::string maxCompBitsQuery_;
  const std::string maxError_;
  const std::string maxErrorQuery_;
  const std::string maxErrorMode_;
  const std::string maxErrorModeQuery_;
};

// Base is a CqzCriteriaPlugNPlay whose call table has thrResolution, thrRangeLow and
// thrRangeHigh and their queries, traced under its stem.
template <class Base>
class CqzThresholdScanPlugNPlay : public Base {
 public:
  using Base::Base;

  std::int32_t SetThrResolution(double step) { return Set(resolution_, this->meas_.thrResolution, step); }
  std::int32_t GetThrResolution(double& step) { return Get(resolution_, this->meas_.thrResolutionQuery, step); }
  std::int32_t SetThrRangeLow(double low) { return Set(low_, this->meas_.thrRangeLow, low); }
  std::int32_t GetThrRangeLow(double& low) { return Get(low_, this->meas_.thrRangeLowQuery, low); }
  std::int32_t SetThrRangeHigh(double high) { return Set(high_, this->meas_.thrRangeHigh, high); }
  std::int32_t GetThrRangeHigh(double& high) { return Get(high_, this->meas_.thrRangeHighQuery, high); }

 private:
  template <class Setter>
  std::int32_t Set(const std::string& name, Setter setter, double value) {
    return this->MeasCall(name.c_str(), setter, value);
  }
  template <class Query>
  std::int32_t Get(const std::string& name, Query query, double& value) {
    return this->MeasCall((name + "_Q").c_str(), query, &value);
  }

  const std::string resolution_ = this->stem_ + "ThrResolution";
  const std::string low_ = this->stem_ + "ThrRangeLow";
  const std::string high_ = this->stem_ + "ThrRangeHigh";
};
