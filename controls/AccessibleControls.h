#pragma once

namespace ambrel {

// Lets screen readers see the program's own controls (the skinned button, a picture box that shows a
// position) as what they are. Installing again does nothing new.
void InstallAccessibleControls();

} // namespace ambrel
