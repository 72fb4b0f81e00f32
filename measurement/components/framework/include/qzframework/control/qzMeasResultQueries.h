// qzMeasResultQueries.h - the result members a control answers from its data manager (the
// calculated values and verdicts of terminals, ports and the measurement): the term checked by
// the component, the data manager asked, its flags written back
#pragma once

#include <cstdint>
#include <functional>

#include "com/comtypes.h"
#include "com/variant.h"

// What the data manager starts from: the caller's flags handed in, or false.
enum class QzResultFlags { kHandedIn, kAnswersOnly };

// Base is the control's layer beneath: the framework's control over the component's interface
// (model_ with GetDataMgr(), Guarded). Term is the interface's analysis field. The component
// checks a term against its own range with its own code and text, throwing the code. Null
// out-pointers give E_POINTER (the measurement's verdict has no valid flag); the flags are
// written back whatever the data manager answered.
template <class Base, class Term, QzResultFlags Flags>
class CqzMeasResultQueriesBase : public Base {
 public:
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

  HRESULT Calculated(Term term, VARIANT_BOOL* valid, double* value, const std::function<HRESULT(bool&)>& ask) {
    if (value == nullptr || valid == nullptr) return E_POINTER;
    return this->Guarded([&] {
      CheckResultTerm(term);
      bool isValid = HandedIn(valid);
      const HRESULT result = ask(isValid);
      *valid = this->AsVariantBool(isValid);
      return result;
    });
  }

 private:
  static bool HandedIn(const VARIANT_BOOL* flag) {
    return Flags == QzResultFlags::kHandedIn && flag != nullptr && *flag != VARIANT_FALSE;
  }

  // valid may be null where the member has none; pass may not.
  HRESULT Verdict(Term term, VARIANT_BOOL* valid, VARIANT_BOOL* pass,
                  const std::function<HRESULT(bool&, bool&)>& ask) {
    if (pass == nullptr) return E_POINTER;
    return this->Guarded([&] {
      CheckResultTerm(term);
      bool isValid = HandedIn(valid);
      bool isPass = HandedIn(pass);
      const HRESULT result = ask(isValid, isPass);
      if (valid != nullptr) *valid = this->AsVariantBool(isValid);
      *pass = this->AsVariantBool(isPass);
      return result;
    });
  }
};

// The same with the port's calculated value, for the interfaces that have one.
template <class Base, class Term, QzResultFlags Flags>
class CqzMeasResultQueries : public CqzMeasResultQueriesBase<Base, Term, Flags> {
 public:
  HRESULT GetPortCalculatedValue(SHORT portId, Term term, VARIANT_BOOL* valid, double* value) override {
    return this->Calculated(term, valid, value, [&](bool& isValid) {
      return this->model_->GetDataMgr().GetPortCalculatedValue(portId, term, isValid, *value);
    });
  }
};
