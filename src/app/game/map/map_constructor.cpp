/*
 * Builds the static battle map from the model in two steps: water and mask first, then bricks,
 * pedestals and decorations. The tiler and the garnish layout only compute pieces; place turns
 * each one into a sprite on the world layer and reports a missing picture by returning null. The
 * results flow back into the model: merge codes, the brick sprites by cell, and the decorations'
 * order and positions. start has to run before anything that places a piece, because it fetches
 * the world layer.
 */
#include "app/game/map/map_constructor.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "app/app_random.h"
#include "app/game/bg_layer.h"
#include "app/game/center/zorder_center.h"
#include "app/game/config/brick_config.h"
#include "app/game/game_layer.h"
#include "app/game/game_model.h"
#include "app/game/map/brick_tiler.h"
#include "app/game/map/garnish_layout.h"
#include "app/main_model.h"
#include "engine/core/director.h"
#include "engine/core/texture_cache.h"
#include "engine/render/shader_effect.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"
#include "morvix/log.h"
#include "morvix/package_factory.h"

namespace {

constexpr const char* kWater = "scene_purple_1.png";
constexpr const char* kWaterFlow = "water_flow.png";
constexpr const char* kMask = "scene_zhezhao.png";
constexpr const char* kPedestal = "pedestal_little_1.png";
constexpr int kWaterZ = -10000;
constexpr int kMaskZ = -2;
// The picture whose texture holds a theme's bricks.
constexpr const char* kBrickSheetProbe = "_y_1_lr_t1_1.png";

const eng::Size& visibleSize() {
    return eng::Director::getInstance().getVisibleSize();
}

// The model's table without its unused entry 0, as the tiler indexes cells from 0.
template <class Table>
auto byCell(Table& table) {
    // The view shares the model's storage, so codes the tiler writes land in the model itself. A
    // table of 10 entries gives a view of 9, with cell 1 at index 0; the test for empty is needed
    // because a subspan may not start past the end.
    return std::span(table).subspan(table.empty() ? 0 : 1);
}

}  // namespace

// The picture table is chosen here and held by reference, so a theme index changed later has no
// effect on this object.
MapConstructor::MapConstructor() : _garnishImg(GarnishImgConfig::shipped().forTheme(g_gameModel->_brickThemeIndex)) {}

void MapConstructor::start() {
    const GameModel& model = *g_gameModel;
    _gameLayer = model._gameLayer;
    _mapSize = model._mapSize;
    // The water covers the screen when the map is smaller than it, and the whole map when it is larger.
    _uvWidth = std::max(_mapSize.width, visibleSize().width);
    // Each axis is decided alone: a map of 1200 by 500 on a screen of 960 by 640 gets water of
    // 1200 by 640.
    _uvHeight = std::max(_mapSize.height, visibleSize().height);
    setFirstFloor();
    setSecondFloor();
}

/* FLOORS */

void MapConstructor::setFirstFloor() {
    GameModel& model = *g_gameModel;
    const auto water = eng::Sprite::create(kWater);
    if (const auto& texture = water->getTexture()) {
        texture->setAntiAliasTexParameters();
        // Repeating lets the rectangle set next exceed the picture's own size and tile it.
        texture->setRepeated(true);
        water->setTextureRect({0.0f, 0.0f, _uvWidth, _uvHeight});
    }
    water->setAnchorPoint({0.0f, 0.0f});
    water->setPosition(0.0f, 0.0f);
    if (const auto effect = eng::ShaderEffect::create("tex_col_p.vsh", "water_flow.fsh")) {
        if (const auto flow = eng::TextureCache::getInstance().addImage(kWaterFlow)) {
            flow->setAntiAliasTexParameters();
            flow->setRepeated(true);
            effect->setUniformTexture("u_flowTex", flow);
        }
        // Set even when the flow picture fails to load; without the effect itself the water is
        // still added, as a plain sprite.
        water->setEffect(effect);
    }
    model._BgLayer->addChild(water, kWaterZ);
    model._BgLayer->_bgSprite = water.get();

    // The picture is the top-left quarter of a mask symmetric about both screen axes.
    struct Quarter {
        eng::Vec2 anchor;
        bool flipX;
        bool flipY;
    };
    // All four copies are pinned to the screen centre by the corner that faces it. Anchor (1, 0)
    // is the picture's bottom-right corner, so that copy spreads left and up from the centre
    // unflipped; the others are mirrored to match their quarter.
    static constexpr Quarter kQuarters[] = {
        {{1.0f, 0.0f}, false, false},
        {{0.0f, 0.0f}, true, false},
        {{1.0f, 1.0f}, false, true},
        {{0.0f, 1.0f}, true, true},
    };
    const eng::Vec2 centre{visibleSize().width / 2.0f, visibleSize().height / 2.0f};
    for (const Quarter& quarter : kQuarters) {
        const auto mask = morvix::pFactory::spriteCreate(kMask);
        if (const auto& texture = mask->getTexture()) {
            texture->setAliasTexParameters();
        }
        mask->setAnchorPoint(quarter.anchor);
        mask->setFlippedX(quarter.flipX);
        mask->setFlippedY(quarter.flipY);
        mask->setPosition(centre);
        model._bgUILayer->addChild(mask, kMaskZ);
    }
}

// Pedestals share the bricks' z value, so only the order of adding can put them above the bricks;
// createBricks therefore runs first.
void MapConstructor::setSecondFloor() {
    createBricks();
    const GameModel& model = *g_gameModel;
    for (int no = 1; no <= model.cellCount(); ++no) {
        if (model.markAt(no) == 4) {
            addTowerXPlaceData(no);
        }
    }
    createGarnish();
}

// Without a theme no bricks are laid, but the pedestals and decorations still follow.
void MapConstructor::createBricks() {
    GameModel& model = *g_gameModel;
    if (model._brickTheme == nullptr) {
        return;
    }
    // Every brick of a theme lies on one texture: drawn unsmoothed, neighbouring bricks meet without dark seams.
    if (const auto probe = morvix::pFactory::spriteCreate(model._brickTheme->prefix + kBrickSheetProbe)) {
        // The setting belongs to the shared texture, not to this sprite, so it holds for the
        // bricks created later although the probe is never shown.
        if (const auto& texture = probe->getTexture()) texture->setAliasTexParameters();
    }
    const BrickPlacement placement{g_zorderCenter->_brickOffset, ZorderCenter::getBrickZorder()};
    BrickTiler tiler(*model._brickTheme, *g_supFunction, placement, appRandom::uniform);
    for (const BrickPiece& brick : tiler.lay(byCell(model._brickData), byCell(std::as_const(model._pathData)))) {
        eng::Sprite* sprite = place(brick.piece);
        if (sprite == nullptr) {
            morvix::log(brick.missingImageLine());
        } else if (brick.cell != 0) {
            // Indexed by the cell number itself, unlike the shifted views given to the tiler. The
            // entry is a bare pointer; the sprite belongs to the world layer.
            model._mapBricks[brick.cell] = sprite;
        }
    }
}

void MapConstructor::createGarnish() {
    GameModel& model = *g_gameModel;
    std::vector<GarnishItem> items;
    items.reserve(model._garnishData.size());
    for (const morvix::Value& record : model._garnishData) {
        const morvix::Value& pos = record["pos"];
        items.push_back(GarnishItem::of(
            record, {static_cast<float>(pos["x"].asNumber()), static_cast<float>(pos["y"].asNumber())}));
    }
    const PictureSize sizeOf = [](std::string_view image) -> std::optional<eng::Size> {
        const auto sprite = morvix::pFactory::spriteCreate(std::string(image));
        // A sprite without a texture means the picture is missing; the empty size returned then
        // makes layGarnish stop.
        return sprite->getTexture() ? std::optional(sprite->getContentSize()) : std::nullopt;
    };
    const GarnishScreen screen{visibleSize(), g_mainModel != nullptr && g_mainModel->_isPad};
    for (const MapPiece& piece : layGarnish(items, _garnishImg, sizeOf, screen, ZorderCenter::getBrickZorder())) {
        place(piece);
    }
    // The model's list takes the drawing order and the final places.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const morvix::Value& pos = items[i].record["pos"];
        pos.set("x", items[i].pos.x);
        pos.set("y", items[i].pos.y);
        // Sorting changes the order but not the count, so i fits both lists. Records A and B at
        // heights 100 and 300 come back as B, A; A survives the overwriting of slot 0 because the
        // items hold their own record values.
        model._garnishData[i] = items[i].record;
    }
}

eng::Sprite* MapConstructor::addTowerXPlaceData(int no) {
    MapPiece pedestal{kPedestal, g_supFunction->getCenterPointByNo(no) + g_zorderCenter->_brickOffset};
    pedestal.z = ZorderCenter::getBrickZorder();
    return place(pedestal);
}

// The texture test comes before addChild, so a missing picture leaves nothing on the layer.
eng::Sprite* MapConstructor::place(const MapPiece& piece) {
    const auto sprite = morvix::pFactory::spriteCreate(piece.image);
    if (!sprite->getTexture()) {
        return nullptr;
    }
    sprite->setPosition(piece.pos);
    sprite->setFlippedX(piece.flipX);
    sprite->setFlippedY(piece.flipY);
    sprite->setRotation(piece.rotation);
    _gameLayer->addChild(sprite, piece.z);
    return sprite.get();
}
