/*
 * Works out where the program's files live and prepares those folders at start. ComputeFolders
 * derives every path from KORVANE_HOME or HOME, the XDG variables and the executable's place.
 * Current keeps one computed set for the whole process. InitFolders replaces that set, creates the
 * user folders, copies the samples and the empty configuration database on first start, and checks
 * the installed data. Folder normalises each path and adds the trailing '/', so callers join file
 * names by plain concatenation.
 */
#include "foundation/korFolders.h"

#include <fnmatch.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "foundation/korFormat.h"
#include "foundation/korText.h"

namespace fs = std::filesystem;

namespace kor {
namespace {

std::string Folder(const fs::path& path) { return IncludeTrailingPathDelimiter(path.lexically_normal().string()); }

// XDG_DOCUMENTS_DIR from user-dirs.dirs, "$HOME/..." expanded.
std::string XdgDocumentsDir(const std::string& home) {
  // The user-dirs.dirs file is read from $XDG_CONFIG_HOME, else ~/.config; when it is missing the
  // loop ends at once and home + "/Documents" is returned.
  std::string config = Env("XDG_CONFIG_HOME");
  if (config.empty()) config = home + "/.config";
  std::ifstream in(config + "/user-dirs.dirs");
  std::string line;
  while (std::getline(in, line)) {
    std::string text = Trim(line);
    if (!StartsText("XDG_DOCUMENTS_DIR=", text)) continue;
    // Skips the 18 characters of "XDG_DOCUMENTS_DIR=", then drops one pair of surrounding double
    // quotes.
    std::string value = text.substr(18);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    // "$HOME/Work" becomes home + "/Work"; a value that is still not absolute is passed over and
    // the search goes on.
    if (StartsText("$HOME", value)) value = home + value.substr(5);
    if (IsAbsolutePath(value)) return value;
  }
  return home + "/Documents";
}

std::string ExecutableFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // Falls back to the working folder when /proc/self/exe cannot be read.
  return ec ? Folder(fs::current_path()) : Folder(exe.parent_path());
}

std::string CommonData(const std::string& exeFolder) {
  // Search order is KORVANE_DATA_DIR, then share/korvane beside the executable's folder, then the
  // source tree's data folder. The install data folder comes last and is returned without a check.
  std::string overridden = Env("KORVANE_DATA_DIR");
  if (!overridden.empty()) return Folder(overridden);
  std::error_code ec;
  fs::path relocated = fs::path(exeFolder) / ".." / "share" / "korvane";
  if (fs::is_directory(relocated, ec)) return Folder(relocated);
  if (fs::is_directory(KORVANE_SOURCE_DATA_DIR, ec)) return Folder(KORVANE_SOURCE_DATA_DIR);
  return Folder(KORVANE_INSTALL_DATA_DIR);
}

TAppFolders& Current() {
  // Computed once on the first call; InitFolders assigns a fresh set through this reference, so
  // Folders() sees it.
  static TAppFolders folders = ComputeFolders();
  return folders;
}

void CreateFolder(const std::string& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  // The error-code overload turns a failure into EInstallError with the system's reason; a folder
  // that already exists is no error.
  if (ec) throw EInstallError(Format("Cannot create the folder \"%s\": %s", folder, ec.message()));
}

}  // namespace

TAppFolders ComputeFolders() {
  TAppFolders f;
  std::string korvaneHome = Env("KORVANE_HOME");
  // KORVANE_HOME stands in for HOME and also makes the XDG variables below be ignored, so every
  // per-user folder sits under it; with neither variable set, the temp folder is used.
  std::string home = korvaneHome.empty() ? Env("HOME") : korvaneHome;
  if (home.empty()) home = fs::temp_directory_path().string();

  std::string dataHome = korvaneHome.empty() ? Env("XDG_DATA_HOME") : std::string();
  if (dataHome.empty()) dataHome = home + "/.local/share";
  f.UserDataFolder = Folder(fs::path(dataHome) / "korvane");

  std::string cacheHome = korvaneHome.empty() ? Env("XDG_CACHE_HOME") : std::string();
  if (cacheHome.empty()) cacheHome = home + "/.cache";
  f.CacheFolder = Folder(fs::path(cacheHome) / "korvane");

  std::string documents = korvaneHome.empty() ? XdgDocumentsDir(home) : home + "/Documents";
  f.DocumentsFolder = Folder(fs::path(documents) / "Korvane");
  f.SampleDataFolder = f.DocumentsFolder + "Sample Data/";

  f.ExeFolder = ExecutableFolder();
  f.CommonDataFolder = CommonData(f.ExeFolder);
  f.DataFolder = f.CommonDataFolder + "Data/";
  f.SamplesFolder = f.CommonDataFolder + "Samples/";
  return f;
}

const TAppFolders& Folders() { return Current(); }

std::string& LastFolder() {
  static std::string folder;
  return folder;
}

void InitFolders() {
  TAppFolders& f = Current();
  // Recomputes instead of keeping the first computation, so environment changes made before this
  // call take effect.
  f = ComputeFolders();
  CreateFolder(f.UserDataFolder);
  std::error_code ec;
  // It holds the configuration database with the stored passwords.
  fs::permissions(f.UserDataFolder, fs::perms::owner_all, fs::perm_options::replace, ec);
  // Must be checked before the CreateFolder below, which would otherwise make the documents folder
  // exist on every start.
  bool firstStart = !fs::exists(f.DocumentsFolder, ec);
  CreateFolder(f.DocumentsFolder);
  LastFolder() = f.DocumentsFolder;
  CreateFolder(f.SampleDataFolder + "Product Images");

  if (firstStart) {
    auto copyIfThere = [](const std::string& from, const std::string& to) {
      std::error_code ignored;
      if (fs::is_directory(from, ignored)) CopyFiles(from, to, "*", false);
    };
    // CopyFiles copies only the files directly inside a folder and never overwrites, so each level
    // of the samples is copied by its own call.
    copyIfThere(f.SamplesFolder, f.DocumentsFolder);
    copyIfThere(f.SamplesFolder + "Sample Data/", f.SampleDataFolder);
    copyIfThere(f.SamplesFolder + "Sample Data/Product Images/", f.SampleDataFolder + "Product Images/");
    std::string config = GetConfigDatabaseFileName();
    // The empty database is copied only when the template exists and no database is there yet. A
    // successful copy is made owner read-write only, and any failure is skipped without a message.
    if (fs::exists(f.DataFolder + "user_empty.dat", ec) && !fs::exists(config, ec) &&
        fs::copy_file(f.DataFolder + "user_empty.dat", config, ec))
      fs::permissions(config, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
  }

  // IsFolderEmpty counts only regular files, so a data folder holding nothing but subfolders also
  // fails the check.
  if (!fs::is_directory(f.DataFolder, ec) || IsFolderEmpty(f.DataFolder))
    throw EInstallError(Format(
        "Something is wrong with the install, the \"%s\" folder should exist and shouldn't be empty.", f.DataFolder));
}

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// Each settings file lives in UserDataFolder; a call made before InitFolders gets the paths from
// the first computation.
std::string GetDSAFileName() { return Folders().UserDataFolder + "DSADialogs.ini"; }
std::string GetUserSettingsFileName() { return Folders().UserDataFolder + "UserSettings.ini"; }
std::string GetMiscSettingsFileName() { return Folders().UserDataFolder + "MiscSettings.ini"; }
std::string GetConfigDatabaseFileName() { return Folders().UserDataFolder + "user.dat"; }

void CopyFiles(std::string_view sourceFolder, std::string_view destFolder, std::string_view mask, bool overwrite) {
  std::error_code ec;
  KOR_ASSERT(fs::is_directory(sourceFolder, ec), "SourceFolder doesn't exist: " + std::string(sourceFolder));
  KOR_ASSERT(fs::is_directory(destFolder, ec), "DestFolder doesn't exist: " + std::string(destFolder));
  std::string pattern(mask);
  // This iterator takes no error code, so a source folder that cannot be listed throws
  // std::filesystem::filesystem_error.
  for (const auto& entry : fs::directory_iterator(sourceFolder)) {
    if (!entry.is_regular_file(ec)) continue;
    std::string name = entry.path().filename().string();
    // fnmatch without flags lets '*' match a leading dot too, so the mask "*" also takes hidden
    // files.
    if (fnmatch(pattern.c_str(), name.c_str(), 0) != 0) continue;
    fs::path target = fs::path(destFolder) / name;
    if (!overwrite && fs::exists(target, ec)) continue;
    // A file that cannot be copied is skipped: the copy is a convenience, not a requirement.
    fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing, ec);
  }
}

bool IsFolderEmpty(std::string_view folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) throw EInstallError(Format("Folder \"%s\" doesn't exist.", folder));
  // A folder that cannot be listed yields no entries and counts as empty; subfolders never count.
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.is_regular_file(ec)) return false;
  return true;
}

}  // namespace kor
