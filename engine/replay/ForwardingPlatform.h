/*
 * Wraps another PlatformBackend and passes each call to it with arguments and results unchanged,
 * so a derived class overrides just the calls it wants to handle itself. The wrapped backend is
 * held by reference and not owned, so it must outlive this object.
 */
#pragma once
// ForwardingPlatform: a PlatformBackend that hands everything to another one; recording and replay
// take over the dialog only.
#include "engine/platform/Platform.h"

namespace engine {

class ForwardingPlatform : public PlatformBackend {
public:
    explicit ForwardingPlatform(PlatformBackend& inner) : m_inner(inner) {}

    bool OpenUrl(const std::string& url) override { return m_inner.OpenUrl(url); }
    void ShowTwoChoiceDialog(const std::string& title, const std::string& message, const std::string& yesLabel,
                             const std::string& noLabel, std::function<void(bool)> answered) override {
        // The callback is moved along, so the answer goes straight to the caller's function and
        // this class never sees it.
        m_inner.ShowTwoChoiceDialog(title, message, yesLabel, noLabel, std::move(answered));
    }
    std::string ClipboardText() override { return m_inner.ClipboardText(); }
    void SetClipboardText(const std::string& text) override { m_inner.SetClipboardText(text); }
    std::vector<std::uint8_t> CaptureScreenPng() override { return m_inner.CaptureScreenPng(); }
    CameraSource* Cameras() override { return m_inner.Cameras(); }
    ScreenPicture CaptureScreen() override { return m_inner.CaptureScreen(); }
    std::vector<std::uint8_t> EncodePng(const ScreenPicture& picture) override { return m_inner.EncodePng(picture); }
    std::vector<std::string> PreferredLocales() override { return m_inner.PreferredLocales(); }
    void DataFolderChanged() override { m_inner.DataFolderChanged(); }

protected:
    // Protected, so an override can still call the wrapped backend.
    PlatformBackend& m_inner;
};

}  // namespace engine
