// Every text shown to the player, by sheet and key, in the game language.
//
//   text::QorLocal::Get("String_UI_Field", 10007);                  // the text, or
//                                                                    // "String_UI_Field : 10007"
//   text::QorLocal::Format("String_UI_Field", 10008, count, name);   // "{0}" ... filled; an
//                                                                    // enumeration as its name
//   text::QorLocal::SetAssetLocalizeFile(bundle);                    // after the download
//
// Sheets are CSV files (see LocalizeCsvReader) under the built-in "Localization/" folder of
// core::Resmanager's resources, read at the first access; a downloaded localization bundle
// replaces sheets of the same name and adds others. Sheet names are matched without regard
// to letter case. The first row of a sheet names its language columns (SystemLanguageType
// member names); each sheet finds its column of the game language by name.
// A missing sheet, key or language gives "<sheet as passed> : <key>"; a text that does not fit
// its format arguments gives "ERR:FormatException".
// Hazards: main thread only; all state is process-wide (Reset() for tests).
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/Format.h"
#include "base/TextArg.h"

namespace engine {
class AssetBundle;
}

namespace text {

class QorLocal {
 public:
  QorLocal() = delete;

  using Texts = std::vector<std::string>;
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept {
      return std::hash<std::string_view>{}(s);
    }
  };
  // Key text -> the row's texts (the cells after the key).
  using Sheet = std::unordered_map<std::string, Texts, KeyHash, std::equal_to<>>;

  static constexpr std::string_view QOR_FORMAT_EXCEPTION_STR = "ERR:FormatException";

  // A key passed as a number or as its decimal text.
  class Key {
   public:
    Key(int32_t key) {  // NOLINT: implicit by design
      auto r = std::to_chars(buf_, buf_ + sizeof buf_, key);
      text_ = std::string_view(buf_, static_cast<size_t>(r.ptr - buf_));
    }
    Key(std::string_view key) : text_(key) {}        // NOLINT
    Key(const std::string& key) : text_(key) {}      // NOLINT
    Key(const char* key) : text_(key ? key : "") {}  // NOLINT
    Key(const Key& other) { *this = other; }
    Key& operator=(const Key& other) {
      if (other.text_.data() == other.buf_) {
        std::copy(other.buf_, other.buf_ + sizeof buf_, buf_);
        text_ = std::string_view(buf_, other.text_.size());
      } else {
        text_ = other.text_;
      }
      return *this;
    }
    std::string_view Text() const { return text_; }

   private:
    char buf_[12] = {};
    std::string_view text_;
  };

  static std::string Get(std::string_view fileName, Key key);
  // Without arguments the text is returned as it is: braces in it stay.
  static std::string Format(std::string_view fileName, Key key) { return Get(fileName, key); }
  static std::string Format(std::string_view fileName, Key key,
                            std::span<const base::FormatArg> args);
  template <class... A>
  requires(sizeof...(A) >= 1 &&
           !(sizeof...(A) == 1 &&
             (std::is_convertible_v<const A&, std::span<const base::FormatArg>> &&
              ...))) static std::string
      Format(std::string_view fileName, Key key, const A&... args) {
    const base::FormatArg list[] = {base::TextArg(args)...};
    return Format(fileName, key, std::span<const base::FormatArg>(list, sizeof...(A)));
  }

  // Whether the current sheet has this key (no sheet switch).
  static bool Exists(Key key);

  static void SetLocalizeFile(std::string_view fileName, bool ReLoad);
  static void SetAssetLocalizeFile(const std::shared_ptr<engine::AssetBundle>& bundle);

  // The selected language; chosen on first read.
  static const std::string& language();
  static void set_language(const std::string& value);
  static const Texts& knownLanguages();
  static const Sheet& dictionary();

  // Developer search of every sheet's first language column; writes hits to the debug log.
  static std::string GetFindStringFileAndIndex(std::string_view _Text);

  // The current state, for tests and diagnostics.
  static bool LocalizeFilesLoad() { return LocalizeFilesLoad_; }
  static const std::string& localizationFileName() { return localizationFileName_; }
  static int32_t languageIndex() { return mLanguageIndex_; }

  // Installs QorLocal as core's localization service.
  static void InstallService();
  // Forgets every sheet and selection (tests).
  static void Reset();

 private:
  static const std::map<std::string, std::shared_ptr<Sheet>>& LocalizeFiles();
  static bool LoadAllCSV(const std::string& name, std::string_view bytes);
  static void AddAllCSV(const Texts& values, const std::string& fileName, Sheet& sheet);
  static bool LoadDictionary();
  static bool LoadAndSelect(const std::string& value);
  static bool SelectLanguage(const std::string& language);
  static std::string MissingText(std::string_view fileName, std::string_view key);

  static inline bool LocalizeFilesLoad_ = false;
  static inline bool localizationHasBeenSet_ = false;
  static inline std::string localizationFileName_;
  static inline std::string mLanguage_;
  static inline Texts mLanguages_;
  static inline bool mLanguagesSet_ = false;
  static inline int32_t mLanguageIndex_ = -1;
  static inline std::map<std::string, std::shared_ptr<Sheet>> mLocalizeFiles_;
  // Shared, so that a bundle replacing the current sheet never leaves it dangling.
  static inline std::shared_ptr<const Sheet> mDictionary_ = std::make_shared<Sheet>();
};

}  // namespace text
