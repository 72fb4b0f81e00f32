// qzMeasAnalysisMembers.h - the analysis members several controls answer alike on their model's
// attributes: which errors are analysed, whether the edges lie at a BER threshold or at the first
// errors, and the graph's view
#pragma once

#include <cstdint>

#include "com/comtypes.h"
#include "qzframework/qzMeasControlProtocol.h"

// How a control's analysis members change its model: their DISPIDs, the last error kind
// (AnalyzeEnums), the calculation at the threshold (CalcMeasEnums, the other being 0, the first
// errors), the last view (ViewTypeEnums) and the kind of their change.
template <class Analyze, class Calc, class View>
struct QzAnalysisMembers {
  DISPID analyzeErrors;
  DISPID calcMeasParams;
  DISPID viewType;
  Analyze lastAnalyze;
  Calc atThreshold;
  View lastView;
  QzChangeKind kind;
};

// Base is the control's layer beneath (model_ with GetAttributes() giving GetAnalyzeErrors(),
// GetCalcMeasParams() and GetViewType(), the member protocol). A value out of its range is refused
// with E_INVALIDARG; the value held changes nothing.
template <class Base, auto Members>
class CqzMeasAnalysisMembers : public Base {
  using Analyze = decltype(Members.lastAnalyze);
  using Calc = decltype(Members.atThreshold);
  using View = decltype(Members.lastView);

 public:
  HRESULT get_AnalyzeErrors(Analyze* value) override {
    return this->Read(value, [&] { *value = Analyze(this->model_->GetAttributes().GetAnalyzeErrors().Value()); });
  }
  HRESULT put_AnalyzeErrors(Analyze value) override {
    return this->SetEnumSubject(Members.analyzeErrors, this->model_->GetAttributes().GetAnalyzeErrors(), value,
                                Members.lastAnalyze, "AnalyzeErrors", Members.kind);
  }
  HRESULT get_CalcMeasParams(Calc* value) override {
    return this->Read(value, [&] {
      *value = this->model_->GetAttributes().GetCalcMeasParams().Value() ? Members.atThreshold : Calc(0);
    });
  }
  HRESULT put_CalcMeasParams(Calc value) override {
    return this->Guarded([&] {
      this->CheckRange(value, Members.atThreshold, "CalcMeasParams");
      auto& atThreshold = this->model_->GetAttributes().GetCalcMeasParams();
      if (atThreshold.Value() == (value == Members.atThreshold)) return S_OK;
      return this->Change(Members.calcMeasParams, Members.kind,
                          [&] { atThreshold.SetValue(value == Members.atThreshold); });
    });
  }
  HRESULT get_ViewType(View* value) override {
    return this->Read(value, [&] { *value = View(this->model_->GetAttributes().GetViewType().Value()); });
  }
  HRESULT put_ViewType(View value) override {
    return this->SetEnumSubject(Members.viewType, this->model_->GetAttributes().GetViewType(), value,
                                Members.lastView, "ViewType", Members.kind);
  }
};
