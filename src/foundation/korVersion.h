#pragma once

namespace kor {

constexpr const char* ProductName = "Korvane";
// The program's version, as the build states it ("3.1.0").
const char* ProgramVersion();

}  // namespace kor
