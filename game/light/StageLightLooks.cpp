// StageLightManager, the looks: the background light's moods, the dress's pattern and cone, and the
// placements of the share and dress menus.
#include "game/light/StageLightManager.h"
#include "game/menu/StageDressManager.h"
#include "game/save/SaveDataManager.h"

namespace vellomir {

namespace {

// One mood of the background: the colour of the spot that follows the player's light, and of the
// directional light over the rest.
struct BgLightColors {
    engine::Color spot;
    engine::Color directional;
};

// Indexed by the value of BgLightType, so the rows must stay in the enum's order, and a new mood
// needs a row here.
constexpr BgLightColors BG_LIGHT_COLORS[] = {
    {StageLightManager::BgSpotLightColorDefault, StageLightManager::BgLightColorDefault},
    {StageLightManager::BgSpotLightColorWhite, StageLightManager::BgLightColorWhite},
    {StageLightManager::BgSpotLightColorBlack, StageLightManager::BgLightColorBlack},
    {StageLightManager::BgSpotLightColorHalf, StageLightManager::BgLightColorHalf},
};

}  // namespace

void StageLightManager::SetBgLight() {
    int type = static_cast<int>(m_bgLightType);
    // Keeps the index inside the table; Half is the last row.
    if (type < 0 || type > static_cast<int>(BgLightType::Half)) return;
    if (m_bgLight) m_bgLight->SetColor(BG_LIGHT_COLORS[type].spot);
    if (m_bgDirectionLight) m_bgDirectionLight->SetColor(BG_LIGHT_COLORS[type].directional);
}

// Steps Default, White, Black, Half and then back to Default.
void StageLightManager::ChangeBgLight() {
    int type = static_cast<int>(m_bgLightType);
    m_bgLightType = type >= static_cast<int>(BgLightType::Half) ? BgLightType::Default : static_cast<BgLightType>(type + 1);
    SetBgLight();
}

void StageLightManager::ResetBgLight() {
    m_bgLightType = BgLightType::Default;
    SetBgLight();
}

// Paints the colour without touching m_bgLightType, so the next SetBgLight brings the chosen mood
// back.
void StageLightManager::SetBgDirectionLight(bool isWhite) {
    if (m_bgDirectionLight) m_bgDirectionLight->SetColor(isWhite ? BgLightColorHalf : BgLightColorDefault);
}

void StageLightManager::SetCookie(int dressNo) {
    std::shared_ptr<engine::Texture> cookie = StageDressManager::LoadPattern(dressNo);
    if (m_light) m_light->SetCookie(cookie);
    if (m_bgLight) m_bgLight->SetCookie(cookie);
}

// Leaves m_angleDefault alone: the hit pulse and its end still work from the angle that StartStage
// stored.
void StageLightManager::SetLightAngle(int dressNo) {
    float angle = GetLightAngle(dressNo);
    if (m_light) m_light->SetSpotAngle(angle);
    if (m_bgLight) m_bgLight->SetSpotAngle(angle);
}

void StageLightManager::ShowScreenShot(bool isShow, bool isSimple) {
    if (m_directionalLight) m_directionalLight->gameObject().SetActive(isShow && !isSimple);
    if (!m_bgLight) return;
    m_bgLight->gameObject().SetActive(isShow);
    // The place is set on hiding too. During play PlaceBgLight moves the light back under the
    // player's light.
    m_bgLight->transform().SetLocalPosition(SNSMenuPos);
}

void StageLightManager::ShowDressMenu(bool isShow) {
    if (!m_bgLight) return;
    m_bgLight->gameObject().SetActive(isShow);
    m_bgLight->transform().SetLocalPosition(DressMenuPos);
    int worn = SaveDataManager::IsValid() ? SaveDataManager::I()->dressNo() : 0;
    // Open, the menu shows the saved dress; closed, the pattern returns to the dress that SetEnd
    // noted when the run ended.
    m_bgLight->SetCookie(StageDressManager::LoadPattern(isShow ? worn : m_oldDressNo));
}

// Switches the object only; its culling mask stays as SetEnd or the bomb calls left it.
void StageLightManager::ShowDirectionalLight(bool isShow) {
    if (m_directionalLight) m_directionalLight->gameObject().SetActive(isShow);
}

void StageLightManager::SetDirectionalLightColor(engine::Color color) {
    if (m_directionalLight) m_directionalLight->SetColor(color);
}

}  // namespace vellomir
