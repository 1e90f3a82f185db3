/*
 * Turns terms into texts in the language in force. One static table holds the language name, its
 * terms and a loaded flag, and the lookups all read it. The first call that needs a language loads
 * the table for the device's one; SetLanguage replaces it at once, and Reset returns it to the
 * unloaded state. Bad entries in a file are logged and skipped or shortened, while the rest of
 * that file is still used.
 */
#include "engine/platform/Localization.h"

#include <SDL.h>

#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/content/ContentPaths.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// What one text may cost to lay out and draw: a screenful is a few hundred characters.
constexpr std::size_t MaxTextBytes = 1024;

struct Table {
    std::string language;
    std::map<std::string, std::string> terms;
    bool loaded = false;
};
Table& State() {
    static Table t;
    return t;
}

void Load(Table& t, const std::string& language) {
    t.language = language;
    t.terms.clear();
    // Set before the file is read, so a language without a usable file is tried and logged once,
    // not again at each lookup. The language name stays in force with an empty table.
    t.loaded = true;
    std::string relative = "Localization/" + language + ".json";
    std::string file = ContentPaths::AssetFile(relative);
    if (!ContentPaths::IsSafeRelative(relative) || !ContentPaths::FileExists(file)) {
        Log::Error("There are no texts in ", language, " (", file, "): terms are shown untranslated");
        return;
    }
    std::string error;
    std::optional<nlohmann::json> j = ReadJsonFile(file, &error);
    // The order matters: each test relies on the one before it, and a null j also decides which
    // message is logged below.
    if (!j || !j->is_object() || !j->contains("terms") || !(*j)["terms"].is_object()) {
        Log::Error(j ? file + ": expected { \"terms\": { \"Term\": \"text\", ... } }" : error,
                   ": terms are shown untranslated");
        return;
    }
    for (const auto& item : (*j)["terms"].items()) {
        const std::string& term = item.key();
        const nlohmann::json& text = item.value();
        if (!text.is_string()) {
            Log::Error(file, ": terms.", ShortText(term), ": expected a text, found ", QuoteJson(text));
            continue;
        }
        if (term.size() > MaxTextBytes) {
            Log::Error(file, ": terms.", ShortText(term), ": a term is at most ", MaxTextBytes, " bytes");
            continue;
        }
        const std::string& value = text.get_ref<const std::string&>();
        if (value.size() > MaxTextBytes) {
            // Cut rather than dropped: the screen still shows the start of what was meant.
            Log::Error(file, ": terms.", ShortText(term), ": a text is at most ", MaxTextBytes, " bytes, found ",
                       value.size(), " (", QuoteJson(text), "): cut there");
            // ShortText is relied on to end a shortened text with an ellipsis; the resize takes
            // that mark's bytes off again, so the stored text has no mark.
            std::string cut = ShortText(value, MaxTextBytes);
            cut.resize(cut.size() - std::string("…").size());
            t.terms[term] = std::move(cut);
            continue;
        }
        t.terms[term] = value;
    }
}
}  // namespace

std::string Localization::LanguageOfLocale(const std::string& locale) {
    std::string code;
    // Keeps what stands before the first separator, in lower case: "es_ES" gives "es" and "EN-gb"
    // gives "en". The cast to unsigned char is needed because tolower is undefined for negative
    // values.
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.') break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    static const std::map<std::string, std::string> names{{"en", "English"}, {"es", "Spanish"}};
    auto it = names.find(code);
    return it == names.end() ? std::string() : it->second;
}

std::string Localization::SystemLanguage() {
    std::string found;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // SDL lists the locales in order of preference and ends the list with a null language. The
        // first one with a known name wins, so "fr" followed by "es" gives Spanish.
        for (SDL_Locale* l = locales; l->language && found.empty(); ++l) found = LanguageOfLocale(l->language);
        SDL_free(locales);
    }
    return found.empty() ? "English" : found;
}

// The reference points into the shared table, so its text changes with the next SetLanguage or
// Reset.
const std::string& Localization::Language() {
    Table& t = State();
    if (!t.loaded) Load(t, SystemLanguage());
    return t.language;
}

void Localization::SetLanguage(const std::string& language) { Load(State(), language); }

std::string Localization::Translate(const std::string& term) {
    Table& t = State();
    if (!t.loaded) Load(t, SystemLanguage());
    auto it = t.terms.find(term);
    return it == t.terms.end() ? term : it->second;
}

// Lets a caller tell a missing term from one whose translation reads the same as the term.
std::optional<std::string> Localization::TryTranslate(const std::string& term) {
    Table& t = State();
    if (!t.loaded) Load(t, SystemLanguage());
    auto it = t.terms.find(term);
    if (it == t.terms.end()) return std::nullopt;
    return it->second;
}

void Localization::Reset() { State() = Table{}; }

}  // namespace engine
