#pragma once
// This process's age and processor time, each read where its platform keeps it.

namespace zeltra::bench {

// Seconds since the process was launched.
double seconds_since_launch();

// Processor seconds of the whole process, every thread's.
double process_cpu_seconds();

}  // namespace zeltra::bench
