#pragma once
// Where the program's files live. Every folder text ends with "/".
//
// Per-user folders follow XDG: data under $XDG_DATA_HOME/korvane (default ~/.local/share),
// working files under the XDG documents folder + "Korvane", passing files under
// $XDG_CACHE_HOME/korvane (default ~/.cache). KORVANE_HOME moves all of them below one folder
// (the tests use it). The shared data is the installed share folder, or the
// source tree's data folder when the program runs from a build tree; KORVANE_DATA_DIR
// names another one.

#include <string>
#include <string_view>

#include "foundation/korException.h"

namespace kor {

KOR_DECLARE_EXCEPTION(EInstallError, Exception);

struct TAppFolders {
  std::string UserDataFolder;    // configuration database, settings files, server catalogue
  std::string CommonDataFolder;  // installed data
  std::string DataFolder;        // data library, empty configuration database
  std::string SamplesFolder;     // copied to the user on first start
  std::string DocumentsFolder;   // the user's working files
  std::string SampleDataFolder;
  std::string CacheFolder;       // files nobody misses when they go
  std::string ExeFolder;
};

// The folders as the environment gives them now; nothing is created.
TAppFolders ComputeFolders();

// Computed on first use, or by the last InitFolders.
const TAppFolders& Folders();

// Program start: computes and creates the folders, copies the samples and the empty
// configuration database on first start, and checks the installed data folder.
void InitFolders();

// The folder file dialogs open in; starts as the documents folder.
std::string& LastFolder();

// An environment variable's value; "" when it is not set.
std::string Env(const char* name);

std::string GetDSAFileName();
std::string GetUserSettingsFileName();
std::string GetMiscSettingsFileName();
std::string GetConfigDatabaseFileName();

// Copies the files (not folders) of source matching mask ("*" and "?"); without overwrite an
// existing destination file is left alone.
void CopyFiles(std::string_view sourceFolder, std::string_view destFolder, std::string_view mask, bool overwrite);
// True when the folder holds no file; a missing folder fails.
bool IsFolderEmpty(std::string_view folder);

}  // namespace kor
