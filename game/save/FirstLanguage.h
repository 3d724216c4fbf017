#pragma once
// FirstLanguage: the language a new save starts in, from the system's preferred languages, so the
// very first screen (the consent question) already speaks the player's language. Only the most
// preferred one counts: ja is Japanese; zh written Hant, or of Taiwan, Hong Kong or Macau unless
// written Hans, is traditional Chinese; any other zh is simplified Chinese; everything else, and
// none, is English.
#include <string>
#include <vector>

namespace vellomir {

// Tags like "ja", "zh_TW", "zh-Hant-HK", "en_US.UTF-8"; gives the save's language index.
int FirstLanguage(const std::vector<std::string>& preferredLocales);

}  // namespace vellomir
