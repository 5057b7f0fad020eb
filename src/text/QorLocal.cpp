/*
 * Loads CSV sheets into memory and answers lookups by sheet and key in the selected language. A
 * lookup first makes its sheet the current one: SetLocalizeFile drops the old selection,
 * LoadDictionary finds the sheet through LocalizeFiles, and set_language picks the text column
 * from the sheet's header row. The state is static and shared by all callers, so a lookup in
 * another sheet also changes what Exists and dictionary answer. mDictionary_ is dereferenced
 * without a check, so it must always point to a sheet, if need be an empty one.
 */
#include "text/QorLocal.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <list>

#include "base/Text.h"
#include "core/ApplicationData.h"
#include "core/AssetManager.h"
#include "core/Debug.h"
#include "core/Resmanager.h"
#include "core/services/Localization.h"
#include "core/services/Services.h"
#include "engine/AssetBundle.h"
#include "engine/Resources.h"
#include "text/LocalizeCsvReader.h"

namespace text {

namespace {

constexpr std::string_view kBuiltInFolder = "Localization";

// Sheet names are compared lower-cased; most are ASCII, which needs no Unicode tables.
std::string LowerName(std::string_view name) {
  const bool ascii = std::all_of(name.begin(), name.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (!ascii) return base::ToLower(name);
  std::string out(name);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Whether name lower-cased equals lowered, without building the lower-cased text.
bool SameLowered(std::string_view name, std::string_view lowered) {
  // lowered must already be lower-cased, since just name is folded here. SetLocalizeFile runs this
  // for each lookup, so an unchanged ASCII sheet name costs no allocation.
  if (name.size() != lowered.size()) {
    // Non-ASCII case mapping keeps the UTF-16 length but may change the UTF-8 one.
    return !std::all_of(name.begin(), name.end(), [](char c) {
      return static_cast<unsigned char>(c) < 0x80;
    }) && LowerName(name) == lowered;
  }
  for (size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    if (static_cast<unsigned char>(c) >= 0x80) return LowerName(name) == lowered;
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != lowered[i]) return false;
  }
  return true;
}

// Takes the extension without its dot, in either letter case: "CSV" passes, ".csv" does not.
bool IsTextAsset(std::string_view extension) {
  const std::string ext = LowerName(extension);
  return ext == "csv" || ext == "txt" || ext == "bytes";
}

// name is the file's stem without its folder, so a/Item.csv and b/Item.txt both become "Item".
struct BuiltInSheet {
  std::string name;
  std::string bytes;
};

// Every text file under the built-in folder, in path order.
std::vector<BuiltInSheet> ListBuiltInSheets() {
  std::vector<BuiltInSheet> out;
  const engine::Resources* res = core::Resmanager::BuiltInResources();
  if (!res) return out;
  namespace fs = std::filesystem;
  const fs::path folder = res->Root() / kBuiltInFolder;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return out;
  std::vector<fs::path> files;
  // The error_code overloads keep file system errors from throwing. A failure to advance ends the
  // walk with the files found so far.
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string ext = it->path().extension().string();
    if (!ext.empty()) ext.erase(0, 1);
    if (IsTextAsset(ext)) files.push_back(it->path());
  }
  // Directory order is unspecified; sorting makes it predictable which of two files with the same
  // stem LocalizeFiles keeps.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    if (fs::file_size(file, ec) > engine::Resources::kMaxFileBytes || ec) continue;
    std::ifstream in(file, std::ios::binary);
    if (!in) continue;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    out.push_back({file.stem().string(), std::move(bytes)});
  }
  return out;
}

class QorLocalService final : public core::services::Localization {
 public:
  std::string Get(std::string_view sheet, int key) override { return QorLocal::Get(sheet, key); }
  void SetAssetLocalizeFile(const std::shared_ptr<engine::AssetBundle>& bundle) override {
    QorLocal::SetAssetLocalizeFile(bundle);
  }
};

}  // namespace

std::string QorLocal::MissingText(std::string_view fileName, std::string_view key) {
  std::string out;
  out.reserve(fileName.size() + key.size() + 3);
  out.append(fileName).append(" : ").append(key);
  return out;
}

// Switches the current sheet as a side effect; an empty fileName stays on the current one. The
// index is negative when the sheet was not found or has no column for the language.
std::string QorLocal::Get(std::string_view fileName, Key key) {
  SetLocalizeFile(fileName, false);
  const std::string_view k = key.Text();
  if (mLanguageIndex_ < 0 || core::ApplicationData::bLocalizeDebugMode) {
    return MissingText(fileName, k);
  }
  const auto it = mDictionary_->find(k);
  // A row may be shorter than the header, because the reader drops an empty last cell. With index
  // 1, the row "7,abc," holds one text and counts as missing, while an empty cell in the middle is
  // returned as an empty text.
  if (it == mDictionary_->end() || it->second.size() <= static_cast<size_t>(mLanguageIndex_)) {
    return MissingText(fileName, k);
  }
  const Texts& texts = it->second;
  const std::string& text = texts[static_cast<size_t>(mLanguageIndex_)];
  if (core::ApplicationData::arabTest && mLanguage_ == "SLT_AR") {
    return text + "(" + texts[0] + ")";
  }
  return text;
}

std::string QorLocal::Format(std::string_view fileName, Key key,
                             std::span<const base::FormatArg> args) {
  const std::string text = Get(fileName, key);
  try {
    return base::Format(text, args);
  } catch (const base::FormatError&) {
    return std::string(QOR_FORMAT_EXCEPTION_STR);
  }
}

// The flag is still false here when no sheet has been selected since start or Reset. The header
// row's "KEY" counts as a key too.
bool QorLocal::Exists(Key key) {
  if (!localizationHasBeenSet_) set_language(core::ApplicationData::GameLanguage());
  return mDictionary_->find(key.Text()) != mDictionary_->end();
}

void QorLocal::SetLocalizeFile(std::string_view fileName, bool ReLoad) {
  if (fileName.empty()) return;
  if (!ReLoad && SameLowered(fileName, localizationFileName_)) return;
  std::string name = LowerName(fileName);
  // A reload forgets all sheets, including those from a bundle; LoadDictionary then fills the map
  // again from the built-in folder.
  if (ReLoad) {
    LocalizeFilesLoad_ = false;
    mLocalizeFiles_.clear();
  }
  localizationFileName_ = std::move(name);
  localizationHasBeenSet_ = false;
  mDictionary_ = std::make_shared<Sheet>();
  // The column index belongs to one sheet. With mLanguage_ left in place, set_language would see
  // an equal value, return early and leave the index at -1.
  mLanguage_.clear();
  mLanguageIndex_ = -1;
  LoadDictionary();
}

namespace {
// The downloaded texts: the registered localization bundle is read through the resolver, so a
// bundle unloaded since gives nothing; a bundle handed in directly is read as it is.
std::list<std::shared_ptr<engine::Asset>> LocalizeAssets(
    const std::shared_ptr<engine::AssetBundle>& bundle) {
  if (!bundle) return {};
  if (core::AssetManager::HasInstance()) {
    const auto* info = core::AssetManager::instance()->GetAssetData(core::AssetType::Localization);
    if (info && info->assetBundle == bundle)
      return core::Resmanager::LoadAllToList<core::TextAsset>("Localization");
  }
  const auto all = bundle->LoadAllAssets();
  return {all.begin(), all.end()};
}
}  // namespace

void QorLocal::SetAssetLocalizeFile(const std::shared_ptr<engine::AssetBundle>& bundle) {
  if (bundle) {
    for (const std::shared_ptr<engine::Asset>& asset : LocalizeAssets(bundle)) {
      if (!asset || !IsTextAsset(asset->Extension())) continue;
      const std::string name = LowerName(asset->Name());
      // A fresh Sheet is put in instead of clearing the old one, which mDictionary_ may still
      // share. If a bundle holds two assets of one name, the later one wins. The entry must exist
      // before LoadAllCSV, which looks it up by name; a failed load leaves it empty.
      mLocalizeFiles_.erase(name);
      mLocalizeFiles_.emplace(name, std::make_shared<Sheet>());
      if (!LoadAllCSV(name, asset->Text())) {
        core::Debug::Log("LoadAllCSV Error =======> " + name);
      }
    }
  }
  LocalizeFilesLoad_ = true;
}

const std::map<std::string, std::shared_ptr<QorLocal::Sheet>>& QorLocal::LocalizeFiles() {
  // The flag alone is not enough: SetAssetLocalizeFile sets it even for a null bundle. While the
  // map stays empty, each call scans the folder again.
  if (!LocalizeFilesLoad_ || mLocalizeFiles_.empty()) {
    mLocalizeFiles_.clear();
    for (const BuiltInSheet& file : ListBuiltInSheets()) {
      const std::string name = LowerName(file.name);
      if (mLocalizeFiles_.count(name)) continue;  // the first file of a name wins
      mLocalizeFiles_.emplace(name, std::make_shared<Sheet>());
      if (!LoadAllCSV(name, file.bytes)) core::Debug::Log("LoadAllCSV Error =======> " + name);
    }
    LocalizeFilesLoad_ = true;
  }
  return mLocalizeFiles_;
}

// Reads all rows of one sheet into its existing map entry; false when the first record has fewer
// than two cells. The reader works on a view, so bytes must stay valid during the call.
bool QorLocal::LoadAllCSV(const std::string& name, std::string_view bytes) {
  LocalizeCsvReader reader(bytes, name);
  Texts values;
  if (!reader.ReadRecord(values) || values.size() < 2) return false;
  // Whatever the first header cell says, the header row is stored under "KEY", where
  // SelectLanguage looks for it. The do loop below adds it as the first row, so a later row named
  // "KEY" cannot replace it.
  values[0] = "KEY";
  // The known languages come from the first sheet with a usable header, and later sheets leave
  // them alone until Reset.
  if (!mLanguagesSet_) {
    mLanguages_.assign(values.begin() + 1, values.end());
    mLanguagesSet_ = true;
  }
  const auto it = mLocalizeFiles_.find(name);
  if (it == mLocalizeFiles_.end()) return false;
  Sheet& sheet = *it->second;
  sheet.clear();
  do {
    AddAllCSV(values, name, sheet);
  } while (reader.ReadRecord(values));
  return true;
}

// The row "7,abc,def" becomes key "7" with texts {"abc", "def"}. A row without any text is
// skipped, and of two rows with the same key the first stays.
void QorLocal::AddAllCSV(const Texts& values, const std::string& fileName, Sheet& sheet) {
  if (values.size() < 2) return;
  const std::string& key = values[0];
  const auto [it, added] = sheet.try_emplace(key, values.begin() + 1, values.end());
  if (!added && core::Debug::bShowDebug) {
    try {
      core::Debug::Log(base::Format(
          "fileName : {0}\n=> Unable to add '{1}' to the Localization dictionary.\n{2}", fileName,
          key.empty() ? std::string("IsNullOrEmpty") : key,
          "An item with the same key has already been added. Key: " + key));
    } catch (const base::FormatError&) {
    }
  }
}

bool QorLocal::LoadDictionary() {
  if (localizationHasBeenSet_) return true;
  // Set before the work, because set_language below can come back here through LoadAndSelect when
  // the sheet is empty; the nested call then returns at once instead of recursing.
  localizationHasBeenSet_ = true;
  const auto& files = LocalizeFiles();
  const auto it = files.find(localizationFileName_);
  if (it == files.end()) {
    core::Debug::Log("Did Not Find File : " + localizationFileName_);
    return false;
  }
  mDictionary_ = it->second;
  set_language(core::ApplicationData::GameLanguage());
  return true;
}

bool QorLocal::LoadAndSelect(const std::string& value) {
  if (!value.empty()) {
    if (mDictionary_->empty() && !LoadDictionary()) return false;
    if (SelectLanguage(value)) return true;
  }
  // Swaps the pointer and leaves the sheet in mLocalizeFiles_ untouched. Without a usable language
  // the current sheet looks empty, so Exists finds nothing.
  mDictionary_ = std::make_shared<Sheet>();
  return false;
}

bool QorLocal::SelectLanguage(const std::string& language) {
  mLanguageIndex_ = -1;
  if (mDictionary_->empty()) return false;
  const auto header = mDictionary_->find("KEY");
  if (header == mDictionary_->end()) return false;
  const Texts& names = header->second;
  const auto at = std::find(names.begin(), names.end(), language);
  if (at == names.end()) return false;
  // The header's texts line up with those of each row. For the header "KEY,A,B", language "B"
  // gives index 1, which in the row "7,abc,def" is "def".
  mLanguageIndex_ = static_cast<int32_t>(at - names.begin());
  mLanguage_ = language;
  return true;
}

// With nothing selected, the first known language is taken, or the game language if no sheet has
// supplied any.
const std::string& QorLocal::language() {
  if (mLanguage_.empty()) {
    const Texts& known = knownLanguages();
    mLanguage_ = known.empty() ? core::ApplicationData::GameLanguage() : known.front();
    LoadAndSelect(mLanguage_);
  }
  return mLanguage_;
}

void QorLocal::set_language(const std::string& value) {
  if (value == mLanguage_) return;
  // Assigned before loading, so that the nested set_language in LoadDictionary returns early when
  // value is the game language. The name stays even if the sheet lacks that language.
  mLanguage_ = value;
  LoadAndSelect(value);
}

const QorLocal::Texts& QorLocal::knownLanguages() {
  if (!localizationHasBeenSet_) LoadDictionary();
  return mLanguages_;
}

const QorLocal::Sheet& QorLocal::dictionary() {
  if (!localizationHasBeenSet_) set_language(core::ApplicationData::GameLanguage());
  return *mDictionary_;
}

// Makes String_UI_Field the current sheet. Exact matches are logged before partial ones, each like
// "sheet[7] ==> abc"; header rows are searched too. The return value is the same whether or not
// anything was found.
std::string QorLocal::GetFindStringFileAndIndex(std::string_view _Text) {
  Get("String_UI_Field", 0);
  std::vector<std::string> equal, containing;
  for (const auto& [sheetName, sheet] : LocalizeFiles()) {
    // Sorted keys, so the lists read the same on every run.
    std::vector<const std::pair<const std::string, Texts>*> rows;
    for (const auto& row : *sheet) rows.push_back(&row);
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->first < b->first; });
    for (const auto* row : rows) {
      if (row->second.empty()) continue;
      const std::string& first = row->second[0];
      const std::string line = sheetName + "[" + row->first + "] ==> " + first;
      if (first == _Text) {
        equal.push_back(line);
      } else if (first.find(_Text) != std::string::npos) {
        containing.push_back(line);
      }
    }
  }
  for (const std::string& line : equal) core::Debug::Log(line);
  for (const std::string& line : containing) core::Debug::Log(line);
  return "끝";
}

void QorLocal::InstallService() {
  // A function-local static outlives the call, so the registered pointer stays valid and repeated
  // installs register the same object.
  static QorLocalService service;
  core::services::Set<core::services::Localization>(&service);
}

// Clears mLanguagesSet_ along with the list, so the next sheet loaded supplies the languages
// again. An installed service stays registered.
void QorLocal::Reset() {
  LocalizeFilesLoad_ = false;
  localizationHasBeenSet_ = false;
  localizationFileName_.clear();
  mLanguage_.clear();
  mLanguages_.clear();
  mLanguagesSet_ = false;
  mLanguageIndex_ = -1;
  mLocalizeFiles_.clear();
  mDictionary_ = std::make_shared<Sheet>();
}

}  // namespace text
