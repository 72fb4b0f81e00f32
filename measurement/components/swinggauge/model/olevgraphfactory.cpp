// olevgraphfactory.cpp - the output level model's graph factory, given by the graph's library
#include <atomic>

#include "swinggauge/qzOLEVMeasModel.h"

namespace {

std::atomic<IqzGLDrawGraphSupportFactory*> olevGraphFactory{nullptr};

}  // namespace

void CqzOLEVMeasModel::SetGraphFactory(IqzGLDrawGraphSupportFactory* factory) { olevGraphFactory = factory; }

IqzGLDrawGraphSupportFactory* CqzOLEVMeasModel::GetGraphFactory() { return olevGraphFactory; }
