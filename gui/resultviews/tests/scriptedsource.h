// scriptedsource.h - a data source of scripted samples for the waveform display tests, which
// counts the reads it answers
#pragma once
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "resultviews/digdata.h"

// Bit signals read their states from a text (sample s is text[s - 1]); buses from a function
// of the sample number. Every signal has the same sample count.
class ScriptedSource : public dig_data_access {
public:
  struct Bus {
    std::uint32_t value = 0;
    std::uint32_t error = 0;
    std::uint32_t dont_care = 0;
    std::uint32_t undefined = 0;
  };

  ScriptedSource(long count, double period, long trigger) : mCount(count), mPeriod(period), mTrigger(trigger) {}

  void AddBits(const char* name, std::string states) {
    Add(name, 0, 1);
    mStates.push_back(std::move(states));
    mBuses.push_back(nullptr);
  }
  void AddBus(const char* name, short bits, std::function<Bus(long)> values) {
    Add(name, 1, bits);
    mStates.emplace_back();
    mBuses.push_back(std::move(values));
  }
  void SetCount(long count) { mCount = count; }
  void FailInfo(int result) { mInfoResult = result; }

  int get_data_info(long& trigger, double& period, long& count, ConditionList&) override {
    if (mInfoResult) return mInfoResult;
    trigger = mTrigger;
    period = mPeriod;
    count = mCount;
    return 0;
  }
  int get_data(short id, long first, long& count, dig_bus_t* out, ConditionList&) override {
    ++reads;
    requests.push_back({id, first, count});
    long n = 0;
    for (; n < count && first + n <= mCount; ++n) {
      const Bus b = mBuses[std::size_t(id)](first + n);
      out[n].value[0] = b.value;
      out[n].error = b.error;
      out[n].dont_care = b.dont_care;
      out[n].undefined = b.undefined;
    }
    count = n;
    return 0;
  }
  int get_data(short id, long first, long& count, unsigned char* out, ConditionList&) override {
    ++reads;
    requests.push_back({id, first, count});
    const std::string& states = mStates[std::size_t(id)];
    long n = 0;
    for (; n < count && first + n <= mCount; ++n) {
      const std::size_t at = std::size_t(first + n - 1);
      out[n] = at < states.size() ? static_cast<unsigned char>(states[at]) : '0';
    }
    count = n;
    return 0;
  }

  struct Request {
    short id;
    long first;
    long count;
  };
  int reads = 0;
  std::vector<Request> requests;

private:
  void Add(const char* name, std::uint32_t bus, short bits) {
    dig_sig_t sig;
    std::strncpy(sig.name, name, sizeof sig.name - 1);
    sig.is_bus = bus;
    sig.id = short(mSigs.size());
    sig.num_bits = bits;
    mSigs.push_back(sig);
    sig_info = mSigs.data();
    num_sig = short(mSigs.size());
  }

  long mCount;
  double mPeriod;
  long mTrigger;
  int mInfoResult = 0;
  std::vector<dig_sig_t> mSigs;
  std::vector<std::string> mStates;
  std::vector<std::function<Bus(long)>> mBuses;
};
