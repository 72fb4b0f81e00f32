// measurebasetable.cpp - the base interface's and the events' members as they answer IDispatch
#include <vector>

#include "com/typetable.h"
#include "qzframework/qzTavMeasEventBaseSupport.h"
#include "qzframework/qzTavMeasureBase.h"

std::vector<com::MemberDecl> TavMeasureBaseMembers() {
  std::vector<com::MemberDecl> members;
  AppendITavMeasureBaseMembers(members);
  return members;
}

std::vector<com::MemberDecl> TavMeasureEventMembers() {
  using com::Declare;
  using E = ITavMeasureEvents;
  return {Declare<&E::OnMeasurementComplete>(kDispidOnMeasurementComplete, u"OnMeasurementComplete", INVOKE_FUNC,
                                             {u"lStatus"}),
          Declare<&E::OnMeasDataAvailable>(kDispidOnMeasDataAvailable, u"OnMeasDataAvailable", INVOKE_FUNC,
                                           {u"lItemCount"}),
          Declare<&E::OnMeasurementState>(kDispidOnMeasurementState, u"OnMeasurementState", INVOKE_FUNC,
                                          {u"eMeasState"}),
          Declare<&E::OnMeasurementProgress>(kDispidOnMeasurementProgress, u"OnMeasurementProgress", INVOKE_FUNC,
                                             {u"eType", u"bstrStatus", u"dProgress"})};
}
