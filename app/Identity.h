#pragma once

namespace ambrel {

// Name, version and desktop entry of the program, as Qt reports them to the desktop and to QStandardPaths.
void SetApplicationIdentity();

} // namespace ambrel
