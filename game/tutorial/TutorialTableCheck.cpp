/*
 * Checks the tutorial tables and describes the first fault as one message, or returns nothing when
 * none is found. Tutorial rows are checked before event rows. CheckParam returns only the reason,
 * and CheckTutorialTables puts the table, line, id and column in front of it. The rules for each
 * command follow what its constructor reads, since a bad number would otherwise quietly become 0
 * there.
 */
#include "game/tutorial/TutorialTableCheck.h"

#include <map>

#include "game/base/SceneId.h"
#include "game/tutorial/TutorialParam.h"
#include "game/tutorial/TutorialTypes.h"

namespace vellomir {
namespace {

using tutorial_param::ParseFloat;
using tutorial_param::Split;

// The file line of a data row: the header is line 1.
std::string Where(std::string_view table, std::size_t row, int id, std::string_view column) {
    return "Start-up stops: the table " + std::string(table) + ", line " + std::to_string(row + 2) + " (Id " +
           std::to_string(id) + "), column " + std::string(column) + ": ";
}

std::optional<std::string> CheckTutorialRows(const std::vector<TutorialModel>& tutorials) {
    std::map<int, std::size_t> seen;
    for (std::size_t row = 0; row < tutorials.size(); ++row) {
        const TutorialModel& model = tutorials[row];
        if (!ParseSceneId(model.SceneName))
            return Where(TutorialModel::RESOURCE_PATH, row, model.Id, "SceneName") + "\"" + model.SceneName +
                   "\" names no scene (Boot, Title, Stage or Loading)";
        if (auto [it, isNew] = seen.emplace(model.Id, row); !isNew)
            return Where(TutorialModel::RESOURCE_PATH, row, model.Id, "Id") + "the id is already on line " +
                   std::to_string(it->second + 2);
    }
    return std::nullopt;
}

// Pieces [first, last] of the parameter, where present, must be numbers.
std::optional<std::size_t> FirstNonNumber(const std::vector<std::string>& pieces, std::size_t first, std::size_t last) {
    // Missing pieces are not a fault here; a command that needs them must test the count itself.
    for (std::size_t i = first; i <= last && i < pieces.size(); ++i)
        if (!ParseFloat(pieces[i])) return i;
    return std::nullopt;
}

std::optional<std::string> CheckParam(const TutorialEventModel& event) {
    const std::vector<std::string> pieces = Split(event.Param);
    const auto notNumber = [&](std::size_t i) {
        // Pieces are counted from 1 in messages, so index 2 is shown as piece 3.
        return "piece " + std::to_string(i + 1) + " (\"" + pieces[i] + "\") is not a number";
    };
    switch (static_cast<TutorialCommandId>(event.Command)) {
        case TutorialCommandId::Trigger: {
            const auto type = tutorial_param::ParseInt(pieces[0]);
            // A first piece that is not a whole number makes byName false and passes, as
            // AddEventModels ignores such a trigger.
            const bool byName = type && (*type == static_cast<int>(TutorialTriggerType::Custom) ||
                                         *type == static_cast<int>(TutorialTriggerType::CustomFree));
            // The count is tested before pieces[1] is read. "2" and "2, " are both refused, since
            // a name of nothing but spaces counts as missing.
            if (byName && (pieces.size() < 2 || pieces[1].find_first_not_of(' ') == std::string::npos))
                return std::string("a trigger by name needs its name after the type (\"2,Shop\")");
            return std::nullopt;
        }
        case TutorialCommandId::Talk:
            // More than four pieces pass; the talk reads only the first four.
            if (pieces.size() < 4)
                return "a Talk needs four texts (Japanese, English, traditional and simplified Chinese) separated "
                       "by commas; it has " +
                       std::to_string(pieces.size());
            return std::nullopt;
        case TutorialCommandId::Wait:
            if (!ParseFloat(pieces[0])) return "the waiting time \"" + pieces[0] + "\" is not a number";
            return std::nullopt;
        case TutorialCommandId::Arrow:
            // With fewer than three pieces the arrow's constructor reads no position, so "true,x"
            // is accepted.
            if (pieces.size() < 3) return std::nullopt;
            if (auto i = FirstNonNumber(pieces, 1, 2)) return notNumber(*i);
            return std::nullopt;
        case TutorialCommandId::MoveArrow:
            // Piece 0 is the show flag; the five after it are the start, the move and the speed.
            // Whatever is present must be a number, even in a group too short for the constructor
            // to read.
            if (auto i = FirstNonNumber(pieces, 1, 5)) return notNumber(*i);
            return std::nullopt;
        // CallFunc and ShowBg take any text, and command numbers outside the enum also pass,
        // because MakeTutorialCommand makes no step of them.
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> CheckTutorialTables(const std::vector<TutorialModel>& tutorials,
                                               const std::vector<TutorialEventModel>& events) {
    if (auto fault = CheckTutorialRows(tutorials)) return fault;
    for (std::size_t row = 0; row < events.size(); ++row)
        if (auto fault = CheckParam(events[row]))
            return Where(TutorialEventModel::RESOURCE_PATH, row, events[row].Id, "Param") + *fault;
    return std::nullopt;
}

}  // namespace vellomir
