#pragma once
// The sample presets a fresh configuration database receives at start.

namespace kor {

class TdmUser;

// By the SAMPLE_TEMPLATES level (0 when missing): below 2 the five general samples, at 0 also
// the nine postcodes and "Product Images"; then the level becomes 2, also after an error. A
// sample whose rows fail (one that is there already) is skipped and left as it is.
void AddSampleTemplates(TdmUser& database);

}  // namespace kor
