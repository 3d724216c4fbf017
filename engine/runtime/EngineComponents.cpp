/*
 * Fills ComponentRegistry with the engine's component types, so that templates can create them by
 * name and set their fields. Each chain starts with a type's registered name, then pairs a field
 * name with a pointer to the member that holds it. The quoted names stand apart from the C++ ones:
 * renaming a member breaks the build here, while a mistyped string still compiles. The grouped
 * helpers do nothing until RegisterEngineComponents calls them, so registration happens at that
 * call and not during static initialization.
 */
#include "engine/animation/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Lights.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// A member that is added to a collider but not to its chain here stays unknown to the registry and
// keeps the value its C++ code gives it.
void RegisterPhysics() {
    ComponentRegistry::Register<SphereCollider>("SphereCollider")
        .Field("m_center", &SphereCollider::m_center)
        .Field("m_radius", &SphereCollider::m_radius);
    // Shares the names m_center and m_radius with the sphere but lists them again, since each
    // chain names its own type's members; only the capsule adds a height and a direction.
    ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider")
        .Field("m_center", &CapsuleCollider::m_center)
        .Field("m_radius", &CapsuleCollider::m_radius)
        .Field("m_height", &CapsuleCollider::m_height)
        .Field("m_direction", &CapsuleCollider::m_direction);
}

void RegisterRender() {
    // The settings for both projections are registered whatever m_orthographic says, so the choice
    // between them is left to Camera.
    ComponentRegistry::Register<Camera>("Camera")
        .Field("m_fieldOfView", &Camera::m_fieldOfView)
        .Field("m_orthographic", &Camera::m_orthographic)
        .Field("m_orthographicSize", &Camera::m_orthographicSize)
        .Field("m_cullingMask", &Camera::m_cullingMask)
        .Field("m_depth", &Camera::m_depth)
        .Field("m_clearFlags", &Camera::m_clearFlags)
        .Field("m_backgroundColor", &Camera::m_backgroundColor);
    // m_cullingMask is registered for the camera and for both lights under the same name, so a
    // change to that name concerns three chains.
    ComponentRegistry::Register<SpotLight>("SpotLight")
        .Field("m_range", &SpotLight::m_range)
        .Field("m_intensity", &SpotLight::m_intensity)
        .Field("m_spotAngle", &SpotLight::m_spotAngle)
        .Field("m_color", &SpotLight::m_color)
        .Field("m_cookie", &SpotLight::m_cookie)
        .Field("m_rimColor", &SpotLight::m_rimColor)
        .Field("m_cullingMask", &SpotLight::m_cullingMask);
    // Lists no range, angle or cookie, unlike the spot light; only colour, intensity and mask can
    // be set by name.
    ComponentRegistry::Register<DirectionalLight>("DirectionalLight")
        .Field("m_color", &DirectionalLight::m_color)
        .Field("m_intensity", &DirectionalLight::m_intensity)
        .Field("m_cullingMask", &DirectionalLight::m_cullingMask);
    // Only order and size are registered; what the quad shows has to be set by code.
    ComponentRegistry::Register<QuadRenderer>("QuadRenderer")
        .Field("m_sortingOrder", &QuadRenderer::m_sortingOrder)
        .Field("m_size", &QuadRenderer::m_size);
    ComponentRegistry::Register<ParticleEffect>("ParticleEffect")
        .Field("m_playOnAwake", &ParticleEffect::m_playOnAwake)
        .Field("m_emissionRate", &ParticleEffect::m_emissionRate)
        .Field("m_lifetime", &ParticleEffect::m_lifetime)
        .Field("m_speed", &ParticleEffect::m_speed)
        .Field("m_startSize", &ParticleEffect::m_startSize)
        .Field("m_gravity", &ParticleEffect::m_gravity)
        .Field("m_startColor", &ParticleEffect::m_startColor)
        .Field("m_endColor", &ParticleEffect::m_endColor)
        .Field("m_maxParticles", &ParticleEffect::m_maxParticles)
        .Field("m_texture", &ParticleEffect::m_texture);
}

// Besides the fields, this sets the update order of Canvas. The order is tied to the type and not
// to one world, and skipping this function would lose it along with the UI types.
void RegisterUi() {
    // No position is among these fields: anchors, pivot and size are what this chain can set.
    ComponentRegistry::Register<RectTransform>("RectTransform")
        .Field("m_anchorMin", &RectTransform::m_anchorMin)
        .Field("m_anchorMax", &RectTransform::m_anchorMax)
        .Field("m_pivot", &RectTransform::m_pivot)
        .Field("m_sizeDelta", &RectTransform::m_sizeDelta);
    ComponentRegistry::Register<Canvas>("Canvas")
        .Field("m_renderMode", &Canvas::m_renderMode)
        .Field("m_worldCamera", &Canvas::m_worldCamera)
        .Field("m_sortingOrder", &Canvas::m_sortingOrder)
        .Field("m_referenceResolution", &Canvas::m_referenceResolution)
        .Field("m_screenMatchMode", &Canvas::m_screenMatchMode)
        .Field("m_matchWidthOrHeight", &Canvas::m_matchWidthOrHeight)
        .Field("m_planeDistance", &Canvas::m_planeDistance);
    // Image, RawImage and Text each list m_color and m_raycastTarget themselves, so renaming
    // either means editing all three chains. Unlike RawImage with its m_texture, Image has no
    // picture field here.
    ComponentRegistry::Register<Image>("Image")
        .Field("m_color", &Image::m_color)
        .Field("m_raycastTarget", &Image::m_raycastTarget)
        .Field("m_type", &Image::m_type)
        .Field("m_fillMethod", &Image::m_fillMethod)
        .Field("m_fillAmount", &Image::m_fillAmount)
        .Field("m_fillOrigin", &Image::m_fillOrigin);
    ComponentRegistry::Register<RawImage>("RawImage")
        .Field("m_color", &RawImage::m_color)
        .Field("m_raycastTarget", &RawImage::m_raycastTarget)
        .Field("m_texture", &RawImage::m_texture);
    ComponentRegistry::Register<Text>("Text")
        .Field("m_color", &Text::m_color)
        .Field("m_raycastTarget", &Text::m_raycastTarget)
        .Field("m_text", &Text::m_text)
        .Field("m_fontSize", &Text::m_fontSize)
        .Field("m_font", &Text::m_font)
        .Field("m_alignment", &Text::m_alignment)
        .Field("m_wrap", &Text::m_wrap)
        .Field("m_lineSpacing", &Text::m_lineSpacing);
    // There is one colour for each of three states, normal, pressed and disabled; a further state
    // would need its own member and its own line here.
    ComponentRegistry::Register<Button>("Button")
        .Field("m_interactable", &Button::m_interactable)
        .Field("m_targetGraphic", &Button::m_targetGraphic)
        .Field("m_normalColor", &Button::m_normalColor)
        .Field("m_pressedColor", &Button::m_pressedColor)
        .Field("m_disabledColor", &Button::m_disabledColor);
    ComponentRegistry::Register<InputField>("InputField")
        .Field("m_text", &InputField::m_text)
        .Field("m_characterLimit", &InputField::m_characterLimit)
        .Field("m_contentType", &InputField::m_contentType)
        .Field("m_interactable", &InputField::m_interactable)
        .Field("m_textComponent", &InputField::m_textComponent)
        .Field("m_placeholder", &InputField::m_placeholder);
    // Pointer events run from a canvas's update; they come before the game's own updates.
    World::SetExecutionOrder<Canvas>(-500);
}

void RegisterAudio() {
    ComponentRegistry::Register<AudioSource>("AudioSource")
        .Field("m_clip", &AudioSource::m_clip)
        .Field("m_loop", &AudioSource::m_loop)
        .Field("m_volume", &AudioSource::m_volume)
        .Field("m_pitch", &AudioSource::m_pitch)
        .Field("m_mute", &AudioSource::m_mute)
        .Field("m_playOnAwake", &AudioSource::m_playOnAwake);
}

}  // namespace

// Has to run before a template that uses one of these types is built, because the registry learns
// their names only here. A new engine component belongs in the helper for its area; a new area
// needs a helper and a call below.
void RegisterEngineComponents() {
    // Registered by name alone: with no Field calls, nothing in an Animation can be set through
    // the registry.
    ComponentRegistry::Register<Animation>("Animation");  // the ghosts' death animations
    RegisterPhysics();
    RegisterRender();
    RegisterUi();
    RegisterAudio();
    // These three add asset loaders rather than component types, so a single call to this function
    // prepares both.
    RegisterTextureLoader();
    RegisterSpriteAtlasLoader();
    RegisterAudioClipLoader();
}

}  // namespace engine
