// Node factories that prefer a frame of the loaded sprite sheets to an image file of the same name, so sprites share
// the textures that the scene's asset list loaded.
#pragma once

#include <memory>
#include <string>

namespace eng {
class Scale9Sprite;
class Sprite;
}  // namespace eng

namespace morvix::pFactory {

// A sprite from the cached frame of that name, else from the image file of that name.
std::shared_ptr<eng::Sprite> spriteCreate(const std::string& name);
// A nine-slice sprite, chosen the same way.
std::shared_ptr<eng::Scale9Sprite> sprite9Create(const std::string& name);

}  // namespace morvix::pFactory
