#pragma once
// ShutterSENative: the camera-shutter sound of a screenshot taken for sharing. Phones play their
// system's own; the desktop plays ours, a short click drawn in code.
namespace vellomir {

class ShutterSENative {
public:
    static void Play();
};

}  // namespace vellomir
