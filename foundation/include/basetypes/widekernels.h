// widekernels.h - whether the numeric kernels run their builds for the processor's wider vectors
#pragma once

// True when the processor has AVX2 and FMA and the portable builds have not been asked for.
bool UseWideKernels();
// Asks for the portable builds (true) or for the widest the processor has (false), so that
// tests run the kernels on each path.
void ForcePortableKernels(bool portable);
