#pragma once

namespace ambrel::bench {

// The drag benchmark's window goes before the application does: main calls this after the benchmarks.
void CloseDragWindow();
// So does the contrast benchmark's.
void CloseContrastWindow();

} // namespace ambrel::bench
