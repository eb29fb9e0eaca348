// Packs data-library lists into their archives: each "datalib<ID>.txt" becomes
// "<output folder>/datalib<ID>.dlb" holding that one file, AES-128 encrypted with the
// library's default password prefix followed by the ID.
//
// Usage: dlbpack <output folder> <datalib<ID>.txt>...

#include <zip.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <regex>
#include <string>

#include "filler/generation/korDataLibrary.h"

namespace fs = std::filesystem;

namespace {

// A fixed time stamp, so that an entry's date says nothing about when it was packed.
constexpr time_t EntryTime = 1704067200;  // 2024-01-01

bool Pack(const fs::path& textFile, const fs::path& outFolder) {
  static const std::regex NamePattern(R"(datalib(\d+)\.txt)");
  std::smatch match;
  const std::string name = textFile.filename().string();
  if (!std::regex_match(name, match, NamePattern)) {
    std::fprintf(stderr, "%s: not named datalib<ID>.txt\n", textFile.c_str());
    return false;
  }
  const std::string id = match[1];
  const fs::path archiveFile = outFolder / ("datalib" + id + ".dlb");
  const std::string password = std::string(kor::DefaultDataLibraryPasswordPrefix) + id;

  int errorCode = 0;
  zip_t* archive = zip_open(archiveFile.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &errorCode);
  if (!archive) {
    std::fprintf(stderr, "%s: cannot create (libzip error %d)\n", archiveFile.c_str(), errorCode);
    return false;
  }
  zip_source_t* source = zip_source_file(archive, textFile.c_str(), 0, -1);
  zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
  if (index < 0) zip_source_free(source);
  bool ok = index >= 0 && zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, 9) == 0 &&
            zip_file_set_encryption(archive, index, ZIP_EM_AES_128, password.c_str()) == 0 &&
            zip_file_set_mtime(archive, index, EntryTime, 0) == 0;
  if (!ok) {
    std::fprintf(stderr, "%s: %s\n", archiveFile.c_str(), zip_strerror(archive));
    zip_discard(archive);
    return false;
  }
  if (zip_close(archive) != 0) {
    std::fprintf(stderr, "%s: %s\n", archiveFile.c_str(), zip_strerror(archive));
    zip_discard(archive);
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: dlbpack <output folder> <datalib<ID>.txt>...\n");
    return 2;
  }
  if (!zip_encryption_method_supported(ZIP_EM_AES_128, 1)) {
    std::fprintf(stderr, "this libzip cannot write AES-128 encrypted entries\n");
    return 1;
  }
  bool ok = true;
  for (int i = 2; i < argc; ++i) ok = Pack(argv[i], argv[1]) && ok;
  return ok ? 0 : 1;
}
