// Every fixed text the player reads, in each of the four languages, has its glyphs in the font the
// game draws with (fontconfig's match for the default family), so no text shows a missing-glyph box:
// the localized texts, the collection's names and hints, and the tutorials' talk in the design table.
#include <gtest/gtest.h>

#if VELLOMIR_HAS_WINDOW
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <SDL_ttf.h>

#include "engine/backend/sdl/TtfTextRasterizer.h"
#include "engine/ui/TextRasterizer.h"
#include "game/data/CsvConvert.h"
#include "game/data/TutorialEventModel.h"
#include "game/services/Production.h"
#include "game/tutorial/TutorialCommand.h"

namespace vellomir {
namespace {

// SetUpTestSuite looks the font up by this name and the test's failure message prints it, so a
// change here moves the whole check to another font.
constexpr const char* GAME_FONT = "WenQuanYi Micro Hei";

struct Named {
    std::string where;
    std::string text;
};

std::vector<Named> ProductionTexts(int language) {
    using Key = std::string_view (*)(int);
    // The pointer type picks the form that takes a language index, so the texts do not depend on a
    // saved language. The table is kept by hand: a key is checked once its function stands here.
    const std::pair<const char*, Key> keys[] = {
        {"SNS_MESSAGE_FORMAT", Production::SNS_MESSAGE_FORMAT}, {"SHOP_NO_ENOUGH", Production::SHOP_NO_ENOUGH},
        {"SHOP_MAX", Production::SHOP_MAX}, {"DRESS_ITEM_LIMITED", Production::DRESS_ITEM_LIMITED},
        {"DRESS_ITEM_END", Production::DRESS_ITEM_END}, {"NO_DEATH_MESSAGE", Production::NO_DEATH_MESSAGE},
        {"POLYCY_DIALOG_DESIDE", Production::POLYCY_DIALOG_DESIDE}, {"POLYCY_DIALOG_CANCEL", Production::POLYCY_DIALOG_CANCEL},
        {"POLYCY_DIALOG_CLOSE", Production::POLYCY_DIALOG_CLOSE}, {"POLYCY_DIALOG_INFO", Production::POLYCY_DIALOG_INFO},
        {"LABEL_TOUCH", Production::LABEL_TOUCH}, {"LABEL_TOUCH_TO_PLAY", Production::LABEL_TOUCH_TO_PLAY},
        {"LABEL_CONTINUE", Production::LABEL_CONTINUE}, {"LABEL_GIVE_UP", Production::LABEL_GIVE_UP},
        {"LABEL_RETRY", Production::LABEL_RETRY}, {"LABEL_OK", Production::LABEL_OK},
        {"LABEL_COLLECTION", Production::LABEL_COLLECTION}, {"LABEL_BEST_RECORDS", Production::LABEL_BEST_RECORDS}};
    std::vector<Named> texts;
    for (const auto& [name, key] : keys) texts.push_back({name, std::string(key(language))});
    for (std::string_view line : Production::COMEBACK_MESSAGE(language)) texts.push_back({"COMEBACK_MESSAGE", std::string(line)});
    for (const Production::CollectData& data : Production::CollectDataTable(language))
        texts.push_back({"CollectDataTable " + std::to_string(data.enemyId), data.message});
    return texts;
}

// A file that does not open leaves csv empty instead of failing here; the test's own check that
// there is talk guards the table.
std::vector<Named> TutorialTalk(int language) {
    std::ifstream file(std::string(VELLOMIR_SOURCE_ASSETS) + "/Data/TutorialEvent.csv", std::ios::binary);
    std::ostringstream csv;
    csv << file.rdbuf();
    std::vector<Named> texts;
    // The model holds Command as a plain number, hence the cast. Only Talk steps are built into a
    // command that can be asked for its text by language.
    for (const TutorialEventModel& step : CsvConvert::ConvertModel<TutorialEventModel>(csv.str()))
        if (step.Command == static_cast<int>(TutorialCommandId::Talk))
            texts.push_back({"TutorialEvent " + std::to_string(step.Id), TutorialCommandTalk(step.Id, step.Param).text(language)});
    return texts;
}

// The font is static: it is opened once for the suite and shared by the languages, whose index is
// the test parameter.
class GlyphCoverage : public ::testing::TestWithParam<int> {
protected:
    // Without a match s_font stays null, and the test's first assertion reports it.
    static void SetUpTestSuite() {
        const auto file = engine::FindFontFile(GAME_FONT);
        if (!file) return;
        if (!TTF_WasInit()) TTF_Init();
        // The match is a file and a face index, since one font file can hold several faces. The
        // size 24 has no bearing on which glyphs exist.
        s_font = TTF_OpenFontIndex(file->first.c_str(), 24, file->second);
    }
    // Setting null keeps a repeated run of the suite from meeting a closed font.
    static void TearDownTestSuite() {
        if (s_font) TTF_CloseFont(s_font);
        s_font = nullptr;
    }
    // The characters of text the font has no glyph for (line breaks are no glyphs).
    static std::string Missing(const std::string& text) {
        // A set names each missing character once, in rising order, however often the text repeats
        // it.
        std::set<char32_t> missing;
        // NextCodePoint moves i past the bytes it read, so the loop has no step of its own.
        for (std::size_t i = 0; i < text.size();) {
            const char32_t c = engine::NextCodePoint(text, i);
            if (c != U'\n' && !TTF_GlyphIsProvided32(s_font, c)) missing.insert(c);
        }
        std::ostringstream out;
        // The cast makes the stream write a number: a missing ü comes out as " U+FC".
        for (char32_t c : missing) out << " U+" << std::hex << std::uppercase << static_cast<unsigned>(c);
        return out.str();
    }

    static inline TTF_Font* s_font = nullptr;
};

TEST_P(GlyphCoverage, EveryTextOfTheLanguageHasItsGlyphsInTheGameFont) {
    // This must stop the test, because Missing would hand a null font to SDL_ttf.
    ASSERT_NE(s_font, nullptr) << "fontconfig finds no usable \"" << GAME_FONT << "\" (scripts/bootstrap installs fonts-wqy-microhei)";
    std::vector<Named> texts = ProductionTexts(GetParam());
    const std::vector<Named> talk = TutorialTalk(GetParam());
    ASSERT_FALSE(talk.empty()) << "the tutorial table has talk";
    texts.insert(texts.end(), talk.begin(), talk.end());
    for (const Named& named : texts) {
        // An empty text misses no glyph and would pass the next check unnoticed.
        EXPECT_FALSE(named.text.empty()) << named.where;
        EXPECT_EQ(Missing(named.text), "") << named.where << ": " << named.text;
    }
}

// Indexed by the language parameter, so the order must stay that of the indices 0 to 3.
constexpr const char* LANGUAGE_NAMES[] = {"Japanese", "English", "TraditionalChinese", "SimplifiedChinese"};

INSTANTIATE_TEST_SUITE_P(Languages, GlyphCoverage, ::testing::Values(0, 1, 2, 3),
                         [](const auto& info) { return std::string(LANGUAGE_NAMES[info.param]); });

}  // namespace
}  // namespace vellomir
#endif
