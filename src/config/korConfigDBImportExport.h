#pragma once
// Registered databases, presets and projects moved between installations as one .korx file,
// and the import's decisions about what of such a file is stored. The decisions ask their
// questions through IConfigImportQuestions, so the desktop program and the command line store
// the same way.

#include <cstdint>
#include <string>
#include <vector>

#include "db/korBaseObject.h"

namespace kor {

class TCustomDBRegistration;
class TDBRegistrationManager;
class TPresetManager;
class TdmUser;
class TkorFillProjectManager;

// Writes the presets, registrations and project headers, in list order, into their groups. The
// file is readable by its owner only; a registration's password is written only withPasswords.
void ExportConfig(const std::string& fileName, const std::vector<const TkorBasePersistentObject*>& objects,
                  bool withPasswords);
// Appends the file's objects to list as new, unsaved objects: registrations, presets, then
// project headers (made on database). A file that is not an export is refused.
void ImportConfig(const std::string& fileName, TkorBasePersistentObjectList& list, TdmUser* database);

enum TImportAnswer : std::uint8_t { iaYes, iaNo, iaCancel };

class IConfigImportQuestions {
public:
  virtual ~IConfigImportQuestions() = default;
  // A warning question with the buttons Yes, No and Cancel.
  virtual TImportAnswer Ask(const std::string& question) = 0;
  // A registration for a project whose default database is not registered; nullptr: none.
  virtual const TCustomDBRegistration* PickRegistration(const std::string& projectName) = 0;
};

// Kinds of the messages window: 0 information, 1 warning, 2 error.
struct TImportMessage {
  std::uint8_t Kind = 0;
  std::string Text;
};

struct TConfigImportResult {
  int Registrations = 0;
  int Templates = 0;
  int Projects = 0;
  std::vector<TImportMessage> Messages;
  // "1 database registration, 0 templates and 2 projects imported."
  std::string Summary() const;
};

// Where the import stores what it takes.
struct TConfigStore {
  TdmUser& Database;
  TDBRegistrationManager& Registrations;
  TPresetManager& Presets;
  TkorFillProjectManager& Projects;
};

// Stores the imported objects the user chose: templates, then registrations, then projects.
// An overwritten registration keeps its password when the file has none.
// A stored object leaves objects for its manager's list; the others stay. A database error ends
// the import naming the object; what was stored before stays stored.
TConfigImportResult StoreImportedObjects(TkorBasePersistentObjectList& objects, const TConfigStore& store,
                                         IConfigImportQuestions& questions);

}  // namespace kor
