// qzMeasMemberLayers.h - a control's member layers stacked from the constants that describe them:
// each constant's type names its layer (markers, threshold scan, edge optimisation, timing setup,
// analysis), laid over the layers before it in the order given
#pragma once

#include <type_traits>

#include "qzframework/control/qzMeasAnalysisMembers.h"
#include "qzframework/control/qzMeasMarkerMembers.h"
#include "qzframework/control/qzMeasThresholdScanMembers.h"
#include "qzframework/control/qzMeasTimingSetupMembers.h"

// The layer a description of members belongs to.
template <class Description>
struct QzMemberLayerOf;
template <>
struct QzMemberLayerOf<QzMarkerMembers> {
  template <class Base, auto Members>
  using Layer = CqzMeasMarkerMembers<Base, Members>;
};
template <class Setup, class Get>
struct QzMemberLayerOf<QzThresholdScanMembers<Setup, Get>> {
  template <class Base, auto Members>
  using Layer = CqzMeasThresholdScanMembers<Base, Members>;
};
template <class Setup>
struct QzMemberLayerOf<QzEdgeOptimisationMembers<Setup>> {
  template <class Base, auto Members>
  using Layer = CqzMeasEdgeOptimisationMembers<Base, Members>;
};
template <class Setup>
struct QzMemberLayerOf<QzTimingSetupMembers<Setup>> {
  template <class Base, auto Members>
  using Layer = CqzMeasTimingSetupMembers<Base, Members>;
};
template <class Analyze, class Calc, class View>
struct QzMemberLayerOf<QzAnalysisMembers<Analyze, Calc, View>> {
  template <class Base, auto Members>
  using Layer = CqzMeasAnalysisMembers<Base, Members>;
};

template <class Base, auto... Members>
struct QzMemberLayers {
  using Type = Base;
};
template <class Base, auto First, auto... Rest>
struct QzMemberLayers<Base, First, Rest...> {
  using Layer = typename QzMemberLayerOf<std::remove_cvref_t<decltype(First)>>::template Layer<Base, First>;
  using Type = typename QzMemberLayers<Layer, Rest...>::Type;
};

// Base (the control's layer beneath, e.g. its result members over the framework's control) with
// the layers of Members over it, the first lowest.
template <class Base, auto... Members>
using CqzMeasMemberLayers = typename QzMemberLayers<Base, Members...>::Type;
