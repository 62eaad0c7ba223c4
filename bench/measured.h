#pragma once
// The timed part of a benchmark's round, in a function of its own. Under callgrind each round
// is one dump of its own, the counters zeroed before it:
//   valgrind --tool=callgrind BENCHMARK --benchmark_filter=NAME
// Every file "callgrind.out.PID.N" with N from 1 then holds one round's instructions. Outside
// valgrind the requests are a few instructions that do nothing.

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define ORVANT_ROUND_START CALLGRIND_ZERO_STATS
#define ORVANT_ROUND_END CALLGRIND_DUMP_STATS_AT("one round")
#else
#define ORVANT_ROUND_START
#define ORVANT_ROUND_END
#endif

namespace orvant::bench {

template <typename Round> void measured(Round&& round) {
    ORVANT_ROUND_START;
    round();
    ORVANT_ROUND_END;
}

} // namespace orvant::bench
