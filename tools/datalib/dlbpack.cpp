// Packs data-library lists into their archives: each "datalib<ID>.txt" becomes
// "<output folder>/datalib<ID>.dlb" holding that one file, AES-128 encrypted with the
// library's default password prefix followed by the ID. An archive that already holds
// the same text is left as it is; one that holds other text is refused, since seeded runs
// of users' projects depend on a list's items and their order.
//
// Usage: dlbpack <output folder> <datalib<ID>.txt>...
//        dlbpack --extract <datalib<ID>.dlb> <text file>

#include <zip.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include "filler/generation/korDataLibrary.h"

namespace fs = std::filesystem;

namespace {

// A fixed time stamp, so that an entry's date says nothing about when it was packed.
constexpr time_t EntryTime = 1704067200;  // 2024-01-01

struct TZipDiscard {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct TZipFileClose {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// The ID in a name "datalib<ID>.<extension>", or nothing.
std::optional<std::string> IDOf(const fs::path& file, const std::string& extension) {
  static const std::regex NamePattern(R"(datalib(\d+)\.(\w+))");
  std::smatch match;
  const std::string name = file.filename().string();
  if (!std::regex_match(name, match, NamePattern) || match[2] != extension) return std::nullopt;
  return match[1].str();
}

std::string Password(const std::string& id) { return std::string(kor::DefaultDataLibraryPasswordPrefix) + id; }

std::optional<std::string> ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The text an archive holds, or nothing when it cannot be read.
std::optional<std::string> Unpack(const fs::path& archiveFile, const std::string& id) {
  int errorCode = 0;
  std::unique_ptr<zip_t, TZipDiscard> archive(zip_open(archiveFile.c_str(), ZIP_RDONLY, &errorCode));
  if (!archive || zip_get_num_entries(archive.get(), 0) != 1) return std::nullopt;
  std::unique_ptr<zip_file_t, TZipFileClose> entry(
      zip_fopen_index_encrypted(archive.get(), 0, 0, Password(id).c_str()));
  if (!entry) return std::nullopt;
  std::string text;
  char buffer[65536];
  zip_int64_t count;
  while ((count = zip_fread(entry.get(), buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(count));
  if (count < 0) return std::nullopt;
  return text;
}

bool Pack(const fs::path& textFile, const fs::path& outFolder) {
  const std::optional<std::string> id = IDOf(textFile, "txt");
  if (!id) {
    std::fprintf(stderr, "%s: not named datalib<ID>.txt\n", textFile.c_str());
    return false;
  }
  const fs::path archiveFile = outFolder / ("datalib" + *id + ".dlb");
  const std::optional<std::string> text = ReadFile(textFile);
  if (!text) {
    std::fprintf(stderr, "%s: cannot read\n", textFile.c_str());
    return false;
  }
  // Every packing salts the key anew, so an unchanged list keeps its archive byte for byte.
  std::error_code ec;
  if (fs::exists(archiveFile, ec)) {
    if (Unpack(archiveFile, *id) == text) return true;
    std::fprintf(stderr, "%s: holds other items than %s; a list, once shipped, does not change\n",
                 archiveFile.c_str(), textFile.c_str());
    return false;
  }

  int errorCode = 0;
  zip_t* archive = zip_open(archiveFile.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &errorCode);
  if (!archive) {
    std::fprintf(stderr, "%s: cannot create (libzip error %d)\n", archiveFile.c_str(), errorCode);
    return false;
  }
  const std::string name = textFile.filename().string();
  zip_source_t* source = zip_source_file(archive, textFile.c_str(), 0, -1);
  zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
  if (index < 0) zip_source_free(source);
  bool ok = index >= 0 && zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, 9) == 0 &&
            zip_file_set_encryption(archive, index, ZIP_EM_AES_128, Password(*id).c_str()) == 0 &&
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
  std::printf("%s written\n", archiveFile.c_str());
  return true;
}

bool Extract(const fs::path& archiveFile, const fs::path& textFile) {
  const std::optional<std::string> id = IDOf(archiveFile, "dlb");
  const std::optional<std::string> text = id ? Unpack(archiveFile, *id) : std::nullopt;
  if (!text) {
    std::fprintf(stderr, "%s: not a readable data-library archive\n", archiveFile.c_str());
    return false;
  }
  std::ofstream out(textFile, std::ios::binary);
  out << *text;
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--extract") return Extract(argv[2], argv[3]) ? 0 : 1;
  if (argc < 3) {
    std::fprintf(stderr, "usage: dlbpack <output folder> <datalib<ID>.txt>...\n"
                         "       dlbpack --extract <datalib<ID>.dlb> <text file>\n");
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
