#pragma once
// Image: a sprite (or plain colour when it has none) in its rectangle, tinted by its colour.
//   Simple  stretches the sprite over the rectangle;
//   Sliced  keeps the sprite's nine-slice border unstretched;
//   Filled  shows fillAmount (0..1) of it, from the left (origin 0) or right (1) when horizontal,
//           from the bottom (0) or top (1) when vertical: gauges and bars.
//
//   auto& gauge = obj.AddComponent<Image>();
//   gauge.SetSprite(atlas->GetSprite("bonus_on")); gauge.SetType(Image::Type::Filled);
//   gauge.SetFillAmount(0.25f);
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Filled = 2 };
    enum class FillMethod { Horizontal = 0, Vertical = 1 };

    const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }
    Type type() const { return m_type; }
    void SetType(Type type) { m_type = type; }
    FillMethod fillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod method) { m_fillMethod = method; }
    float fillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);
    int fillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int origin) { m_fillOrigin = origin; }
    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    std::shared_ptr<Sprite> m_sprite;
    Type m_type = Type::Simple;
    FillMethod m_fillMethod = FillMethod::Horizontal;
    float m_fillAmount = 1.0f;
    int m_fillOrigin = 0;

protected:
    void PopulateMesh(UIMesh& mesh) override;

private:
    void AddSliced(UIMesh& mesh, Rect area, Color32 color);
    void AddFilled(UIMesh& mesh, Rect area, Color32 color);
};

}  // namespace engine
