#pragma once
// What every command that works with data does first: prepare the folders, load the user's
// settings and hand them to the parts that read them.

#include <memory>

#include "foundation/lxSettings.h"

namespace kor {

// The started program's settings; they stay loaded until the program ends.
TProgramSettings& StartProgram();

}  // namespace kor
