#pragma once
// The project document: a project's items, fields, lookups and options as one XML document,
// written out and read back into a project on the same database, replacing or merging.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "filler/generation/korFillTypes.h"
#include "filler/project/korFillable.h"
#include "foundation/lxXMLParser.h"

namespace kor {

class TkorFillProject;

// A document that cannot be read or a project that cannot be written. Missing attributes
// raise ElxXMLAttributeNotFoundException and malformed values EConvertError instead; every
// reading error names the element and the line its start tag is on.
KOR_DECLARE_EXCEPTION(EKORProjectDocument, EKORProject);

// Older documents name a preset by name (attribute PRESET); the configuration store installs
// the finder that answers the ID of the preset of that name and data type, empty for none.
using TPresetNameFinder = std::function<std::string(const std::string& name, TDataType dataType)>;
void SetPresetNameFinder(TPresetNameFinder finder);

// The document tree. The project's ExternalFolder is first stored in its options under
// EXTERNAL_FOLDER. Floats and dates are written with a "." whatever the locale.
std::unique_ptr<TlxXMLFile> SaveToStream(TkorFillProject& project);
// The document as the configuration database keeps it: its lines joined with CR LF, without
// the declaration line.
std::string ProjectDocumentText(TkorFillProject& project);
// UTF-8 with a byte-order mark, the declaration line first.
void SaveProjectToFile(TkorFillProject& project, const std::string& fileName);

// Reads a document into a project that has a structure engine. Without merge the caller has
// cleared the project first (ClearSettings); with merge, items take the document's settings,
// lookups are added, and only columns without a fill type take the document's. A document
// that fails to load leaves the project exactly as it was. Floats and dates are read with "."
// or "," as the decimal separator. Answers the names of the document's tables and procedures
// that the database does not have (their entries are skipped).
std::vector<std::string> LoadProjectFromText(TkorFillProject& project, std::string_view text, bool merge);
// The file's encoding follows its byte-order mark; without one UTF-8 when the bytes are valid
// UTF-8, else Windows-1252.
std::vector<std::string> LoadProjectFromFile(TkorFillProject& project, const std::string& fileName, bool merge);

// The data library lists that the random texts of a project file draw from, read without a
// database: a list the file's database turns out not to use costs loading it, nothing else.
std::vector<int> DataLibraryListsOfFile(const std::string& fileName);

}  // namespace kor
