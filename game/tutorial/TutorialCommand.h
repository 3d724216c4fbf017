#pragma once
// The steps of a tutorial, one kind per command of the TutorialEvent table, each built from the step's
// id and parameter text (grammar in TutorialParam.h). Parameters that are not numbers where numbers
// belong are found when the tables load (TutorialTableCheck); here they read as 0.
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "game/tutorial/TutorialTypes.h"

namespace vellomir {

struct TutorialEventModel;

class TutorialCommandBase {
public:
    virtual ~TutorialCommandBase() = default;
    int id() const { return m_id; }
    TutorialCommandId commandId() const { return m_commandId; }

protected:
    TutorialCommandBase(int id, TutorialCommandId commandId) : m_id(id), m_commandId(commandId) {}

private:
    int m_id;
    TutorialCommandId m_commandId;
};

// Four texts, Japanese, English, traditional and simplified Chinese; "\n" (two characters) breaks a line.
class TutorialCommandTalk final : public TutorialCommandBase {
public:
    explicit TutorialCommandTalk(int id, std::string param = {})
        : TutorialCommandBase(id, TutorialCommandId::Talk), m_param(std::move(param)) {}
    // The text in the given display language, English for an index outside the four.
    std::string text(int language) const;

private:
    std::string m_param;
};

// A word handed unchanged to the current scene.
class TutorialCommandCallFunc final : public TutorialCommandBase {
public:
    explicit TutorialCommandCallFunc(int id, std::string param = {})
        : TutorialCommandBase(id, TutorialCommandId::CallFunc), m_param(std::move(param)) {}
    const std::string& param() const { return m_param; }

private:
    std::string m_param;
};

// show, x, y: the pointing arrow, at (0, 0) with fewer than three pieces.
class TutorialCommandArrow final : public TutorialCommandBase {
public:
    explicit TutorialCommandArrow(int id) : TutorialCommandBase(id, TutorialCommandId::Arrow) {}
    TutorialCommandArrow(int id, const std::string& param);
    bool show() const { return m_show; }
    glm::vec2 pos() const { return m_pos; }

private:
    bool m_show = false;
    glm::vec2 m_pos{0.0f};
};

// Seconds to wait before the next step.
class TutorialCommandWait final : public TutorialCommandBase {
public:
    explicit TutorialCommandWait(int id) : TutorialCommandBase(id, TutorialCommandId::Wait) {}
    TutorialCommandWait(int id, const std::string& param);
    float time() const { return m_time; }

private:
    float m_time = 0.0f;
};

// The dimmed background, shown when the first piece holds "true".
class TutorialCommandShowBg final : public TutorialCommandBase {
public:
    explicit TutorialCommandShowBg(int id) : TutorialCommandBase(id, TutorialCommandId::ShowBg) {}
    TutorialCommandShowBg(int id, const std::string& param);
    bool isShow() const { return m_isShow; }

private:
    bool m_isShow = false;
};

// show, start x, start y, move x, move y, speed: the sliding arrow.
class TutorialCommandMoveArrow final : public TutorialCommandBase {
public:
    explicit TutorialCommandMoveArrow(int id) : TutorialCommandBase(id, TutorialCommandId::MoveArrow) {}
    TutorialCommandMoveArrow(int id, const std::string& param);
    bool show() const { return m_show; }
    glm::vec2 startPos() const { return m_startPos; }
    glm::vec2 move() const { return m_move; }
    float speed() const { return m_speed; }

private:
    bool m_show = false;
    glm::vec2 m_startPos{0.0f};
    glm::vec2 m_move{0.0f};
    float m_speed = 0.0f;
};

// The command of a step of commands 2 to 7; none for a Trigger step or any other value.
std::unique_ptr<TutorialCommandBase> MakeTutorialCommand(const TutorialEventModel& model);

}  // namespace vellomir
