// kesscommandcontext.cpp - the shared state of one instrument application's handlers
#include "rigmodel/kesscommandcontext.h"

KessCommandContext::KessCommandContext() = default;

KessCommandContext::~KessCommandContext() { items.clearAndDestroy(); }
