#pragma once
// RunReports: the run seam. The stage controller implements it; the ghosts, the enemy registry and
// the light's bombs report what happens in a run through it and read the run's state from it, so
// nothing below the stage controller includes the controller. Each report is one call whose implementation owns the
// order of what follows (the kill's six steps, the next stage after the contact events).
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/run/RunState.h"

namespace vellomir {

// A ghost's death as the run scores it.
struct KillReport {
    glm::vec3 pos{0.0f};   // where it died (world)
    int score = 0;         // its score before combo and bonus
    float addTime = 0.0f;  // seconds of the limit given back
};

// A spotlight bomb's hit area meeting a collider, as the light reports it: the stage controller
// attacks the ghost the collider belongs to.
struct BombContact {
    enum class Phase { Begin, Stay, End };
    Phase phase = Phase::Begin;
    engine::Ref<engine::GameObject> other;  // the collider's object (gone, perhaps, at the end)
    int damage = 0;                         // for each physics step it stays
};

// An eating ghost's mouth met another ghost: the stage controller decides whether it is eaten.
struct EatContact {
    engine::Ref<engine::GameObject> eater;
    engine::Ref<engine::GameObject> prey;
};

class RunReports : public engine::Component {
public:
    // The live stage controller's seam; nullptr, with the warning "RunReportsis nothing", when no
    // stage controller lives.
    static RunReports* I();
    static bool IsValid() { return static_cast<bool>(s_current); }

    const RunState& run() const { return m_run; }

    // A ghost was killed (it has left the registry's list): the attack ends, the combo grows, the
    // bonus effect shows, the score and the time are given, and the bonus gauge fills, in that order.
    virtual void ReportKill(const KillReport& kill) = 0;
    // A ghost left the run without dying (escaped or eaten): nothing is given for it.
    virtual void ReportEscape() = 0;
    // Seconds of the limit given back (a stage's battery).
    virtual void ReportTimeBack(float seconds) = 0;
    // The registry's live count fell to the next stage's threshold. The next stage begins once the
    // contact events being handed out are done (at once outside them); a second report before then
    // changes nothing.
    virtual void ReportFewLeft() = 0;
    // A bomb's hit area began, kept or ended a contact (every collider of a ghost counts alike).
    virtual void ReportBombContact(const BombContact& contact) = 0;
    // An eater's mouth touched a ghost it may eat.
    virtual void ReportEat(const EatContact& contact) = 0;

protected:
    // The first live implementation is the one reached.
    RunReports();
    ~RunReports() override;

    RunState m_run;

private:
    static inline engine::Ref<RunReports> s_current;
};

}  // namespace vellomir
