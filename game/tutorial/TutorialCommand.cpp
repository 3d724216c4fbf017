/*
 * Turns one tutorial event row into a typed command object. MakeTutorialCommand picks the class
 * from the command number. The Arrow, Wait, ShowBg and MoveArrow constructors split the parameter
 * text and convert its pieces once, while Talk and CallFunc keep the text whole. Talk splits its
 * text each time text() is asked for a language.
 */
#include "game/tutorial/TutorialCommand.h"

#include <vector>

#include "game/data/TutorialEventModel.h"
#include "game/tutorial/TutorialParam.h"

namespace vellomir {
namespace {

using namespace tutorial_param;

constexpr int ENGLISH = 1;
constexpr int LANGUAGES = 4;

// A missing piece reads as 0, just like one that is not a number, so VectorAt and the constructors
// get a value for any index.
float FloatAt(const std::vector<std::string>& pieces, std::size_t index) {
    return index < pieces.size() ? ParseFloat(pieces[index]).value_or(0.0f) : 0.0f;
}

glm::vec2 VectorAt(const std::vector<std::string>& pieces, std::size_t index) {
    return {FloatAt(pieces, index), FloatAt(pieces, index + 1)};
}

std::string WithLineBreaks(std::string text) {
    // The search resumes one past the match because two characters have become one: with a match
    // at 1, it goes on from 2.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

}  // namespace

std::string TutorialCommandTalk::text(int language) const {
    const std::vector<std::string> pieces = Split(m_param);
    // Language 7 or -1 becomes 1. A language within range whose piece is missing gives an empty
    // text, not the English one.
    const int index = language >= 0 && language < LANGUAGES ? language : ENGLISH;
    return static_cast<std::size_t>(index) < pieces.size() ? WithLineBreaks(pieces[index]) : std::string();
}

TutorialCommandArrow::TutorialCommandArrow(int id, const std::string& param) : TutorialCommandArrow(id) {
    const std::vector<std::string> pieces = Split(param);
    m_show = IsTrue(pieces[0]);
    if (pieces.size() >= 3) m_pos = VectorAt(pieces, 1);
}

TutorialCommandWait::TutorialCommandWait(int id, const std::string& param) : TutorialCommandWait(id) {
    m_time = FloatAt(Split(param), 0);
}

TutorialCommandShowBg::TutorialCommandShowBg(int id, const std::string& param) : TutorialCommandShowBg(id) {
    m_isShow = IsTrue(Split(param)[0]);
}

TutorialCommandMoveArrow::TutorialCommandMoveArrow(int id, const std::string& param) : TutorialCommandMoveArrow(id) {
    const std::vector<std::string> pieces = Split(param);
    m_show = IsTrue(pieces[0]);
    // Each group is read only when all its pieces are there: "true,10,20,5" has four, so the start
    // is (10, 20) while move and speed stay 0.
    if (pieces.size() >= 3) m_startPos = VectorAt(pieces, 1);
    if (pieces.size() >= 5) m_move = VectorAt(pieces, 3);
    if (pieces.size() >= 6) m_speed = FloatAt(pieces, 5);
}

std::unique_ptr<TutorialCommandBase> MakeTutorialCommand(const TutorialEventModel& model) {
    switch (static_cast<TutorialCommandId>(model.Command)) {
        case TutorialCommandId::Talk: return std::make_unique<TutorialCommandTalk>(model.Id, model.Param);
        case TutorialCommandId::CallFunc: return std::make_unique<TutorialCommandCallFunc>(model.Id, model.Param);
        case TutorialCommandId::Arrow: return std::make_unique<TutorialCommandArrow>(model.Id, model.Param);
        case TutorialCommandId::Wait: return std::make_unique<TutorialCommandWait>(model.Id, model.Param);
        case TutorialCommandId::ShowBg: return std::make_unique<TutorialCommandShowBg>(model.Id, model.Param);
        case TutorialCommandId::MoveArrow: return std::make_unique<TutorialCommandMoveArrow>(model.Id, model.Param);
        // Trigger lands here too, so the caller must test for null before storing the result.
        default: return nullptr;
    }
}

}  // namespace vellomir
