#include "bench/support/RatioMain.h"

// The tables report their MB/s beside the memcpy of the same bytes; the streaming pass over a
// still view is held against a bare hash lookup of the same keys.
int main(int argc, char** argv) {
    return benchsupport::RunAndPrintRatio(argc, argv, "BM_StreamingPassStillView", "BM_HashLookupSameKeys",
                                          "still streaming pass / hash lookups", 2.0);
}
