#pragma once
// Registers the InterBase/Firebird driver with the connectivity factory.

namespace kor {

// Called once at start by every program that reaches databases; calling it again is harmless.
void RegisterInterBaseConnectivity();

}  // namespace kor
