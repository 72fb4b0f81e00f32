// test_headers.cpp - the translation unit that precompiles the test programs' shared headers.
