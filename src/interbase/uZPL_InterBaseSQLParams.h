#pragma once
// Parameters written into SQL texts as ":NAME" (or ":"Quoted Name"", or an unnamed "?"),
// found outside quoted texts and comments and replaced by the "?" marks the server takes.

#include <string>
#include <string_view>
#include <vector>

namespace kor {

struct TIBParsedSQL {
  std::string Text;                 // the SQL text as the server gets it
  std::vector<std::string> Names;   // one per parameter; repeated names are one parameter, "?" an unnamed one
  std::vector<int> Positions;       // for every "?" of Text, its parameter's index in Names
};

// Texts that define routines, triggers or other objects (CREATE, ALTER, RECREATE) take no
// parameters: their ":NAME" marks belong to the routine's own language. In EXECUTE BLOCK only
// the head before AS takes parameters.
TIBParsedSQL ParseIBSQLParams(std::string_view sql);

}  // namespace kor
