/*
 * Runs the registered benchmarks with the game's heap preparation, and returns 1 for arguments
 * left unrecognized.
 */
#include "desktop/system/Heap.h"

#include <benchmark/benchmark.h>

int main(int count, char** arguments)
{
    ivel::desktop::prepareHeapForTextures(); // As the game does.
    benchmark::Initialize(&count, arguments);
    if (benchmark::ReportUnrecognizedArguments(count, arguments))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
}
