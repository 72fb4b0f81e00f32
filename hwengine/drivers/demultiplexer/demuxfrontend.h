// demuxfrontend.h - the demultiplexer front end's features and the checks of its adjustments
#pragma once

#include "hwengine/drivers/recsweepdelayhandler.h"
#include "hwengine/objectmodel/readonlyproperty.h"

class Pin;

// A feature of the front end: its bit in the module's feature word and the module types that
// offer it offline (null-terminated).
struct R2317FeatureRow {
  unsigned bit;
  const char* const* offlineTypes;
};

// One feature of the front end, read from the module's feature word when the system is
// linked (offline from the module type); a query answers it as uint 0 or 1.
class RdPropR2317Feature : public ReadOnlyProperty {
public:
  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
  ExState Link(ConditionList& conditions) override;

protected:
  RdPropR2317Feature(const char* name, int dataType, const void* resetValue,
                     const char* attribute, int semanticType, unsigned short categoryFlags,
                     const R2317FeatureRow& feature);

private:
  const R2317FeatureRow& feature_;
  Pin* pin_ = nullptr;
  unsigned long available_ = 0;
};

// The property of one feature row.
template <const R2317FeatureRow& Feature>
class R2317FeatureProperty : public RdPropR2317Feature {
public:
  R2317FeatureProperty(const char* name, int dataType, const void* resetValue,
                       const char* attribute, int semanticType, unsigned short categoryFlags)
      : RdPropR2317Feature(name, dataType, resetValue, attribute, semanticType, categoryFlags,
                           Feature) {}
};

extern const R2317FeatureRow kR2317OffsetCompensation;  // bit 0; offline on the R2317A
extern const R2317FeatureRow kR2317Threshold;           // bit 1; offline on the R2317B
extern const R2317FeatureRow kR2317RecSweepDelay;  // bit 2; offline on the R2317B and R2336A
extern const R2317FeatureRow kR2317FeatureWord;    // bit 3; never offline

// "R2317A_OFFSET_COMPENSATION_AVAILABLE", "R2317A_THRESHOLD_AVAILABLE", "REC_DEL_SWEEP_AVA"
// and "R2317A_FEATURES".
using RdPropR2317OffsetCompAva = R2317FeatureProperty<kR2317OffsetCompensation>;
using RdPropR2317ThresholdAva = R2317FeatureProperty<kR2317Threshold>;
using RdPropR2317aRecSweepDelAva = R2317FeatureProperty<kR2317RecSweepDelay>;
using RdPropR2317Features = R2317FeatureProperty<kR2317FeatureWord>;

// An adjustment that only front ends with its feature take, within a symmetric range.
class PropHdlrR2317aAdjustment : public PropertyHandler {
public:
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

protected:
  // The adjusted property, its availability, the highest magnitude, and the names of the
  // adjustment in the range and in the not-available conditions.
  struct Rule {
    const char* property;
    const char* availability;
    float highest;
    const char* rangeName;
    const char* featureName;
  };
  explicit PropHdlrR2317aAdjustment(const Rule& rule) : PropertyHandler(0), rule_(rule) {}

private:
  Rule rule_;
  Property* adjusted_ = nullptr;
  Property* availability_ = nullptr;
};

// "KESS_THRESHOLD": -0.4001 to 0.4001 V where the threshold can be set.
class PropHdlrR2317aThreshold : public PropHdlrR2317aAdjustment {
public:
  PropHdlrR2317aThreshold();
};

// "R2317A_OFFSET_COMPENSATION": -1 to 1 where offset compensation is available; a front end
// without an availability row checks the range alone.
class PropHdlrR2317aOffsetCompensation : public PropHdlrR2317aAdjustment {
public:
  PropHdlrR2317aOffsetCompensation();
};

// "REC_DEL_SWEEP": -2.00001 to 2.00001 periods; a changed sweep needs the sweep feature.
class PropHdlrR2317aRecSweepDel : public PropHdlrR2319aRecSweepDel {
public:
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  Property* available_ = nullptr;  // REC_DEL_SWEEP_AVA
};
