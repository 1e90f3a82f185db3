// What the screens say: every text a template or a scene shows is a term that every language
// translates, or a literal that reads the same in all of them (a number, a name, a sign), so a
// Spanish player never meets an English word.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/JsonWalk.h"
#include "engine/content/ContentPaths.h"

namespace fs = std::filesystem;

namespace {

// Shown as they are in every language. A placeholder sign, the pause button's glyph, a name,
// the level screen's pointing hand.
const std::set<std::string> DeclaredLiterals = {"", "-", "II", "Medusa", "☞"};

// Numbers as the screens write them: "0", "00:00", "X3" (uses left).
bool IsNumber(const std::string& text) { return std::regex_match(text, std::regex(R"(X?\d+(:\d+)?)")); }

nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

}  // namespace

TEST(ContentTexts, EveryShownTextIsATermOfEveryLanguageOrADeclaredLiteral) {
    const fs::path root = engine::ContentPaths::Root();
    std::vector<std::pair<std::string, nlohmann::json>> languages;
    for (const auto& entry : fs::directory_iterator(root / "Localization")) {
        nlohmann::json table = ReadJson(entry.path());
        ASSERT_TRUE(table.is_object() && table["terms"].is_object()) << entry.path();
        languages.emplace_back(entry.path().stem().string(), table["terms"]);
    }
    ASSERT_GE(languages.size(), 2u);

    std::vector<std::string> faults;
    std::size_t texts = 0;
    for (const char* folder : {"Resources", "Scenes"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() != ".json") continue;
            nlohmann::json file = ReadJson(entry.path());
            ASSERT_FALSE(file.is_discarded()) << entry.path();
            std::string where = fs::relative(entry.path(), root).string();
            testing_support::WalkJsonObjects(file, [&](const nlohmann::json& node) {
                if (node.value("type", "") != "UiText" || !node.contains("fields")) return;
                const nlohmann::json& fields = node["fields"];
                ++texts;
                std::string term = fields.value("term", "");
                std::string text = fields.value("text", "");
                if (!term.empty()) {
                    for (const auto& [language, terms] : languages)
                        if (!terms.contains(term)) faults.push_back(where + ": term \"" + term + "\" has no " + language);
                } else if (!DeclaredLiterals.count(text) && !IsNumber(text)) {
                    faults.push_back(where + ": \"" + text + "\" is neither a term nor a declared literal");
                }
            });
        }
    }
    EXPECT_GT(texts, 20u) << "the walk found the screens' texts";
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}
