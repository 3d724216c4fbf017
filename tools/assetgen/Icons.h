// The icons of the HUD and the menus, as sticker pictures (flat fill, ink outline).
#pragma once

#include "tools/assetgen/Canvas.h"

namespace assetgen::icons {

// Each painter returns a finished Canvas by value, so the caller decides where the picture goes,
// for instance into Output::Image. Most need only a size; some let the caller choose a colour,
// Camera takes two state flags, and BatteryIcon has separate width and height.
Canvas Pause(int size, Color fill);
Canvas Play(int size, Color fill);
Canvas Hand(int size);
Canvas WideLight(int size, Color fill);
Canvas Laser(int size, Color fill);
Canvas Trophy(int size);
Canvas Retry(int size);
Canvas Shop(int size);
Canvas Gear(int size);
Canvas Share(int size);
Canvas ReviewStar(int size);
Canvas Collection(int size);
Canvas Dress(int size, Color fill);
Canvas Close(int size, Color plate);
Canvas Camera(int size, bool crossed, bool switching);
Canvas Bulb(int size);
Canvas Note(int size);
Canvas Speaker(int size);
Canvas Medal(int size);
Canvas Globe(int size);
Canvas Lock(int size);
Canvas Question(int size);
Canvas StarIcon(int size);
Canvas Coin(int size);
Canvas Present(int size);
Canvas Back(int size);
Canvas TutorialArrow(int size);
Canvas BatteryIcon(int w, int h);

}  // namespace assetgen::icons
