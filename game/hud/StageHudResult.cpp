// The result panel, the gold total with its flying number, the present button and the movie offer.
// Positions are the result panel's own (its root fills the canvas and sits a little above the
// middle); the flying number's start and end points in StageManager are in these units.
#include "game/base/TextFormat.h"
#include "game/base/UiScale.h"
#include "game/hud/HudParts.h"
#include "game/hud/StageHudBuild.h"
#include "game/hud/UIMovieButtonHelper.h"
#include "game/hud/UIResultHelper.h"
#include "game/services/Production.h"
#include "game/ui_kit/LocalizedLabel.h"

namespace vellomir::stage_hud {

using namespace hud_parts;

namespace {

using Align = engine::Text::Alignment;

constexpr float PANEL_Y = 80.0f;  // the panel root's height above the canvas's middle
constexpr float RUN_LINE_Y = 500.0f;  // over the panel's top edge (460)
const engine::Color BEST{1.0f, 0.42f, 0.62f, 1.0f};
const engine::Color BEST_SHADOW{0.35f, 0.05f, 0.2f, 0.9f};
const engine::Color BEST_GLOSS{1.0f, 1.0f, 1.0f, 0.28f};
const engine::Color CAPTION{0.72f, 0.69f, 0.86f, 1.0f};

// A value in the plain style and in the new-best style: pink with a dark rim, and a faint white
// gloss as its second layer (a child, so it shows and hides with it).
void BuildValue(UIResultHelper::ResultText& row, engine::Transform& parent, const std::string& name, glm::vec2 position,
                glm::vec2 size, int fontSize, Align alignment) {
    row.m_number = &ui::Piece(parent, name + "Number").At(position).Size(size).Text("0", fontSize, engine::colors::WHITE, alignment);
    row.m_best = &ui::Piece(parent, name + "Best").At(position).Size(size).Text("0", fontSize, BEST, alignment);
    ui::AddOutline(*row.m_best, 3.0f, BEST_SHADOW);
    row.m_best2 = &ui::Piece(row.m_best->transform(), "Gloss").At({0.0f, 2.0f}).Size(size).Text("0", fontSize, BEST_GLOSS, alignment);
}

// A row of the upper list: caption on the left, value on the right.
void BuildRow(UIResultHelper::ResultText& row, engine::Transform& panel, const std::string& name, std::string_view (*caption)(int),
              float y) {
    row.m_title = &ui::Localize(ui::Piece(panel, name + "Title").At({-130.0f, y}).Size({260.0f, 64.0f}).Text("", 40, CAPTION, Align::MiddleLeft),
                                caption);
    BuildValue(row, panel, name, {130.0f, y}, {260.0f, 64.0f}, 48, Align::MiddleRight);
}

void BuildGold(UIResultHelper& result, engine::Transform& root) {
    engine::Image& plate = Picture(root, "GoldRoot", "panel_dark").At({0.0f, -235.0f}).Size({460.0f, 84.0f}).Image();
    result.m_goldRoot = &plate.rectTransform();
    Picture(plate.transform(), "Coin", "gold_coin").At({-180.0f, 0.0f}).Size({56.0f, 56.0f}).Image();
    // Right-aligned at the flying number's end for one digit, so the number lands on the total's digits.
    result.m_goldText = &ui::Piece(plate.transform(), "GoldText").At({30.0f, 0.0f}).Size({340.0f, 70.0f}).Text("0", 48, GOLD, Align::MiddleRight);
    engine::RectTransform& fly = ui::Piece(root, "GoldAnim").At({0.0f, -140.0f}).Size({300.0f, 70.0f}).Rect();
    result.m_goldAnimRoot = &fly.gameObject();
    result.m_goldAnimText = &ui::Piece(fly.transform(), "GoldAnimText").Size({300.0f, 70.0f}).Text("0", 48, GOLD);
    ui::AddOutline(*result.m_goldAnimText, 2.0f, OUTLINE);
}

// The line over the panel: the stage the run reached, and the upgrades it was played with (the shop's
// pictures, each with its level).
void BuildRunLine(UIResultHelper& result, engine::Transform& root) {
    engine::Transform& line = ui::Piece(root, "RunLine").At({0.0f, RUN_LINE_Y}).Size({620.0f, 56.0f}).Rect().transform();
    engine::Text& stage = ui::Piece(line, "StageText").At({-190.0f, 0.0f}).Size({240.0f, 56.0f}).Text("", 36, GOLD, Align::MiddleLeft);
    ui::AddOutline(stage, 2.0f, OUTLINE);
    engine::Ref<UIResultHelper> self(&result);
    ui::Localize(stage, [self](int language) {
        return FormatText(Production::LABEL_STAGE_NO(language), {std::to_string(self ? self->runLine().stageNo : 0)});
    });
    result.m_stageText = &stage;
    const std::array<ui::AtlasPicture, 3> pictures{{{"MenuMain", "shop_damage"}, {"StageMain", "light_icon"}, {"StageMain", "laser_icon"}}};
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const float x = 10.0f + 100.0f * static_cast<float>(i);
        ui::Piece(line, "Upgrade" + std::to_string(i)).At({x, 0.0f}).Size({40.0f, 40.0f}).Atlas(pictures[i]).Image();
        engine::Text& level = ui::Piece(line, "Level" + std::to_string(i))
                                  .At({x + 56.0f, 0.0f})
                                  .Size({70.0f, 48.0f})
                                  .Text("Lv0", 28, engine::colors::WHITE, Align::MiddleLeft);
        ui::AddOutline(level, 2.0f, OUTLINE);
        result.m_levelTexts[i] = &level;
    }
}

UIResultHelper& BuildPanel(engine::Transform& canvas, const StageHudButtons& buttons) {
    engine::RectTransform& root = ui::Piece(canvas, "Result").Fill().At({0.0f, PANEL_Y}).Rect();
    auto& result = root.gameObject().AddComponent<UIResultHelper>();
    result.m_root = &root;
    engine::Transform& panel = Picture(root.transform(), "Panel", "panel_dark").At({0.0f, 180.0f}).Size({620.0f, 560.0f}).Image().transform();
    engine::Text& title = ui::Piece(panel, "Title").At({0.0f, 225.0f}).Size({560.0f, 80.0f}).Text("", 60, GOLD);
    ui::Localize(title, Production::LABEL_RESULT);
    ui::AddOutline(title, 3.0f, OUTLINE);
    BuildRow(result.m_killText, panel, "Kill", Production::LABEL_KILL, 125.0f);
    BuildRow(result.m_comboText, panel, "Combo", Production::LABEL_MAX_COMBO, 50.0f);
    BuildRow(result.m_bonusText, panel, "Bonus", Production::LABEL_BONUS, -25.0f);
    // The score is the row that counts: centred, larger, with its own new-best caption.
    result.m_scoreText.m_title = &ui::Piece(panel, "ScoreTitle").At({-150.0f, -110.0f}).Size({240.0f, 56.0f}).Text("", 40, CAPTION);
    ui::Localize(*result.m_scoreText.m_title, Production::LABEL_SCORE);
    result.m_scoreBestMoji = &ui::Piece(panel, "ScoreBestMoji").At({130.0f, -110.0f}).Size({300.0f, 56.0f}).Text("", 36, BEST);
    ui::Localize(*result.m_scoreBestMoji, Production::LABEL_NEW_RECORD);
    ui::AddOutline(*result.m_scoreBestMoji, 2.0f, BEST_SHADOW);
    BuildValue(result.m_scoreText, panel, "Score", {0.0f, -195.0f}, {580.0f, 100.0f}, 84, Align::MiddleCenter);

    BuildRunLine(result, root.transform());
    BuildGold(result, root.transform());
    engine::Button& skip = Picture(root.transform(), "SkipButton", "gf_pu").At({0.0f, -380.0f}).Size({280.0f, 96.0f}).Button(buttons.onResultSkip);
    skip.AnswerCommand(engine::Command::Submit);
    ApplyUiScale(skip.transform());
    ui::Localize(ui::Piece(skip.transform(), "Label").Size({280.0f, 96.0f}).Text("", 40), Production::LABEL_SKIP);
    result.m_skipButton = &skip;
    return result;
}

UIMovieButtonHelper& BuildMovieOffer(engine::Transform& canvas, const StageHudButtons& buttons) {
    // It takes the touches so that the result menu underneath takes none.
    engine::Image& dim = ui::Piece(canvas, "MovieOffer").Fill().CatchesTouches().Image({0.0f, 0.0f, 0.0f, 0.6f});
    auto& offer = dim.gameObject().AddComponent<UIMovieButtonHelper>();
    engine::Image& card = Picture(dim.transform(), "Panel", "panel_dark").At({0.0f, 60.0f}).Size({560.0f, 520.0f}).Image();
    ApplyUiScale(card.transform());
    engine::Transform& panel = card.transform();
    engine::Text& title = ui::Piece(panel, "Title").At({0.0f, 190.0f}).Size({520.0f, 70.0f}).Text("", 44, GOLD);
    ui::Localize(title, Production::LABEL_PRESENT);
    ui::AddOutline(title, 2.0f, OUTLINE);
    Picture(panel, "Present", "present").At({0.0f, 70.0f}).Size({140.0f, 140.0f}).Image();
    engine::Button& movie = Picture(panel, "MovieButton", "gf_pu").At({0.0f, -90.0f}).Size({400.0f, 140.0f}).Button(buttons.onMovie);
    movie.AnswerCommand(engine::Command::Submit);
    offer.m_movieButton = &movie;
    Picture(movie.transform(), "Play", "play").At({-150.0f, 0.0f}).Size({64.0f, 64.0f}).Image();
    offer.m_presentGold =
        &ui::Piece(movie.transform(), "PresentGold").At({30.0f, 0.0f}).Size({320.0f, 130.0f}).Text(UIMovieButtonHelper::GoldLabel(0), 40, GOLD);
    engine::Button& close = Picture(panel, "MovieCloseButton", "gf_pu").At({250.0f, 230.0f}).Size({80.0f, 80.0f}).Button(buttons.onMovieClose);
    close.AnswerCommand(engine::Command::Back);
    ui::Piece(close.transform(), "Label").Size({80.0f, 80.0f}).Text("x", 44);
    return offer;
}

}  // namespace

void BuildResult(StageHudParts& parts, engine::Transform& canvas, const StageHudButtons& buttons) {
    parts.m_resultBack = &ui::Piece(canvas, "ResultBack").Fill().Image({0.04f, 0.04f, 0.1f, 1.0f});
    parts.m_resultHelper = &BuildPanel(canvas, buttons);
    parts.m_presentButton =
        &Picture(canvas, "PresentButton", "present").At({210.0f, -360.0f + PANEL_Y}).Size({120.0f, 120.0f}).Button(buttons.onPresent).gameObject();
    parts.m_movieButtonHelper = &BuildMovieOffer(canvas, buttons);
}

}  // namespace vellomir::stage_hud
