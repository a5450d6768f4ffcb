// A panel: a box that groups widgets, optionally filled with a colour or stretched picture, optionally cutting
// its children to its box. The base of the scroll views.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/mesh.h"
#include "engine/ui/picture.h"
#include "engine/ui/widget.h"

namespace eng::ui {

class Layout : public Widget {
public:
    // Panels are placed by their lower-left corner.
    Layout() { setAnchorPoint({0.0f, 0.0f}); }
    std::string_view getClassName() const override { return "Layout"; }

    /* BACKGROUND */
    // Nothing: no fill. The colour's alpha is the fill's opacity.
    void setBackGroundColor(const std::optional<Color4B>& color) { _backgroundColor = color; }
    const std::optional<Color4B>& getBackGroundColor() const { return _backgroundColor; }
    void setBackGroundImage(const std::string& name, const PictureStyle& style = {});
    const std::string& getBackGroundImage() const { return _backgroundImageName; }

    /* CLIPPING */
    void setClippingEnabled(bool enabled) { _clipping = enabled; }
    bool isClippingEnabled() const override { return _clipping; }

    /* DRAWING */
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    std::shared_ptr<Widget> createCloneInstance() const override;
    void onSizeChanged() override;
    // Copies the panel's own look onto another panel (clones of derived classes use it too).
    void copyLayoutLook(Layout& to) const;

private:
    std::optional<Color4B> _backgroundColor;
    std::string _backgroundImageName;
    PictureStyle _backgroundStyle;
    std::shared_ptr<Node> _backgroundImage;
    bool _clipping = false;
    Mesh _mesh;
};

}  // namespace eng::ui
