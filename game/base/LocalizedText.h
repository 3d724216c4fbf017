#pragma once
// LocalizedText: one fixed text in the four display languages, chosen by the save data's language
// index (0 Japanese, 1 English, 2 traditional Chinese, 3 simplified Chinese); any other index reads English.
#include <string_view>

namespace vellomir {

struct LocalizedText {
    static constexpr int JAPANESE = 0;
    static constexpr int ENGLISH = 1;
    static constexpr int TRADITIONAL_CHINESE = 2;
    static constexpr int SIMPLIFIED_CHINESE = 3;

    std::string_view japanese;
    std::string_view english;
    std::string_view traditionalChinese;
    std::string_view simplifiedChinese;

    constexpr std::string_view For(int language) const {
        switch (language) {
        case JAPANESE: return japanese;
        case TRADITIONAL_CHINESE: return traditionalChinese;
        case SIMPLIFIED_CHINESE: return simplifiedChinese;
        default: return english;
        }
    }
};

}  // namespace vellomir
