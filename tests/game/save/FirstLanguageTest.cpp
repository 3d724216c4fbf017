// The language a new save starts in, from the system's preferred languages.
#include <gtest/gtest.h>

#include "game/base/LocalizedText.h"
#include "game/save/FirstLanguage.h"

namespace vellomir {
namespace {

TEST(FirstLanguage, TheMostPreferredSystemLanguageChoosesAndEnglishIsTheRest) {
    struct Case {
        std::vector<std::string> locales;
        int language;
    };
    const std::vector<Case> cases = {
        {{"ja"}, LocalizedText::JAPANESE},
        {{"ja_JP"}, LocalizedText::JAPANESE},
        {{"JA-jp"}, LocalizedText::JAPANESE},
        {{"zh_TW"}, LocalizedText::TRADITIONAL_CHINESE},
        {{"zh_HK.UTF-8"}, LocalizedText::TRADITIONAL_CHINESE},
        {{"zh-Hant"}, LocalizedText::TRADITIONAL_CHINESE},
        {{"zh-Hant-SG"}, LocalizedText::TRADITIONAL_CHINESE},
        {{"zh_CN"}, LocalizedText::SIMPLIFIED_CHINESE},
        {{"zh"}, LocalizedText::SIMPLIFIED_CHINESE},
        {{"zh-Hans-HK"}, LocalizedText::SIMPLIFIED_CHINESE},  // a script written out wins over the place
        {{"en_US", "ja_JP"}, LocalizedText::ENGLISH},            // only the first one counts
        {{"fr_FR"}, LocalizedText::ENGLISH},
        {{"jam"}, LocalizedText::ENGLISH},  // Jamaican, not Japanese
        {{""}, LocalizedText::ENGLISH},
        {{}, LocalizedText::ENGLISH},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirstLanguage(c.locales), c.language) << (c.locales.empty() ? "(none)" : c.locales.front());
}

}  // namespace
}  // namespace vellomir
