// Node factories that prefer a frame of the loaded sprite sheets to an image file of the same name, so sprites share
// the textures that the scene's asset list loaded.
#pragma once

#include <memory>
#include <string>

namespace eng {
class Scale9Sprite;
class Sprite;
}  // namespace eng

namespace eng::ui {
class Button;
}  // namespace eng::ui

namespace morvix::pFactory {

// A sprite from the cached frame of that name, else from the image file of that name.
std::shared_ptr<eng::Sprite> spriteCreate(const std::string& name);
// A nine-slice sprite, chosen the same way.
std::shared_ptr<eng::Scale9Sprite> sprite9Create(const std::string& name);
// A button with pictures for rest, held and disabled; an empty name leaves that state on the rest picture. Each
// name is taken as a cached frame when one is loaded, else as an image file, and sheets hold a button's three
// pictures together, so the rest picture's source is in practice the source of all three.
std::shared_ptr<eng::ui::Button> buttonCreate(const std::string& normal, const std::string& pressed = "",
                                              const std::string& disabled = "");

}  // namespace morvix::pFactory
