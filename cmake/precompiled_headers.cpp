// precompiled_headers.cpp - the translation unit that precompiles the shared headers of the libraries or the test programs.
