#pragma once

namespace ambrel::bench {

// The drag benchmark's window goes before the application does: main calls this after the benchmarks.
void CloseDragWindow();

} // namespace ambrel::bench
