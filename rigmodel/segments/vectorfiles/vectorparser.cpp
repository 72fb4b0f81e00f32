// vectorparser.cpp - the vector file class's construction and assignment
#include "rigmodel/vectorparser.h"

VectorParser::VectorParser() = default;

VectorParser& VectorParser::operator=(const VectorParser&) { return *this; }
