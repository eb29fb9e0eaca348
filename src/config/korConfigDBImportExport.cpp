/*
 * Moves configuration objects (database registrations, presets and fill projects) between the
 * store and a .korx XML file. ExportConfig writes the chosen objects into three group elements
 * under one root. ImportConfig reads a file back into a list without touching the store.
 * StoreImportedObjects then moves objects from that list into the store: presets first, then
 * registrations, then projects, so a project can find the registrations and presets it refers to.
 * Objects that are skipped or declined stay in the caller's list.
 */
#include "config/korConfigDBImportExport.h"

#include <algorithm>
#include <filesystem>
#include <typeinfo>

#include "config/dUser.h"
#include "config/korDBRegistrationManager.h"
#include "config/korFillProjectInfo.h"
#include "config/korPresetObjects.h"
#include "filler/generation/korFillTypes.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"
#include "foundation/lxXMLParser.h"

namespace kor {
namespace {

// The same mode value is passed when writing and when reading, so export and import use one
// layout.
constexpr int ExportMode = 1;

// Only the last extension counts: "a.b.korx" passes, "a.korx.bak" does not.
bool HasExportExtension(const std::string& fileName) {
  return SameText(std::filesystem::path(fileName).extension().string(), ".korx");
}

// Only exactly 1 takes the singular, so 0 gives "0 templates".
const char* Plural(int count, const char* singular, const char* plural) { return count == 1 ? singular : plural; }

// Runs one store step; a failure names the object it was storing.
template <class TStep>
void Storing(const char* kind, const std::string& name, TStep step) {
  // Only std::exception is rewrapped with the kind and name; other exception types pass through
  // unchanged.
  try {
    step();
  } catch (const std::exception& e) {
    throw EkorException(Format("The import stopped at the %s \"%s\": %s", kind, name, e.what()));
  }
}

// Collected first: storing takes objects out of the list.
template <class T>
std::vector<T*> ItemsOf(const TkorBasePersistentObjectList& list) {
  std::vector<T*> items;
  for (T& item : list.OfClass<T>()) items.push_back(&item);
  return items;
}

// The stored presets the document's template columns name by ID: the project's links, which
// keep a preset it uses from being deleted. The file does not carry them.
void CollectPresetIDs(const TlxXMLNode& node, TPresetManager& presets, std::vector<std::string>& ids) {
  // Adds an ID only when the store knows a preset with it and it is not yet listed, so repeated or
  // unknown IDs add nothing. It then recurses into every child node.
  if (const TlxXMLAttribute* id = node.FindAttribute("PRESETID"))
    if (presets.FindByGID(id->AsString()) && std::ranges::find(ids, id->AsString()) == ids.end())
      ids.push_back(id->AsString());
  for (std::size_t i = 0; i < node.NodeCount(); ++i) CollectPresetIDs(node.Nodes(i), presets, ids);
}

// Parses the project's document text on each call; a parse error propagates to Storing, which
// names the project.
std::vector<std::string> UsedPresetIDs(const std::string& documentText, TPresetManager& presets) {
  TlxXMLFile document;
  document.LoadFromString(documentText, xffUnknown);
  std::vector<std::string> ids;
  CollectPresetIDs(document, presets, ids);
  return ids;
}

}  // namespace

void ExportConfig(const std::string& fileName, const std::vector<const TkorBasePersistentObject*>& objects,
                  bool withPasswords) {
  KOR_ASSERT(!fileName.empty(), "Filename cannot be empty.");
  KOR_ASSERT(HasExportExtension(fileName), "Filename must have an extension of \".korx\"");
  KOR_ASSERT(!objects.empty(), "\"Objects\" parameter cannot be NIL or contain 0 items..");
  // Creates the target folder first; a bare file name has an empty parent and is written in the
  // current folder.
  std::filesystem::path folder = std::filesystem::path(fileName).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder);

  TlxXMLFile document;
  // ImportConfig accepts only this root with FILETYPE CONFIG_EXPORT.
  TlxXMLNode& root = document.AddNode("TEST_DATA_GENERATOR");
  root.AddAttribute("FILETYPE", "CONFIG_EXPORT");
  TlxXMLNode& registrations = root.AddNode("DBREGS");
  TlxXMLNode& presets = root.AddNode("PRESETS");
  TlxXMLNode& projects = root.AddNode("DGPPROJECTS");
  for (const TkorBasePersistentObject* object : objects) {
    // Each object is placed by its dynamic type. Any other type raises, and since the file is
    // saved only after the loop, nothing is written in that case.
    if (dynamic_cast<const TCustomPreset*>(object)) {
      object->SaveToXMLNode(presets.AddNode("PRESET"), ExportMode);
    } else if (auto* registration = dynamic_cast<const TCustomDBRegistration*>(object)) {
      TlxXMLNode& element = registrations.AddNode("DBREG");
      // With withPasswords false, a registration with a password is written through a clone whose
      // password is cleared, so the caller's object is not changed.
      if (withPasswords || registration->Password.empty()) {
        registration->SaveToXMLNode(element, ExportMode);
      } else {
        // A copy without the password: what the file holds is what anyone who gets it can use.
        std::unique_ptr<TkorBasePersistentObject> copy = registration->Clone(0);
        static_cast<TCustomDBRegistration&>(*copy).Password.clear();
        copy->SaveToXMLNode(element, ExportMode);
      }
    } else if (dynamic_cast<const TkorFillProjectInfo*>(object)) {
      object->SaveToXMLNode(projects.AddNode("DGPPROJECT"), ExportMode);
    } else {
      throw EkorException(Format("Unhandled object type: %s", typeid(*object).name()));
    }
  }
  document.SaveToFile(fileName, true);
}

void ImportConfig(const std::string& fileName, TkorBasePersistentObjectList& list, TdmUser* database) {
  KOR_ASSERT(!fileName.empty(), "Filename parameter cannot be empty.");
  KOR_ASSERT(HasExportExtension(fileName), "Filename must have an extension of \".korx\"");
  TlxXMLFile document;
  document.LoadFromFile(fileName);
  // Only the document's top-level node is searched for the root.
  const TlxXMLNode* root = document.FindNode("TEST_DATA_GENERATOR");
  if (!root || !SameText(root->ReadString("FILETYPE"), "CONFIG_EXPORT"))
    throw EkorException("File is not a valid configuration export file.");

  // Read whole before anything is handed over: a bad element rejects the file.
  TkorBasePersistentObjectList read;
  // Builds one object per child of a group element, and a missing group is skipped. make picks the
  // class from the child's attributes before LoadFromXMLNode fills the object.
  auto children = [&](const char* group, auto make) {
    const TlxXMLNode* element = root->FindNode(group);
    for (std::size_t i = 0; element && i < element->NodeCount(); ++i) {
      const TlxXMLNode& child = element->Nodes(i);
      std::unique_ptr<TkorBasePersistentObject> object = make(child);
      object->LoadFromXMLNode(child, ExportMode);
      read.Add(std::move(object));
    }
  };
  // A registration without CONNECTIVITY_TYPE is read as InterBase.
  children("DBREGS", [](const TlxXMLNode& child) {
    return std::make_unique<TCustomDBRegistration>(
        static_cast<TZPL_ConnectionType>(child.ReadInteger("CONNECTIVITY_TYPE", zctInterBase)));
  });
  children("PRESETS", [](const TlxXMLNode& child) {
    // The preset's class is chosen from its DATATYPE attribute through CreatePreset.
    return TPresetManager::CreatePreset(static_cast<TDataType>(child.ReadInteger("DATATYPE", 0, false)));
  });
  // Each project is built with the caller's database module.
  children("DGPPROJECTS", [&](const TlxXMLNode&) { return std::make_unique<TkorFillProjectInfo>(database); });
  while (read.Count() > 0) list.Add(read.Extract(&read.GetItem(0)));
}

std::string TConfigImportResult::Summary() const {
  // For example, 1 registration, 0 templates and 2 projects give "1 database registration, 0
  // templates and 2 projects imported."
  return Format("%d database %s, %d %s and %d %s imported.", Registrations,
                Plural(Registrations, "registration", "registrations"), Templates,
                Plural(Templates, "template", "templates"), Projects, Plural(Projects, "project", "projects"));
}

TConfigImportResult StoreImportedObjects(TkorBasePersistentObjectList& objects, const TConfigStore& store,
                                         IConfigImportQuestions& questions) {
  TConfigImportResult result;
  // Warnings are level 1; the closing summary line is added at level 0.
  auto warn = [&](std::string text) { result.Messages.push_back({1, std::move(text)}); };
  // Moves ownership of one object out of the import list.
  auto take = [&](TkorBasePersistentObject& object) { return objects.Extract(&object); };

  // A preset is skipped with a warning when its GID is already stored, or when a stored preset has
  // the same alias and data type. Otherwise it is marked new, extracted and handed to SavePreset.
  for (TCustomPreset* preset : ItemsOf<TCustomPreset>(objects)) {
    if (store.Presets.FindByGID(preset->GID)) {
      warn(Format("Template \"%s\" already exists, import skipped.", preset->Alias));
    } else if (store.Presets.FindPreset(preset->Alias, preset->GetDataType())) {
      warn(Format("A template \"%s\" of type \"%s\" with the same name already exists, import skipped.",
                  preset->Alias, DataTypeText(preset->GetDataType())));
    } else {
      Storing("template", preset->Alias, [&] {
        preset->SetNew();
        std::unique_ptr<TkorBasePersistentObject> owned = take(*preset);
        store.Presets.SavePreset(std::unique_ptr<TCustomPreset>(static_cast<TCustomPreset*>(owned.release())));
      });
      ++result.Templates;
    }
  }

  for (TCustomDBRegistration* registration : ItemsOf<TCustomDBRegistration>(objects)) {
    if (TCustomDBRegistration* existing = store.Registrations.FindByGID(registration->GID)) {
      TImportAnswer answer = questions.Ask(
          Format("Database registration \"%s\" already exists, do you want to overwrite the current database "
                 "registration properties?",
                 registration->Alias));
      // Any answer but iaYes leaves the stored registration as it was and the imported one in
      // objects.
      if (answer != iaYes) continue;
      Storing("database registration", registration->Alias, [&] {
        // The stored registration stays as it was when the save is refused.
        std::unique_ptr<TkorBasePersistentObject> before = existing->Clone(0);
        // A file exported without passwords does not take away the one stored here.
        if (registration->Password.empty()) registration->Password = existing->Password;
        // Copies the imported values into the stored object and marks it changed before saving; if
        // the save fails, the clone puts the old values back in memory.
        existing->AssignFrom(*registration);
        existing->Change();
        try {
          store.Registrations.SaveRegistration(*existing);
        } catch (...) {
          existing->AssignFrom(*before);
          throw;
        }
      });
    } else {
      Storing("database registration", registration->Alias, [&] {
        registration->SetNew();
        // Extracted before AddRegistration, and released only after that call returns; if it
        // throws, the object goes back into objects.
        std::unique_ptr<TkorBasePersistentObject> owned = take(*registration);
        try {
          store.Registrations.AddRegistration(
              std::unique_ptr<TCustomDBRegistration>(static_cast<TCustomDBRegistration*>(owned.get())));
          owned.release();
        } catch (...) {
          // Not stored: back to the import's list.
          objects.Add(std::move(owned));
          throw;
        }
      });
      ++result.Registrations;
    }
  }

  for (TkorFillProjectInfo* project : ItemsOf<TkorFillProjectInfo>(objects)) {
    // A project whose GID is already stored is skipped with a warning and stays in the import
    // list.
    if (store.Projects.FindByID(project->GID)) {
      warn(Format("Project \"%s\" already exists, import skipped.", project->Alias));
      continue;
    }
    // A project needs a stored registration for its default database. When that registration is
    // missing, the user may pick another; a declined question or no pick skips the project without
    // a warning.
    const TCustomDBRegistration* registration = store.Registrations.FindByGID(project->DefaultDatabaseID);
    if (!registration) {
      TImportAnswer answer = questions.Ask(
          Format("Database registration for for project \"%s\" not found, do you want to select a different "
                 "database from your current list of registered databases?",
                 project->Alias));
      if (answer == iaYes) registration = questions.PickRegistration(project->Alias);
      if (!registration) continue;
    }
    Storing("project", project->Alias, [&] {
      project->SetDefaultDatabase(registration);
      // Preset links are computed from the document against the store after the presets above were
      // imported, so newly imported templates count.
      project->SetPresetDependencyIDs(UsedPresetIDs(project->DocumentText, store.Presets));
      project->SetNew();
      // Saved in its own write transaction before ownership moves to store.Projects, so a failed
      // save leaves the project in the import list.
      store.Database.SaveObject(*project);
      std::unique_ptr<TkorBasePersistentObject> owned = take(*project);
      store.Projects.Add(std::unique_ptr<TkorFillProjectInfo>(static_cast<TkorFillProjectInfo*>(owned.release())));
    });
    ++result.Projects;
  }
  // The summary is added only when there is at least one warning; with none, Messages stays empty.
  if (!result.Messages.empty()) result.Messages.push_back({0, result.Summary()});
  return result;
}

}  // namespace kor
