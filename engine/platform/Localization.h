#pragma once
// The localisation kit: term tables per language (content/Localization/<Language>.json,
// { "terms": { "Floor": "Piso", ... } }), the device's language, and the lookup the game's
// texts go through. A term with no translation answers itself, so a missing entry shows
// its name instead of nothing.
#include <map>
#include <optional>
#include <string>

namespace engine {

class Localization {
public:
    // The language in force ("English", "Spanish"...): the one set, else the device's.
    static const std::string& Language();
    // Loads that language's table; a missing or broken table is logged and leaves every
    // term untranslated.
    static void SetLanguage(const std::string& language);
    // The device's language from the system's preferred locales; "English" when unknown.
    static std::string SystemLanguage();
    // A locale code ("es", "es_ES", "en-GB") as a language name; empty when not one we know.
    static std::string LanguageOfLocale(const std::string& locale);
    static std::string Translate(const std::string& term);
    // The term's translation; empty when the language has none for it.
    static std::optional<std::string> TryTranslate(const std::string& term);
    // Forgets the table and the language (tests).
    static void Reset();
};

}  // namespace engine
