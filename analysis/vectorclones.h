#ifndef VECTORCLONES_H
#define VECTORCLONES_H

// VECTOR_CLONES before a function compiles it, with every call it makes, once
// for each of these vector widths, and the loader picks the widest that the
// processor has. Every copy gives the same bits: vector additions,
// subtractions, products, quotients, square roots and conversions round each
// lane exactly as the scalar ones do, and no product is fused with a sum
// (-ffp-contract=off, and no "fma" target is named). The tests build the code
// again with fewer widths to choose from, to check the copies that other
// processors get. Clang, which builds only the fuzzers, does not take these
// attributes on templates: it makes one copy.
#if defined(__clang__)
#define VECTOR_CLONES
#elif defined(VECTOR_CLONES_BASELINE_ONLY)
#define VECTOR_CLONES [[gnu::flatten]]
#elif defined(VECTOR_CLONES_UP_TO_AVX2)
#define VECTOR_CLONES [[gnu::flatten, gnu::target_clones("avx2", "default")]]
#else
#define VECTOR_CLONES [[gnu::flatten, gnu::target_clones("avx512f", "avx2", "default")]]
#endif

#endif // VECTORCLONES_H
