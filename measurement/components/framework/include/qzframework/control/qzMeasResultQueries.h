// qzMeasResultQueries.h - the result members a control answers from its data manager with flags
// in and out (the calculated values and verdicts of ports, terminals and the measurement): the
// term checked by the component, the caller's flags handed in, asked and written back
#pragma once

#include <cstdint>
#include <functional>

#include "com/comtypes.h"
#include "com/variant.h"

// Base is the control's layer beneath: the framework's control over the component's interface
// (model_ with GetDataMgr(), Guarded). Term is the interface's analysis field. The component
// checks a term against its own range with its own code and text, throwing the code.
template <class Base, class Term>
class CqzMeasResultQueries : public Base {
 public:
  HRESULT GetPortCalculatedValue(SHORT portId, Term term, VARIANT_BOOL* valid, double* value) override {
    return Calculated(term, valid, value, [&](bool& isValid) {
      return this->model_->GetDataMgr().GetPortCalculatedValue(portId, term, isValid, *value);
    });
  }
  HRESULT GetTermCalculatedValue(SHORT portId, SHORT termId, Term term, VARIANT_BOOL* valid, double* value) override {
    return Calculated(term, valid, value, [&](bool& isValid) {
      return this->model_->GetDataMgr().GetTermCalculatedValue(portId, termId, term, isValid, *value);
    });
  }
  HRESULT GetPortPassValue(SHORT portId, Term term, VARIANT_BOOL* valid, VARIANT_BOOL* pass) override {
    if (valid == nullptr) return E_POINTER;
    return Verdict(term, valid, pass, [&](bool& isValid, bool& isPass) {
      return this->model_->GetDataMgr().GetPortPassValue(portId, term, isValid, isPass);
    });
  }
  HRESULT GetTermPassValue(SHORT portId, SHORT termId, Term term, VARIANT_BOOL* valid, VARIANT_BOOL* pass) override {
    if (valid == nullptr) return E_POINTER;
    return Verdict(term, valid, pass, [&](bool& isValid, bool& isPass) {
      return this->model_->GetDataMgr().GetTermPassValue(portId, termId, term, isValid, isPass);
    });
  }
  HRESULT GetMeasPassValue(Term term, VARIANT_BOOL* pass) override {
    return Verdict(term, nullptr, pass,
                   [&](bool&, bool& isPass) { return this->model_->GetDataMgr().GetMeasPassValue(term, isPass); });
  }

 protected:
  virtual void CheckResultTerm(std::int32_t term) = 0;

 private:
  static VARIANT_BOOL AsFlag(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }

  HRESULT Calculated(Term term, VARIANT_BOOL* valid, double* value, const std::function<HRESULT(bool&)>& ask) {
    if (value == nullptr || valid == nullptr) return E_POINTER;
    return this->Guarded([&] {
      CheckResultTerm(term);
      bool isValid = *valid != VARIANT_FALSE;
      const HRESULT result = ask(isValid);
      *valid = AsFlag(isValid);
      return result;
    });
  }
  // valid may be null where the member has none; pass may not.
  HRESULT Verdict(Term term, VARIANT_BOOL* valid, VARIANT_BOOL* pass,
                  const std::function<HRESULT(bool&, bool&)>& ask) {
    if (pass == nullptr) return E_POINTER;
    return this->Guarded([&] {
      CheckResultTerm(term);
      bool isValid = valid != nullptr && *valid != VARIANT_FALSE;
      bool isPass = *pass != VARIANT_FALSE;
      const HRESULT result = ask(isValid, isPass);
      if (valid != nullptr) *valid = AsFlag(isValid);
      *pass = AsFlag(isPass);
      return result;
    });
  }
};
