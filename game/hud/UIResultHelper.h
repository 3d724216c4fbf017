#pragma once
// UIResultHelper: the result panel. It reveals the run's kills, best combo, bonus count and score one
// row after another with a sound each; the skip button first makes the waits a third as long, then
// shows every row at once. Afterwards it hosts the gold total and the flying number of gold earned.
#include <array>
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vellomir {

class UIResultHelper : public engine::Component {
public:
    // One row: its caption, its value in the plain style, the value in the new-best style, and a
    // second layer of the best style that always takes the value and is never shown or hidden here.
    struct ResultText {
        engine::Ref<engine::Text> m_title;
        engine::Ref<engine::Text> m_number;
        engine::Ref<engine::Text> m_best;
        engine::Ref<engine::Text> m_best2;
    };

    // Waits of the reveal at normal speed (seconds): before the first row, between the rows, after
    // the bonus row and after the score.
    static constexpr float FIRST_WAIT = 0.4f;
    static constexpr float ROW_WAIT = 0.3f;
    static constexpr float BONUS_WAIT = 0.6f;
    static constexpr float SCORE_WAIT = 0.2f;
    static constexpr float SKIP_SPEED = 3.0f;

    // Starts the reveal; the flags say which values beat the saved records.
    void SetResult(std::int64_t score, int kill, int combo, int bonus, bool isScoreBest, bool isKillBest, bool isComboBest,
                   bool isBonusBest);
    bool IsResultEnd() const { return m_isResultEnd; }
    // First press: the waits that begin from now on are a third as long. Second: every row at once.
    void SkipResult();
    float skipSpeed() const { return m_skipSpeed; }

    // What the run was played as, in the line over the panel: the stage it reached and the upgrade
    // levels it had (they cannot change during a run).
    struct RunLine {
        int stageNo = 0;
        int damageLevel = 0;
        int wideLevel = 0;
        int laserLevel = 0;
    };
    void SetRunLine(const RunLine& run);
    const RunLine& runLine() const { return m_runLine; }

    void ShowGold(bool isShow);
    void SetGold(std::int64_t gold);
    // The flying number: shown or hidden, at pos in its parent, showing gold, with the text's alpha
    // and a uniform scale.
    void UpdateGoldAnim(bool isEnable, glm::vec3 pos, std::int64_t gold, float alpha, float scale);

    // --- Set in the scene ---
    engine::Ref<engine::RectTransform> m_root;
    ResultText m_scoreText;
    ResultText m_killText;
    ResultText m_comboText;
    ResultText m_bonusText;
    engine::Ref<engine::Text> m_scoreBestMoji;
    engine::Ref<engine::RectTransform> m_goldRoot;
    engine::Ref<engine::Text> m_goldText;
    engine::Ref<engine::Button> m_skipButton;
    engine::Ref<engine::GameObject> m_goldAnimRoot;
    engine::Ref<engine::Text> m_goldAnimText;
    engine::Ref<engine::Text> m_stageText;  // "STAGE n" in the player's language, from runLine()
    std::array<engine::Ref<engine::Text>, 3> m_levelTexts;  // "Lv" and the damage, wide and laser levels

private:
    engine::Routine updateResult(std::int64_t score, int kill, int combo, int bonus, bool isScoreBest, bool isKillBest,
                                 bool isComboBest, bool isBonusBest);
    // Resumes frame by frame until seconds / the skip speed (read now) have passed or the reveal ended.
    engine::WaitUntil Wait(float seconds);
    static void ShowRow(const ResultText& row, std::int64_t value, bool isBest);
    static void HideRow(const ResultText& row);
    static void PlayResultSe(bool isBest);

    RunLine m_runLine;
    bool m_isResultEnd = false;
    float m_skipSpeed = 1.0f;
    engine::RoutineHandle m_reveal;
    engine::Color m_color{1.0f};
    glm::vec3 m_scale{1.0f};
};

}  // namespace vellomir
