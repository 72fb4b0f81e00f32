// qzMeasTimingSetupMembers.h - the timing setup members several controls answer alike on their
// setup: the timing resolution with its unit, the instrument's absolute-delay display and the
// edge resolution optimisation
#pragma once

#include <type_traits>

#include "com/comtypes.h"
#include "qzframework/qzMeasControlProtocol.h"
#include "qzframework/qzMeasSetupBase.h"

// How a control's edge optimisation reaches its setup (GetUseEdgeResOptimization by that name):
// its DISPID, the setup's setter, and whether the value held set again is still asked for and
// notified.
template <class Setup>
struct QzEdgeOptimisationMembers {
  DISPID dispid;
  void (Setup::*put)(bool);
  bool notifyUnchanged;
};

// How a control's timing members reach its setup (SetTimingResolution and GetTimingResolution by
// those names; a resolution setter that answers a status throws a negative one): the resolution's
// DISPID, the setup's absolute-delay query, whether the resolution's unit out-pointer may be null,
// and the edge optimisation.
template <class Setup>
struct QzTimingSetupMembers {
  DISPID timingResolution;
  bool (Setup::*displayedAbs)();
  bool unitsOptional;
  QzEdgeOptimisationMembers<Setup> edgeOptimisation;
};

// Base is the control's layer beneath (model_ with GetSetup(), the member protocol); the change
// is a setup change.
template <class Base, auto Members>
class CqzMeasEdgeOptimisationMembers : public Base {
 public:
  HRESULT get_UseEdgeResOptimization(VARIANT_BOOL* use) override {
    return this->GetFlag(use, [&] { return this->model_->GetSetup().GetUseEdgeResOptimization(); });
  }
  HRESULT put_UseEdgeResOptimization(VARIANT_BOOL use) override {
    return this->Guarded([&] {
      const bool wanted = use != VARIANT_FALSE;
      if (!Members.notifyUnchanged && this->model_->GetSetup().GetUseEdgeResOptimization() == wanted) return S_OK;
      return this->Change(Members.dispid, QzChangeKind::kSetup,
                          [&] { (this->model_->GetSetup().*Members.put)(wanted); });
    });
  }
};

// Base as above. The changes are setup changes; the resolution held, or a unit other than
// UnitInterval and Seconds, changes nothing (the unit is refused with E_INVALIDARG).
template <class Base, auto Members>
class CqzMeasTimingSetupMembers : public CqzMeasEdgeOptimisationMembers<Base, Members.edgeOptimisation> {
 public:
  HRESULT SetTimingResolution(double value, TimingUnitEnums units) override {
    return this->Guarded([&] {
      this->CheckRange(units, Seconds, "TimingUnits");
      double held = 0;
      TimingUnitEnums heldUnits = UnitInterval;
      this->model_->GetSetup().GetTimingResolution(held, heldUnits);
      if (held == value && heldUnits == units) return S_OK;
      return this->Change(Members.timingResolution, QzChangeKind::kSetup, [&] {
        auto& setup = this->model_->GetSetup();
        if constexpr (std::is_void_v<decltype(setup.SetTimingResolution(value, units))>) {
          setup.SetTimingResolution(value, units);
        } else {
          const auto status = setup.SetTimingResolution(value, units);
          if (status < 0) throw HRESULT(status);
        }
      });
    });
  }
  HRESULT GetTimingResolution(double* value, TimingUnitEnums* units) override {
    if (!Members.unitsOptional && units == nullptr) return E_POINTER;
    return this->Read(value, [&] {
      TimingUnitEnums read = UnitInterval;
      this->model_->GetSetup().GetTimingResolution(*value, read);
      if (units != nullptr) *units = read;
    });
  }
  HRESULT get_DisplayedAbs(VARIANT_BOOL* absolute) override {
    return this->GetFlag(absolute, [&] { return (this->model_->GetSetup().*Members.displayedAbs)(); });
  }
};
