// The toolkit's start leaves the upper halves of the processor's vector registers in use (some of its
// code runs AVX instructions without clearing them after). Every double-precision instruction of
// this program, compiled for SSE, then waits on them: measured here, a saturation state took 190 µs
// instead of 20 and the data generator 25 s instead of 7. Clearing them once the application is up
// gives the arithmetic its speed back; nothing else changes (the generated files are the same to the
// byte).
#pragma once

namespace common {

inline void clearUpperVectorState() {
#if defined(__x86_64__) || defined(__i386__)
    if (__builtin_cpu_supports("avx")) asm volatile("vzeroupper");
#endif
}

} // namespace common
