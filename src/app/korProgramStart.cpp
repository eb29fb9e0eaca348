#include "app/korProgramStart.h"

#include "filler/generation/korDataLibrary.h"
#include "foundation/korFolders.h"
#include "foundation/korVersion.h"

namespace kor {

TProgramSettings& StartProgram() {
  static std::unique_ptr<TProgramSettings> settings;
  if (settings) return *settings;

  InitFolders();
  auto loaded = std::make_unique<TProgramSettings>(GetUserSettingsFileName());
  // The archives' password prefix is a setting, so that a site can ship its own archives.
  TSetting& dataLibrary = loaded->Settings.AddKey("DataLibrary");
  TSetting& passwordPrefix =
      loaded->Settings.AddValue("PasswordPrefix", std::string(DefaultDataLibraryPasswordPrefix), dataLibrary.ItemID);
  loaded->Settings.Load();
  SetGlobalSettings(&loaded->Settings);
  if (loaded->Version->GetValue() == "0") {
    loaded->Version->SetValue(ProgramVersion());
    loaded->Settings.Save();
  }
  DataLibrary().SetPasswordPrefix(passwordPrefix.GetValue());
  settings = std::move(loaded);
  return *settings;
}

}  // namespace kor
