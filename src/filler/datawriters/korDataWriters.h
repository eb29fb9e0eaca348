#pragma once

namespace kor {

// Makes the writers of this library known to projects: call once at program start.
void RegisterDataWriters();

}  // namespace kor
